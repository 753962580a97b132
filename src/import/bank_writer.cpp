#include "import/bank_writer.h"
#include "import/import_picture.h"
#include "import/import_record.h"
#include "store/error.h"
#include "store/part_file.h"
#include "store/picture_folder.h"
#include "store/row_insert.h"
#include "store/bank_revision.h"
#include "store/search_index.h"
#include "store/sql.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

using QuestionTypes::Kind;

namespace {
constexpr int kProgressStep = 250;
const QChar kField(0x1f);
const QChar kOption(0x1e);

enum TreeLevel { Root = 1, Section = 2, Chapter = 3 };

QString duplicateKey(const QString& stem, const QString& options, const QString& answer)
{
    return stem + kField + options + kField + answer;
}

int nextId(const QSqlDatabase& db, const char* table)
{
    return sql::select(db, QStringLiteral("select coalesce(max(id), 0) + 1 from ") + QLatin1String(table)).first().value(0).toInt();
}

// A page cache that holds a whole import while it is written: a transaction whose pages
// spill out of the cache costs several times as much. The connection's own size comes back after.
class LargeCache {
public:
    explicit LargeCache(const QSqlDatabase& db)
        : db_(db), before_(sql::select(db, QStringLiteral("PRAGMA cache_size")).first().value(0).toInt())
    {
        sql::exec(db_, QStringLiteral("PRAGMA cache_size=-%1").arg(kKibibytes));
    }
    ~LargeCache()
    {
        // Failing to shrink the cache again only leaves the connection using more memory.
        QSqlQuery(db_).exec(QStringLiteral("PRAGMA cache_size=%1").arg(before_));
    }

private:
    static constexpr int kKibibytes = 128 * 1024;
    QSqlDatabase db_;
    int before_;
};

bool holds(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() == bytes.size() && file.readAll() == bytes;
}

// Copies the pictures into the data folder's pic/ under hidden names, checked again as
// they are read; they take their own names only once the bank has the questions, so a
// failure, a cancel or a kill leaves no picture behind (hidden leftovers of a kill are
// removed by the next import).
class PictureCopies {
public:
    PictureCopies() : folder_(PictureFolder::importFolder()) { PartFile::removeStale(folder_); }
    ~PictureCopies()
    {
        for (const Pending& copy : pending_)
            QFile::remove(copy.part);
    }
    // The picurl of the copy: "pic/" + the file's name, numbered when another picture has it.
    QString place(const QString& source)
    {
        if (const auto it = placed_.constFind(source); it != placed_.constEnd())
            return *it;
        const QByteArray bytes = ImportPicture::load(source);
        if (!QDir(folder_).mkpath(QStringLiteral(".")))
            throw KaivoraError(QStringLiteral("无法建立图片文件夹 %1。").arg(QDir::toNativeSeparators(folder_)));
        const QFileInfo info(source);
        QString name = info.fileName();
        for (int n = 2;; ++n) {
            const QString target = QDir(folder_).filePath(name);
            if (!taken_.contains(name) && holds(target, bytes))
                break;
            if (!taken_.contains(name) && !QFileInfo::exists(target)) {
                stage(bytes, target);
                taken_.insert(name);
                break;
            }
            name = info.completeBaseName() + QStringLiteral("_%1.").arg(n) + info.suffix();
        }
        const QString url = QStringLiteral("pic/") + name;
        placed_.insert(source, url);
        return url;
    }
    // Gives the copies their names, once the bank holds the questions that name them.
    void keep()
    {
        for (const Pending& copy : pending_)
            // Swallowed: the bank is written and cannot go back; the hidden copy is removed
            // by a later import and the question shows no picture.
            QFile::rename(copy.part, copy.target);
        pending_.clear();
    }

private:
    struct Pending {
        QString part;
        QString target;
    };
    void stage(const QByteArray& bytes, const QString& target)
    {
        const QString part = PartFile::namedPart(folder_);
        pending_.append({part, target});
        QFile file(part);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
            throw KaivoraError(QStringLiteral("图片 %1 无法复制到 pic 文件夹。").arg(QFileInfo(target).fileName()));
    }
    QString folder_;
    QList<Pending> pending_;
    QSet<QString> taken_;
    QHash<QString, QString> placed_;
};

class Writing {
public:
    Writing(BankWriter& writer, const QSqlDatabase& db, const ImportTarget& target)
        : writer_(writer), db_(db), target_(target),
          insertGroup_(db, "insert into readtext (id, treeid, qtypeid, content, itemnum, opnum) values (?,?,?,?,?,?)"),
          insertQuestion_(db, "insert into question (id, readtextid, content, answer, explain, picurl, itemnum, scbt, ct, ct1, lx) "
                              "values (?,?,?,?,?,?,?,'','','','')"),
          insertOption_(db, "insert into opinion (id, questionid, code, content) values (?,?,?,?)")
    {
        nextGroup_ = nextId(db, "readtext");
        nextQuestion_ = nextId(db, "question");
        nextOption_ = nextId(db, "opinion");
    }

