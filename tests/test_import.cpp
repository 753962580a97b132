// Bringing questions in from spreadsheets and question documents, and out again.
#include "import/bank_export.h"
#include "import/question_sheet.h"
#include "import/text_layout.h"
#include "platform/web_page_view.h"
#include "practice/chapter_page.h"
#include "store/error.h"
#include "store/data_folder.h"
#include "store/search_index.h"
#include "store/view_mode.h"
#include "store/sql.h"
#include "support/hostile_banks.h"
#include "support/import_helpers.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QStringEncoder>
#include <xlsxwriter.h>

namespace {
const QString kImportFiles = QStringLiteral(KAIVORA_TESTS "/import_files/");
const QByteArray kHeader = "章节,题型,题干,选项A,选项B,选项C,选项D,答案,解析,组号,共用题干,图片\n";

QByteArray gb18030(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return encoder(text);
}

// A chapter with one question of each kind, as a CSV body.
const QString kCsvQuestions = QStringLiteral(
    "甲/乙/丙,A1型题,\"阿司匹林的作用, 不包括\",解热,镇痛,抗炎,降血糖,D,阿司匹林无降糖作用,,,\n"
    "甲/乙/丙,多选题,属于大环内酯类的有,红霉素,阿奇霉素,青霉素,克拉霉素,ABD,,,,\n"
    "甲/乙/丙,A3/A4型题,首选药物是,硝酸甘油,阿托品,吗啡,肾上腺素,A,,5,患者胸痛30分钟,\n"
    "甲/乙/丙,A3/A4型题,应避免的是,剧烈活动,卧床,吸氧,心电监护,A,,5,,\n"
    "甲/乙/丙,B1型题,祛痰药是,氨溴索,右美沙芬,可待因,,A,,6,,\n"
    "甲/乙/丙,B1型题,中枢镇咳药是,氨溴索,右美沙芬,可待因,,B,,6,,\n");

// The same questions as the bank holds them after any import.
const QStringList kCsvExpected = {
    QStringLiteral("甲/乙/丙 ‖ 3 ‖  ‖ 0 ‖ 0 ‖ 0 ‖ 阿司匹林的作用, 不包括 ‖ A:解热 | B:镇痛 | C:抗炎 | D:降血糖 ‖ D ‖ 阿司匹林无降糖作用 ‖  ‖ 1"),
    QStringLiteral("甲/乙/丙 ‖ 6 ‖  ‖ 0 ‖ 0 ‖ 0 ‖ 属于大环内酯类的有 ‖ A:红霉素 | B:阿奇霉素 | C:青霉素 | D:克拉霉素 ‖ ABD ‖  ‖  ‖ 2"),
    QStringLiteral("甲/乙/丙 ‖ 10 ‖ 患者胸痛30分钟 ‖ 0 ‖ 2 ‖ 1 ‖ 首选药物是 ‖ A:硝酸甘油 | B:阿托品 | C:吗啡 | D:肾上腺素 ‖ A ‖  ‖  ‖ 3"),
    QStringLiteral("甲/乙/丙 ‖ 10 ‖ 患者胸痛30分钟 ‖ 0 ‖ 2 ‖ 2 ‖ 应避免的是 ‖ A:剧烈活动 | B:卧床 | C:吸氧 | D:心电监护 ‖ A ‖  ‖  ‖ 3"),
    QStringLiteral("甲/乙/丙 ‖ 11 ‖ A．氨溴索　B．右美沙芬　C．可待因 ‖ 3 ‖ 2 ‖ 1 ‖ 祛痰药是 ‖  ‖ A ‖  ‖  ‖ 4"),
    QStringLiteral("甲/乙/丙 ‖ 11 ‖ A．氨溴索　B．右美沙芬　C．可待因 ‖ 3 ‖ 2 ‖ 2 ‖ 中枢镇咳药是 ‖  ‖ B ‖  ‖  ‖ 4"),
};

// A sheet written cell by cell, for the files a teacher's spreadsheet program makes.
class Sheet {
public:
    explicit Sheet(const QString& path) : book_(workbook_new(path.toUtf8().constData())), sheet_(workbook_add_worksheet(book_, nullptr)) {}
    ~Sheet() { workbook_close(book_); }
    void row(int r, const QStringList& cells)
    {
        for (int c = 0; c < cells.size(); ++c)
            if (!cells.at(c).isEmpty())
                worksheet_write_string(sheet_, lxw_row_t(r), lxw_col_t(c), cells.at(c).toUtf8().constData(), nullptr);
    }
    lxw_worksheet* sheet() { return sheet_; }
    lxw_workbook* book() { return book_; }

private:
    lxw_workbook* book_;
    lxw_worksheet* sheet_;
};

const QStringList kSheetHeader = {"题型", "题干", "选项A", "选项B", "选项C", "答案", "章节"};

int copyProgram(const QString& folder)
{
    return QFile::copy(QStringLiteral(KAIVORA_PROGRAM_DIR "/kaivora"), folder + "kaivora") ? 0 : 1;
}
}

class ImportTest : public QObject {
    Q_OBJECT
private slots:
    void eachFormatImports_data();
    void eachFormatImports();
    void questionDocumentLayout_data();
    void questionDocumentLayout();
    void answerKeyAtTheEnd_data();
    void answerKeyAtTheEnd();
    void problemsNamedByRow_data();
    void problemsNamedByRow();
    void badInputIsNamed_data();
    void badInputIsNamed();
    void sheetQuirks();
    void groupNumberReused_data();
    void groupNumberReused();
    void inlineStringWorkbook();
    void textLimitAsForCells_data();
    void textLimitAsForCells();
    void cellsNotAsWritten();
    void failureLeavesTheBankAsItWas_data();
    void failureLeavesTheBankAsItWas();
    void duplicatesMarksAndIds();
    void intoABankWithAnEarlierIndex();
    void templateImportsCleanly();
    void demoBankRoundTrip();
    void picturesOfAnInstalledProgram();
    void picturesOnlyFromBesideTheFile_data();
    void picturesOnlyFromBesideTheFile();
    void picturesWaitForTheBank();
    void exportWritesOnlyPictures();
    void commandLine_data();
    void commandLine();
    void commandLineWithNothingNew();
};

