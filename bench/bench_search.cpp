// The question search on the 20,000-question synthetic bank, measured in one run:
// (a) 100 searches of one to six characters drawn from the bank's own text, through the
//     index, against the same searches as LIKE '%…%' scans over the same columns;
// (b) the results page of a 200-hit search, built as the program builds it, against the
//     same final HTML loaded as one static document;
// (c) the size of the index against the size of the bank it indexes;
// (d) 1% more questions indexed as an import adds them, and the same searches after;
// (e) on the synthetic bank of a million questions (generated once and kept in the build
//     folder): the build's time per question, and the first search after a restart (a new
//     connection, the index built and current) against the same search once warm.
// Given a bank file (tools/gen_bank), it runs (a) to (d) on a copy of that bank instead.
#include "bench_support.h"
#include "platform/web_page_view.h"
#include "practice/question_search.h"
#include "practice/search_page.h"
#include "store/bank_connection.h"
#include "store/bank_revision.h"
#include "store/plain_text.h"
#include "store/search_index.h"
#include "store/sql.h"
#include "store/view_mode.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include "synthetic_bank.h"
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <utility>

namespace {
using bench::median;
using bench::timed;

// Texts of one to six characters cut from random questions' stems, options,
// explanations and group texts.
QStringList drawQueries(const QSqlDatabase& db, int count)
{
    QStringList texts;
    QSqlQuery rows(db);
    rows.exec(QStringLiteral("select q.content, q.explain, r.content, (select group_concat(content, ' ') from opinion where questionid=q.id) "
                             "from question q join readtext r on r.id=q.readtextid"));
    QList<QStringList> fields;
    while (rows.next())
        fields.append({rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString(), rows.value(3).toString()});
    std::mt19937 random(20261211);
    QStringList queries;
    while (queries.size() < count) {
        const QStringList& row = fields.at(int(random() % fields.size()));
        const QString text = PlainText::of(row.at(int(random() % row.size())));
        const int length = 1 + int(random() % 6);
        if (text.size() < length)
            continue;
        const QString query = text.mid(int(random() % (text.size() - length + 1)), length).simplified();
        if (query.size() == length)
            queries << query;
    }
    return queries;
}

// The same search without the index: LIKE over the stems, explanations, group texts and
// options, in page order, counted and cut as the search is.
int likeScan(const QSqlDatabase& db, const QString& text, int shown)
{
    QString pattern = text;
    pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    pattern = QLatin1Char('%') + pattern + QLatin1Char('%');
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "select q.id, q.readtextid from question q join readtext r on r.id=q.readtextid join qtype t on t.id=r.qtypeid "
        "where q.content like ? escape '\\' or q.explain like ? escape '\\' or (t.code in (8,9) and r.content like ? escape '\\') "
        "or q.id in (select questionid from opinion where content like ? escape '\\') order by r.qtypeid, r.treeid, r.id, q.id"));
    for (int i = 0; i < 4; ++i)
        query.addBindValue(pattern);
    if (!query.exec())
        throw std::runtime_error(query.lastError().text().toStdString());
    int total = 0;
    QVector<int> first;
    while (query.next()) {
        if (++total <= shown)
            first.append(query.value(0).toInt());
    }
    return total;
}

// The pages the index takes against the pages of everything else in the bank, in bytes.
std::pair<double, double> indexAndBankBytes(const QSqlDatabase& db)
{
    const QSqlRecord row = sql::select(db, QStringLiteral("select total(case when name like 'search%' then pgsize end), "
                                                          "total(case when name like 'search%' then 0 else pgsize end) from dbstat"))
                               .first();
    return {row.value(0).toDouble(), row.value(1).toDouble()};
}

QSqlDatabase openCopy(const QString& source, const QString& copy)
{
    if (!QFile::copy(source, copy))
        throw std::runtime_error("cannot copy the bank");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("given"));
    db.setDatabaseName(copy);
    if (!db.open())
        throw std::runtime_error("cannot open the copy");
    return db;
}
}

