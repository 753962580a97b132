// What the page renderer and the program hold after a 5,000-question chapter and a
// return to a 300-question one, against the same after two 300-question chapters.
#include "app/practice_window.h"
#include "bench_support.h"
#include "platform/practice_state.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include "synthetic_bank.h"
#include <QSqlQuery>
#include <cstdio>
#include <unistd.h>

namespace {
constexpr int kSettleMs = 3000;

// Merges the next count chapters after the given node (38 questions each) into the
// first of them; returns its id, and in after the last one merged.
int mergeChapters(TestFolder& folder, int& after, int count)
{
    const QString ids = folder.scalar(QStringLiteral("select group_concat(id) from (select id from tree where code=3 and id>%1 order by id limit %2)")
                                          .arg(after)
                                          .arg(count));
    const QString first = ids.section(QLatin1Char(','), 0, 0);
    folder.exec(QStringLiteral("update readtext set treeid=%1 where treeid in (%2)").arg(first, ids));
    after = ids.section(QLatin1Char(','), -1).toInt();
    return first.toInt();
}

struct Held {
    qint64 renderer = 0;
    qint64 program = 0;
};

Held measure()
{
    bench::settle(kSettleMs);
    return {bench::rendererPssKiB(), bench::pssKiB(getpid())};
}

int questionsOf(TestFolder& folder, int chapter)
{
    return folder.scalar(QStringLiteral("select count(*) from question q join readtext r on r.id=q.readtextid where r.treeid=%1").arg(chapter)).toInt();
}
}

int main(int argc, char* argv[])
{
    WidgetEnvironment::prepare();
    QApplication app(argc, argv);
    TestFolder folder;
    const int small = SyntheticBank().generate(folder.db());
    int last = small;
    const int large = mergeChapters(folder, last, 132);
    const int other = mergeChapters(folder, last, 8);
    std::printf("chapters: %d (%d questions), %d (%d), %d (%d)\n", small, questionsOf(folder, small), other, questionsOf(folder, other), large,
                questionsOf(folder, large));

    PracticeWindow window;
    window.buildTree();
    window.resize(1000, 700);
    window.show();
    window.openChapter(small);
    window.openChapter(other);
    const Held before = measure();
    window.openChapter(large);
    const Held peak = measure();
    window.openChapter(small);
    const Held after = measure();
    // A candidate who reads the large chapter through, part by part, then goes back.
    window.openChapter(large);
    // Past the last part, the last one is shown again and the part on show stays.
    for (int part = 1; window.state().chapterPart == part - 1; ++part)
        window.openChapterPart(part);
    const int parts = window.state().chapterPart + 1;
    window.openChapter(small);
    const Held paged = measure();

    const auto mib = [](qint64 kib) { return kib / 1024.0; };
    std::printf("renderer_pss_mib: after_two_small=%.1f with_large=%.1f after_large_then_small=%.1f\n", mib(before.renderer), mib(peak.renderer),
                mib(after.renderer));
    std::printf("program_pss_mib: after_two_small=%.1f with_large=%.1f after_large_then_small=%.1f\n", mib(before.program), mib(peak.program),
                mib(after.program));
    const double renderer = double(after.renderer) / before.renderer;
    const double program = double(after.program) / before.program;
    std::printf("ratio_renderer_pss_after_large_vs_small=%.2f ratio_program_pss_after_large_vs_small=%.2f\n", renderer, program);
    std::printf("ratio_pss_after_large_vs_small=%.2f\n", std::max(renderer, program));
    std::printf("after reading all %d parts of the large chapter: renderer_pss_mib=%.1f program_pss_mib=%.1f "
                "ratio_pss_after_all_parts_vs_small=%.2f\n",
                parts, mib(paged.renderer), mib(paged.program),
                std::max(double(paged.renderer) / before.renderer, double(paged.program) / before.program));
    return 0;
}