static QByteArray utf16(const QString& text, QStringConverter::Encoding encoding, bool bom)
{
    QStringEncoder encoder(encoding, bom ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encoder(text);
}

void ImportTest::eachFormatImports_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    const QByteArray utf8 = kHeader + kCsvQuestions.toUtf8();
    QTest::newRow("csv UTF-8") << "题库.csv" << utf8 << "UTF-8";
    QTest::newRow("csv UTF-8 with BOM") << "题库.csv" << QByteArray("\xEF\xBB\xBF") + utf8 << "UTF-8";
    QTest::newRow("csv GB18030") << "题库.csv" << gb18030(QString::fromUtf8(utf8)) << "GB18030";
    QTest::newRow("csv CRLF") << "题库.csv" << QByteArray(utf8).replace("\n", "\r\n") << "UTF-8";
    QTest::newRow("csv CR") << "题库.csv" << QByteArray(utf8).replace("\n", "\r") << "UTF-8";
    QTest::newRow("csv UTF-16LE") << "题库.csv" << utf16(QString::fromUtf8(utf8), QStringConverter::Utf16LE, true) << "UTF-16LE";
    QTest::newRow("xlsx") << "题库.xlsx" << QByteArray() << "";
}

void ImportTest::eachFormatImports()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    TestFolder folder;
    const QString path = folder.path() + name;
    if (bytes.isEmpty()) {
        // The same rows as a workbook, columns in another order.
        Sheet sheet(path);
        const QStringList header = QString::fromUtf8(kHeader).trimmed().split(',');
        QStringList reordered = header;
        std::reverse(reordered.begin(), reordered.end());
        sheet.row(0, reordered);
        const QStringList lines = kCsvQuestions.trimmed().split('\n');
        for (int r = 0; r < lines.size(); ++r) {
            QString line = lines.at(r);
            line.replace("\"阿司匹林的作用, 不包括\"", "阿司匹林的作用, 不包括");
            QStringList cells = line.split(QRegularExpression(",(?! 不包括)"));
            while (cells.size() < header.size())
                cells << QString();
            std::reverse(cells.begin(), cells.end());
            sheet.row(r + 1, cells);
        }
    } else {
        importing::writeBytes(path, bytes);
    }
    const auto result = importing::run(folder.db(), path);
    QCOMPARE(result.plan.problemCount(), 0);
    QCOMPARE(result.summary.imported, 6);
    QCOMPARE(importing::questions(folder.db()), kCsvExpected);
    QCOMPARE(result.source.encoding, encoding);
}

void ImportTest::questionDocumentLayout_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("UTF-8") << "UTF-8" << QByteArray("\n");
    QTest::newRow("GB18030") << "GB18030" << QByteArray("\n");
    QTest::newRow("UTF-16LE, Notepad's Unicode") << "UTF-16LE" << QByteArray("\r\n");
    QTest::newRow("UTF-16BE") << "UTF-16BE" << QByteArray("\n");
    QTest::newRow("UTF-16LE without a byte order mark") << "UTF-16LE no BOM" << QByteArray("\n");
    QTest::newRow("lines ended by CR") << "UTF-8" << QByteArray("\r");
    QTest::newRow("lines ended by CRLF") << "UTF-8" << QByteArray("\r\n");
}

