// The printed wrong-question book and favourites: asked for where a candidate looks for
// it, laid out on A4 sheets from the page view, read back from the PDF.
#include "app/picture_button.h"
#include "app/practice_window.h"
#include "app/program.h"
#include "book/print_book_window.h"
#include "practice/practice_room.h"
#include "practice/wrong_bank_window.h"
#include "support/modal_window.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QDate>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

namespace {
using namespace fixture;

// Number of generated questions in chapter 7. The recursive insert in bank() gives them ids 100+1
// to 100+kFillers, so 101 to 145 with 45. Chapters 3 and 4 take numbers 1 to 3, so filler k is
// printed as number k+3 and the last one as 48.
constexpr int kFillers = 45;

// Builds one insert for a choice row belonging to question `question`. Code and content are placed
// between single quotes as they stand, so neither may contain a quote.
QString option(int id, int question, const QString& code, const QString& content)
{
    return QStringLiteral("insert into opinion (id, questionid, code, content) values (%1, %2, '%3', '%4');\n").arg(id).arg(question).arg(code, content);
}

// Chapter 3: single choice, question 1 wrong, question 2 a favourite only. Chapter 4: a
// case with sub-question 4 wrong and 5 not, a matching group with item 6 wrong.
// Chapter 7 (another unit): enough wrong questions for several sheets.
QString bank()
{
    // Builds the database: the type rows, the chapter tree, then groups, questions and options.
    // The chapter 7 block counts k from 1 to kFillers with a recursive CTE. Every filler gets
    // answer C and an explanation naming its k, and the cross join with four codes gives each
    // filler options A to D, which is the text printsTheBook expects.
    return types() + node(1, "基础知识", 0, 1) + node(2, "药理学", 1, 2) + node(3, "解热镇痛药", 2, 3) + node(4, "心血管药", 2, 3)
        + node(5, "专业知识", 0, 1) + node(6, "内科学", 5, 2) + node(7, "呼吸系统", 6, 3)
        + group(1, 3, 3) + question(1, 1, "阿司匹林可引起Reye综合征", "A", "", "", "1") + option(1, 1, "A", "儿童病毒感染")
        + option(2, 1, "B", "耳毒性") + question(2, 1, "普鲁卡因胺的不良反应", "B", "", "1") + option(3, 2, "A", "红斑狼疮样综合征")
        + group(2, 4, 10, "患者男，65岁，长期服用华法林。") + question(4, 2, "首选的监测指标是", "A", "", "", "1") + option(4, 4, "A", "INR")
        + option(5, 4, "B", "血小板计数") + question(5, 2, "出血时应给予", "A") + group(3, 4, 11, "A.钠通道 B.钾通道", 2)
        + question(6, 3, "利多卡因作用于", "A", "", "", "1") + group(4, 7, 3)
        + QStringLiteral("with recursive n(k) as (select 1 union all select k+1 from n where k<%1) "
                         "insert into question (id, readtextid, content, answer, explain, ct) select 100+k, 4, '呼吸题第' || k || '题：哮喘急性发作时首选的药物是', "
                         "'C', '第' || k || '题的解析：短效β2受体激动剂起效最快。', '1' from n;\n"
                         "insert into opinion (questionid, code, content) select q.id, c.code, '备选' || c.code from question q, "
                         "(select 'A' code union all select 'B' union all select 'C' union all select 'D') c where q.id>100 order by q.id, c.code;\n")
              .arg(kFillers);
}

// Runs the tool to completion with no time limit and returns only its stdout, decoded as UTF-8;
// exit status and stderr are not looked at.
QString run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text without blanks and line breaks, one page or all.
QString pdfText(const QString& path, int page = 0)
{
    // UTF-8 keeps the Chinese text intact. With page > 0, -f and -l both name that page, so only
    // it is extracted, and "-" sends the text to stdout. Stripping all whitespace makes the
    // comparisons independent of where lines wrap on the sheet.
    QStringList args = {QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return run(QStringLiteral("pdftotext"), args << path << QStringLiteral("-")).remove(QRegularExpression(QStringLiteral("\\s")));
}

int pdfPages(const QString& path)
{
    // Takes the count from pdfinfo's "Pages:" line. If no such line is found the capture is empty
    // and toInt gives 0, so the per-page footer loop does nothing and only the page minimum fails.
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {path})).captured(1).toInt();
}

