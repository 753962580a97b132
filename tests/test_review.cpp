// The daily review in the practice window: the count on its picture, a whole sitting by
// clicks and keys on the real page, mastered questions, days moved by the clock, and the
// schedule kept through backup and restore.
#include "app/picture_button.h"
#include "app/practice_window.h"
#include "app/program.h"
#include "platform/page_view.h"
#include "review/review_room.h"
#include "record/study_record_window.h"
#include "review/review_session.h"
#include "review/review_settings.h"
#include "store/bank_version.h"
#include "store/review_clock.h"
#include "store/review_schedule.h"
#include "support/bank_backup.h"
#include "support/message_boxes.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QBarSet>
#include <QAbstractBarSeries>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWebEngineView>
#include <cmath>

namespace {
using namespace fixture;

// Chapter 3: single choice 1 (A) and 2 (B), multiple choice 3 (AC), a case with 4 (A) and
// 5 (B), a matching group with 6 (C) and 7 (D). All but 2 are in the wrong-question bank;
// 2 is a favourite. Options of question q have the ids q*10 + 0.. for A, B, C, D.
QString bank()
{
    return types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) + node(3, "章", 2, 3)
        + group(1, 3, 3) + question(1, 1, "单一", "A", "", "", "1") + options(10, 1, 4) + question(2, 1, "单二", "B", "", "1", "")
        + options(20, 2, 4)
        + group(2, 3, 6) + question(3, 2, "多三", "AC", "", "", "1") + options(30, 3, 4)
        + group(3, 3, 10, "病例：女，30岁") + item(4, 3, 1, "病例一问", "A") + item(5, 3, 2, "病例二问", "B") + options(40, 4, 4)
        + options(50, 5, 4)
        + group(4, 3, 11, "A．甲 B．乙 C．丙 D．丁", 4) + item(6, 4, 1, "配伍一项", "C") + item(7, 4, 2, "配伍二项", "D")
        + "update question set ct='1' where id in (4, 5, 6, 7);\n";
}

const QDateTime kMonday(QDate(2026, 3, 9), QTime(10, 0));

class MovedClock {
public:
    explicit MovedClock(const QDateTime& at) : at_(at) { ReviewClock::set([this] { return at_; }); }
    ~MovedClock() { ReviewClock::set({}); }
    void setTo(const QDateTime& at) { at_ = at; }

private:
    QDateTime at_;
};

// The program's windows on show and active, the first chapter built.
struct Program_ {
    Program::Windows windows;
    PracticeWindow& form = *windows.practiceWindow;
    ReviewRoom* room = nullptr;
    Program_()
    {
        for (const auto& r : windows.rooms)
            if (auto* review = dynamic_cast<ReviewRoom*>(r.get()))
                room = review;
        form.buildTree();
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.openFirstChapter();
        room->refreshCount();
    }
    QWebEngineView* view() { return static_cast<QWebEngineView*>(form.page().widget()); }
    QString body() { return form.page().evaluate("document.body.innerText").toString(); }
    QWidget* strip(const char* name) { return form.findChild<QWidget*>(name); }
    bool shown(const char* name) { return strip(name)->isVisible(); }
    QString left() { return form.findChild<QLabel*>("ReviewLeft")->text(); }
    void press(const char* name) { QTest::mouseClick(static_cast<QPushButton*>(strip(name)), Qt::LeftButton); }
    void key(Qt::Key k) { QTest::keyClick(view()->focusProxy(), k); }
    void open() { QTest::mouseClick(form.findChild<PictureButton*>("dailyReview"), Qt::LeftButton); }
    QString badge()
    {
        auto* label = form.findChild<QLabel*>("dailyReviewBadge");
        return label && label->isVisibleTo(&form) ? label->text() : QString();
    }
    // A real mouse click on an element of the page, where the page shows it.
    void clickInPage(const QString& id)
    {
        const QVariantList at = form.page()
                                    .evaluate(QStringLiteral("(function(){var e=document.getElementById('%1');e.scrollIntoView({block:'center'});"
                                                             "var r=e.getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()")
                                                  .arg(id))
                                    .toList();
        QCOMPARE(at.size(), 2);
        const qreal zoom = view()->zoomFactor();
        QTest::mouseClick(view()->focusProxy(), Qt::LeftButton, {}, QPoint(int(at.at(0).toDouble() * zoom), int(at.at(1).toDouble() * zoom)));
    }
    // Without a window manager nothing gives the window back its activation once a box has closed.
    void backFromBox()
    {
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    bool checked(const QString& id) { return form.page().evaluate(QStringLiteral("document.getElementById('%1').checked").arg(id)).toBool(); }
};

QString column(TestFolder& folder, const QString& expression, const QString& table = QStringLiteral("fuxi"))
{
    return folder.scalar(QStringLiteral("select group_concat(v, ' ') from (select %1 as v from %2 order by qid)").arg(expression, table));
}
}

