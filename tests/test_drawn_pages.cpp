// Every page that draws questions, on the demo bank, against the fragments stored under
// tests/pages: the chapter page, the search results, the daily review, the error-report
// page and the printed book come out byte for byte as they always have.
#include "book/question_book.h"
#include "platform/feedback_form.h"
#include "platform/web_page_view.h"
#include "practice/chapter_page.h"
#include "practice/question_search.h"
#include "practice/report_page.h"
#include "practice/search_page.h"
#include "review/review_session.h"
#include "store/bank_version.h"
#include "store/review_clock.h"
#include "store/review_schedule.h"
#include "store/search_index.h"
#include "store/sql.h"
#include "store/view_mode.h"
#include "support/import_helpers.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QDir>
#include <QFile>
#include <functional>

namespace {
using Draw = std::function<QStringList(TestFolder&)>;

// The stored page: one fragment a line.
QString stored(const QString& name)
{
    QFile file(QStringLiteral(KAIVORA_TESTS "/pages/%1.txt").arg(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Left in the test's working folder when a page differs, to compare with the stored one.
void keepActual(const QString& name, const QString& text)
{
    QFile file(QDir::current().filePath(name + QStringLiteral(".actual.txt")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

QStringList chapter(TestFolder& folder, int chapterId)
{
    WebPageView page;
    ChapterPage(folder.db(), page, ViewMode::kExercise).render(chapterId);
    page.waitReady();
    return page.fragmentLog();
}

QStringList search(TestFolder& folder, const QString& text)
{
    SearchIndex::ensureCurrent(folder.db());
    WebPageView page;
    SearchPage(folder.db(), page, ViewMode::kExercise).render(QuestionSearch(folder.db(), ViewMode::kExercise).find(text));
    page.waitReady();
    return page.fragmentLog();
}

// A sitting over a single question, a case group and a matching group, each page as drawn;
// every question is answered (every option ticked, the last letter chosen), wrongly.
QStringList review(TestFolder& folder)
{
    ReviewClock::set([] { return QDateTime(QDate(2026, 3, 9), QTime(10, 0)); });
    BankVersion::bringUpToDate(folder.db());
    ReviewSchedule::enterWrong(folder.db(), {1, 23, 25, 27, 28});
    WebPageView page;
    ReviewSession session(folder.db(), page, fsrs::Scheduler());
    session.start();
    QStringList pages = page.fragmentLog();
    while (!session.finished()) {
        page.runScript(QStringLiteral("document.querySelectorAll('input[type=radio],input[type=checkbox]').forEach(function(e){e.checked=true;});"
                                      "document.querySelectorAll('select').forEach(function(s){s.value=s.options[s.options.length-1].value;});"));
        session.submit();
        session.rate(fsrs::Rating::Good);
        page.waitReady();
        pages << QStringLiteral("----") << page.fragmentLog();
    }
    ReviewClock::set({});
    return pages;
}

class ReportForm : public FeedbackForm {
public:
    void clearAndShow() override {}
    PageView& reportPage() override { return page; }
    void setReportedQuestion(const QString&, const QString&) override {}
    WebPageView page;
};

QStringList reported(TestFolder& folder, const QList<int>& ids)
{
    QStringList pages;
    for (int id : ids) {
        ReportForm form;
        drawReportedQuestion(folder.db(), sql::select(folder.db(), QStringLiteral("select * from question where id=?"), {id}).first(), form);
        form.page.waitReady();
        pages << QStringLiteral("----") << form.page.fragmentLog();
    }
    return pages;
}

QStringList book(TestFolder& folder, QuestionBook::Collection collection, QuestionBook::Answers answers)
{
    folder.exec(QStringLiteral("update question set ct='1' where id in (1, 7, 11, 17, 20, 24, 26, 27, 505, 545)"));
    folder.exec(QStringLiteral("update question set scbt='1' where id in (2, 23, 25, 29, 554)"));
    return QuestionBook::fragments(folder.db(), {collection, answers, QDate(2026, 3, 9)});
}
}
Q_DECLARE_METATYPE(Draw)

class DrawnPagesTest : public QObject {
    Q_OBJECT
private slots:
    void sameFragmentsAsStored_data();
    void sameFragmentsAsStored();
};

void DrawnPagesTest::sameFragmentsAsStored_data()
{
    using QuestionBook::Answers;
    using QuestionBook::Collection;
    QTest::addColumn<Draw>("draw");
    // Chapter 11 holds a group of each of the nine types; chapter 101 a picture.
    QTest::newRow("chapter_all_types") << Draw([](TestFolder& f) { return chapter(f, 11); });
    QTest::newRow("chapter_picture") << Draw([](TestFolder& f) { return chapter(f, 101); });
    QTest::newRow("search_case") << Draw([](TestFolder& f) { return search(f, QStringLiteral("河豚")); });
    QTest::newRow("search_matching") << Draw([](TestFolder& f) { return search(f, QStringLiteral("易化扩散")); });
    QTest::newRow("review") << Draw([](TestFolder& f) { return review(f); });
    QTest::newRow("report") << Draw([](TestFolder& f) { return reported(f, {1, 7, 505, 24, 27}); });
    QTest::newRow("book_wrong_after_each") << Draw([](TestFolder& f) { return book(f, Collection::Wrong, Answers::AfterEach); });
    QTest::newRow("book_favourites_at_end") << Draw([](TestFolder& f) { return book(f, Collection::Favourites, Answers::AtEnd); });
}

void DrawnPagesTest::sameFragmentsAsStored()
{
    QFETCH(Draw, draw);
    TestFolder folder(importing::demoBankSql());
    const QString actual = draw(folder).join(QLatin1Char('\n')) + QLatin1Char('\n');
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    if (actual != stored(name))
        keepActual(name, actual);
    QCOMPARE(actual, stored(name));
}

KAIVORA_TEST_MAIN(DrawnPagesTest)
#include "test_drawn_pages.moc"
