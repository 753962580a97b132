// The import of 20,000 questions from an .xlsx this benchmark writes (single and
// multiple choice, cases and matching groups, 50 chapters), measured in one run against
// liborcus's own read of the same file into its spreadsheet document:
// (a) the whole import: read, check, write and search index, into a fresh demo bank;
// (b) the preview on screen: the import window's table of every row and its counts;
// (c) for comparison, what SQLite alone takes to store what the import stores, all of it
//     prepared in memory beforehand: the floor under (a) that no import code can lower.
#include "bench_support.h"
#include "import/bank_writer.h"
#include "import/import_plan.h"
#include "import/import_source.h"
#include "import/import_window.h"
#include "import/question_sheet.h"
#include "store/row_insert.h"
#include "store/search_index.h"
#include "store/sql.h"
#include "support/import_helpers.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QSignalSpy>
#include <QTableView>
#include <cstdio>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>

namespace {
using bench::median;
using bench::timed;
constexpr int kQuestions = 20000;
constexpr int kRuns = 5;

QList<QuestionSheet::Row> rows()
{
    QList<QuestionSheet::Row> all;
    const QStringList five = {"选项甲内容较长一些", "选项乙", "选项丙的内容", "选项丁", "选项戊"};
    int group = 0;
    while (all.size() < kQuestions) {
        const int n = int(all.size());
        const QString chapter = QStringLiteral("导入单元%1/导入章%2/导入节%3").arg(n % 2).arg(n % 5).arg(n % 50);
        const QString stem = QStringLiteral("第%1题：某患者用药后出现不良反应，最可能的原因是下列哪一项，请选择最佳答案").arg(n);
        const QString explain = QStringLiteral("解析%1：该药的主要不良反应与其药理作用相关，应注意监测。").arg(n);
        switch (n % 10) {
        case 7: // a case of three sub-questions
        case 8: {
            ++group;
            for (int i = 0; i < 3; ++i)
                all.append({chapter, "A3/A4型题", stem + QString::number(i), five, "B", explain, i == 0 ? QStringLiteral("病例%1：患者，男，60岁。").arg(n) : QString(),
                            QString::number(group), {}});
            break;
        }
        case 9: { // a matching group of four items
            ++group;
            for (int i = 0; i < 4; ++i)
                all.append({chapter, "B1型题", stem + QString::number(i), five, QString(QChar(u'A' + i)), explain, {}, QString::number(group), {}});
            break;
        }
        case 5:
            all.append({chapter, "X型题", stem, five, "ACE", explain, {}, {}, {}});
            break;
        default:
            all.append({chapter, "A1型题", stem, five, "D", explain, {}, {}, {}});
        }
    }
    all = all.mid(0, kQuestions);
    return all;
}

double orcusRead(const QString& path)
{
    return timed([&] {
        orcus::spreadsheet::document doc({1048576, 16384});
        orcus::spreadsheet::import_factory factory(doc);
        orcus::orcus_xlsx reader(&factory);
        reader.read_file(path.toStdString());
    });
}

// One question as the bank and its index hold it, ready to be inserted.
struct Stored {
    int group;
    bool newGroup;
    QString stem, answer, explain, body;
    QStringList options;
    QByteArray tokens;
};

QList<Stored> prepare(const QList<QuestionSheet::Row>& rows)
{
    QList<Stored> stored;
    QString lastGroup;
    int group = 0;
    for (const QuestionSheet::Row& row : rows) {
        const QString key = row.group.isEmpty() ? row.chapter + row.type : row.group;
        const bool fresh = key != lastGroup;
        group += fresh ? 1 : 0;
        lastGroup = key;
        const QStringList fields = {row.stem, row.options.join(QLatin1Char('\n')), row.explain, row.groupText};
        stored.append({group, fresh, row.stem, row.answer, row.explain, fields.join(QLatin1Char('\n')), row.options, SearchIndex::charTokens(fields)});
    }
    return stored;
}

// With characters false, without the single characters and pairs of the index: the bank's
// rows and the trigram index alone.
double storeFloor(const QList<Stored>& questions, const QString& demo, bool characters)
{
    TestFolder folder(demo);
    QSqlDatabase db = folder.db();
    SearchIndex::build(db);
    sql::exec(db, QStringLiteral("PRAGMA cache_size=-131072"));
    const int firstGroup = folder.scalar("select max(id) from readtext").toInt();
    const int firstQuestion = folder.scalar("select max(id) from question").toInt();
    const int firstOption = folder.scalar("select max(id) from opinion").toInt();
    const int firstRank = folder.scalar("select max(rank) from search_rows").toInt();
    return timed([&] {
        sql::Transaction transaction(db);
        RowInsert group(db, "insert into readtext (id, treeid, qtypeid, content, itemnum, opnum) values (?,?,?,?,?,?)");
        RowInsert question(db, "insert into question (id, readtextid, content, answer, explain, picurl, itemnum, scbt, ct, ct1, lx) "
                               "values (?,?,?,?,?,?,?,'','','','')");
        RowInsert option(db, "insert into opinion (id, questionid, code, content) values (?,?,?,?)");
        RowInsert text(db, "insert into search_text (rowid, body) values (?,?)");
        RowInsert chars(db, "insert into search_chars (rowid, body) values (?,?)");
        RowInsert order(db, "insert into search_rows (rank, qid, groupid, code, typeid, treeid) values (?,?,?,?,?,?)");
        int id = firstQuestion, optionId = firstOption, rank = firstRank;
        for (const Stored& q : questions) {
            const int groupId = firstGroup + q.group;
            if (q.newGroup)
                group.run(groupId, 3, 3, QString(), 0, 5);
            question.run(++id, groupId, q.stem, q.answer, q.explain, QString(), 0);
            for (int i = 0; i < q.options.size(); ++i)
                option.run(++optionId, id, QString(QChar(u'A' + i)), q.options.at(i));
            text.run(++rank, q.body);
            if (characters)
                chars.run(rank, q.tokens);
            order.run(rank, id, groupId, 1, 3, 3);
        }
        transaction.commit();
    });
}
}