class ReviewTest : public QObject {
    Q_OBJECT
private slots:
    void bankWithoutTheTableGainsIt();
    void wholeSittingByClicksAndKeys();
    void leavingKeepsTheRatings();
    void dropDownKeysOnlyChoose();
    void unansweredAsksFirst_data();
    void unansweredAsksFirst();
    void onlyAnsweredQuestionsAreRated();
    void masteredOfferNeverComesUnderThePointer_data();
    void masteredOfferNeverComesUnderThePointer();
    void endingShowsASummary();
    void questionsThePageCannotShowLeaveTheQueue();
    void dayStartsAtFourAndCountsWhatIsDue();
    void simulatedDaysFollowTheSchedule();
    void masteredQuestionsLeaveTheWrongBank_data();
    void masteredQuestionsLeaveTheWrongBank();
    void backupAndRestoreCarryTheSchedule();
    void studyRecordShowsReviewsAndForecast();
    void settingsStayInTheirRange_data();
    void settingsStayInTheirRange();
};

void ReviewTest::bankWithoutTheTableGainsIt()
{
    TestFolder folder(bank());
    QCOMPARE(folder.scalar("select count(*) from sqlite_master where name like 'fuxi%'"), QStringLiteral("0"));
    MovedClock clock(kMonday);
    Program_ program;
    // Every wrong question and favourite of the bank is due at once.
    QCOMPARE(column(folder, "qid || ':' || queued"), QStringLiteral("1:1 2:1 3:1 4:1 5:1 6:1 7:1"));
    QCOMPARE(program.badge(), QStringLiteral("7"));
    QCOMPARE(program.room->dueShown(), 7);
}