void choose(PrintBookWindow& window, const char* radio)
{
    // Clicks 8 pixels in from the left at half height rather than at the centre, then checks that
    // the click really checked the button.
    auto* button = window.findChild<QRadioButton*>(radio);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    QVERIFY(button->isChecked());
}
}

// Each test starts from a fresh database folder, a fresh dialog script and fresh program windows
// made by init(), with the practice window showing its first chapter.
class BookTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void printsTheBook_data();
    void printsTheBook();
    void emptyCollectionPrintsNothing();
    void clickWhilePrinting_data();
    void clickWhilePrinting();

private:
    // Prints from the wrong-question bank window's "打印" or the favourites view's "打印".
    void printFrom(const QString& place, bool answersAtEnd, const char* collection = nullptr);

    // Destroyed in cleanup() in reverse order of creation: the windows first, then the scripted
    // dialogs, then the folder holding the database they used.
    std::unique_ptr<TestFolder> folder_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<Program::Windows> program_;
    QString pdf_;
};

void BookTest::init()
{
    folder_ = std::make_unique<TestFolder>(bank());
    dialogs_ = std::make_unique<ScriptedDialogs>();
    program_ = std::make_unique<Program::Windows>();
    // The practice window must be exposed before its tree is built and the first chapter opened.
    program_->practiceWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(program_->practiceWindow));
    program_->practiceWindow->buildTree();
    program_->practiceWindow->openFirstChapter();
    pdf_ = folder_->path() + QStringLiteral("book.pdf");
}

void BookTest::cleanup()
{
    // Reverse order, so no window outlives the dialog script or the database it reads.
    program_.reset();
    dialogs_.reset();
    folder_.reset();
}

void BookTest::printFrom(const QString& place, bool answersAtEnd, const char* collection)
{
    // Queues the path the scripted save dialog will answer with. The handler for the modal print
    // window is set up before the click that opens it, and `acted` records that it ran.
    dialogs_->fileAnswers << pdf_;
    bool acted = false;
    onModalWindow<PrintBookWindow>([&](PrintBookWindow& window) {
        acted = true;
        // With no collection named, the window's default collection is kept. Without answersAtEnd,
        // the default layout is kept, which the data rows call answers after each question.
        if (collection)
            choose(window, collection);
        if (answersAtEnd)
            choose(window, "answersAtEnd");
        QTest::mouseClick(window.findChild<QPushButton*>("printButton"), Qt::LeftButton);
    });
    if (place == "wrong-question bank window") {
        WrongBankWindow* bankWindow = program_->practice->wrongBankWindow();
        bankWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(bankWindow));
        QTest::mouseClick(bankWindow->findChild<QPushButton*>("printButton"), Qt::LeftButton);
        bankWindow->close();
    } else {
        auto* printButton = program_->practiceWindow->findChild<QPushButton*>("printCollection");
        // The favourites print button appears only once the favourites view is chosen, so it is
        // checked hidden before and visible after.
        QVERIFY(printButton->isHidden());
        QTest::mouseClick(program_->practiceWindow->findChild<PictureButton*>("favourites"), Qt::LeftButton);
        QVERIFY(printButton->isVisible());
        QTest::mouseClick(printButton, Qt::LeftButton);
    }
    QVERIFY(acted);
}

void BookTest::printsTheBook_data()
{
    // Three rows: both layouts for the wrong-question book and one layout for favourites.
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("answersAtEnd");
    QTest::newRow("wrong-question book, answers after each question") << "wrong-question bank window" << false;
    QTest::newRow("wrong-question book, answers at the end") << "wrong-question bank window" << true;
    QTest::newRow("favourites, answers after each question") << "favourites view" << false;
}