    void group(const PlannedGroup& group)
    {
        const int chapter = chapterOf(group);
        QSet<QString>& known = keysOf(chapter);
        QList<const PlannedQuestion*> fresh;
        for (const PlannedQuestion& q : group.questions) {
            const QString options = group.kind == Kind::Matching ? group.content : q.options.join(kOption);
            const QString key = duplicateKey(q.stem, options, q.answer);
            if (known.contains(key)) {
                ++summary.duplicates;
                tick();
            } else {
                fresh << &q;
            }
            known.insert(key);
        }
        if (fresh.isEmpty())
            return;
        const bool numbered = group.kind == Kind::Case || group.kind == Kind::Matching;
        const int groupId = groupOf(group, chapter, numbered ? int(fresh.size()) : 0);
        int item = 0;
        for (const PlannedQuestion* q : fresh) {
            const QString picurl = q->picture.isEmpty() ? QString() : pictures.place(q->picture);
            insertQuestion_.run(nextQuestion_, groupId, q->stem, q->answer, q->explain, picurl, numbered ? ++item : 0);
            for (int i = 0; i < q->options.size(); ++i)
                insertOption_.run(nextOption_++, nextQuestion_, QString(QChar(u'A' + i)), q->options.at(i));
            if (summary.firstChapter == 0)
                summary.firstChapter = chapter;
            added << nextQuestion_++;
            ++summary.imported;
            tick();
        }
    }

    // Called after each question with the number done; throws when the candidate cancels.
    std::function<void()> tick;
    ImportSummary summary;
    QList<int> added;
    PictureCopies pictures;

private:
    int chapterOf(const PlannedGroup& group)
    {
        if (target_.chapterId > 0)
            return target_.chapterId;
        const QString path = target_.path.isEmpty() ? group.chapter : target_.path;
        if (const auto it = chapters_.constFind(path); it != chapters_.constEnd())
            return *it;
        const int id = writer_.chapterFor(path);
        chapters_.insert(path, id);
        return id;
    }

    // A block joins the chapter's block of its type; cases, matching groups and numbered groups start their own.
    int groupOf(const PlannedGroup& group, int chapter, int items)
    {
        const QString blockKey = QStringLiteral("%1:%2").arg(chapter).arg(group.qtypeid);
        if (group.joinsBlock) {
            if (const auto it = blocks_.constFind(blockKey); it != blocks_.constEnd())
                return *it;
            const auto rows = sql::select(db_, QStringLiteral("select id from readtext where treeid=? and qtypeid=? order by id limit 1"),
                                          {chapter, group.qtypeid});
            if (!rows.isEmpty()) {
                const int id = rows.first().value(0).toInt();
                blocks_.insert(blockKey, id);
                return id;
            }
        }
        const int id = nextGroup_++;
        insertGroup_.run(id, chapter, group.qtypeid, group.content, items, group.opnum);
        if (group.joinsBlock)
            blocks_.insert(blockKey, id);
        return id;
    }

