#include "import/import_record.h"
#include "import/bank_writer.h"
#include "import/import_picture.h"
#include "store/error.h"
#include "store/sql.h"
#include "store/sync_log.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {
constexpr int kQuestionsPerRecord = 300;

// "单元/章/节" of a chapter of the tree.
QString pathOf(const QSqlDatabase& db, int chapterId)
{
    const auto rows = sql::select(db, QStringLiteral("select r.nodename, s.nodename, c.nodename from tree c join tree s on s.id = c.parentid"
                                                     " join tree r on r.id = s.parentid where c.id = ?"),
                                  {chapterId});
    if (rows.isEmpty())
        return QString();
    const QSqlRecord& r = rows.first();
    return r.value(0).toString() + QLatin1Char('/') + r.value(1).toString() + QLatin1Char('/') + r.value(2).toString();
}

QJsonObject questionJson(const PlannedQuestion& q)
{
    QJsonObject o{{QStringLiteral("stem"), q.stem},
                  {QStringLiteral("options"), QJsonArray::fromStringList(q.options)},
                  {QStringLiteral("answer"), q.answer},
                  {QStringLiteral("explain"), q.explain}};
    if (!q.picture.isEmpty()) {
        o.insert(QStringLiteral("picture"), QFileInfo(q.picture).fileName());
        o.insert(QStringLiteral("bytes"), QString::fromLatin1(ImportPicture::load(q.picture).toBase64()));
    }
    return o;
}

QJsonObject groupJson(const PlannedGroup& g, const QString& chapter, const QJsonArray& questions)
{
    return {{QStringLiteral("chapter"), chapter},        {QStringLiteral("qtypeid"), g.qtypeid},
            {QStringLiteral("kind"), int(g.kind)},       {QStringLiteral("joinsBlock"), g.joinsBlock},
            {QStringLiteral("content"), g.content},      {QStringLiteral("opnum"), g.opnum},
            {QStringLiteral("questions"), questions}};
}

void flush(const QSqlDatabase& db, QJsonArray& groups, int& count)
{
    if (groups.isEmpty())
        return;
    SyncLog::append(db, QStringLiteral("import"), QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("groups"), groups}}).toJson(QJsonDocument::Compact)));
    groups = QJsonArray();
    count = 0;
}

// A file name as the record gives it, kept inside the folder it is written to.
QString safeName(const QString& name)
{
    const QString plain = QFileInfo(name).fileName();
    return plain.isEmpty() || plain.startsWith(QLatin1Char('.')) ? QStringLiteral("picture") : plain;
}
}

namespace ImportRecord {
void append(const QSqlDatabase& db, const ImportPlan& plan, const ImportTarget& target)
{
    const QString fixedPath = target.chapterId > 0 ? pathOf(db, target.chapterId) : target.path;
    QJsonArray groups;
    int count = 0;
    for (const PlannedGroup& g : plan.groups) {
        QJsonArray questions;
        for (const PlannedQuestion& q : g.questions)
            questions.append(questionJson(q));
        groups.append(groupJson(g, fixedPath.isEmpty() ? g.chapter : fixedPath, questions));
        count += int(g.questions.size());
        if (count >= kQuestionsPerRecord)
            flush(db, groups, count);
    }
    flush(db, groups, count);
}

void apply(const QSqlDatabase& db, const QByteArray& body)
{
    QTemporaryDir pictures;
    if (!pictures.isValid())
        throw KaivoraError(QStringLiteral("无法建立临时文件夹。"));
    ImportPlan plan;
    int picture = 0;
    for (const QJsonValue& gv : QJsonDocument::fromJson(body).object().value(QStringLiteral("groups")).toArray()) {
        const QJsonObject go = gv.toObject();
        PlannedGroup g;
        g.chapter = go.value(QStringLiteral("chapter")).toString();
        g.qtypeid = go.value(QStringLiteral("qtypeid")).toInt();
        g.kind = QuestionTypes::Kind(go.value(QStringLiteral("kind")).toInt());
        g.joinsBlock = go.value(QStringLiteral("joinsBlock")).toBool();
        g.content = go.value(QStringLiteral("content")).toString();
        g.opnum = go.value(QStringLiteral("opnum")).toInt();
        for (const QJsonValue& qv : go.value(QStringLiteral("questions")).toArray()) {
            const QJsonObject qo = qv.toObject();
            PlannedQuestion q;
            q.stem = qo.value(QStringLiteral("stem")).toString();
            for (const QJsonValue& o : qo.value(QStringLiteral("options")).toArray())
                q.options.append(o.toString());
            q.answer = qo.value(QStringLiteral("answer")).toString();
            q.explain = qo.value(QStringLiteral("explain")).toString();
            if (qo.contains(QStringLiteral("bytes"))) {
                // Each picture in a folder of its own: two records may use one name.
                const QString folder = pictures.filePath(QString::number(++picture));
                QDir().mkpath(folder);
                q.picture = QDir(folder).filePath(safeName(qo.value(QStringLiteral("picture")).toString()));
                QFile file(q.picture);
                if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromBase64(qo.value(QStringLiteral("bytes")).toString().toLatin1())) < 0)
                    throw KaivoraError(QStringLiteral("无法写入临时图片 %1。").arg(q.picture));
            }
            g.questions.append(q);
            ++plan.questionCount;
        }
        plan.groups.append(g);
    }
    BankWriter writer(db);
    writer.setRecordForSync(false);
    writer.write(plan, ImportTarget());
}
}