void BookTest::printsTheBook()
{
    QFETCH(QString, place);
    QFETCH(bool, answersAtEnd);
    printFrom(place, answersAtEnd);
    const bool wrong = place == "wrong-question bank window";
    // The title picks the saved-message text and the proposed file name, and it must open the PDF
    // right after "Kaivora".
    const QString title = wrong ? QStringLiteral("错题本") : QStringLiteral("收藏试题");
    QCOMPARE(dialogs_->texts(), QStringList{QStringLiteral("%1已保存为 PDF：\n%2").arg(title, pdf_)});
    QCOMPARE(dialogs_->fileDialogs.first().proposedName, QStringLiteral("%1-%2.pdf").arg(title, QDate::currentDate().toString("yyyyMMdd")));

    const QString text = pdfText(pdf_);
    QVERIFY2(text.startsWith(QStringLiteral("Kaivora") + title), qPrintable(text.left(200)));
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Every sheet is one page, with its number, the page count and the date at its foot.
    const int pages = pdfPages(pdf_);
    // The wrong-question book holds 48 numbered items, enough for at least three sheets; the
    // favourites book needs one.
    QVERIFY(pages >= (wrong ? 3 : 1));
    // Each page is extracted on its own, so the footer must end that page's text, with numbering
    // 1..pages.
    for (int page = 1; page <= pages; ++page)
        QVERIFY2(pdfText(pdf_, page).endsWith(QStringLiteral("Kaivora%1·打印日期%2第%3页/共%4页").arg(title, today).arg(page).arg(pages)),
                 qPrintable(pdfText(pdf_, page).right(80)));

    if (!wrong) {
        // Only question 2 is a favourite. Its chapter path, option, answer B and explanation must
        // appear, and question 1, which is wrong but not a favourite, must not.
        QVERIFY(text.contains(QStringLiteral("基础知识›药理学›解热镇痛药题型31.普鲁卡因胺的不良反应A.红斑狼疮样综合征正确答案：B答案解析：解析2")));
        QVERIFY(!text.contains(QStringLiteral("阿司匹林")));
        return;
    }
    // Chapters in the tree's order under their paths; a case with its stem and only its
    // wrong sub-question; a matching group with its shared choices.
    const QStringList questions = {QStringLiteral("基础知识›药理学›解热镇痛药"), QStringLiteral("1.阿司匹林可引起Reye综合征A.儿童病毒感染B.耳毒性"),
                                   QStringLiteral("基础知识›药理学›心血管药"), QStringLiteral("2.患者男，65岁，长期服用华法林。"),
                                   QStringLiteral("2.1.首选的监测指标是A.INRB.血小板计数"), QStringLiteral("3.A.钠通道B.钾通道"),
                                   QStringLiteral("3.1.利多卡因作用于"), QStringLiteral("专业知识›内科学›呼吸系统"),
                                   QStringLiteral("4.呼吸题第1题：哮喘急性发作时首选的药物是A.备选AB.备选BC.备选CD.备选D"),
                                   QStringLiteral("%1.呼吸题第%2题").arg(kFillers + 3).arg(kFillers)};
    const QStringList answers = {QStringLiteral("正确答案：A答案解析：解析1"), QStringLiteral("正确答案：A答案解析：解析4"), QStringLiteral("正确答案：A"),
                                 QStringLiteral("正确答案：C答案解析：第1题的解析：短效β2受体激动剂起效最快。")};
    // Each part is searched for from the end of the previous match, so the list checks order as
    // well as presence.
    int at = 0;
    for (const QString& part : questions) {
        const int found = text.indexOf(part, at);
        QVERIFY2(found >= at, qPrintable(part));
        at = found + part.size();
    }
    // Question 2 is only a favourite and sub-question 5 was answered right, so neither belongs in
    // the wrong-question book.
    QVERIFY(!text.contains(QStringLiteral("普鲁卡因胺")));
    QVERIFY(!text.contains(QStringLiteral("出血时应给予")));
    // Start of the answer section's heading, which is followed by the first chapter path; it is -1
    // when no such section exists.
    const int keyTitle = text.indexOf(QStringLiteral("答案与解析基础知识›"));
    if (answersAtEnd) {
        // Every question first, then the answers numbered as the questions are.
        QVERIFY(keyTitle > text.indexOf(questions.last()));
        // No answer may appear before the section heading.
        QCOMPARE(text.left(keyTitle).count(QStringLiteral("正确答案")), 0);
        at = keyTitle;
        // The keys carry the question numbers 1., 2.1., 3.1. and 4. Each must be found strictly
        // after the previous key's start, so they keep the questions' order.
        for (const QString& key : {QStringLiteral("1.") + answers.at(0), QStringLiteral("2.1.") + answers.at(1), QStringLiteral("3.1.") + answers.at(2),
                                   QStringLiteral("4.") + answers.at(3)}) {
            const int found = text.indexOf(key, at);
            QVERIFY2(found > at, qPrintable(key));
            at = found;
        }
    } else {
        QCOMPARE(keyTitle, -1);
        // Each answer stands right after its question, before the next one.
        QVERIFY(text.contains(questions.at(1) + answers.at(0) + QStringLiteral("基础知识›药理学›心血管药")));
        QVERIFY(text.contains(questions.at(4) + answers.at(1)));
        QVERIFY(text.contains(questions.at(8) + answers.at(3) + QStringLiteral("5.呼吸题第2题")));
    }
}