void ReviewTest::wholeSittingByClicksAndKeys()
{
    TestFolder folder(bank());
    MovedClock clock(kMonday);
    ScriptedDialogs dialogs;
    Program_ program;
    program.open();
    QVERIFY(program.shown("ReviewStrip"));
    QCOMPARE(program.left(), QStringLiteral("每日复习：还剩 7 题"));
    QVERIFY(program.body().contains("单一"));
    QVERIFY(!program.body().contains("单二"));
    // The page is not a chapter: it cannot be graded.
    QVERIFY(!program.form.findChild<PictureButton*>("gradePage")->isVisible());

    // 1: the letter key A, Enter submits; right, rated easy by its button.
    program.key(Qt::Key_A);
    QVERIFY(program.checked("10"));
    program.key(Qt::Key_Return);
    QVERIFY(program.body().contains("回答正确"));
    QVERIFY(program.body().contains("正确答案：A"));
    QVERIFY(program.shown("ReviewEasy") && program.shown("ReviewHard") && program.shown("ReviewNext"));
    QVERIFY(!program.shown("ReviewSubmit"));
    program.press("ReviewEasy");

    // 2: the wrong letter, 提交 clicked; wrong is "again" whatever follows, Space goes on.
    QCOMPARE(program.left(), QStringLiteral("每日复习：还剩 6 题"));
    QVERIFY(program.body().contains("单二"));
    program.key(Qt::Key_C);
    program.press("ReviewSubmit");
    QVERIFY(program.body().contains("回答错误"));
    QVERIFY(!program.shown("ReviewEasy") && !program.shown("ReviewHard") && program.shown("ReviewNext"));
    program.key(Qt::Key_Space);

    // 3: both options clicked in the page; Enter submits, Enter goes on as "good".
    QVERIFY(program.body().contains("多三"));
    program.clickInPage("30");
    QTRY_VERIFY(program.checked("30"));
    program.clickInPage("32");
    QTRY_VERIFY(program.checked("32"));
    program.key(Qt::Key_Enter);
    QVERIFY(program.body().contains("回答正确"));
    program.key(Qt::Key_Enter);

    // The case comes as a whole: its text and both questions, rated "hard" together.
    QCOMPARE(program.left(), QStringLiteral("每日复习：还剩 4 题"));
    QVERIFY(program.body().contains("病例：女，30岁"));
    QVERIFY(program.body().contains("病例一问") && program.body().contains("病例二问"));
    program.clickInPage("40");
    QTRY_VERIFY(program.checked("40"));
    program.clickInPage("51");
    QTRY_VERIFY(program.checked("51"));
    program.press("ReviewSubmit");
    QVERIFY(program.body().contains("答对 2 题，答错 0 题"));
    program.press("ReviewHard");

    // The matching group as a whole: one item right; with the other unanswered 提交
    // asks first, and the candidate goes back to answer it, wrongly.
    QCOMPARE(program.left(), QStringLiteral("每日复习：还剩 2 题"));
    QVERIFY(program.body().contains("配伍一项") && program.body().contains("配伍二项"));
    program.form.page().runScript("document.getElementById('a6').value='C';");
    dialogs.answers << Dialogs::Answer::No;
    program.press("ReviewSubmit");
    QCOMPARE(dialogs.texts(), QStringList{"还有 1 题没有作答，是否提交？\n未作答的试题不记入复习，下次再复习。"});
    QVERIFY(!program.body().contains("答对"));
    dialogs.shown.clear();
    program.form.page().runScript("document.getElementById('a7').value='A';");
    program.press("ReviewSubmit");
    QVERIFY(program.body().contains("答对 1 题，答错 1 题"));
    program.press("ReviewNext");

    QVERIFY(program.body().contains("今日复习已完成"));
    QVERIFY(program.body().contains("本次复习 7 题，答对 5 题"));
    // The again-rated questions are back tomorrow.
    QVERIFY(program.body().contains("下次复习：2026年3月10日，共 2 题"));
    QCOMPARE(program.left(), QStringLiteral("每日复习：今日复习已完成"));
    QCOMPARE(program.badge(), QString());

    // Ratings 1 again … 4 easy; first intervals from the published first stabilities of
    // FSRS-6 (0.212, 1.2931, 2.3065, 8.2956 days) kept in order again < hard < good < easy.
    QCOMPARE(column(folder, "rating", "fuxi_log"), QStringLiteral("4 1 3 2 2 3 1"));
    const QStringList intervals = column(folder, "interval").split(' ');
    QCOMPARE(intervals.mid(1), (QStringList{"1", "3", "2", "2", "3", "1"}));
    QVERIFY2(intervals.first().toInt() >= 6 && intervals.first().toInt() <= 10, qPrintable(intervals.first()));
    QCOMPARE(column(folder, "date(due, 'unixepoch', 'localtime') || ' ' || time(due, 'unixepoch', 'localtime')").split(' ').mid(2, 2),
             (QStringList{"2026-03-10", "04:00:00"}));
    QCOMPARE(column(folder, "reps || '/' || lapses"), QStringLiteral("1/0 1/0 1/0 1/0 1/0 1/0 1/0"));
    QCOMPARE(dialogs.texts(), QStringList());
}

void ReviewTest::leavingKeepsTheRatings()
{
    TestFolder folder(bank());
    MovedClock clock(kMonday);
    ScriptedDialogs dialogs;
    Program_ program;
    program.open();
    program.key(Qt::Key_A);
    program.key(Qt::Key_Return);
    program.key(Qt::Key_Space);
    QCOMPARE(program.left(), QStringLiteral("每日复习：还剩 6 题"));
    program.press("ReviewClose");
    QVERIFY(!program.shown("ReviewStrip"));
    QCOMPARE(folder.scalar("select group_concat(qid || ':' || rating) from fuxi_log"), QStringLiteral("1:3"));
    QCOMPARE(program.badge(), QStringLiteral("6"));
    // Letter keys no longer reach a sitting.
    program.key(Qt::Key_Return);
    QCOMPARE(folder.scalar("select count(*) from fuxi_log"), QStringLiteral("1"));
    // Coming back starts with what is left, once the page has taken the key.
    QTest::qWait(500);
    program.open();
    QCOMPARE(dialogs.texts(), QStringList());
    QCOMPARE(program.left(), QStringLiteral("每日复习：还剩 6 题"));
    QVERIFY(program.body().contains("单二"));
    // A chapter clicked in the tree ends the sitting too.
    program.form.openSelectedChapter();
    QVERIFY(!program.shown("ReviewStrip"));
    QVERIFY(program.form.findChild<PictureButton*>("gradePage")->isVisible());
}

