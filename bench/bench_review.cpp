// The daily review on the 20,000-question synthetic bank with 5,000 scheduled questions,
// in one run: (a) today's queue against a plain indexed count of the due rows, (b) one
// review step (rate, store, draw the next question) against a static load of the page
// that step draws.
#include "bench_page.h"
#include "bench_support.h"
#include "review/review_session.h"
#include "store/bank_version.h"
#include "store/bank_connection.h"
#include "store/review_clock.h"
#include "store/review_schedule.h"
#include "store/sql.h"
#include "support/test_main.h"
#include <cstdio>

namespace {
using bench::median;
using bench::timed;
constexpr int kScheduled = 5000;
constexpr int kQueueCalls = 50;
}

int main(int argc, char* argv[])
{
    WidgetEnvironment::prepare();
    QApplication app(argc, argv);
    bench::SyntheticChapter synthetic;
    TestFolder& folder = synthetic.folder;
    const QSqlDatabase db = folder.db();
    const QDate today = ReviewClock::today();
    BankVersion::bringUpToDate(db);
    // Every fourth question scheduled: a third of them due by today, the others spread over
    // the next 90 days, each reviewed once before.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    sql::exec(db, QStringLiteral("insert or ignore into fuxi (qid, queued, stability, difficulty, due, interval, reps, last_review, entered)"
                                 " select id, 1, 5, 5, ? + (id % 3) * 86400 * (1 + id % 90), 5, 1, ? - 5 * 86400, ? from question"
                                 " where id % 4 = 0 order by id limit ?"),
              {now - 3600, now, now, kScheduled});
    const int scheduled = folder.scalar("select count(*) from fuxi").toInt();
    const int total = folder.scalar("select count(*) from question").toInt();
    const qint64 end = ReviewClock::startOf(today.addDays(1)).toSecsSinceEpoch();

    // (a) The queue as a sitting reads it at each step, how many are due and which comes
    // first, against the count a plain indexed query gives.
    int due = 0;
    int first = 0;
    const auto queue = [&] {
        for (int k = 0; k < kQueueCalls; ++k) {
            const ReviewSchedule::QueueHead head = ReviewSchedule::queueHead(db, today);
            due = head.due;
            first = head.first;
        }
    };
    int counted = 0;
    const auto count = [&] {
        for (int k = 0; k < kQueueCalls; ++k)
            counted = sql::select(db, QStringLiteral("select count(*) from fuxi where queued = 1 and due < ?"), {end}).first().value(0).toInt();
    };
    queue();
    count();
    QList<double> queues, counts;
    for (int i = 0; i < 15; ++i) {
        queues << timed(queue);
        counts << timed(count);
    }
    if (due != counted || first <= 0)
        return 1;

    // (b) A review step on a shown page against a static load of the page it drew.
    bench::ShownPage shown;
    PageView& page = shown.page;
    // The sitting works on a bank connection of its own, as in the program.
    BankConnection own(QStringLiteral("ReviewRoom"));
    ReviewSession session(own.open(), page, fsrs::Scheduler());
    session.start();
    const QString staticPath = folder.path() + QStringLiteral("review-static.html");
    const int runs = 15;
    QList<double> steps, statics;
    for (int i = 0; i < runs + 1; ++i) {
        session.submit();
        const double step = timed(page, [&] { session.rate(fsrs::Rating::Good); });
        if (!bench::saveStatic(page, staticPath))
            return 1;
        const double load = timed(page, [&] { bench::loadStatic(page, staticPath); });
        // The first round warms up.
        if (i > 0) {
            steps << step;
            statics << load;
        }
    }
    const double q = median(queues) / kQueueCalls, c = median(counts) / kQueueCalls;
    const double s = median(steps), l = median(statics);
    std::printf("%d questions, %d scheduled, %d due today; median of 15 runs\n", total, scheduled, due);
    std::printf("queue_ms=%.3f count_ms=%.3f step_ms=%.1f static_ms=%.1f\n", q, c, s, l);
    std::printf("ratio_queue_vs_count=%.2f ratio_step_vs_static=%.2f\n", q / c, s / l);
    return 0;
}