    // The stem, options and answer of every question the chapter holds.
    QSet<QString>& keysOf(int chapter)
    {
        auto it = keys_.find(chapter);
        if (it != keys_.end())
            return *it;
        QSet<QString>& keys = keys_[chapter];
        QSqlQuery rows(db_);
        rows.setForwardOnly(true);
        rows.prepare(QStringLiteral("select q.content, q.answer, r.content, t.code, "
                                    "(select group_concat(content, char(30)) from (select content from opinion where questionid=q.id order by code, id)) "
                                    "from question q join readtext r on r.id=q.readtextid left join qtype t on t.id=r.qtypeid where r.treeid=?"));
        rows.addBindValue(chapter);
        if (!rows.exec())
            throw KaivoraError(rows.lastError().text());
        while (rows.next()) {
            const bool matching = rows.value(3).toInt() == 9;
            keys.insert(duplicateKey(rows.value(0).toString(), matching ? rows.value(2).toString() : rows.value(4).toString(),
                                     rows.value(1).toString()));
        }
        return keys;
    }

    BankWriter& writer_;
    QSqlDatabase db_;
    ImportTarget target_;
    RowInsert insertGroup_;
    RowInsert insertQuestion_;
    RowInsert insertOption_;
    int nextGroup_ = 0;
    int nextQuestion_ = 0;
    int nextOption_ = 0;
    QHash<QString, int> chapters_;
    QHash<QString, int> blocks_;
    QHash<int, QSet<QString>> keys_;
};
}

BankWriter::BankWriter(const QSqlDatabase& db)
    : db_(db)
{
}

int BankWriter::chapterFor(const QString& path)
{
    const QStringList names = path.split(QLatin1Char('/'));
    if (names.size() != 3)
        throw KaivoraError(QStringLiteral("章节应写成 单元/章/节：%1").arg(path));
    int parent = 0;
    for (int level = Root; level <= Chapter; ++level) {
        const QString& name = names.at(level - 1);
        const auto rows = level == Root
                              ? sql::select(db_, QStringLiteral("select id from tree where code=1 and nodename=? order by id limit 1"), {name})
                              : sql::select(db_, QStringLiteral("select id from tree where parentid=? and nodename=? order by id limit 1"), {parent, name});
        if (!rows.isEmpty()) {
            parent = rows.first().value(0).toInt();
            continue;
        }
        const int id = nextId(db_, "tree");
        sql::exec(db_, QStringLiteral("insert into tree (id, nodename, parentid, code, scbt, ct) values (?, ?, ?, ?, '', '')"),
                  {id, name, parent, level});
        parent = id;
    }
    return parent;
}

ImportSummary BankWriter::write(const ImportPlan& plan, const ImportTarget& target, const Progress& progress, const std::atomic_bool* cancel)
{
    const LargeCache cache(db_);
    sql::Transaction transaction(db_);
    const QString revisionBefore = BankRevision::of(db_);
    QuestionTypes::ensureRows(db_);
    if (target.chapterId > 0 && sql::select(db_, QStringLiteral("select id from tree where id=? and code=3"), {target.chapterId}).isEmpty())
        throw KaivoraError(QStringLiteral("所选的章节已不在题库中。"));
    Writing writing(*this, db_, target);
    writing.summary.skipped = plan.problemCount();
    int done = 0;
    writing.tick = [&] {
        if (++done % kProgressStep != 0)
            return;
        if (progress)
            progress(done, plan.questionCount);
        if (cancel && cancel->load())
            throw ImportCancelled();
    };
    for (const PlannedGroup& group : plan.groups)
        writing.group(group);
    sql::exec(db_, QStringLiteral("update geshu set kemugeshu=(select cast(count(*) as text) from question)"));
    SearchIndex::addQuestions(db_, writing.added, revisionBefore);
    if (recordForSync_ && writing.summary.imported > 0)
        ImportRecord::append(db_, plan, target);
    if (cancel && cancel->load())
        throw ImportCancelled();
    transaction.commit();
    writing.pictures.keep();
    if (progress)
        progress(plan.questionCount, plan.questionCount);
    return writing.summary;
}