// A search as the practice window runs it: the index checked, then the search, each on the
// window's connection opened for it and closed after.
double practiceSearch(BankConnection& bank, const QString& text)
{
    return timed([&] {
        if (!SearchIndex::isCurrent(bank.open()))
            throw std::runtime_error("the index is not current");
        bank.close();
        QuestionSearch(bank.open(), ViewMode::kExercise).find(text);
        bank.close();
    });
}

void afterRestart()
{
    TestFolder folder;
    folder.db().close();
    bench::placeCopy(bench::largeBank(1000000), folder.bankPath());
    int questions = 0;
    double buildMs = 0;
    {
        BankConnection builder(QStringLiteral("searchindex"));
        const QSqlDatabase db = builder.open();
        questions = sql::select(db, QStringLiteral("select count(*) from question")).first().value(0).toInt();
        buildMs = timed([&] { SearchIndex::build(db); });
    }
    // One question's own words, and a word of every question.
    const QString rare = QStringLiteral("第%1题的要点").arg(questions / 2);
    const QString common = QStringLiteral("要点说明");
    QList<double> firstRare, warmRare;
    double firstCommon = 0;
    QList<double> warmCommon;
    {
        // A new connection as after a restart of the program.
        BankConnection window(QStringLiteral("PracticeWindow"));
        firstRare << practiceSearch(window, rare);
        firstCommon = practiceSearch(window, common);
        for (int i = 0; i < 9; ++i) {
            warmRare << practiceSearch(window, rare);
            warmCommon << practiceSearch(window, common);
        }
    }
    std::printf("bank: %d questions; index built in %.0f ms; first search after a restart %.2f ms (\"%s\"), warm %.2f ms; "
                "\"%s\" first %.2f ms, warm %.2f ms\n",
                questions, buildMs, firstRare.first(), qPrintable(rare), median(warmRare), qPrintable(common), firstCommon, median(warmCommon));
    std::printf("index_us_per_question=%.1f ratio_first_search_after_restart_vs_warm=%.2f\n", buildMs * 1000 / questions,
                firstRare.first() / median(warmRare));
}