class BenchImport : public QObject {
    Q_OBJECT
private slots:
    void run();
};

void BenchImport::run()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("两万题.xlsx");
    const QList<QuestionSheet::Row> sheet = rows();
    QuestionSheet::write(path, sheet);
    const QList<Stored> stored = prepare(sheet);
    const QString demo = importing::demoBankSql();
    QList<double> parse, whole, unindexed, preview, reading, checking, writing, floor, trigramFloor;
    int imported = 0;
    for (int run = 0; run < kRuns; ++run) {
        parse << orcusRead(path);
        floor << storeFloor(stored, demo, true);
        trigramFloor << storeFloor(stored, demo, false);
        // Into a bank whose search index exists, as after a candidate's first search; and,
        // for comparison, into one without it, where the import leaves the index to the next search.
        for (const bool indexed : {true, false}) {
            TestFolder folder(demo);
            if (indexed)
                SearchIndex::build(folder.db());
            const QuestionTypes::Catalog types(folder.db());
            SourceFile source;
            ImportPlan plan;
            const double read = timed([&] { source = ImportSource::read(path, types); });
            const double check = timed([&] { plan = ImportCheck::check(source, types, {}); });
            const double write = timed([&] { imported = BankWriter(folder.db()).write(plan, {}).imported; });
            (indexed ? whole : unindexed) << read + check + write;
            if (indexed) {
                reading << read;
                checking << check;
                writing << write;
                QVERIFY(SearchIndex::isCurrent(folder.db()));
            }
        }
        {
            TestFolder folder(demo);
            ImportWindow window;
            window.show();
            QCoreApplication::processEvents();
            QSignalSpy shown(&window, &ImportWindow::previewShown);
            preview << timed([&] {
                window.openFile(path);
                QVERIFY(shown.wait(60000));
                window.repaint();
            });
            QCOMPARE(window.findChild<QTableView*>("PreviewTable")->model()->rowCount(), kQuestions);
        }
    }
    QCOMPARE(imported, kQuestions);
    const double p = median(parse), w = median(whole), v = median(preview);
    std::printf("questions=%d runs=%d\n", kQuestions, kRuns);
    std::printf("orcus_read_ms=%.1f import_ms=%.1f (read %.1f, check %.1f, write and index %.1f) preview_ms=%.1f\n", p, w, median(reading),
                median(checking), median(writing), v);
    std::printf("import_without_index_ms=%.1f ratio_import_without_index_vs_parse=%.2f\n", median(unindexed), median(unindexed) / p);
    std::printf("sqlite_store_alone_ms=%.1f ratio_sqlite_store_alone_vs_parse=%.2f (without the character index: %.1f ms, %.2f)\n",
                median(floor), median(floor) / p, median(trigramFloor), median(trigramFloor) / p);
    std::printf("ratio_import_vs_parse=%.2f ratio_preview_vs_parse=%.2f\n", w / p, v / p);
}

KAIVORA_TEST_MAIN(BenchImport)
#include "bench_import.moc"