void ImportTest::questionDocumentLayout()
{
    QFETCH(QString, encoding);
    QFETCH(QByteArray, lineEnd);
    TestFolder folder;
    QFile original(kImportFiles + "questions.txt");
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(original.readAll()).replace("\n", QString::fromLatin1(lineEnd));
    QByteArray bytes = text.toUtf8();
    if (encoding == "GB18030")
        bytes = gb18030(text);
    else if (encoding.startsWith("UTF-16"))
        bytes = utf16(text, encoding.contains("LE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, !encoding.contains("no BOM"));
    const QString path = folder.path() + "题目.txt";
    importing::writeBytes(path, bytes);
    const auto result = importing::run(folder.db(), path);
    QCOMPARE(result.plan.problemCount(), 0);
    const QString chapter = QStringLiteral("专业实践能力/临床药物治疗学/呼吸系统疾病");
    const QString opts5 = "A:沙丁胺醇气雾剂 | B:布地奈德吸入剂 | C:孟鲁司特 | D:茶碱缓释片 | E:色甘酸钠";
    const QString case1 = QStringLiteral("患者，男，65岁，慢性阻塞性肺疾病10年，近3天咳黄脓痰，气促加重。");
    const QString matching = QStringLiteral("A．氨溴索　B．右美沙芬　C．可待因　D．孟鲁司特");
    const QStringList expected = {
        chapter + " ‖ 3 ‖  ‖ 0 ‖ 0 ‖ 0 ‖ 缓解支气管哮喘急性发作首选 ‖ " + opts5 + " ‖ A ‖ 短效β2受体激动剂是缓解急性发作的首选。 ‖  ‖ 1",
        chapter + " ‖ 3 ‖  ‖ 0 ‖ 0 ‖ 0 ‖ 长期吸入糖皮质激素后应漱口，目的是预防 ‖ A:口腔念珠菌感染 | B:声音嘶哑 | C:骨质疏松 | D:高血糖 | E:白内障 ‖ A ‖  ‖  ‖ 1",
        chapter + " ‖ 6 ‖  ‖ 0 ‖ 0 ‖ 0 ‖ 可引起茶碱血药浓度升高的药物有 ‖ A:红霉素 | B:西咪替丁 | C:利福平 | D:环丙沙星 | E:苯妥英钠 ‖ ABD ‖ 红霉素、西咪替丁、环丙沙星抑制肝药酶。 ‖  ‖ 2",
        chapter + " ‖ 10 ‖ " + case1 + " ‖ 0 ‖ 2 ‖ 1 ‖ 最可能的诱因是 ‖ A:细菌感染 | B:过敏 | C:劳累 | D:情绪激动 ‖ A ‖  ‖  ‖ 3",
        chapter + " ‖ 10 ‖ " + case1 + " ‖ 0 ‖ 2 ‖ 2 ‖ 首选的治疗是 ‖ A:抗菌药物 | B:抗组胺药 | C:镇静药 | D:利尿药 ‖ A ‖ 感染诱发的急性加重首选抗菌治疗。 ‖  ‖ 3",
        chapter + " ‖ 11 ‖ " + matching + " ‖ 4 ‖ 2 ‖ 1 ‖ 属于祛痰药的是 ‖  ‖ A ‖  ‖  ‖ 4",
        chapter + " ‖ 11 ‖ " + matching + " ‖ 4 ‖ 2 ‖ 2 ‖ 属于白三烯受体拮抗剂的是 ‖  ‖ D ‖  ‖  ‖ 4",
    };
    QCOMPARE(importing::questions(folder.db()), expected);
    QCOMPARE(result.source.encoding, encoding.section(' ', 0, 0));
    // The source line of each question, for the preview's problem list.
    QCOMPARE(result.source.questions.first().line, 3);
}

void ImportTest::answerKeyAtTheEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("problems");
    const QString single = "一、A1型题\n1. 题甲\nA. 甲 B. 乙 C. 丙\n2. 题乙\nA. 甲 B. 乙 C. 丙\n3. 题丙\nA. 甲 B. 乙 C. 丙\n";
    const QString multiple = "二、X型题\n1. 多甲\nA. 甲 B. 乙 C. 丙\n2. 多乙\nA. 甲 B. 乙 C. 丙\n";
    const QString matching = "三、B1型题\n（1～2题共用备选答案）\nA. 甲\nB. 乙\nC. 丙\n1. 配甲\n2. 配乙\n";
    QTest::newRow("one key at the end, numbers from 1 in each section")
        << single + multiple + matching + "参考答案\nA1型题\n1-3 CAB\nX型题\n1.AC 2、BC\nB1型题\n1．B 2：A\n"
        << "题甲=C 题乙=A 题丙=B 多甲=AC 多乙=BC 配甲=B 配乙=A" << 0;
    QTest::newRow("a key after each section")
        << single + "【参考答案】\n1.B 2.B 3.C\n" + multiple + "答案：1.AB；2.ABC\n"
        << "题甲=B 题乙=B 题丙=C 多甲=AB 多乙=ABC" << 0;
    QTest::newRow("an answer under the question agrees with the key")
        << "一、A1型题\n1. 题甲\nA. 甲 B. 乙\n答案：A\n2. 题乙\nA. 甲 B. 乙\n参考答案与解析\n1.A 2.B\n"
        << "题甲=A 题乙=B" << 0;
    // Two possible answers: neither is taken.
    QTest::newRow("an answer under the question the key contradicts")
        << "一、A1型题\n1. 题甲\nA. 甲 B. 乙\n答案：A\n2. 题乙\nA. 甲 B. 乙\n参考答案与解析\n1.B 2.B\n"
        << "题乙=B" << 1;
    QTest::newRow("the key answers the same question twice")
        << "一、A1型题\n1. 题甲\nA. 甲 B. 乙\n2. 题乙\nA. 甲 B. 乙\n参考答案\n1.A 2.B 1.B\n" << "" << 2;
    // The second section numbers from 1 again and its key follows it; the first section's
    // answers stand under its questions, and the one left out is not taken from the key.
    QString answered;
    for (int i = 1; i <= 5; ++i)
        answered += QStringLiteral("%1. 前%1\nA. 甲 B. 乙 C. 丙 D. 丁\n").arg(i) + (i == 4 ? QString() : "答案：A\n");
    QString keyed;
    for (int i = 1; i <= 5; ++i)
        keyed += QStringLiteral("%1. 后%1\nA. 甲 B. 乙 C. 丙 D. 丁\n").arg(i);
    QTest::newRow("a key names the section it answers")
        << "一、A1型题\n1. 题甲\nA. 甲 B. 乙\n答案：A\n2. 题乙\nA. 甲 B. 乙\n答案：B\n" + multiple + "参考答案\nX型题\n1.AB 2.BC\n"
        << "题甲=A 题乙=B 多甲=AB 多乙=BC" << 0;
    QTest::newRow("a key answers its own section")
        << "一、A1型题\n" + answered + "二、A2型题\n" + keyed + "参考答案 1-5 DABCA\n"
        << "前1=A 前2=A 前3=A 前5=A 后1=D 后2=A 后3=B 后4=C 后5=A" << 1;
    QTest::newRow("a range with too few letters answers nothing")
        << single + "参考答案\n1-3 CA\n" << "" << 3;
}

void ImportTest::answerKeyAtTheEnd()
{
    QFETCH(QString, text);
    QFETCH(QString, answers);
    QFETCH(int, problems);
    TestFolder folder;
    const QString path = folder.path() + "答案在后.txt";
    importing::writeBytes(path, text.toUtf8());
    ImportTarget target;
    target.path = "自编/自编/答案在后";
    const auto result = importing::run(folder.db(), path, target);
    QCOMPARE(result.plan.problemCount(), problems);
    QCOMPARE(folder.scalar("select coalesce(group_concat(content || '=' || answer, ' '), '') from (select content, answer from question "
                           "order by id)"),
             answers);
}

void ImportTest::problemsNamedByRow_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no answer") << "甲/乙/丙,A1型题,题一,a,b,c,d,,,,,\n" << 2 << "没有答案";
    QTest::newRow("answer beyond options") << "甲/乙/丙,A1型题,题一,a,b,c,d,A,,,,\n甲/乙/丙,A1型题,题二,a,b,c,,E,,,,\n" << 3
                                           << "答案“E”超出了选项（只有 A–C）";
    QTest::newRow("matching without items") << "甲/乙/丙,B1型题,,a,b,c,,,,3,,\n" << 2 << "配伍题组没有小题";
    QTest::newRow("unknown type") << "甲/乙/丙,A1型题,题一,a,b,c,d,A,,,,\n甲/乙/丙,判断题,题二,对,错,,,A,,,,\n" << 3 << "题型无法识别：判断题";
    QTest::newRow("empty stem") << "甲/乙/丙,X型题,,a,b,c,d,AB,,,,\n" << 2 << "题干为空";
    QTest::newRow("picture missing") << "甲/乙/丙,A1型题,题一,a,b,c,d,A,,,,没有.png\n" << 2 << "图片文件不存在：没有.png";
    QTest::newRow("chapter not three levels") << "甲/乙,A1型题,题一,a,b,c,d,A,,,,\n" << 2 << "章节应写成 单元/章/节：甲/乙";
    QTest::newRow("cell of a megabyte") << "甲/乙/丙,A1型题," + QString(1 << 20, QChar(u'长')) + ",a,b,c,d,A,,,,\n" << 2
                                        << "第 3 列的内容有 1048576 字，超过 20000 字";
    QTest::newRow("single with two answers") << "甲/乙/丙,单选题,题一,a,b,c,d,AB,,,,\n" << 2 << "单选题只能有一个答案：AB";
}

void ImportTest::problemsNamedByRow()
{
    QFETCH(QString, rows);
    QFETCH(int, line);
    QFETCH(QString, reason);
    TestFolder folder(importing::demoBankSql());
    const QString path = folder.path() + "问题.csv";
    importing::writeBytes(path, kHeader + rows.toUtf8());
    const QuestionTypes::Catalog types(folder.db());
    const SourceFile source = ImportSource::read(path, types);
    const ImportPlan plan = ImportCheck::check(source, types, {});
    QCOMPARE(plan.problemCount(), 1);
    int row = -1;
    for (int i = 0; i < plan.problems.size(); ++i)
        if (!plan.problems.at(i).isEmpty())
            row = i;
    QCOMPARE(source.questions.at(row).line, line);
    QCOMPARE(plan.problems.at(row), reason);
    // The good rows alone are planned.
    QCOMPARE(plan.questionCount, rows.count('\n') - 1);
}

