// Drawing the exam paper into sj, and the answer sheet laid out from it.
#include "exam/answer_sheet.h"
#include "exam/draw_source.h"
#include "exam/paper_drawing.h"
#include "exam/paper_preset.h"
#include "store/sql.h"
#include "support/scripted_draws.h"
#include "support/test_folder.h"
#include <QMap>
#include <QTest>
#include <algorithm>

namespace {
using namespace fixture;

// n questions of one type in a group of their own, ids first … first + n − 1.
QString questions(int group, int qtypeid, int first, int n)
{
    QString text = fixture::group(group, 3, qtypeid);
    for (int k = 0; k < n; ++k)
        text += question(first + k, group, QStringLiteral("题%1").arg(first + k), QStringLiteral("A"), k == 0 ? QStringLiteral("pic/a.png") : QString());
    return text;
}

QString bank(const QString& rest)
{
    return types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) + node(3, "章", 2, 3) + rest;
}

// The paper as "tid:tgid" in paper order.
QStringList paper(TestFolder& folder)
{
    QStringList units;
    for (const auto& row : sql::select(folder.db(), "select * from sj order by id"))
        units << sql::text(row, "tid") + ":" + sql::text(row, "tgid");
    return units;
}
}

class PaperDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
    void caseTextBecomesNumberedSubQuestions();
    void examTypesRefreshedForTheWholeBank();
    void bankWithHolesStillGivesWholeUnits_data();
    void bankWithHolesStillGivesWholeUnits();
    void countsByPosition();
    void sheetGeometry_data();
    void sheetGeometry();
    void caseCellsAndPainting();
    void presetOfTheRealExam();
    void drawsFromOneUnit_data();
    void drawsFromOneUnit();
};

void PaperDrawingTest::walk_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("expected");
    // Ten single-choice candidates 1 … 10, three drawn with k = 0, 2, 1: positions 1, 5 and 7.
    QTest::newRow("first type of the paper") << questions(1, 3, 1, 10) + examCounts(3, 0, 0, 0) << QList<int>{0, 2, 1}
                                             << QStringList{"1:1", "2:5", "3:7"};
    // The same list as the second type: the first take is never position 1.
    QTest::newRow("later type") << questions(1, 3, 100, 1) + questions(2, 6, 1, 10) + examCounts(1, 3, 0, 0) << QList<int>{0, 2, 1}
                                << QStringList{"1:100", "2:2", "3:6", "4:8"};
    QTest::newRow("as many as there are, first type") << questions(1, 6, 1, 4) + examCounts(0, 4, 0, 0) << QList<int>{}
                                                      << QStringList{"1:1", "2:2", "3:3", "4:4"};
    // More wanted than there are: one after another from the second, the last one only once.
    QTest::newRow("more than there are, later type") << questions(1, 3, 100, 1) + questions(2, 6, 1, 3) + examCounts(1, 5, 0, 0) << QList<int>{}
                                                     << QStringList{"1:100", "2:2", "3:3"};
    QTest::newRow("a count of 0 skips the type") << questions(1, 3, 100, 5) + questions(2, 6, 1, 10) + examCounts(0, 2, 0, 0) << QList<int>{0, 4}
                                                 << QStringList{"1:1", "2:9"};
    // Two singles of three wanted: the next type may fill up to its cumulative target of 5.
    QTest::newRow("a shortfall passes on") << questions(1, 3, 100, 2) + questions(2, 6, 1, 10) + examCounts(3, 2, 0, 0) << QList<int>{0, 0, 0}
                                           << QStringList{"1:100", "2:101", "3:2", "4:6", "5:10"};
    QTest::newRow("no candidates at all") << questions(1, 3, 100, 2) + examCounts(0, 3, 2, 1) << QList<int>{} << QStringList{};
}

void PaperDrawingTest::walk()
{
    QFETCH(QString, setup);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, expected);
    TestFolder folder(bank(setup));
    folder.exec("insert into sj (tid, lx) values ('9', 'a1')");
    ScriptedDraws source(draws);
    PaperDrawing(folder.db()).draw(source);
    QCOMPARE(paper(folder), expected);
    // Single and multiple choice rows carry the question's stem, answer and picture.
    if (!expected.isEmpty()) {
        const QString first = expected.first().section(':', 1);
        QCOMPARE(folder.scalar("select tg || '|' || da || '|' || tp || '|' || alt || '|' || xx || '|' || tjda from sj order by id limit 1"),
                 QStringLiteral("题%1|A|%2|||").arg(first, first == "1" || first == "100" ? "pic/a.png" : ""));
    }
}

