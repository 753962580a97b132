#include "import/bank_export.h"
#include "import/import_picture.h"
#include "import/import_plan.h"
#include "import/question_types.h"
#include "store/picture_folder.h"
#include "store/error.h"
#include "store/sql.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

using QuestionTypes::Kind;

namespace BankExport {
namespace {
const QString kBreak = QStringLiteral("<br>");

class Export {
public:
    explicit Export(const QSqlDatabase& db) : db_(db), types_(db) {}

    void node(int id, const QString& path, int level)
    {
        if (level == 3) {
            chapter(id, path);
            return;
        }
        for (const QSqlRecord& child : sql::select(db_, QStringLiteral("select id, nodename from tree where parentid=? order by id"), {id}))
            node(sql::integer(child, QStringLiteral("id")), path + sql::text(child, QStringLiteral("nodename")) + (level < 2 ? QStringLiteral("/") : QString()),
                 level + 1);
    }

    void start(int treeId)
    {
        if (treeId == 0) {
            for (const QSqlRecord& root : sql::select(db_, QStringLiteral("select id from tree where code=1 order by id")))
                start(sql::integer(root, QStringLiteral("id")));
            return;
        }
        // The path down to the node, and the node's level from it.
        QStringList names;
        int id = treeId;
        while (id != 0) {
            const auto rows = sql::select(db_, QStringLiteral("select nodename, parentid from tree where id=?"), {id});
            if (rows.isEmpty())
                break;
            names.prepend(sql::text(rows.first(), QStringLiteral("nodename")));
            id = sql::integer(rows.first(), QStringLiteral("parentid"));
        }
        const int level = int(names.size());
        QString path = names.join(QLatin1Char('/'));
        if (level < 3)
            path += QLatin1Char('/');
        node(treeId, path, level);
    }

    QList<QuestionSheet::Row> rows;

private:
    void chapter(int id, const QString& path)
    {
        for (const QSqlRecord& group : sql::select(db_, QStringLiteral("select id, qtypeid, content from readtext where treeid=? order by qtypeid, id"), {id}))
            this->group(group, path);
    }

    void group(const QSqlRecord& group, const QString& path)
    {
        const int qtypeid = sql::integer(group, QStringLiteral("qtypeid"));
        const Kind kind = types_.kindOf(qtypeid);
        QString lead = sql::text(group, QStringLiteral("content"));
        QStringList shared;
        if (kind == Kind::Matching) {
            // "lead<br>A．x　B．y" or "A．x　B．y": the options go to the option columns.
            const qsizetype cut = lead.lastIndexOf(kBreak);
            shared = MatchingOptions::split(cut >= 0 ? lead.mid(cut + kBreak.size()) : lead);
            if (!shared.isEmpty())
                lead = cut >= 0 ? lead.left(cut) : QString();
        }
        const QString number = QString::number(++groups_);
        bool first = true;
        for (const QSqlRecord& q : sql::select(db_, QStringLiteral("select id, content, answer, explain, picurl from question where readtextid=? order by id"),
                                               {sql::integer(group, QStringLiteral("id"))})) {
            QuestionSheet::Row row;
            row.chapter = path;
            row.type = types_.nameOf(qtypeid);
            row.stem = sql::text(q, QStringLiteral("content"));
            row.answer = sql::text(q, QStringLiteral("answer"));
            row.explain = sql::text(q, QStringLiteral("explain"));
            row.picture = sql::text(q, QStringLiteral("picurl")).trimmed();
            row.group = number;
            row.groupText = first ? lead : QString();
            if (kind == Kind::Matching) {
                row.options = shared;
            } else {
                for (const QSqlRecord& option : sql::select(db_, QStringLiteral("select content from opinion where questionid=? order by code, id"),
                                                            {sql::integer(q, QStringLiteral("id"))}))
                    row.options << sql::text(option, QStringLiteral("content"));
            }
            rows << row;
            first = false;
        }
    }

    QSqlDatabase db_;
    QuestionTypes::Catalog types_;
    int groups_ = 0;
};

// A picurl the bank may name: "pic/" and a plain file name, nothing that leads elsewhere.
bool plainPicurl(const QString& picurl)
{
    static const QRegularExpression form(QStringLiteral("^pic/[^/\\\\:]+$"));
    return form.match(picurl).hasMatch() && picurl != QLatin1String("pic/..") && picurl != QLatin1String("pic/.");
}

// Beside the workbook only pictures go: a bank from elsewhere may name any file.
void copyPictures(const QList<QuestionSheet::Row>& rows, const QString& path)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    for (const QuestionSheet::Row& row : rows) {
        if (!plainPicurl(row.picture))
            continue;
        const QString source = PictureFolder::fileOf(row.picture);
        const QString target = folder.absoluteFilePath(row.picture);
        if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath() || QFileInfo::exists(target)
            || QFileInfo(target).isSymLink())
            continue;
        try {
            const QByteArray bytes = ImportPicture::load(source);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile file(target);
            // A picture that cannot be written is left out; the import reports it missing.
            if (file.open(QIODevice::NewOnly) && file.write(bytes) != bytes.size())
                file.remove();
        } catch (const KaivoraError&) {
            // A missing or refused picture is not copied; the import reports it.
        }
    }
}
}

QList<QuestionSheet::Row> rows(const QSqlDatabase& db, int treeId)
{
    Export exporter(db);
    exporter.start(treeId);
    return exporter.rows;
}

int write(const QSqlDatabase& db, const QString& path, int treeId)
{
    const QList<QuestionSheet::Row> all = rows(db, treeId);
    QuestionSheet::write(path, all);
    copyPictures(all, path);
    return all.size();
}
}
