// The import window as a candidate uses it: the page bar's picture, the file, the
// preview, the chapter, the agreement to skip, the import and its cancel.
#include "app/picture_button.h"
#include "app/practice_window.h"
#include "platform/page_view.h"
#include "import/import_room.h"
#include "import/import_window.h"
#include "import/preview_model.h"
#include "support/modal_window.h"
#include "support/import_helpers.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <xlsxwriter.h>

namespace {
const QByteArray kHeader = "章节,题型,题干,选项A,选项B,选项C,选项D,答案\n";
const QByteArray kRows = "自编/第一章/第一节,A1型题,自编题一,甲,乙,丙,丁,B\n"
                         "自编/第一章/第一节,A1型题,自编题二,甲,乙,丙,丁,\n"
                         "自编/第一章/第二节,X型题,自编题三,甲,乙,丙,丁,ACD\n";

template <typename T>
T* child(QWidget& window, const char* name)
{
    auto* widget = window.findChild<T*>(name);
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
}

// Chooses the file through the choose button and waits for its preview.
void choose(ImportWindow& window, ScriptedDialogs& dialogs, const QString& path)
{
    dialogs.fileAnswers = {path};
    QSignalSpy shown(&window, &ImportWindow::previewShown);
    click(child<QPushButton>(window, "ChooseButton"));
    QVERIFY(shown.wait(20000));
}

void clickImport(ImportWindow& window)
{
    QSignalSpy ended(&window, &ImportWindow::jobEnded);
    click(child<QPushButton>(window, "ImportButton"));
    QVERIFY(ended.wait(60000));
}

// Works on the import window once its picture has opened it.
void onImportWindow(const std::function<void(ImportWindow&)>& work)
{
    onModalWindow<ImportWindow>(work);
}
}

class ImportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { folder_ = std::make_unique<TestFolder>(importing::demoBankSql()); }
    void cleanup() { folder_.reset(); }
    void pageBarImportShowsTheNewChapter();
    void problemsSkippedOnlyWhenAgreed();
    void intoTheChapterPicked();
    void cancelLeavesTheBank();
    void badFileNamedAndWindowResponsive();
    void templateAndExportButtons();
    void previewShowsWhatWillBeStored();
    void nothingNewSaysSo();

private:
    std::unique_ptr<TestFolder> folder_;
};

void ImportWindowTest::pageBarImportShowsTheNewChapter()
{
    ScriptedDialogs dialogs;
    const QString path = folder_->path() + "自编.csv";
    importing::writeBytes(path, kHeader + QByteArray(kRows).replace(",丁,\n", ",丁,C\n"));
    PracticeWindow window;
    ImportRoom room(window);
    window.plug(room);
    window.buildTree();
    window.show();
    window.openFirstChapter();
    bool imported = false;
    onImportWindow([&](ImportWindow& importWindow) {
        choose(importWindow, dialogs, path);
        clickImport(importWindow);
        imported = true;
        click(child<QPushButton>(importWindow, "CloseButton"));
    });
    auto* picture = window.findChild<PictureButton*>("import");
    QVERIFY(picture);
    QTest::mouseClick(picture, Qt::LeftButton);
    QVERIFY(imported);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(folder_->scalar("select count(*) from question"), QString("326"));
    // The status bar counts them at once.
    QCOMPARE(child<QLabel>(window, "countPanel")->text(), QString("试题量：326"));
    // The tree has the new root, and the page shows the first chapter written to.
    QVERIFY(!window.tree()->findItems("自编", Qt::MatchExactly).isEmpty());
    QCOMPARE(window.tree()->currentItem()->text(0), QString("第一节"));
    const QString page = window.page().evaluate("document.body.innerText").toString();
    QVERIFY(page.contains("自编题一") && page.contains("自编题二"));
    QVERIFY(dialogs.texts().last().startsWith("导入完成：已导入 3 题"));
}