void ImportTest::badInputIsNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("text named xlsx") << "题库.xlsx" << kHeader << "题库.xlsx：文件内容不是 .xlsx 工作簿";
    QTest::newRow("encrypted workbook") << "加密.xlsx" << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(2048, '\0')
                                        << "加密.xlsx：这是加密的工作簿";
    QTest::newRow("damaged workbook") << "坏.xlsx" << QByteArray("PK\x03\x04") + QByteArray(500, 'x') << "坏.xlsx：工作簿已损坏";
    QTest::newRow("picture named ods") << "图.ods" << QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(100, '\1') << "图.ods：文件内容不是 .ods 工作簿";
    QTest::newRow("workbook named csv") << "表.csv" << QByteArray("PK\x03\x04") + QByteArray(100, 'x') << "表.csv：文件内容是工作簿";
    QTest::newRow("neither UTF-8 nor GB18030") << "乱码.csv" << kHeader + QByteArray("\x80\x80\x80\xff\n") << "乱码.csv：文件既不是 UTF-8 也不是 GB18030";
    QTest::newRow("broken UTF-8 after a BOM") << "半.txt" << QByteArray("\xEF\xBB\xBF一、A1型题\n\xC4\xE3\n") << "半.txt：文件以 UTF-8 标记开头，但第 2 行";
    QByteArray lines = kHeader;
    for (int i = 2; i < 206; ++i)
        lines += gb18030(QStringLiteral("甲/乙/丙,A1型题,第%1题,a,b,c,d,A,,,,\n").arg(i));
    QTest::newRow("bad bytes on line 206") << "长.csv" << lines + "\x80\x80\xff\n" << "长.csv：文件既不是 UTF-8 也不是 GB18030/GBK 编码的文本（第 206 行）";
    QTest::newRow("bad bytes on line 51, lines ended by CR")
        << "长.txt" << "\xEF\xBB\xBF" + QByteArray("一、A1型题\r").repeated(50) + "\xC4\xE3\r" << "长.txt：文件以 UTF-8 标记开头，但第 51 行";
    QTest::newRow("text without questions") << "随笔.txt" << QByteArray("今天复习了药理学。\n明天复习药剂学。\n") << "随笔.txt：没有找到可识别的试题";
    QTest::newRow("sheet without header") << "无表头.csv" << QByteArray("1,2,3\n4,5,6\n") << "无表头.csv：找不到表头";
    QTest::newRow("header without answer") << "缺列.csv" << QByteArray("题型,题干,选项A\nA1型题,题,a\n") << "缺列.csv：表头（第 1 行）缺少“答案”列";
    QTest::newRow("unknown extension") << "题库.doc" << QByteArray("x") << "题库.doc：不认识的文件类型";
}

void ImportTest::badInputIsNamed()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    TestFolder folder(importing::demoBankSql());
    const QStringList before = importing::everything(folder.db());
    const QString path = folder.path() + name;
    importing::writeBytes(path, bytes);
    QString shown;
    try {
        importing::run(folder.db(), path);
    } catch (const ImportError& e) {
        shown = e.text();
    }
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    QCOMPARE(importing::everything(folder.db()), before);
}

// A million empty rows, a cell of a megabyte, formulas and merged cells.
void ImportTest::sheetQuirks()
{
    TestFolder folder;
    const QString path = folder.path() + "怪表.xlsx";
    {
        Sheet sheet(path);
        sheet.row(0, kSheetHeader);
        sheet.row(1, {"A1型题", "题一", "a", "b", "c", "A", "甲/乙/丙"});
        // 章节 merged over rows 3 to 5; 答案 of row 3 a formula with its value.
        sheet.row(2, {"A1型题", "题二", "a", "b", "c", ""});
        worksheet_write_formula_str(sheet.sheet(), 2, 5, "=UPPER(\"b\")", nullptr, "B");
        sheet.row(3, {"A1型题", "题三", "a", "b", "c", "C"});
        // A workbook cell holds at most 32767 characters; a CSV cell may hold a megabyte (below).
        sheet.row(4, {"A1型题", QString(30000, QChar(u'长')), "a", "b", "c", "A"});
        lxw_format* merged = workbook_add_format(sheet.book());
        worksheet_merge_range(sheet.sheet(), 2, 6, 4, 6, "甲/乙/丁", merged);
        lxw_format* shaded = workbook_add_format(sheet.book());
        format_set_bg_color(shaded, 0xFFFF00);
        for (int r = 5; r < 1000005; ++r)
            worksheet_set_row(sheet.sheet(), lxw_row_t(r), 15, shaded);
    }
    QElapsedTimer clock;
    const auto result = importing::run(folder.db(), path);
    QCOMPARE(result.source.questions.size(), 4);
    QCOMPARE(result.plan.problemCount(), 1);
    QVERIFY2(result.plan.problems.at(3).startsWith("第 2 列的内容有 30000 字，超过 20000 字"), qPrintable(result.plan.problems.at(3)));
    QCOMPARE(result.source.questions.at(3).line, 5);
    const QStringList lines = importing::questions(folder.db());
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).startsWith("甲/乙/丙 ‖ 3 ‖"));
    QVERIFY2(lines.at(1).startsWith("甲/乙/丁 ‖ 3 ‖  ‖ 0 ‖ 0 ‖ 0 ‖ 题二 ‖ A:a | B:b | C:c ‖ B ‖"), qPrintable(lines.at(1)));
    QVERIFY(lines.at(2).startsWith("甲/乙/丁 ‖ 3 ‖  ‖ 0 ‖ 0 ‖ 0 ‖ 题三"));
}

