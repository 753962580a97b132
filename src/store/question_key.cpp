#include "store/question_key.h"
#include "store/sql.h"
#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// One row per question with everything its key is made of; options in letter order.
const QString kContent = QStringLiteral(
    "select q.id, t.code, r.content, q.content, q.answer,"
    " (select group_concat(code || char(31) || content, char(30)) from (select code, content from opinion o"
    "   where o.questionid = q.id order by code))"
    " from question q join readtext r on r.id = q.readtextid join qtype t on t.id = r.qtypeid");

QString keyOf(const QSqlRecord& row)
{
    QByteArray content;
    for (int k = 1; k < row.count(); ++k)
        content += row.value(k).toString().toUtf8() + '\x1f';
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex());
}
}

namespace QuestionKey {
void fillMissing(const QSqlDatabase& db)
{
    // A key is only ever kept for a question of the bank and goes with it: as many keys
    // as questions means every question has its key, told without reading them all.
    if (sql::select(db, QStringLiteral("select (select count(*) from question) = (select count(*) from tb_qkey)")).first().value(0).toBool())
        return;
    const auto rows = sql::select(db, kContent + QStringLiteral(" where q.id not in (select qid from tb_qkey)"));
    if (rows.isEmpty())
        return;
    sql::Transaction transaction(db);
    sql::Statement keep(db, QStringLiteral("insert or replace into tb_qkey (qid, qkey) values (?, ?)"));
    for (const QSqlRecord& row : rows)
        keep.exec({row.value(0), keyOf(row)});
    transaction.commit();
}

QString of(const QSqlDatabase& db, int qid)
{
    const auto kept = sql::select(db, QStringLiteral("select qkey from tb_qkey where qid = ?"), {qid});
    if (!kept.isEmpty())
        return kept.first().value(0).toString();
    const auto rows = sql::select(db, kContent + QStringLiteral(" where q.id = ?"), {qid});
    if (rows.isEmpty())
        return QString();
    const QString key = keyOf(rows.first());
    sql::exec(db, QStringLiteral("insert or replace into tb_qkey (qid, qkey) values (?, ?)"), {qid, key});
    return key;
}

int find(const QSqlDatabase& db, const QString& key)
{
    const auto rows = sql::select(db, QStringLiteral("select qid from tb_qkey where qkey = ? order by qid limit 1"), {key});
    return rows.isEmpty() ? 0 : rows.first().value(0).toInt();
}
}