void PaperDrawingTest::caseTextBecomesNumberedSubQuestions()
{
    // Eleven singles, then one case of three sub-questions as unit 12 and a matching group as 13.
    TestFolder folder(bank(questions(1, 3, 1, 11) + group(2, 3, 10, "病例：男，45岁") + item(21, 2, 1, "第一问", "AB")
                           + item(22, 2, 2, "第二问", "C") + item(23, 2, 3, "第三问", "D") + group(3, 3, 11, "配伍导语", 7)
                           + item(31, 3, 1, "甲", "A") + examCounts(11, 0, 1, 1)));
    ScriptedDraws source;
    PaperDrawing(folder.db()).draw(source);
    const auto rows = sql::select(folder.db(), "select * from sj order by id");
    QCOMPARE(rows.size(), 15);
    const QStringList expected{"12.1|a3|病例：男，45岁|第一问|21|AB|||", "12.2|a3|病例：男，45岁|第二问|22|C|||",
                               "12.3|a3|病例：男，45岁|第三问|23|D|||", "13|a4|配伍导语||3|||7|"};
    QStringList got;
    for (int k = 11; k < 15; ++k) {
        QStringList fields;
        for (const char* column : {"tid", "lx", "alt", "tg", "tgid", "da", "tp", "xx", "tjda"})
            fields << sql::text(rows.at(k), column);
        got << fields.join('|');
    }
    QCOMPARE(got, expected);
}

void PaperDrawingTest::examTypesRefreshedForTheWholeBank()
{
    // A matching item still holds the letter of the last exam; a group of an unknown type keeps its lx.
    TestFolder folder(bank(questions(1, 4, 1, 1) + questions(2, 9, 2, 1) + group(3, 3, 10) + item(3, 3, 1, "问", "A")
                           + group(4, 3, 11, "配", 3) + item(4, 4, 1, "项", "A") + group(5, 3, 12) + item(5, 5, 1, "旁", "A")
                           + examCounts(0, 0, 0, 0)));
    PaperDrawing(folder.db()).refreshExamTypes();
    QCOMPARE(folder.scalar("select group_concat(id || '=' || lx, ' ') from (select * from question order by id)"),
             QStringLiteral("1=a1 2=a2 3=a3 4=a4 5=B"));
}

void PaperDrawingTest::bankWithHolesStillGivesWholeUnits_data()
{
    QTest::addColumn<bool>("deletedAfterADraw");
    QTest::newRow("holes before the first draw") << false;
    // The lists were numbered by the draw before: the deletes have to reach them.
    QTest::newRow("holes made after a draw") << true;
}