void ImportTest::groupNumberReused_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("stored");
    const QString caseX = "甲/乙/丙,A3/A4型题,问一,a,b,c,d,A,,5,病例甲,\n甲/乙/丙,A3/A4型题,问二,a,b,c,d,B,,5,,\n";
    QTest::newRow("one case, one number") << caseX << "" << "" << "病例甲:问一 病例甲:问二";
    QTest::newRow("a second case under the number")
        << caseX + "甲/乙/丙,A3/A4型题,问三,a,b,c,d,C,,5,病例乙,\n甲/乙/丙,A3/A4型题,问四,a,b,c,d,D,,5,,\n" << "4,5"
        << "组号 5 已用于第 2 行的另一个案例" << "病例甲:问一 病例甲:问二";
    QTest::newRow("the number of another type")
        << caseX + "甲/乙/丙,B1型题,配一,a,b,c,,A,,5,,\n" << "4" << "组号 5 已用于第 2 行的A3/A4型题" << "病例甲:问一 病例甲:问二";
    QTest::newRow("a second option list under the number")
        << "甲/乙/丙,B1型题,配一,a,b,c,,A,,6,,\n甲/乙/丙,B1型题,配二,a,b,c,,B,,6,,\n甲/乙/丙,B1型题,配三,x,y,z,,C,,6,,\n" << "4"
        << "组号 6 已用于第 2 行的另一组备选答案" << "A．a　B．b　C．c:配一 A．a　B．b　C．c:配二";
}

// Two cases or option lists given one 组号 are never merged under the first one's text.
void ImportTest::groupNumberReused()
{
    QFETCH(QString, rows);
    QFETCH(QString, lines);
    QFETCH(QString, reason);
    QFETCH(QString, stored);
    TestFolder folder;
    const QString path = folder.path() + "组号.csv";
    importing::writeBytes(path, kHeader + rows.toUtf8());
    const auto result = importing::run(folder.db(), path);
    QStringList refused;
    for (int i = 0; i < result.plan.problems.size(); ++i)
        if (!result.plan.problems.at(i).isEmpty()) {
            refused << QString::number(result.source.questions.at(i).line);
            QCOMPARE(result.plan.problems.at(i), reason);
        }
    QCOMPARE(refused.join(','), lines);
    QCOMPARE(folder.scalar("select group_concat(r.content || ':' || q.content, ' ') from question q join readtext r on r.id=q.readtextid"), stored);
    QCOMPARE(folder.scalar("select count(*) from readtext"), QString("1"));
}

// Cells written as inline strings, plain and rich, beside shared strings: pandas and
// openpyxl write workbooks this way.
void ImportTest::inlineStringWorkbook()
{
    TestFolder folder;
    const auto result = importing::run(folder.db(), kImportFiles + "inline_strings.xlsx");
    QCOMPARE(result.plan.problemCount(), 0);
    const QStringList expected = {
        QStringLiteral("内联/字符/串 ‖ 3 ‖  ‖ 0 ‖ 0 ‖ 0 ‖ 内联字符串的题干 ‖ A:甲 | B:乙 | C:丙 ‖ B ‖  ‖  ‖ 1"),
        QStringLiteral("内联/字符/串 ‖ 3 ‖  ‖ 0 ‖ 0 ‖ 0 ‖ 富文本的题干 ‖ A:戊 | B:丁 | C:己 ‖ C ‖  ‖  ‖ 1"),
    };
    QCOMPARE(importing::questions(folder.db()), expected);
}

void ImportTest::textLimitAsForCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    const QString huge(1 << 20, QChar(u'长'));
    QTest::newRow("stem") << "一、A1型题\n1. " + huge + "\nA. 甲 B. 乙\n答案：A\n" << "题干有 1048576 字，超过 20000 字";
    QTest::newRow("option") << "一、A1型题\n1. 题\nA. 甲\nB. " + huge + "\n答案：A\n" << "选项B有 1048576 字，超过 20000 字";
    QTest::newRow("explanation") << "一、A1型题\n1. 题\nA. 甲 B. 乙\n答案：A\n解析：" + huge + "\n" << "解析有 1048576 字，超过 20000 字";
    QTest::newRow("at the limit") << "一、A1型题\n1. " + QString(20000, QChar(u'长')) + "\nA. 甲 B. 乙\n答案：A\n" << "";
}

// A question document is held to the same length as a cell of a sheet.
void ImportTest::textLimitAsForCells()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    TestFolder folder;
    const QString path = folder.path() + "长文.txt";
    importing::writeBytes(path, text.toUtf8());
    ImportTarget target;
    target.path = "自编/自编/长文";
    const auto result = importing::run(folder.db(), path, target);
    QCOMPARE(result.plan.problems.at(0), problem);
    QCOMPARE(result.summary.imported, problem.isEmpty() ? 1 : 0);
}

// Cells whose text the workbook does not hold as the candidate sees it are problems of
// their rows, never stored changed.
void ImportTest::cellsNotAsWritten()
{
    TestFolder folder;
    const auto result = importing::run(folder.db(), kImportFiles + "cells_not_as_written.xlsx");
    QStringList found;
    for (int i = 0; i < result.source.questions.size(); ++i)
        found << QStringLiteral("%1 %2").arg(result.source.questions.at(i).line).arg(result.plan.problems.at(i));
    const QStringList expected = {
        "2 ",
        "3 第 32 列是没有计算结果的公式，请在表格软件中打开并保存一次，或改为文字",
        "4 第 4 列是日期格式的单元格，无法照原样导入，请把它设为文本格式后重新填写",
        "5 选项多于 26 个：第 30 列也有选项，题库的选项只能是 A–Z",
        "6 第 3 列有粘贴在表格中的图片，导入时不会带入；请把图片文件放在本文件旁，在“图片”列写文件名",
    };
    QCOMPARE(found, expected);
    QCOMPARE(folder.scalar("select group_concat(content) from question"), QString("照原样的题"));

    // A picture anchored in a cell of an .ods sheet is reported the same way.
    TestFolder other;
    const auto ods = importing::run(other.db(), kImportFiles + "picture_in_cell.ods");
    QCOMPARE(ods.plan.problems, QVector<QString>({"", "第 3 列有粘贴在表格中的图片，导入时不会带入；请把图片文件放在本文件旁，在“图片”列写文件名"}));
    QCOMPARE(other.scalar("select group_concat(content) from question"), QString("没有图片的题"));
}

void ImportTest::failureLeavesTheBankAsItWas_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("failure") << false;
    QTest::newRow("cancel") << true;
}

