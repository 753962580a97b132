// The chapter page of the synthetic bank's 300-question chapter, built three ways in one run:
// (a) as the program builds it, (b) the same final HTML loaded as one static document,
// (c) the same fragments sent with one script call each.
// Then a 20,000-question chapter opened as the program opens it, against the engine's
// static load (setHtml in a bare view) of the same page's HTML.
#include "bench_page.h"
#include "bench_support.h"
#include "platform/page_view.h"
#include "practice/chapter_page.h"
#include "store/view_mode.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include "synthetic_bank.h"
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {
using bench::median;
using bench::timed;

constexpr int kLargeChapter = 20000;

// Opens a 20,000-question chapter (a synthetic bank whose first chapter is that large)
// and loads the HTML the page then holds as one static document in a bare view.
void largeChapter(bench::ShownPage& shown)
{
    TestFolder folder;
    SyntheticBank bank;
    bank.bigChapterQuestions = kLargeChapter;
    const int chapter = bank.generate(folder.db());
    PageView& page = shown.page;
    const auto open = [&] { ChapterPage(folder.db(), page, ViewMode::kExercise).render(chapter); };
    timed(page, open); // warm-up
    const QString html = QStringLiteral("<!DOCTYPE html>\n") + page.evaluate(QStringLiteral("document.documentElement.outerHTML")).toString();
    bench::BareView bare;
    bare.showHtml(html, folder.path()); // warm-up
    const int runs = 7;
    QList<double> opened, loaded;
    for (int i = 0; i < runs; ++i) {
        opened << timed(page, open);
        loaded << bench::timed([&] { bare.showHtml(html, folder.path()); });
    }
    const double a = median(opened), b = median(loaded);
    std::printf("large chapter %d (%d questions): %lld bytes of HTML on the page\n", chapter, kLargeChapter,
                static_cast<long long>(html.toUtf8().size()));
    std::printf("median_large_open_ms=%.1f median_static_part_ms=%.1f\n", a, b);
    std::printf("ratio_large_chapter_vs_static=%.2f\n", a / b);
}
}

int main(int argc, char* argv[])
{
    WidgetEnvironment::prepare();
    QApplication app(argc, argv);
    bench::SyntheticChapter synthetic;
    TestFolder& folder = synthetic.folder;
    const int chapter = synthetic.id;
    bench::ShownPage shown;
    PageView& page = shown.page;

    const int runs = 15;
    const auto render = [&] { ChapterPage(folder.db(), page, ViewMode::kExercise).render(chapter); };
    timed(page, render);  // warm-up
    const QStringList fragments = page.fragmentLog();
    const QString staticPath = folder.path() + QStringLiteral("static.html");
    if (!bench::saveStatic(page, staticPath))
        return 1;
    const auto loadStatic = [&] { bench::loadStatic(page, staticPath); };
    timed(page, loadStatic);  // warm-up

    // Alternating runs, so that a slow spell of the machine weighs on both ways alike.
    QList<double> rendered, loaded;
    for (int i = 0; i < runs; ++i) {
        rendered << timed(page, render);
        loaded << timed(page, loadStatic);
    }

    QList<double> oneByOne;
    for (int i = 0; i < 3; ++i)
        oneByOne << timed(page, [&] {
            page.load(folder.path() + QStringLiteral("ty.html"));
            page.waitReady();
            for (const QString& fragment : fragments)
                page.evaluate(QStringLiteral("document.body.insertAdjacentHTML('beforeend',") + PageView::scriptLiteral(fragment) + QStringLiteral(")"));
        });

    const double a = median(rendered), b = median(loaded), c = median(oneByOne);
    std::printf("chapter %d: %lld fragments, %lld bytes of HTML\n", chapter, static_cast<long long>(fragments.size()),
                static_cast<long long>(fragments.join(QString()).toUtf8().size()));
    std::printf("median_render_ms=%.1f median_static_ms=%.1f median_per_fragment_ms=%.1f\n", a, b, c);
    std::printf("ratio_render_vs_static=%.2f ratio_per_fragment_vs_render=%.1f\n", a / b, c / a);
    std::fflush(stdout);
    largeChapter(shown);
    return 0;
}