// Forty singles, thirty multiples and six case texts of three, with every third single,
// every fourth multiple and one case text deleted; five, six, two and one wanted.
void PaperDrawingTest::bankWithHolesStillGivesWholeUnits()
{
    QFETCH(bool, deletedAfterADraw);
    QString setup = questions(1, 3, 1, 40) + questions(2, 6, 101, 30) + group(9, 3, 11, "配伍", 5) + item(901, 9, 1, "项", "A");
    for (int c = 0; c < 6; ++c) {
        setup += group(10 + c, 3, 10, QStringLiteral("病例%1").arg(c));
        for (int k = 1; k <= 3; ++k)
            setup += item(500 + 10 * c + k, 10 + c, k, "问", "A");
    }
    TestFolder folder(bank(setup + examCounts(5, 6, 2, 1)));
    const QString holes = "delete from question where (id <= 40 and id % 3 = 0) or (id between 101 and 130 and id % 4 = 0) or readtextid = 12;"
                          "delete from readtext where id = 12";
    const auto remove = [&] {
        for (const QString& statement : holes.split(';'))
            folder.exec(statement);
    };
    ClockDrawSource draws;
    if (deletedAfterADraw) {
        PaperDrawing(folder.db()).draw(draws);
        // The last exam left its choice in the matching item.
        folder.exec("update question set lx='C' where id=901");
    }
    remove();
    for (int round = 0; round < 20; ++round) {
        PaperDrawing(folder.db()).draw(draws);
        QCOMPARE(folder.scalar("select lx from question where id=901"), QStringLiteral("a4"));
        const auto rows = sql::select(folder.db(), "select sj.tid, sj.lx, sj.tgid, q.id from sj left join question q on q.id=sj.tgid order by sj.id");
        QMap<QString, QList<int>> ids;
        QMap<QString, int> units;
        QString last;
        for (const auto& row : rows) {
            const QString lx = sql::text(row, "lx");
            // Every unit is there in the bank; a matching row names its group.
            QVERIFY2(lx == "a4" || !sql::text(row, "id").isEmpty(), qPrintable(sql::text(row, "tgid")));
            ids[lx] << sql::text(row, "tgid").toInt();
            if (!sql::text(row, "tid").contains('.') || sql::text(row, "tid").section('.', 0, 0) != last)
                ++units[lx];
            last = sql::text(row, "tid").section('.', 0, 0);
        }
        QCOMPARE(units, (QMap<QString, int>{{"a1", 5}, {"a2", 6}, {"a3", 2}, {"a4", 1}}));
        QCOMPARE(ids["a3"].size(), 6);
        for (const QString& lx : {"a1", "a2", "a3"}) {
            QList<int> sorted = ids[lx];
            std::sort(sorted.begin(), sorted.end());
            // In the bank's order, none twice.
            QCOMPARE(ids[lx], sorted);
            QVERIFY(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
        }
        for (const int id : ids["a1"])
            QVERIFY(id <= 40 && id % 3 != 0);
        for (const int id : ids["a2"])
            QVERIFY(id > 100 && id % 4 != 0);
        // Case texts come whole: three sub-questions of one group each.
        for (int k = 0; k < 6; k += 3)
            QCOMPARE(ids["a3"].at(k + 2) - ids["a3"].at(k), 2);
        folder.exec("update question set lx='B' where id=901");
    }
}

void PaperDrawingTest::countsByPosition()
{
    TestFolder folder(bank("insert into ts (txs, fg) values ('00','7'),('12',''),('',''),('3','');"));
    const auto c = PaperDrawing(folder.db()).readCounts();
    QCOMPARE((QList<int>{c[0], c[1], c[2], c[3]}), (QList<int>{0, 12, 0, 3}));
    TestFolder shortTable(bank("insert into ts (txs, fg) values ('5','5');"));
    const auto d = PaperDrawing(shortTable.db()).readCounts();
    QCOMPARE((QList<int>{d[0], d[1], d[2], d[3]}), (QList<int>{5, 0, 0, 0}));
}

void PaperDrawingTest::sheetGeometry_data()
{
    QTest::addColumn<QList<int>>("counts");
    // "caption@top" for every heading, "name caption left,top width" for chosen cells.
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("7 single and 8 multiple") << QList<int>{7, 8, 0, 0} << QStringList{"单项选择题:@65", "多项选择题:@145"}
                                             << QStringList{"a1 1 10,85 28", "a2 2 45,85 28", "a3 3 80,85 28", "a4 4 115,85 28",
                                                            "a5 5 150,85 28", "a6 6 185,85 28", "a7 7 10,115 28", "a8 8 10,165 28",
                                                            "a13 13 185,165 28", "a14 14 10,195 28"};
    QTest::newRow("ends mid-line") << QList<int>{5, 1, 0, 0} << QStringList{"单项选择题:@65", "多项选择题:@115"}
                                   << QStringList{"a6 6 10,135 28"};
    QTest::newRow("ends on a full line") << QList<int>{6, 1, 0, 0} << QStringList{"单项选择题:@65", "多项选择题:@145"}
                                         << QStringList{"a7 7 10,165 28"};
    QTest::newRow("eleven") << QList<int>{11, 1, 0, 0} << QStringList{"单项选择题:@65", "多项选择题:@145"} << QStringList{"a12 12 10,165 28"};
    QTest::newRow("twelve") << QList<int>{12, 1, 0, 0} << QStringList{"单项选择题:@65", "多项选择题:@175"} << QStringList{"a13 13 10,195 28"};
    QTest::newRow("a count of 0 leaves out the type") << QList<int>{0, 2, 0, 1} << QStringList{"多项选择题:@65", "配伍选择题:@115"}
                                                      << QStringList{"a1 1 10,85 28", "a3 3 10,135 28"};
}

void PaperDrawingTest::sheetGeometry()
{
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, cells);
    const AnswerSheet sheet = AnswerSheet::build({counts[0], counts[1], counts[2], counts[3]}, {});
    QStringList gotHeadings;
    for (const auto& h : sheet.headings()) {
        QCOMPARE(h.geometry.left(), 30);
        QCOMPARE(h.geometry.size(), QSize(200, 23));
        gotHeadings << h.caption + "@" + QString::number(h.geometry.top());
    }
    QCOMPARE(gotHeadings, headings);
    for (const QString& expected : cells) {
        const QString name = expected.section(' ', 0, 0);
        const AnswerSheet::Cell* cell = sheet.cell(name);
        QVERIFY2(cell, qPrintable(name));
        QCOMPARE(QStringLiteral("%1 %2 %3,%4 %5").arg(cell->name, cell->caption).arg(cell->geometry.left()).arg(cell->geometry.top()).arg(cell->geometry.width()),
                 expected);
        QCOMPARE(cell->geometry.height(), 23);
        QCOMPARE(cell->colour, SheetColour::buttonFace());
    }
}