void ImportTest::failureLeavesTheBankAsItWas()
{
    QFETCH(bool, cancel);
    TestFolder folder(importing::demoBankSql());
    folder.exec("update question set scbt='1', ct='1' where id in (1, 23)");
    SearchIndex::build(folder.db());
    // Six hundred questions with pictures; the last is refused by the bank.
    QDir().mkpath(folder.path() + "图");
    QVERIFY(QFile::copy(KAIVORA_PROGRAM_DIR "/pic/dose_response.png", folder.path() + "图/新图.png"));
    QByteArray rows = kHeader;
    for (int i = 0; i < 600; ++i)
        rows += QStringLiteral("新/新/新,A1型题,新题%1,a,b,c,d,A,,,,图/新图.png\n").arg(i).toUtf8();
    const QString path = folder.path() + "多.csv";
    importing::writeBytes(path, rows);
    folder.exec("create trigger refuse before insert on question when new.content='新题599' begin select raise(abort, '磁盘已满'); end");
    const QStringList before = importing::everything(folder.db());
    const QString indexBefore = folder.scalar("select count(*) from search_rows");

    const QuestionTypes::Catalog types(folder.db());
    const ImportPlan plan = ImportCheck::check(ImportSource::read(path, types), types, {});
    QCOMPARE(plan.questionCount, 600);
    std::atomic_bool stop{false};
    int reports = 0;
    auto progress = [&](int done, int) {
        ++reports;
        if (cancel && done >= 250)
            stop = true;
    };
    bool failed = false;
    try {
        BankWriter(folder.db()).write(plan, {}, progress, &stop);
    } catch (const ImportCancelled&) {
        failed = cancel;
    } catch (const KaivoraError& e) {
        failed = !cancel && e.text().contains("磁盘已满");
    }
    QVERIFY(failed);
    QVERIFY(reports >= 1);
    QCOMPARE(importing::everything(folder.db()), before);
    QCOMPARE(folder.scalar("select count(*) from search_rows"), indexBefore);
    QVERIFY(!QFile::exists(folder.path() + "pic/新图.png"));
}

void ImportTest::duplicatesMarksAndIds()
{
    TestFolder folder(importing::demoBankSql());
    folder.exec("update question set scbt='1', ct='1', ct1='1' where id in (1, 26)");
    SearchIndex::build(folder.db());
    const QString exported = folder.path() + "导出.xlsx";
    QCOMPARE(BankExport::write(folder.db(), exported, 11), 30);
    const QStringList before = importing::everything(folder.db());
    const int maxId = folder.scalar("select max(id) from question").toInt();

    // Every question of the chapter is there already.
    auto again = importing::run(folder.db(), exported);
    QCOMPARE(again.summary.imported, 0);
    QCOMPARE(again.summary.duplicates, 30);
    QCOMPARE(importing::everything(folder.db()), before);

    // One new question among old ones, into the chapter picked in the tree.
    const QString path = folder.path() + "一题.csv";
    importing::writeBytes(path, kHeader + QByteArray(",A1型题,小肠黏膜上皮细胞从肠腔中吸收葡萄糖的跨膜转运方式属于,单纯扩散,经载体介导的易化扩散,"
                                                     "经通道介导的易化扩散,原发性主动转运,A,,,,\n"
                                                     ",A1型题,新的一题,甲,乙,丙,丁,C,,,,\n"));
    ImportTarget target;
    target.chapterId = 11;
    auto one = importing::run(folder.db(), path, target);
    QCOMPARE(one.summary.imported, 2);
    QCOMPARE(one.summary.duplicates, 0);
    QCOMPARE(folder.scalar("select count(*) from question where id > " + QString::number(maxId)), QString("2"));
    QCOMPARE(folder.scalar("select readtextid from question where content='新的一题'"), QString("1"));
    // The marks stay where they were, and the index finds the new question.
    QCOMPARE(folder.scalar("select group_concat(id) from (select id from question where scbt='1' and ct='1' and ct1='1' order by id)"), QString("1,26"));
    QCOMPARE(folder.scalar("select count(*) from search_rows"), folder.scalar("select count(*) from question"));
    QCOMPARE(folder.scalar("select kemugeshu from geshu"), folder.scalar("select count(*) from question"));
}

// A bank whose search index an earlier release built: the import writes, and the next
// search builds the index anew with the new question in it.
void ImportTest::intoABankWithAnEarlierIndex()
{
    TestFolder folder(importing::demoBankSql());
    for (const QString& statement : hostile::statements("earlier search index"))
        folder.exec(statement);
    const QString path = folder.path() + "一题.csv";
    importing::writeBytes(path, kHeader + QByteArray("自编/自编/自编,A1型题,旧索引里的新题,甲,乙,丙,丁,C,,,,\n"));
    QCOMPARE(importing::run(folder.db(), path).summary.imported, 1);
    QVERIFY(!SearchIndex::isCurrent(folder.db()));
    QVERIFY(SearchIndex::ensureCurrent(folder.db()));
    QCOMPARE(folder.scalar("select count(*) from search_rows"), folder.scalar("select count(*) from question"));
    QCOMPARE(folder.scalar("select count(*) from search_text where search_text match '\"旧索引里\"'"), QString("1"));
}

void ImportTest::templateImportsCleanly()
{
    TestFolder folder;
    const QString path = folder.path() + "模板.xlsx";
    QuestionSheet::write(path, QuestionSheet::exampleRows(), true);
    const auto result = importing::run(folder.db(), path);
    QCOMPARE(result.plan.problemCount(), 0);
    QCOMPARE(result.summary.imported, 7);
    const QMap<QString, int> perType = {{"A1型题", 1}, {"A2型题", 1}, {"X型题", 1}, {"A3/A4型题", 2}, {"B1型题", 2}};
    QCOMPARE(result.plan.perType, perType);
    QCOMPARE(folder.scalar("select count(*) from readtext"), QString("5"));
    QCOMPARE(folder.scalar("select opnum from readtext where qtypeid=11"), QString("5"));
}

void ImportTest::demoBankRoundTrip()
{
    TestFolder demo(importing::demoBankSql());
    const QStringList original = importing::questions(demo.db());
    QCOMPARE(original.size(), 323);
    QTemporaryDir out;
    const QString path = out.filePath("全部.xlsx");
    QCOMPARE(BankExport::write(demo.db(), path), 323);
    QVERIFY(QFile::exists(out.filePath("pic/dose_response.png")));
    const QString ods = kImportFiles + "questions.ods";

    TestFolder empty;
    QDir(empty.path() + "pic").removeRecursively();
    const auto result = importing::run(empty.db(), path);
    QCOMPARE(result.plan.problemCount(), 0);
    QCOMPARE(result.summary.imported, 323);
    QCOMPARE(importing::questions(empty.db()), original);
    QVERIFY(QFile::exists(empty.path() + "pic/dose_response.png"));
    QCOMPARE(empty.scalar("select group_concat(id || code, ',') from qtype"), demo.scalar("select group_concat(id || code, ',') from qtype"));

    // The hand-written workbook of another program adds its chapter beside them.
    const auto added = importing::run(empty.db(), ods);
    QCOMPARE(added.summary.imported, 6);
    QCOMPARE(importing::questions(empty.db()).size(), 329);
    QVERIFY(importing::questions(empty.db()).join('\n').contains("专业知识/药理学/抗菌药 ‖ 11 ‖ A．青霉素　B．氯霉素　C．四环素　D．庆大霉素 ‖ 4 ‖ 2 ‖ 2 ‖ 可致耳毒性的是"));
}