void ReviewTest::dropDownKeysOnlyChoose()
{
    // Only the matching group is due.
    TestFolder folder(bank() + "update question set ct='', scbt='' where id not in (6, 7);");
    MovedClock clock(kMonday);
    MessageBoxCloser closer;
    Program_ program;
    program.open();
    QVERIFY(program.body().contains("配伍一项"));
    const auto value = [&](const char* id) { return program.form.page().evaluate(QStringLiteral("document.getElementById('%1').value").arg(id)).toString(); };
    const auto focused = [&] { return program.form.page().evaluate("document.activeElement ? document.activeElement.id : ''").toString(); };
    // Tab reaches the first drop-down; Down walks its letters past "答案"; Enter and Space choose.
    program.key(Qt::Key_Tab);
    QTRY_COMPARE(focused(), QStringLiteral("a6"));
    for (int k = 0; k < 3; ++k)
        program.key(Qt::Key_Down);
    program.key(Qt::Key_Return);
    program.key(Qt::Key_Space);
    program.key(Qt::Key_Return);
    QTest::qWait(200);
    QTRY_COMPARE(value("a6"), QStringLiteral("C"));
    QVERIFY(!program.body().contains("答对"));
    QVERIFY(program.shown("ReviewSubmit"));
    QCOMPARE(closer.seen.size(), 0);
    QCOMPARE(folder.scalar("select count(*) from fuxi_log"), QStringLiteral("0"));
    // Tab on past the first item's buttons to the second drop-down.
    program.key(Qt::Key_Escape);
    for (int tabs = 0; tabs < 8 && focused() != QStringLiteral("a7"); ++tabs) {
        program.key(Qt::Key_Tab);
        QTest::qWait(50);
    }
    QCOMPARE(focused(), QStringLiteral("a7"));
    for (int k = 0; k < 4; ++k)
        program.key(Qt::Key_Down);
    program.key(Qt::Key_Enter);
    QTRY_COMPARE(value("a7"), QStringLiteral("D"));
    QVERIFY(!program.body().contains("答对"));
    program.press("ReviewSubmit");
    QVERIFY(program.body().contains("答对 2 题，答错 0 题"));
    // Once graded, Enter goes on, wherever the focus was.
    program.key(Qt::Key_Return);
    QVERIFY(program.body().contains("今日复习已完成"));
    QCOMPARE(folder.scalar("select group_concat(qid || ':' || rating) from fuxi_log"), QStringLiteral("6:3,7:3"));
    QCOMPARE(closer.seen.size(), 0);
}

void ReviewTest::unansweredAsksFirst_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter on the question") << int(Qt::Key_Return);
    QTest::newRow("Space on the question") << int(Qt::Key_Space);
}

void ReviewTest::unansweredAsksFirst()
{
    QFETCH(int, key);
    TestFolder folder(bank());
    MovedClock clock(kMonday);
    MessageBoxCloser closer{Qt::Key(key)};
    Program_ program;
    program.open();
    QVERIFY(program.body().contains("单一"));
    // Enter with nothing chosen asks; the key that closes the question declines.
    program.key(Qt::Key_Return);
    QTRY_COMPARE(closer.seen.size(), 1);
    QCOMPARE(closer.seen.first().text, QStringLiteral("这道题还没有作答，是否提交？\n未作答的试题不记入复习，下次再复习。"));
    program.backFromBox();
    QVERIFY(!program.body().contains("回答"));
    QVERIFY(program.shown("ReviewSubmit"));
    // Answered, it is graded at once.
    program.key(Qt::Key_A);
    program.key(Qt::Key_Return);
    QVERIFY(program.body().contains("回答正确"));
    QCOMPARE(closer.seen.size(), 1);
    program.key(Qt::Key_Return);
    QCOMPARE(folder.scalar("select group_concat(qid || ':' || rating) from fuxi_log"), QStringLiteral("1:3"));
}

void ReviewTest::onlyAnsweredQuestionsAreRated()
{
    TestFolder folder(bank() + "update question set ct='', scbt='' where id not in (6, 7);");
    MovedClock clock(kMonday);
    MessageBoxCloser closer{Qt::Key_Space};
    // The candidate moves to 是 and lets the unanswered item go.
    closer.onBox = [](QMessageBox* box) { box->button(QMessageBox::Yes)->setFocus(); };
    Program_ program;
    program.open();
    program.form.page().runScript("document.getElementById('a6').value='C';");
    program.press("ReviewSubmit");
    QTRY_VERIFY(program.body().contains("答对 1 题，答错 0 题，未答 1 题"));
    QCOMPARE(closer.texts(), QStringList{"还有 1 题没有作答，是否提交？\n未作答的试题不记入复习，下次再复习。"});
    program.backFromBox();
    program.key(Qt::Key_Return);
    // The unanswered item is not rated, stays due and is not offered again in this sitting.
    QCOMPARE(folder.scalar("select group_concat(qid || ':' || rating) from fuxi_log"), QStringLiteral("6:3"));
    QVERIFY(program.body().contains("本次复习已结束"));
    QVERIFY(program.body().contains("本次复习 1 题，答对 1 题"));
    QVERIFY(program.body().contains("下次复习：2026年3月9日，共 1 题"));
    QCOMPARE(program.left(), QStringLiteral("每日复习：本次复习已结束"));
    QCOMPARE(program.badge(), QStringLiteral("1"));
    // Enter and Space on the summary store nothing.
    program.key(Qt::Key_Return);
    program.key(Qt::Key_Space);
    QCOMPARE(folder.scalar("select count(*) from fuxi_log"), QStringLiteral("1"));
}