void ImportWindowTest::problemsSkippedOnlyWhenAgreed()
{
    ScriptedDialogs dialogs;
    const QString path = folder_->path() + "有问题.csv";
    importing::writeBytes(path, kHeader + kRows);
    ImportWindow window;
    window.show();
    choose(window, dialogs, path);
    auto* table = child<QTableView>(window, "PreviewTable");
    QCOMPARE(child<QLabel>(window, "FileLabel")->text(), QString("有问题.csv（UTF-8 编码）：读出 3 题"));
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(table->model()->index(1, 0).data().toInt(), 3);
    QCOMPARE(table->model()->index(1, 5).data().toString(), QString("没有答案"));
    QVERIFY(child<QLabel>(window, "CountsLabel")->text().contains("可导入 2 题"));
    QVERIFY(child<QLabel>(window, "ProblemsLabel")->text().startsWith("有 1 题存在问题"));
    auto* importButton = child<QPushButton>(window, "ImportButton");
    auto* skip = child<QCheckBox>(window, "SkipBox");
    QVERIFY(skip->isVisible());
    // Without the tick the import cannot start.
    QVERIFY(!importButton->isEnabled());
    click(importButton);
    QCOMPARE(folder_->scalar("select count(*) from question"), QString("323"));
    click(skip);
    QVERIFY(skip->isChecked());
    QVERIFY(importButton->isEnabled());
    clickImport(window);
    QCOMPARE(folder_->scalar("select count(*) from question"), QString("325"));
    QCOMPARE(folder_->scalar("select count(*) from question where content='自编题二'"), QString("0"));
    QVERIFY(dialogs.texts().last().contains("跳过有问题的 1 题"));
    // Once written, the same preview cannot be imported twice.
    QVERIFY(!importButton->isEnabled());
}