void BookTest::emptyCollectionPrintsNothing()
{
    // Empties scbt for every question, so the favourites book has nothing to print.
    folder_->exec("update question set scbt=''");
    dialogs_->fileAnswers << pdf_;
    bool acted = false;
    onModalWindow<PrintBookWindow>([&](PrintBookWindow& window) {
        acted = true;
        choose(window, "favouritesBook");
        QTest::mouseClick(window.findChild<QPushButton*>("printButton"), Qt::LeftButton);
        // The refused print leaves the window open, so the handler must reject it itself or the
        // bank window's click would not return.
        QVERIFY(window.isVisible());
        window.reject();
    });
    WrongBankWindow* bankWindow = program_->practice->wrongBankWindow();
    bankWindow->show();
    QTest::mouseClick(bankWindow->findChild<QPushButton*>("printButton"), Qt::LeftButton);
    bankWindow->close();
    QVERIFY(acted);
    QCOMPARE(dialogs_->texts(), QStringList{"您没有收藏试题！"});
    // No save dialog was offered and no file was written, because the empty collection was caught
    // first.
    QVERIFY(dialogs_->fileDialogs.isEmpty());
    QVERIFY(!QFile::exists(pdf_));
}

void BookTest::clickWhilePrinting_data()
{
    // `button` is the control clicked while the first print is still running; `printed` says
    // whether that first print should still finish.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("printed");
    QTest::newRow("打印为 PDF… again: one print") << "printButton" << true;
    QTest::newRow("取消: nothing written") << "cancelButton" << false;
}

// The window stays open and served while its book is printed.
void BookTest::clickWhilePrinting()
{
    QFETCH(QString, button);
    QFETCH(bool, printed);
    // A second path is queued so that a second print could complete. Exactly one file dialog, and
    // no second.pdf, show that the repeated click started nothing new.
    const QString second = folder_->path() + QStringLiteral("second.pdf");
    dialogs_->fileAnswers << pdf_ << second;
    bool openWhenClicked = false;
    onModalWindow<PrintBookWindow>([&](PrintBookWindow& window) {
        QTest::mouseClick(window.findChild<QPushButton*>("printButton"), Qt::LeftButton);
        // Recorded right after the first click, to prove the window had not closed when the second
        // click came.
        openWhenClicked = window.isVisible();
        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    });
    WrongBankWindow* bankWindow = program_->practice->wrongBankWindow();
    bankWindow->show();
    QTest::mouseClick(bankWindow->findChild<QPushButton*>("printButton"), Qt::LeftButton);
    bankWindow->close();
    QVERIFY(openWhenClicked);
    QCOMPARE(dialogs_->fileDialogs.size(), 1);
    QVERIFY(!QFile::exists(second));
    if (!printed) {
        // Nothing of the dropped print comes later.
        QTest::qWait(500);
        QVERIFY(dialogs_->shown.isEmpty());
        QVERIFY(!QFile::exists(pdf_));
        return;
    }
    QCOMPARE(dialogs_->texts(), QStringList{QStringLiteral("错题本已保存为 PDF：\n") + pdf_});
    // The one print that ran produced the full book across at least three sheets.
    QVERIFY(pdfPages(pdf_) >= 3);
}

KAIVORA_TEST_MAIN(BookTest)
#include "test_book.moc"