void ReviewTest::masteredOfferNeverComesUnderThePointer_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void ReviewTest::masteredOfferNeverComesUnderThePointer()
{
    QFETCH(int, key);
    TestFolder folder(bank());
    MovedClock clock(kMonday);
    BankVersion::bringUpToDate(folder.db());
    // Questions 1 (wrong bank) and 2 (favourite) are due today, the rest later. Question 1
    // was right twice and is a month on: a third right answer makes it mastered.
    folder.exec(QStringLiteral("update fuxi set due = %1 where qid > 2").arg(QDateTime(QDate(2026, 5, 1), QTime(4, 0)).toSecsSinceEpoch()));
    folder.exec(QStringLiteral("update fuxi set stability = 30, difficulty = 5, interval = 30, reps = 2, last_review = %1 where qid = 1")
                    .arg(kMonday.addDays(-30).toSecsSinceEpoch()));
    for (int k = 0; k < 2; ++k)
        folder.exec("insert into fuxi_log (qid, at, day, rating, interval, stability, difficulty) values (1, 0, '2026-02-01', 3, 30, 30, 5)");
    MessageBoxCloser closer{Qt::Key(key)};
    Program_ program;
    program.open();
    QVERIFY(!program.shown("ReviewMastered"));
    QWidget* submit = program.strip("ReviewSubmit");
    const QRect submitAt(submit->mapTo(&program.form, QPoint(0, 0)), submit->size());
    program.key(Qt::Key_A);
    program.key(Qt::Key_Return);
    program.key(Qt::Key_Return);
    QVERIFY(program.body().contains("单二"));
    QVERIFY(program.shown("ReviewMastered"));
    QCOMPARE(static_cast<QPushButton*>(program.strip("ReviewMastered"))->text(), QStringLiteral("已掌握 1 题"));
    // 提交 stays where the pointer left it; the offer is elsewhere.
    QCOMPARE(QRect(submit->mapTo(&program.form, QPoint(0, 0)), submit->size()), submitAt);
    QWidget* mastered = program.strip("ReviewMastered");
    QVERIFY(!QRect(mastered->mapTo(&program.form, QPoint(0, 0)), mastered->size()).intersects(submitAt));
    // The offer asks, and the key that closes the question keeps the question in the bank.
    program.press("ReviewMastered");
    QTRY_COMPARE(closer.seen.size(), 1);
    QVERIFY(closer.seen.first().text.startsWith(QStringLiteral("有 1 道错题已经掌握")));
    QTest::qWait(100);
    QCOMPARE(folder.scalar("select ct from question where id = 1"), QStringLiteral("1"));
    QVERIFY(program.shown("ReviewMastered"));
}

void ReviewTest::endingShowsASummary()
{
    TestFolder folder(bank());
    MovedClock clock(kMonday);
    Program_ program;
    program.open();
    program.key(Qt::Key_A);
    program.key(Qt::Key_Return);
    program.key(Qt::Key_Return);
    QVERIFY(program.body().contains("单二"));
    program.press("ReviewClose");
    QVERIFY(!program.shown("ReviewStrip"));
    QVERIFY(!program.body().contains("单二"));
    QVERIFY(program.body().contains("本次复习已结束"));
    QVERIFY(program.body().contains("本次复习 1 题，答对 1 题"));
    QVERIFY(program.body().contains("下次复习：2026年3月9日，共 6 题"));
}

void ReviewTest::questionsThePageCannotShowLeaveTheQueue()
{
    TestFolder folder(bank());
    MovedClock clock(kMonday);
    BankVersion::bringUpToDate(folder.db());
    // Question 1 has lost its group, question 2 is gone from the bank; both come first.
    folder.exec("update question set readtextid = 99 where id = 1");
    folder.exec("delete from question where id = 2");
    Program_ program;
    program.open();
    QVERIFY(program.body().contains("多三"));
    QCOMPARE(program.left(), QStringLiteral("每日复习：还剩 5 题"));
    QCOMPARE(column(folder, "qid || ':' || queued"), QStringLiteral("1:0 2:0 3:1 4:1 5:1 6:1 7:1"));
}