void ImportWindowTest::intoTheChapterPicked()
{
    ScriptedDialogs dialogs;
    const QString path = folder_->path() + "无章节.csv";
    importing::writeBytes(path, "题型,题干,选项A,选项B,答案\nA1型题,挑选的章节一,对,错,A\nX型题,挑选的章节二,对,错,AB\n");
    ImportWindow window;
    window.show();
    choose(window, dialogs, path);
    // Without a chapter in the file, the file's chapters are no target.
    QVERIFY(child<QLabel>(window, "ProblemsLabel")->text().startsWith("有 2 题存在问题"));
    auto* importButton = child<QPushButton>(window, "ImportButton");
    QVERIFY(!importButton->isEnabled());
    click(child<QRadioButton>(window, "ToChapterRadio"));
    QVERIFY(!importButton->isEnabled());
    auto* tree = child<QTreeWidget>(window, "ChapterTree");
    tree->expandAll();
    const auto found = tree->findItems("血液", Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    tree->scrollToItem(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
    QCOMPARE(child<QLabel>(window, "ProblemsLabel")->text(), QString());
    QVERIFY(child<QLabel>(window, "CountsLabel")->text().contains("选定的节 2 题"));
    QVERIFY(importButton->isEnabled());
    clickImport(window);
    const QString chapter = folder_->scalar("select id from tree where nodename='血液'");
    QCOMPARE(folder_->scalar("select count(*) from question q join readtext r on r.id=q.readtextid where q.content like '挑选的章节%' and r.treeid="
                             + chapter),
             QString("2"));
}

void ImportWindowTest::cancelLeavesTheBank()
{
    ScriptedDialogs dialogs;
    QByteArray rows = kHeader;
    for (int i = 0; i < 20000; ++i)
        rows += QStringLiteral("大量/大量/大量,A1型题,大量题%1,甲,乙,丙,丁,A\n").arg(i).toUtf8();
    const QString path = folder_->path() + "大量.csv";
    importing::writeBytes(path, rows);
    const QStringList before = importing::everything(folder_->db());
    ImportWindow window;
    window.show();
    choose(window, dialogs, path);
    auto* cancel = child<QPushButton>(window, "CancelButton");
    // The candidate cancels as soon as the bar moves.
    bool clicked = false;
    connect(child<QProgressBar>(window, "ImportProgress"), &QProgressBar::valueChanged, this, [&](int value) {
        if (value > 0 && !clicked && cancel->isVisible()) {
            clicked = true;
            click(cancel);
        }
    });
    clickImport(window);
    QVERIFY(clicked);
    QCOMPARE(dialogs.texts().last(), QString("已取消导入，题库没有改变。"));
    QCOMPARE(importing::everything(folder_->db()), before);
    QVERIFY(!cancel->isVisible());
}

void ImportWindowTest::badFileNamedAndWindowResponsive()
{
    ScriptedDialogs dialogs;
    const QString bad = folder_->path() + "伪装.xlsx";
    importing::writeBytes(bad, "这不是工作簿");
    ImportWindow window;
    window.show();
    choose(window, dialogs, bad);
    QCOMPARE(dialogs.texts().last(), QString("伪装.xlsx：文件内容不是 .xlsx 工作簿，可能只是改了扩展名。"));
    QCOMPARE(child<QTableView>(window, "PreviewTable")->model()->rowCount(), 0);
    QVERIFY(!child<QPushButton>(window, "ImportButton")->isEnabled());

    // A sheet of a million formatted empty rows is read off the window's thread: the
    // window answers the cancel button while it reads.
    const QString big = folder_->path() + "百万空行.xlsx";
    {
        lxw_workbook* book = workbook_new(big.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        lxw_format* shaded = workbook_add_format(book);
        format_set_bg_color(shaded, 0xFFFF00);
        worksheet_write_string(sheet, 0, 0, "题型", nullptr);
        for (int r = 1; r < 1000001; ++r)
            worksheet_set_row(sheet, lxw_row_t(r), 15, shaded);
        workbook_close(book);
    }
    dialogs.fileAnswers = {big};
    QSignalSpy shown(&window, &ImportWindow::previewShown);
    click(child<QPushButton>(window, "ChooseButton"));
    auto* cancel = child<QPushButton>(window, "CancelButton");
    QVERIFY(cancel->isVisible());
    QVERIFY(!child<QPushButton>(window, "ChooseButton")->isEnabled());
    click(cancel);
    QVERIFY(shown.wait(60000));
    QCOMPARE(child<QLabel>(window, "FileLabel")->text(), QString("已取消读取。"));
    QVERIFY(child<QPushButton>(window, "ChooseButton")->isEnabled());
}

void ImportWindowTest::templateAndExportButtons()
{
    ScriptedDialogs dialogs;
    ImportWindow window;
    window.show();
    const QString templatePath = folder_->path() + "模板.xlsx";
    dialogs.fileAnswers = {templatePath};
    click(child<QPushButton>(window, "TemplateButton"));
    QCOMPARE(dialogs.fileDialogs.last().proposedName, QString("试题导入模板.xlsx"));
    QVERIFY(dialogs.texts().last().startsWith("模板已保存：" + templatePath));
    choose(window, dialogs, templatePath);
    QVERIFY(child<QLabel>(window, "CountsLabel")->text().startsWith("可导入 7 题"));

    // The section picked in the tree goes out, named after it; ".xlsx" is added when left out.
    auto* tree = child<QTreeWidget>(window, "ChapterTree");
    tree->expandAll();
    const auto found = tree->findItems("生理学", Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    tree->scrollToItem(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
    dialogs.fileAnswers = {folder_->path() + "生理学导出"};
    click(child<QPushButton>(window, "ExportButton"));
    QCOMPARE(dialogs.fileDialogs.last().proposedName, QString("生理学.xlsx"));
    const QString expected = folder_->scalar("select count(*) from question q join readtext r on r.id=q.readtextid join tree t on t.id=r.treeid "
                                             "where t.parentid=(select id from tree where nodename='生理学')");
    QCOMPARE(dialogs.texts().last(), QString("已导出 %1 题：%2").arg(expected, folder_->path() + "生理学导出.xlsx"));
    TestFolder empty;
    const auto back = importing::run(empty.db(), folder_->path() + "生理学导出.xlsx");
    QCOMPARE(QString::number(back.summary.imported), expected);
}

// A click on a row of the preview shows the question as the bank will store it: the case
// text it shares with the row above, its group, options, answer, explanation and picture.
void ImportWindowTest::previewShowsWhatWillBeStored()
{
    ScriptedDialogs dialogs;
    QDir().mkpath(folder_->path() + "图");
    QVERIFY(QFile::copy(KAIVORA_PROGRAM_DIR "/pic/dose_response.png", folder_->path() + "图/心电图.png"));
    const QString path = folder_->path() + "预览.csv";
    importing::writeBytes(path, "章节,题型,题干,选项A,选项B,选项C,答案,解析,组号,共用题干,图片\n"
                                "自编/第一章/第一节,A3/A4型题,首选药物是,硝酸甘油,阿托品,吗啡,A,扩张冠脉,5,患者胸痛30分钟,\n"
                                "自编/第一章/第一节,A3/A4型题,应避免的是,剧烈活动,卧床,吸氧,A,,5,,\n"
                                "自编/第一章/第一节,A1型题,看图答题,甲,乙,丙,B,,,,图/心电图.png\n"
                                "自编/第一章/第一节,A1型题,没有答案的题,甲,乙,丙,,,,,\n");
    ImportWindow window;
    window.show();
    choose(window, dialogs, path);
    auto* table = child<QTableView>(window, "PreviewTable");
    auto* text = child<QPlainTextEdit>(window, "PreviewText");
    auto* picture = child<QLabel>(window, "PreviewPicture");
    auto clickRow = [&](int row) {
        const QModelIndex cell = table->model()->index(row, PreviewModel::Stem);
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    };
    clickRow(1);
    QCOMPARE(text->toPlainText(), QString("第 3 行：A3/A4型题\n"
                                          "将导入到：自编/第一章/第一节，A3/A4型题\n"
                                          "组：第 1 组，共 2 题，本题是第 2 题（文件中的组号 5）\n"
                                          "共用题干：患者胸痛30分钟\n"
                                          "题干：应避免的是\n"
                                          "选项：\n  A．剧烈活动\n  B．卧床\n  C．吸氧\n"
                                          "答案：A"));
    QVERIFY(picture->pixmap().isNull());
    clickRow(0);
    QVERIFY(text->toPlainText().contains("本题是第 1 题"));
    QVERIFY(text->toPlainText().endsWith("答案：A\n解析：扩张冠脉"));
    clickRow(2);
    QVERIFY2(text->toPlainText().contains("图片：图/心电图.png（" + QFileInfo(folder_->path() + "图/心电图.png").canonicalFilePath() + "）"),
             qPrintable(text->toPlainText()));
    QVERIFY(!picture->pixmap().isNull());
    clickRow(3);
    QVERIFY(text->toPlainText().startsWith("第 5 行：A1型题\n不会导入：没有答案\n题干：没有答案的题"));
    QVERIFY(picture->pixmap().isNull());
}

// A file whose every question is in the bank already: the window says so.
void ImportWindowTest::nothingNewSaysSo()
{
    ScriptedDialogs dialogs;
    const QString path = folder_->path() + "两次.csv";
    importing::writeBytes(path, kHeader + QByteArray(kRows).replace(",丁,\n", ",丁,C\n"));
    ImportWindow window;
    window.show();
    choose(window, dialogs, path);
    clickImport(window);
    choose(window, dialogs, path);
    const QStringList before = importing::everything(folder_->db());
    clickImport(window);
    QCOMPARE(dialogs.texts().last(), QString("文件中的 3 题都已在题库中，没有导入新题。"));
    QCOMPARE(importing::everything(folder_->db()), before);
}

KAIVORA_TEST_MAIN(ImportWindowTest)
#include "test_import_window.moc"