// An installed program keeps each user's data apart from its own folder, which the
// user cannot write: imported pictures go with the data, and the pages show them.
void ImportTest::picturesOfAnInstalledProgram()
{
    TestFolder folder(importing::demoBankSql());
    QTemporaryDir data;
    DataFolder::use(data.path());
    QDir().mkpath(folder.path() + "题图");
    QVERIFY(QFile::copy(KAIVORA_PROGRAM_DIR "/pic/dose_response.png", folder.path() + "题图/心电图.png"));
    const QString path = folder.path() + "带图.csv";
    importing::writeBytes(path, kHeader + QByteArray("新单元/新章/新节,A1型题,图中所示心律为,窦性心律,房颤,室颤,房扑,B,,,,题图/心电图.png\n"));

    const auto result = importing::run(folder.db(), path);
    QCOMPARE(result.summary.imported, 1);
    QCOMPARE(folder.scalar("select picurl from question where content='图中所示心律为'"), QString("pic/心电图.png"));
    QVERIFY(QFile::exists(data.filePath("pic/心电图.png")));
    QVERIFY(!QFile::exists(folder.path() + "pic/心电图.png"));

    // The chapter page shows the picture from the data folder, and a shipped one as before.
    QWidget host;
    WebPageView page(&host);
    host.resize(800, 600);
    host.show();
    const int chapter = folder.scalar("select id from tree where nodename='新节'").toInt();
    ChapterPage(folder.db(), page, ViewMode::kExercise).render(chapter);
    QTRY_COMPARE(page.evaluate("Array.from(document.images).filter(i => i.naturalWidth > 0).length").toInt(), 1);
    QVERIFY(page.evaluate("document.images[0].src").toString().startsWith(QUrl::fromLocalFile(data.path()).toString()));
}

void ImportTest::picturesOnlyFromBesideTheFile_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("problem");
    const QString outside = "图片只能是本文件所在文件夹或其下文件夹中的文件：";
    QTest::newRow("up and out") << "../../../../etc/passwd" << outside + "../../../../etc/passwd";
    QTest::newRow("up inside a name") << "图/../../外.png" << outside + "图/../../外.png";
    QTest::newRow("absolute path") << "/etc/hostname" << "图片应写成本文件所在文件夹中的文件名，不能写完整路径：/etc/hostname";
    QTest::newRow("drive letter") << "C:\\Windows\\win.ini" << "图片应写成本文件所在文件夹中的文件名，不能写完整路径：C:\\Windows\\win.ini";
    QTest::newRow("link to a file outside") << "链接.png" << outside + "链接.png";
    QTest::newRow("link to a folder outside") << "外链/外.png" << outside + "外链/外.png";
    QTest::newRow("the bank beside the file") << "Data/med.db" << "图片文件 Data/med.db 不是 PNG、JPEG、GIF 或 BMP 图片";
    // The file lies in a folder of its own: the program folder is no place to look.
    QTest::newRow("the bank of the program folder") << "Data/med.db@题目/" << "图片文件不存在：Data/med.db";
    QTest::newRow("a picture of the program folder") << "pic/dose_response.png@题目/" << "图片文件不存在：pic/dose_response.png";
    QTest::newRow("text named .png") << "说明.png" << "图片文件 说明.png 不是 PNG、JPEG、GIF 或 BMP 图片";
    QTest::newRow("too large") << "大图.png" << "图片文件 大图.png 有 6.0 MB，超过 5 MB";
    QTest::newRow("missing") << "没有.png" << "图片文件不存在：没有.png";
    QTest::newRow("a folder") << "图" << "图片文件不存在：图";
    QTest::newRow("picture in a folder below") << "图/好.png" << "";
    QTest::newRow("link to a picture beside") << "好链接.png" << "";
}

// A shared file names its pictures: only pictures beside it, or below, come into pic/.
void ImportTest::picturesOnlyFromBesideTheFile()
{
    QFETCH(QString, picture);
    QFETCH(QString, problem);
    TestFolder folder(importing::demoBankSql());
    QTemporaryDir elsewhere;
    const QString png = KAIVORA_PROGRAM_DIR "/pic/dose_response.png";
    QVERIFY(QFile::copy(png, elsewhere.filePath("外.png")));
    QDir().mkpath(folder.path() + "图");
    QVERIFY(QFile::copy(png, folder.path() + "图/好.png"));
    QVERIFY(QFile::link("/etc/passwd", folder.path() + "链接.png"));
    QVERIFY(QFile::link(elsewhere.path(), folder.path() + "外链"));
    QVERIFY(QFile::link(folder.path() + "图/好.png", folder.path() + "好链接.png"));
    importing::writeBytes(folder.path() + "说明.png", "root:x:0:0:root:/root:/bin/bash\n");
    importing::writeBytes(folder.path() + "大图.png", QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(6 * 1024 * 1024 - 8, '\0'));
    const QString at = picture.section('@', 1);
    picture = picture.section('@', 0, 0);
    QDir().mkpath(folder.path() + at);
    const QString path = folder.path() + at + "图题.csv";
    importing::writeBytes(path, kHeader + QStringLiteral("新/新/新,A1型题,看图答题,a,b,c,d,A,,,,%1\n").arg(picture).toUtf8());
    const QStringList picturesBefore = QDir(folder.path() + "pic").entryList(QDir::Files);
    const auto result = importing::run(folder.db(), path);
    QCOMPARE(result.plan.problems.at(0), problem);
    QCOMPARE(result.summary.imported, problem.isEmpty() ? 1 : 0);
    const QStringList picturesAfter = QDir(folder.path() + "pic").entryList(QDir::Files | QDir::Hidden);
    if (problem.isEmpty()) {
        QCOMPARE(folder.scalar("select picurl from question where content='看图答题'"), QString("pic/好.png"));
        QCOMPARE(picturesAfter, QStringList(picturesBefore) << "好.png");
    } else {
        QCOMPARE(picturesAfter, picturesBefore);
    }
}