void ReviewTest::dayStartsAtFourAndCountsWhatIsDue()
{
    TestFolder folder(bank());
    MovedClock clock(kMonday);
    BankVersion::bringUpToDate(folder.db());
    // Question 1 due on Wednesday, 2 on Thursday, the rest far off.
    folder.exec(QStringLiteral("update fuxi set due = %1").arg(QDateTime(QDate(2026, 6, 1), QTime(4, 0)).toSecsSinceEpoch()));
    folder.exec(QStringLiteral("update fuxi set due = %1 where qid = 1").arg(QDateTime(QDate(2026, 3, 11), QTime(4, 0)).toSecsSinceEpoch()));
    folder.exec(QStringLiteral("update fuxi set due = %1 where qid = 2").arg(QDateTime(QDate(2026, 3, 12), QTime(4, 0)).toSecsSinceEpoch()));
    Program_ program;
    const struct {
        QDateTime at;
        QString badge;
    } moments[] = {{QDateTime(QDate(2026, 3, 11), QTime(3, 59)), QString()},
                   {QDateTime(QDate(2026, 3, 11), QTime(4, 0)), QStringLiteral("1")},
                   {QDateTime(QDate(2026, 3, 12), QTime(3, 30)), QStringLiteral("1")},
                   {QDateTime(QDate(2026, 3, 12), QTime(23, 59)), QStringLiteral("2")},
                   {QDateTime(QDate(2026, 3, 13), QTime(2, 0)), QStringLiteral("2")}};
    for (const auto& moment : moments) {
        clock.setTo(moment.at);
        program.room->refreshCount();
        QCOMPARE(program.badge(), moment.badge);
    }
    // Before four in the morning the sitting is still the day before's.
    clock.setTo(QDateTime(QDate(2026, 3, 11), QTime(3, 59)));
    program.open();
    QVERIFY(program.body().contains("今日复习已完成"));
    QVERIFY(program.body().contains("下次复习：2026年3月11日，共 1 题"));
}

void ReviewTest::simulatedDaysFollowTheSchedule()
{
    // One question, answered right every day it is due, over six weeks.
    TestFolder folder(bank() + "update question set ct='', scbt='' where id <> 1;");
    MovedClock clock(kMonday);
    Program_ program;
    QList<int> reviewDays;
    QList<int> intervals;
    QList<double> stabilities;
    int dueDay = 0;
    for (int day = 0; day < 42; ++day) {
        clock.setTo(kMonday.addDays(day).addSecs(-3600));
        program.room->refreshCount();
        QCOMPARE(program.badge(), day == dueDay ? QStringLiteral("1") : QString());
        if (day != dueDay)
            continue;
        program.open();
        program.key(Qt::Key_A);
        program.key(Qt::Key_Return);
        program.key(Qt::Key_Return);
        QVERIFY(program.body().contains("今日复习已完成"));
        reviewDays << day;
        intervals << folder.scalar("select interval from fuxi where qid = 1").toInt();
        stabilities << folder.scalar("select stability from fuxi where qid = 1").toDouble();
        dueDay = day + intervals.last();
    }
    QVERIFY2(reviewDays.size() >= 3, qPrintable(QString::number(reviewDays.size())));
    // First "good": w2 = 2.3065 days, two days, made longer than "hard" (2) by the order of ratings.
    QCOMPARE(intervals.first(), 3);
    QVERIFY(std::abs(stabilities.at(0) - 2.3065) < 1e-6);
    // Recalled after 3 days: R = (1 + F·3/S)^-w20 = 0.88095, S' = S(1 + e^w8 (11 - D) S^-w9 (e^(w10(1-R)) - 1))
    // = 13.8269 (worked from the published formula and weights by hand), 14 days give or take the fuzz.
    QVERIFY2(std::abs(stabilities.at(1) - 13.8269) < 1e-3, qPrintable(QString::number(stabilities.at(1))));
    QVERIFY2(intervals.at(1) >= 12 && intervals.at(1) <= 16, qPrintable(QString::number(intervals.at(1))));
    for (int k = 1; k < intervals.size(); ++k)
        QVERIFY(intervals.at(k) > intervals.at(k - 1) && stabilities.at(k) > stabilities.at(k - 1));
    QCOMPARE(folder.scalar("select count(*) from fuxi_log"), QString::number(reviewDays.size()));
}

