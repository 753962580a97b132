#include "store/search_index.h"
#include "store/bank_revision.h"
#include "store/question_type.h"
#include "store/error.h"
#include "store/plain_text.h"
#include "store/row_insert.h"
#include "store/sql.h"
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <future>
#include <vector>

namespace {
// Raised when the index's layout changes, so that older indexes are rebuilt.
const QString kVersion = QStringLiteral("2");
constexpr int kProgressStep = 500;
// Questions written per transaction of a build: the bank stays free for other
// writers (a favourite marked meanwhile) between steps. The full-text tables write
// their new text out at every commit as a new piece to be merged later, so that
// fewer, larger steps build much faster; a step still takes about a second.
constexpr int kBuildStep = 25000;
const QStringList kTables = {QStringLiteral("search_text"), QStringLiteral("search_chars"), QStringLiteral("search_rows"),
                             QStringLiteral("search_info")};
// A build writes under these names and puts them in place at its end.
const QString kBuilding = QStringLiteral("_building");

bool hasIndex(const QSqlDatabase& db)
{
    return !sql::select(db, QStringLiteral("select name from sqlite_master where type='table' and name=?"), {QStringLiteral("search_info")})
                .isEmpty();
}

QString info(const QSqlDatabase& db, const QString& key)
{
    const auto rows = sql::select(db, QStringLiteral("select value from search_info where key=?"), {key});
    return rows.isEmpty() ? QString() : rows.first().value(0).toString();
}

// The engine keeps this much new index text in memory before it writes it out: an
// import or a build step then writes a few large pieces of index instead of many small
// ones that have to be merged.
void allowLargeSteps(const QSqlDatabase& db, const QString& suffix)
{
    constexpr int kPendingBytes = 16 * 1024 * 1024;
    for (const QString& table : {QStringLiteral("search_text"), QStringLiteral("search_chars")})
        sql::exec(db, QStringLiteral("insert into %1%2(%1%2, rank) values('hashsize', %3)").arg(table, suffix).arg(kPendingBytes));
}

void createTables(const QSqlDatabase& db, const QString& suffix)
{
    // The texts are only matched, never read back: the page shows the bank's own. No
    // column sizes either: hits are never ranked.
    sql::exec(db, QStringLiteral("create virtual table search_text%1 using fts5(body, content='', columnsize=0, tokenize='trigram')").arg(suffix));
    // Single characters and pairs of characters as whole tokens: a short text is one
    // token, so no positions are kept.
    sql::exec(db, QStringLiteral("create virtual table search_chars%1 using fts5(body, content='', columnsize=0, detail=none, "
                                 "tokenize='ascii')")
                      .arg(suffix));
    // The page order of each row: type, chapter, group, question.
    sql::exec(db, QStringLiteral("create table search_rows%1 (rank integer primary key, qid integer not null, groupid integer not null, "
                                 "code integer not null, typeid integer not null, treeid integer not null)")
                      .arg(suffix));
    sql::exec(db, QStringLiteral("create table search_info%1 (key text primary key, value text not null)").arg(suffix));
    allowLargeSteps(db, suffix);
    // Pieces written by the steps are merged sixteen at a time rather than four: each
    // piece of the index is rewritten fewer times, for a few more pieces read per search.
    for (const QString& table : {QStringLiteral("search_text"), QStringLiteral("search_chars")})
        sql::exec(db, QStringLiteral("insert into %1%2(%1%2, rank) values('automerge', 16)").arg(table, suffix));
}

void dropTables(const QSqlDatabase& db, const QString& suffix)
{
    for (const QString& table : kTables)
        sql::exec(db, QStringLiteral("drop table if exists ") + table + suffix);
}

QString optionsText(const QString& joined)
{
    QStringList parts;
    for (const QString& option : joined.split(QChar(0x1f), Qt::SkipEmptyParts))
        parts << PlainText::of(option);
    // Fields and options stay apart: no phrase reaches from one into the next.
    return parts.join(QLatin1Char('\n'));
}

// Writes "u" and the character's code in lower-case hex at out; returns the end.
char* writeToken(char* out, char32_t c)
{
    static constexpr char kHex[] = "0123456789abcdef";
    char digits[8];
    int n = 0;
    do {
        digits[n++] = kHex[c & 0xf];
        c >>= 4;
    } while (c != 0);
    *out++ = 'u';
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

QByteArray statement(const char* text, const QString& suffix)
{
    return QString::fromLatin1(text).arg(suffix).toUtf8();
}

// One question as the index holds it, its texts ready to be written.
struct IndexRow {
    int qid = 0;
    int groupId = 0;
    int code = 0;
    int typeId = 0;
    int treeId = 0;
    QByteArray text;
    QByteArray chars;
};

// The questions of the given ids, in no particular order: sorting rows this wide costs
// more than reading them.
std::vector<IndexRow> readRows(const QSqlDatabase& db, const QList<int>& ids)
{
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    // Options are joined by a character no text holds, and split again below. The ids
    // are the bank's own integers.
    if (!rows.exec(QStringLiteral("select q.id, q.readtextid, t.code, q.content, q.explain, r.content, "
                                  "(select group_concat(content, char(31)) from opinion where questionid=q.id), r.qtypeid, r.treeid "
                                  "from question q join readtext r on r.id=q.readtextid join qtype t on t.id=r.qtypeid where q.id in (")
                   + sql::idList(ids) + QLatin1Char(')')))
        throw KaivoraError(rows.lastError().text());
    std::vector<IndexRow> read;
    read.reserve(size_t(ids.size()));
    while (rows.next()) {
        const int code = rows.value(2).toInt();
        // Only case and matching groups show their text on the page.
        const QString group = QuestionType::sharesText(code) ? PlainText::of(rows.value(5).toString()) : QString();
        const QStringList fields = {PlainText::of(rows.value(3).toString()), optionsText(rows.value(6).toString()),
                                    PlainText::of(rows.value(4).toString()), group};
        read.push_back({rows.value(0).toInt(), rows.value(1).toInt(), code, rows.value(7).toInt(), rows.value(8).toInt(),
                        fields.join(QLatin1Char('\n')).toUtf8(), SearchIndex::charTokens(fields)});
    }
    return read;
}

// Reads a build step on a thread and connection of its own, so that the next step's
// rows are read while this one's are written.
std::future<std::vector<IndexRow>> readAhead(const QString& file, const QList<int>& ids)
{
    return std::async(std::launch::async, [file, ids] {
        const sql::FileConnection reader(QStringLiteral("search-index-read"), file, QStringLiteral("QSQLITE_OPEN_READONLY"));
        return readRows(reader.db(), ids);
    });
}

// Writes questions into the index tables of the given suffix, one row each.
class RowWriter {
public:
    RowWriter(const QSqlDatabase& db, const QString& suffix)
        : db_(db)
        , text_(db, statement("insert into search_text%1 (rowid, body) values (?,?)", suffix))
        , order_(db, statement("insert into search_rows%1 (rank, qid, groupid, code, typeid, treeid) values (?,?,?,?,?,?)", suffix))
        , chars_(db, statement("insert into search_chars%1 (rowid, body) values (?,?)", suffix))
    {
    }

    // The rows of the questions, in the order given (page order), from the given rank on,
    // telling written after each with the number written so far. Returns the next free rank.
    int write(const QList<int>& ids, int rank, const std::function<void(int)>& written = {})
    {
        return write(ids, readRows(db_, ids), rank, written);
    }

    // The same with the rows read already.
    int write(const QList<int>& ids, const std::vector<IndexRow>& rows, int rank, const std::function<void(int)>& written = {})
    {
        QHash<int, const IndexRow*> byId;
        byId.reserve(qsizetype(rows.size()));
        for (const IndexRow& row : rows)
            byId.insert(row.qid, &row);
        // The full-text tables take rows in rising rank only; one out of order writes
        // out all they hold.
        const int first = rank;
        for (const int id : ids) {
            const IndexRow* row = byId.value(id);
            if (!row)
                continue;
            text_.run(rank, row->text);
            order_.run(rank, row->qid, row->groupId, row->code, row->typeId, row->treeId);
            chars_.run(rank, row->chars);
            ++rank;
            if (written)
                written(rank - first);
        }
        return rank;
    }

private:
    QSqlDatabase db_;
    RowInsert text_;
    RowInsert order_;
    RowInsert chars_;
};

// The questions the condition picks, in page order: type, chapter, group, question.
QList<int> inPageOrder(const QSqlDatabase& db, const QString& condition)
{
    QList<int> ids;
    for (const QSqlRecord& row : sql::select(db, QStringLiteral("select q.id from question q join readtext r on r.id=q.readtextid ") + condition
                                                     + QStringLiteral(" order by r.qtypeid, r.treeid, r.id, q.id")))
        ids << row.value(0).toInt();
    return ids;
}

QString newToken()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QVariant pragma(const QSqlDatabase& db, const QString& name)
{
    return sql::select(db, QStringLiteral("PRAGMA ") + name).first().value(0);
}

// For the time of a build its connection keeps more of the index's pages in memory, and
// in a bank with a write-ahead log its steps wait for the disk only at checkpoints: a
// step lost to a power cut is only index, built again at the next search, and the log
// keeps the file whole. A bank without the log keeps waiting at every step.
class BuildSettings {
public:
    explicit BuildSettings(const QSqlDatabase& db)
        : db_(db)
        , cache_(pragma(db, QStringLiteral("cache_size")))
        , synchronous_(pragma(db, QStringLiteral("synchronous")))
    {
        sql::exec(db_, QStringLiteral("PRAGMA cache_size=-65536"));
        if (pragma(db_, QStringLiteral("journal_mode")).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
            sql::exec(db_, QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
    ~BuildSettings()
    {
        try {
            sql::exec(db_, QStringLiteral("PRAGMA cache_size=") + QString::number(cache_.toInt()));
            sql::exec(db_, QStringLiteral("PRAGMA synchronous=") + QString::number(synchronous_.toInt()));
        } catch (const KaivoraError&) {
            // A connection that cannot take its settings back is closed after its build anyway.
        }
    }

private:
    QSqlDatabase db_;
    QVariant cache_;
    QVariant synchronous_;
};
}

namespace SearchIndex {
QString charToken(char32_t c)
{
    char token[10];
    return QString::fromLatin1(token, writeToken(token, c) - token);
}

QByteArray charTokens(const QStringList& fields)
{
    std::vector<quint64> keys;
    for (const QString& field : fields) {
        keys.reserve(keys.size() + 2 * size_t(field.size()));
        char32_t previous = 0;
        for (auto it = field.cbegin(), end = field.cend(); it != end; ++it) {
            char32_t c = it->unicode();
            if (QChar::isHighSurrogate(c) && it + 1 != end && (it + 1)->isLowSurrogate()) {
                c = QChar::surrogateToUcs4(*it, *(it + 1));
                ++it;
            }
            if (QChar::isSpace(c)) {
                previous = 0;
                continue;
            }
            c = QChar::toCaseFolded(c);
            keys.push_back(quint64(c) << 32);
            if (previous != 0)
                keys.push_back(quint64(previous) << 32 | c);
            previous = c;
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // Two tokens of "u" and eight hex digits and a blank at most per key.
    QByteArray tokens(qsizetype(keys.size()) * 19, Qt::Uninitialized);
    char* out = tokens.data();
    for (const quint64 key : keys) {
        if (out != tokens.data())
            *out++ = ' ';
        out = writeToken(out, char32_t(key >> 32));
        if (const auto second = char32_t(key & 0xffffffffu); second != 0)
            out = writeToken(out, second);
    }
    tokens.truncate(out - tokens.data());
    return tokens;
}

QString charPhrase(const QString& text)
{
    QString token;
    for (const char32_t c : text.toCaseFolded().toUcs4())
        token += charToken(c);
    return QLatin1Char('"') + token + QLatin1Char('"');
}

bool isCurrent(const QSqlDatabase& db)
{
    if (!hasIndex(db) || info(db, QStringLiteral("version")) != kVersion)
        return false;
    const QString revision = BankRevision::of(db);
    return !revision.isEmpty() && info(db, QStringLiteral("revision")) == revision;
}

int questionCount(const QSqlDatabase& db)
{
    if (!hasIndex(db))
        return 0;
    return sql::select(db, QStringLiteral("select count(*) from search_rows")).first().value(0).toInt();
}

void build(const QSqlDatabase& db, const Progress& progress)
{
    const BuildSettings settings(db);
    // A build that was cut off leaves its tables behind.
    dropTables(db, kBuilding);
    const QString builtFrom = BankRevision::of(db);
    const QList<int> order = inPageOrder(db, QString());
    const int total = order.size();
    try {
        {
            sql::Transaction transaction(db);
            createTables(db, kBuilding);
            transaction.commit();
        }
        int rank = 1;
        const QString file = db.databaseName();
        // A bank of one step has nothing to overlap: its rows are read on this connection,
        // whose pages the read of the order has just brought in.
        std::future<std::vector<IndexRow>> next = total > kBuildStep
            ? readAhead(file, order.mid(0, kBuildStep))
            : std::async(std::launch::deferred, [&db, &order] { return readRows(db, order); });
        for (int first = 0; first < total; first += kBuildStep) {
            const QList<int> ids = order.mid(first, kBuildStep);
            const std::vector<IndexRow> rows = next.get();
            if (first + kBuildStep < total)
                next = readAhead(file, order.mid(first + kBuildStep, kBuildStep));
            sql::Transaction transaction(db);
            RowWriter writer(db, kBuilding);
            // Progress is told while a step runs: a step holds many questions.
            rank = writer.write(ids, rows, rank, [&](int written) {
                if (progress && (first + written) % kProgressStep == 0)
                    progress(first + written, total);
            });
            transaction.commit();
        }
        // Every build gets a token of its own, so that a caller can tell a new build from
        // the index it had. Content that changed while the build ran leaves the index to
        // be built again.
        sql::Transaction transaction(db);
        // A bank that keeps no count records none, and its index never reads as current.
        const bool unchanged = !builtFrom.isEmpty() && BankRevision::of(db) == builtFrom;
        for (const auto& [key, value] : {std::pair{QStringLiteral("version"), kVersion},
                                         std::pair{QStringLiteral("revision"), unchanged ? builtFrom : QStringLiteral("")},
                                         std::pair{QStringLiteral("token"), newToken()}, std::pair{QStringLiteral("ordered"), QString::number(rank - 1)}})
            sql::exec(db, QStringLiteral("insert into search_info%1 (key, value) values (?, ?)").arg(kBuilding), {key, value});
        dropTables(db, QString());
        for (const QString& table : kTables)
            sql::exec(db, QStringLiteral("alter table %1%2 rename to %1").arg(table, kBuilding));
        // Made once at the end, not kept up row by row through the build.
        sql::exec(db, QStringLiteral("create index search_rows_qid on search_rows(qid)"));
        transaction.commit();
    } catch (...) {
        // The half-built tables are only clutter; the error that matters goes on.
        try {
            dropTables(db, kBuilding);
        } catch (const KaivoraError&) {
        }
        throw;
    }
    if (progress)
        progress(total, total);
}

bool ensureCurrent(const QSqlDatabase& db, const Progress& progress)
{
    if (isCurrent(db))
        return false;
    build(db, progress);
    return true;
}

bool ranksInPageOrder(const QSqlDatabase& db)
{
    return sql::select(db, QStringLiteral("select (select value from search_info where key='ordered') = (select coalesce(max(rank), 0) from search_rows)"))
        .first()
        .value(0)
        .toBool();
}

void addQuestions(const QSqlDatabase& db, const QList<int>& questionIds, const QString& revisionBefore)
{
    // An index of an earlier layout has other columns; it is built anew at the next search.
    if (questionIds.isEmpty() || !hasIndex(db) || info(db, QStringLiteral("version")) != kVersion)
        return;
    sql::exec(db, QStringLiteral("create temp table if not exists search_new (id integer primary key)"));
    sql::exec(db, QStringLiteral("delete from temp.search_new"));
    {
        RowInsert add(db, "insert or ignore into temp.search_new (id) values (?)");
        for (const int id : questionIds)
            add.run(id);
    }
    // A question the index holds already stays as it is.
    sql::exec(db, QStringLiteral("delete from temp.search_new where id in (select qid from search_rows)"));
    const int rank = sql::select(db, QStringLiteral("select coalesce(max(rank), 0) + 1 from search_rows")).first().value(0).toInt();
    allowLargeSteps(db, QString());
    RowWriter(db, QString()).write(inPageOrder(db, QStringLiteral("where q.id in (select id from temp.search_new)")), rank);
    // An index that was behind the bank before these questions came keeps its revision:
    // it is built again at the next search.
    if (!revisionBefore.isEmpty() && info(db, QStringLiteral("revision")) == revisionBefore)
        sql::exec(db, QStringLiteral("update search_info set value=? where key='revision'"), {BankRevision::of(db)});
    sql::exec(db, QStringLiteral("drop table temp.search_new"));
}
}