// The copies take their names only once the bank holds the questions: a kill while the
// questions are written leaves only a hidden copy, which the next import removes.
void ImportTest::picturesWaitForTheBank()
{
    TestFolder folder(importing::demoBankSql());
    QDir().mkpath(folder.path() + "图");
    QVERIFY(QFile::copy(KAIVORA_PROGRAM_DIR "/pic/dose_response.png", folder.path() + "图/新图.png"));
    QByteArray rows = kHeader;
    for (int i = 0; i < 300; ++i)
        rows += QStringLiteral("新/新/新,A1型题,新题%1,a,b,c,d,A,,,,图/新图.png\n").arg(i).toUtf8();
    const QString path = folder.path() + "多.csv";
    importing::writeBytes(path, rows);
    // A hidden copy an earlier import left when it was killed.
    const QString left = folder.path() + "pic/.kaivora-part-abc123";
    importing::writeBytes(left, "half a picture");
    QFile stale(left);
    QVERIFY(stale.open(QIODevice::ReadWrite));
    QVERIFY(stale.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    stale.close();

    const QuestionTypes::Catalog types(folder.db());
    const ImportPlan plan = ImportCheck::check(ImportSource::read(path, types), types, {});
    QStringList seenWhileWriting;
    auto progress = [&](int done, int total) {
        if (done < total)
            seenWhileWriting = QDir(folder.path() + "pic").entryList({"新图*"}, QDir::Files);
    };
    const ImportSummary summary = BankWriter(folder.db()).write(plan, {}, progress);
    QCOMPARE(summary.imported, 300);
    QCOMPARE(seenWhileWriting, QStringList());
    QVERIFY(QFile::exists(folder.path() + "pic/新图.png"));
    QVERIFY(!QFile::exists(left));
    QCOMPARE(QDir(folder.path() + "pic").entryList({".kaivora-part-*"}, QDir::Files | QDir::Hidden), QStringList());
}

// A bank from elsewhere may name any file as a picture: the export copies pictures only.
void ImportTest::exportWritesOnlyPictures()
{
    TestFolder folder(importing::demoBankSql());
    importing::writeBytes(folder.path() + "pic/passwd", "root:x:0:0:root:/root:/bin/bash\n");
    folder.exec("update question set picurl='pic/passwd' where id=1");
    folder.exec("update question set picurl='../秘密.png' where id=2");
    folder.exec("update question set picurl='/etc/hostname' where id=3");
    QVERIFY(QFile::copy(KAIVORA_PROGRAM_DIR "/pic/dose_response.png", folder.path() + "秘密.png"));
    QTemporaryDir out;
    QDir().mkpath(out.filePath("导出"));
    QCOMPARE(BankExport::write(folder.db(), out.filePath("导出/全部.xlsx")), 323);
    QVERIFY(QFile::exists(out.filePath("导出/pic/dose_response.png")));
    QVERIFY(!QFile::exists(out.filePath("导出/pic/passwd")));
    QVERIFY(!QFile::exists(out.filePath("秘密.png")));
    QVERIFY(!QFile::exists(out.filePath("导出/etc/hostname")));
    for (const QString& name : QDir(out.filePath("导出/pic")).entryList(QDir::Files)) {
        QFile file(out.filePath("导出/pic/" + name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.read(8) == QByteArray("\x89PNG\r\n\x1a\n"), qPrintable(name));
    }
}

void ImportTest::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("added");
    QTest::addColumn<bool>("programRuns");
    QTest::newRow("written") << QStringList{"--chapter", "自编/第一章/第一节"} << kCsvQuestions.toUtf8() << 0
                             << "已导入 6 题；已在题库中的重复题 0 题未导入；跳过有问题的 0 题。" << 6 << false;
    QTest::newRow("program running") << QStringList{"--chapter", "自编/第一章/第一节"} << kCsvQuestions.toUtf8() << 4
                                     << "题库正由 Kaivora 使用" << 0 << true;
    const QByteArray bad = kCsvQuestions.toUtf8() + ",A1型题,没有答案的题,a,b,c,d,,,,,\n";
    QTest::newRow("problem refused") << QStringList{"--chapter", "自编/第一章/第一节"} << bad << 1 << "第 8 行：没有答案" << 0 << false;
    QTest::newRow("problem skipped") << QStringList{"--chapter", "自编/第一章/第一节", "--skip-problems"} << bad << 0
                                     << "跳过有问题的 1 题" << 6 << false;
    QTest::newRow("unreadable") << QStringList{} << QByteArray("\x80\x80\xff\n") << 2 << "文件既不是 UTF-8" << 0 << false;
    QTest::newRow("help") << QStringList{"--help"} << kCsvQuestions.toUtf8() << 0 << "5 文件中的题都已在题库中，没有新题" << 0 << false;
}

void ImportTest::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, rows);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(int, added);
    QFETCH(bool, programRuns);
    TestFolder folder(importing::demoBankSql());
    QCOMPARE(copyProgram(folder.path()), 0);
    // A running program holds the lock beside its bank.
    QLockFile running(folder.path() + "Data/med.db.lock");
    if (programRuns)
        QVERIFY(running.tryLock(0));
    const QString path = folder.path() + "题.csv";
    importing::writeBytes(path, kHeader + rows);
    QProcess program;
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // No display at all: the import needs none.
    auto env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(env);
    program.start(folder.path() + "kaivora", QStringList{"--import", path} + args);
    QVERIFY(program.waitForFinished(60000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(out.contains(said), qPrintable(out));
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(folder.scalar("select count(*) from question").toInt(), 323 + added);
    if (added > 0) {
        QVERIFY(out.contains("写入 6/6 题"));
        QCOMPARE(folder.scalar("select count(*) from tree where nodename in ('自编', '第一章', '第一节')"), QString("3"));
    }
}

// A file imported a second time: it says so and ends with its own code.
void ImportTest::commandLineWithNothingNew()
{
    TestFolder folder(importing::demoBankSql());
    QCOMPARE(copyProgram(folder.path()), 0);
    const QString path = folder.path() + "题.csv";
    importing::writeBytes(path, kHeader + kCsvQuestions.toUtf8());
    auto run = [&](QString& out) {
        QProcess program;
        auto env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(env);
        program.start(folder.path() + "kaivora", {"--import", path, "--chapter", "自编/第一章/第一节"});
        if (!program.waitForFinished(60000))
            return -1;
        out = QString::fromUtf8(program.readAllStandardOutput());
        return program.exitCode();
    };
    QString out;
    QCOMPARE(run(out), 0);
    const QStringList before = importing::everything(folder.db());
    QCOMPARE(run(out), 5);
    QVERIFY2(out.contains("文件中的 6 题都已在题库中，没有导入新题。"), qPrintable(out));
    QCOMPARE(importing::everything(folder.db()), before);
}

KAIVORA_TEST_MAIN(ImportTest)
#include "test_import.moc"