void ReviewTest::masteredQuestionsLeaveTheWrongBank_data()
{
    QTest::addColumn<int>("press");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("queued");
    QTest::newRow("yes") << int(QMessageBox::Yes) << "3,4,5,6" << "2:1 3:1 4:1 5:1 6:1 7:0";
    QTest::newRow("no") << int(QMessageBox::No) << "1,3,4,5,6,7" << "2:1 3:1 4:1 5:1 6:1 7:1";
}

void ReviewTest::masteredQuestionsLeaveTheWrongBank()
{
    QFETCH(int, press);
    QFETCH(QString, bank);
    QFETCH(QString, queued);
    TestFolder folder(::bank());
    MovedClock clock(kMonday);
    BankVersion::bringUpToDate(folder.db());
    const qint64 later = QDateTime(QDate(2026, 5, 1), QTime(4, 0)).toSecsSinceEpoch();
    folder.exec(QStringLiteral("update fuxi set due = %1, interval = 30, reps = 3").arg(later));
    // 1: right three times; 7: right three times after a lapse; 3: wrong last time;
    // 4: right three times but at 20 days; 2: a favourite only.
    for (const auto& [qid, ratings] : QList<QPair<int, QList<int>>>{{1, {3, 3, 4}}, {7, {1, 2, 3, 3}}, {3, {3, 3, 1}}, {4, {3, 3, 3}}, {2, {3, 3, 3}}})
        for (int rating : ratings)
            folder.exec(QStringLiteral("insert into fuxi_log (qid, at, day, rating, interval, stability, difficulty) values (%1, 0, '2026-01-01', %2, 30, 30, 5)")
                            .arg(qid).arg(rating));
    folder.exec("update fuxi set interval = 20 where qid = 4");
    folder.exec("update question set scbt = '1' where id = 1");

    ScriptedDialogs dialogs;
    dialogs.answers << (press == QMessageBox::Yes ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    Program_ program;
    program.open();
    QVERIFY(program.body().contains("今日复习已完成"));
    QVERIFY(program.shown("ReviewMastered"));
    QCOMPARE(static_cast<QPushButton*>(program.strip("ReviewMastered"))->text(), QStringLiteral("已掌握 2 题"));
    program.press("ReviewMastered");
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.shown.first().text.startsWith(QStringLiteral("有 2 道错题已经掌握")));
    QCOMPARE(dialogs.shown.first().caption, QStringLiteral("提示"));
    QCOMPARE(folder.scalar("select group_concat(id) from (select id from question where ct = '1' order by id)"), bank);
    // 1 stays in the queue as a favourite; every history is kept.
    QCOMPARE(column(folder, "qid || ':' || queued").mid(4), queued);
    QCOMPARE(folder.scalar("select count(*) from fuxi_log"), QStringLiteral("16"));
    QCOMPARE(program.shown("ReviewMastered"), press != QMessageBox::Yes);
}

void ReviewTest::backupAndRestoreCarryTheSchedule()
{
    TestFolder folder(bank());
    MovedClock clock(kMonday);
    // A backup from before the daily review.
    const QString oldFile = folder.path() + "/Kaivora医药软件数据备份-旧.db";
    BankBackup::backup(folder.bankPath(), oldFile);
    QString before;
    {
        Program_ program;
        program.open();
        program.key(Qt::Key_A);
        program.key(Qt::Key_Return);
        program.key(Qt::Key_Return);
        program.press("ReviewClose");
        before = column(folder, "qid || ':' || queued || ':' || interval || ':' || reps || ':' || due || ':' || stability");
        QCOMPARE(folder.scalar("select group_concat(qid || ':' || rating) from fuxi_log"), QStringLiteral("1:3"));
    }
    const QString backupFile = folder.path() + "/Kaivora医药软件数据备份-复习.db";
    BankBackup::backup(folder.bankPath(), backupFile);
    folder.exec("delete from fuxi_log");
    folder.exec("update fuxi set queued = 0, interval = 99");
    BankBackup::restore(folder.bankPath(), backupFile);
    QCOMPARE(column(folder, "qid || ':' || queued || ':' || interval || ':' || reps || ':' || due || ':' || stability"), before);
    QCOMPARE(folder.scalar("select group_concat(qid || ':' || rating) from fuxi_log"), QStringLiteral("1:3"));

    // Restored from before the daily review, the bank gains the schedule again from its
    // marks in the restore itself, without the ratings given since.
    BankBackup::restore(folder.bankPath(), oldFile);
    QCOMPARE(folder.scalar("select count(*) from fuxi where queued = 1"), QStringLiteral("7"));
    QCOMPARE(folder.scalar("select count(*) from fuxi_log"), QStringLiteral("0"));
    Program_ program;
    QCOMPARE(program.badge(), QStringLiteral("7"));
}