void PaperDrawingTest::caseCellsAndPainting()
{
    AnswerSheet sheet = AnswerSheet::build({2, 0, 2, 1}, {"3.1", "3.2", "4.1"});
    QStringList names;
    for (const auto& cell : sheet.cells())
        names << cell.name + "=" + cell.caption + "/" + QString::number(cell.geometry.width());
    // The matching group is numbered from c1 + c2 + c3 + 1, whatever the case rows are.
    QCOMPARE(names, (QStringList{"a1=1/28", "a2=2/28", "a3f1=3.1/30", "a3f2=3.2/30", "a4f1=4.1/30", "a5=5/28"}));
    QCOMPARE(cellNameForTid("3.2"), QStringLiteral("a3f2"));
    QCOMPARE(cellNameForTid("31.10"), QStringLiteral("a31f10"));
    QCOMPARE(cellNameForTid("12"), QStringLiteral("a12"));

    QStringList painted;
    sheet.painted = [&](const AnswerSheet::Cell& cell) { painted << cell.name; };
    QVERIFY(sheet.paintCell("3.2", SheetColour::current()));
    QCOMPARE(sheet.cell("a3f2")->colour, SheetColour::current());
    // A tid without a cell changes nothing.
    QVERIFY(!sheet.paintCell("9", SheetColour::answered()));
    QVERIFY(!sheet.paintCell("3.3", SheetColour::answered()));
    QCOMPARE(painted, QStringList{"a3f2"});
    for (const auto& cell : sheet.cells())
        QCOMPARE(cell.colour, cell.name == "a3f2" ? SheetColour::current() : SheetColour::buttonFace());
    QVERIFY(SheetColour::visited() != SheetColour::buttonFace());
}


void PaperDrawingTest::presetOfTheRealExam()
{
    TestFolder folder(bank(QString()));
    // As shipped: 100 questions in 90 minutes; A1 and A2 together are the single choices.
    const PaperPreset shipped = PaperPreset::load();
    QCOMPARE(shipped.minutes, 90);
    QCOMPARE(shipped.questionsPerPart(), (std::array<int, 4>{70, 5, 10, 15}));
    // Shares that do not add up to 100 still give the whole count, by the largest remainders.
    for (const char* setting : {"questions=7", "minutes=30", "A1=1", "A2=1", "X=1", "A3A4=0", "B1=1"})
        folder.setSetting("paper", QString(setting).section('=', 0, 0), QString(setting).section('=', 1));
    const PaperPreset edited = PaperPreset::load();
    QCOMPARE(edited.minutes, 30);
    QCOMPARE(edited.questionsPerPart(), (std::array<int, 4>{3, 2, 0, 2}));
}

void PaperDrawingTest::drawsFromOneUnit_data()
{
    QTest::addColumn<qint64>("unit");
    QTest::addColumn<QStringList>("expected");
    // Every list holds 根's candidates first, then those of the unit 乙 (chapter 13 under 11 under 10).
    QTest::newRow("the whole bank") << qint64(0) << QStringList{"1:1", "2:2", "3:12", "4.1:33", "5:9"};
    QTest::newRow("one unit") << qint64(10) << QStringList{"1:4", "2:5", "3:14", "4.1:34", "5:9"};
}

void PaperDrawingTest::drawsFromOneUnit()
{
    QFETCH(qint64, unit);
    QFETCH(QStringList, expected);
    TestFolder folder(bank(questions(1, 3, 1, 3) + questions(11, 6, 11, 2) + group(21, 3, 10, "根案") + item(31, 21, 1, "根案一", "A")
                           + group(8, 3, 11, "根配伍", 2) + item(41, 8, 1, "根配一", "A")
                           + node(10, "乙", 0, 1) + node(11, "乙节", 10, 2) + node(13, "乙章", 11, 3)
                           + fixture::group(2, 13, 3) + question(4, 2, "乙单一") + question(5, 2, "乙单二")
                           + fixture::group(12, 13, 6) + question(13, 12, "乙多一") + question(14, 12, "乙多二")
                           + group(23, 13, 10, "乙案") + item(33, 23, 1, "乙案一", "A") + group(24, 13, 10, "乙案二") + item(34, 24, 1, "乙案二一", "A")
                           + group(9, 13, 11, "乙配伍", 2) + item(42, 9, 1, "乙配一", "A")));
    ScriptedDraws draws;
    PaperDrawing(folder.db(), unit).draw(draws, {2, 1, 1, 1});
    QCOMPARE(paper(folder), expected);
}

QTEST_GUILESS_MAIN(PaperDrawingTest)
#include "test_paper_drawing.moc"