int main(int argc, char* argv[])
{
    WidgetEnvironment::prepare();
    QApplication app(argc, argv);
    TestFolder folder;
    const QStringList given = app.arguments().mid(1);
    if (given.isEmpty())
        SyntheticBank().generate(folder.db());
    const QSqlDatabase db = given.isEmpty() ? folder.db() : openCopy(given.first(), folder.path() + QStringLiteral("given.db"));
    // As every connection of the program finds it: with the count the index is checked by.
    BankVersion::bringUpToDate(db);
    const double buildMs = timed([&] { SearchIndex::build(db); });
    const int questions = sql::select(db, QStringLiteral("select count(*) from question")).first().value(0).toInt();
    std::printf("bank: %d questions; index built in %.0f ms\n", questions, buildMs);
    const double checkMs = timed([&] { SearchIndex::isCurrent(db); });
    const auto [indexBytes, bankBytes] = indexAndBankBytes(db);
    const QSqlRecord file = sql::select(db, QStringLiteral("select page_count * page_size, freelist_count * page_size from pragma_page_count(), "
                                                           "pragma_freelist_count(), pragma_page_size()"))
                                .first();
    std::printf("index %.1f MB, bank without it %.1f MB; file %.1f MB, of it %.1f MB free pages\n", indexBytes / 1e6, bankBytes / 1e6,
                file.value(0).toDouble() / 1e6, file.value(1).toDouble() / 1e6);

    const QStringList queries = drawQueries(db, 100);
    const QuestionSearch search(db, ViewMode::kExercise);
    for (int i = 0; i < 5; ++i) {  // warm-up
        search.find(queries.at(i));
        likeScan(db, queries.at(i), QuestionSearch::kShown);
    }
    QList<double> searched, scanned;
    int mismatches = 0;
    for (const QString& text : queries) {
        SearchResult result;
        int total = 0;
        // The program trusts an index it has checked once, so each search pays this lookup only.
        searched << timed([&] {
            SearchIndex::ensureCurrent(db);
            result = search.find(text);
        });
        scanned << timed([&] { total = likeScan(db, text, QuestionSearch::kShown); });
        if (total != result.total)
            ++mismatches;
    }
    QList<double> shortSearched, longSearched;
    for (int i = 0; i < queries.size(); ++i)
        (queries.at(i).size() < 3 ? shortSearched : longSearched) << searched.at(i);
    std::printf("searches: %lld, of them %lld shorter than three characters; %d counts differ from the scan's\n",
                static_cast<long long>(queries.size()), static_cast<long long>(shortSearched.size()), mismatches);
    std::printf("median_short_ms=%.2f median_long_ms=%.2f median_scan_ms=%.2f max_search_ms=%.2f first_check_ms=%.1f\n",
                median(shortSearched), median(longSearched), median(scanned), *std::max_element(searched.begin(), searched.end()), checkMs);

    // A search with well over 200 hits: the page shows the first 200.
    QWidget window;
    WebPageView page(&window);
    page.widget()->resize(1000, 700);
    window.resize(1000, 700);
    window.show();
    const QString text = QStringLiteral("合成题干");
    const auto results = [&] {
        SearchPage(db, page, ViewMode::kExercise).render(search.find(text));
        page.evaluate(QStringLiteral("document.body.scrollHeight"));
    };
    results();  // warm-up
    const qsizetype fragments = page.fragmentLog().size();
    const SearchResult shown = search.find(text);
    const QString staticPath = folder.path() + QStringLiteral("static.html");
    if (!bench::saveStatic(page, staticPath))
        return 1;
    const auto loadStatic = [&] {
        bench::loadStatic(page, staticPath);
        page.evaluate(QStringLiteral("document.body.scrollHeight"));
    };
    loadStatic();
    QList<double> built, loaded;
    // Alternating runs, so that a slow spell of the machine weighs on both ways alike.
    for (int i = 0; i < 15; ++i) {
        built << timed(results);
        loaded << timed(loadStatic);
    }
    std::printf("results page \"%s\": %d found, %lld shown, %lld fragments; median_results_ms=%.1f median_static_ms=%.1f\n",
                qPrintable(text), shown.total, static_cast<long long>(shown.hits.size()), static_cast<long long>(fragments),
                median(built), median(loaded));
    // An import's questions: copies of the first 1% in a new group, indexed in their transaction.
    const int added = std::max(1, questions / 100);
    double addMs = 0;
    {
        sql::Transaction transaction(db);
        const QString revision = BankRevision::of(db);
        sql::exec(db, QStringLiteral("insert into readtext (treeid, qtypeid, content) select treeid, qtypeid, '' from readtext order by id limit 1"));
        const int group = sql::select(db, QStringLiteral("select max(id) from readtext")).first().value(0).toInt();
        sql::exec(db, QStringLiteral("insert into question (readtextid, content, answer, explain) select ?, content, answer, explain from question "
                                     "order by id limit ?"),
                  {group, added});
        QList<int> ids;
        for (const QSqlRecord& row : sql::select(db, QStringLiteral("select id from question where readtextid=?"), {group}))
            ids << row.value(0).toInt();
        addMs = timed([&] { SearchIndex::addQuestions(db, ids, revision); });
        transaction.commit();
    }
    QList<double> afterAdding;
    for (const QString& text : queries)
        afterAdding << timed([&] {
            SearchIndex::ensureCurrent(db);
            search.find(text);
        });
    std::printf("%d questions added and indexed in %.0f ms, index current: %s; median_search_after_adding_ms=%.2f\n", added, addMs,
                SearchIndex::isCurrent(db) ? "yes" : "no", median(afterAdding));
    std::printf("median_search_ms=%.2f ratio_scan_vs_search=%.1f ratio_results_vs_static=%.2f ratio_index_vs_bank=%.2f\n", median(searched),
                median(scanned) / median(searched), median(built) / median(loaded), indexBytes / bankBytes);
    std::printf("index_us_per_question_%s=%.1f\n", given.isEmpty() ? "20k" : "given_bank", buildMs * 1000 / questions);
    if (given.isEmpty())
        afterRestart();
    return 0;
}