void ReviewTest::studyRecordShowsReviewsAndForecast()
{
    TestFolder folder(bank());
    MovedClock clock(kMonday);
    BankVersion::bringUpToDate(folder.db());
    // Today three reviews, two right; four days ago one wrong; 40 days ago one, out of the chart.
    const QStringList log{"1|2026-03-09|3", "2|2026-03-09|1", "3|2026-03-09|4", "4|2026-03-05|1", "5|2026-01-28|3"};
    for (const QString& row : log) {
        const QStringList v = row.split('|');
        folder.exec(QStringLiteral("insert into fuxi_log (qid, at, day, rating, interval, stability, difficulty) values (%1, 0, '%2', %3, 1, 1, 5)")
                        .arg(v.at(0), v.at(1), v.at(2)));
    }
    const auto at = [](int month, int day, int hour) { return QDateTime(QDate(2026, month, day), QTime(hour, 0)).toSecsSinceEpoch(); };
    // Due: 1 overdue (today), 2 and 3 on Wednesday, 4 on Wednesday but out of the queue, 5 beyond 30 days,
    // 6 on the last day of the forecast, 7 the day after it.
    folder.exec(QStringLiteral("update fuxi set due = %1 where qid = 1").arg(at(3, 1, 4)));
    folder.exec(QStringLiteral("update fuxi set due = %1 where qid in (2, 3, 4)").arg(at(3, 11, 4)));
    folder.exec(QStringLiteral("update fuxi set queued = 0 where qid = 4"));
    folder.exec(QStringLiteral("update fuxi set due = %1 where qid = 5").arg(at(5, 1, 4)));
    folder.exec(QStringLiteral("update fuxi set due = %1 where qid = 6").arg(at(4, 7, 23)));
    folder.exec(QStringLiteral("update fuxi set due = %1 where qid = 7").arg(at(4, 8, 4)));

    StudyRecordWindow window;
    auto* history = window.findChild<QChartView*>("ReviewHistory");
    auto* forecast = window.findChild<QChartView*>("ReviewForecast");
    QVERIFY(history && forecast);
    QCOMPARE(history->chart()->title(), QStringLiteral("近 30 天复习 4 次，答对 50%"));
    const auto values = [](QChartView* view, int set) {
        QList<int> list;
        QBarSet* bars = static_cast<QAbstractBarSeries*>(view->chart()->series().first())->barSets().at(set);
        for (int k = 0; k < bars->count(); ++k)
            list.append(int(bars->at(k)));
        return list;
    };
    QList<int> right(30, 0), wrong(30, 0), due(30, 0);
    right[29] = 2;
    wrong[29] = 1;
    wrong[25] = 1;
    due[0] = 1;
    due[2] = 2;
    due[29] = 1;
    QCOMPARE(values(history, 0), right);
    QCOMPARE(values(history, 1), wrong);
    QCOMPARE(values(forecast, 0), due);
}

void ReviewTest::settingsStayInTheirRange_data()
{
    QTest::addColumn<QString>("retention");
    QTest::addColumn<QString>("longest");
    QTest::addColumn<double>("expectedRetention");
    QTest::addColumn<int>("expectedLongest");
    QTest::newRow("as shipped") << "" << "" << 0.90 << 365;
    QTest::newRow("set") << "0.85" << "180" << 0.85 << 180;
    QTest::newRow("too low") << "0.5" << "0" << 0.80 << 1;
    QTest::newRow("too high") << "0.99" << "100000" << 0.97 << 36500;
    QTest::newRow("not a number") << "viel" << "lang" << 0.90 << 365;
    QTest::newRow("left empty") << "\"\"" << "\"\"" << 0.90 << 365;
}

void ReviewTest::settingsStayInTheirRange()
{
    QFETCH(QString, retention);
    QFETCH(QString, longest);
    QFETCH(double, expectedRetention);
    QFETCH(int, expectedLongest);
    TestFolder folder(bank());
    if (!retention.isEmpty())
        folder.setSetting("review", "retention", retention);
    if (!longest.isEmpty())
        folder.setSetting("review", "maxinterval", longest);
    const fsrs::Parameters p = ReviewSettings::load();
    QCOMPARE(p.retention, expectedRetention);
    QCOMPARE(p.maximumInterval, expectedLongest);
}

KAIVORA_TEST_MAIN(ReviewTest)
#include "test_review.moc"
