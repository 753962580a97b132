#include "support/hostile_banks.h"
#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <stdexcept>

namespace hostile {
namespace {
struct Kind {
    const char* name;
    bool sound;
    const char* sql; // statements run on the copy, one a line; empty for kinds made by other means
};

const Kind kKinds[] = {
    {"page size 1024", true, "PRAGMA page_size=1024\nVACUUM"},
    {"page size 4096", true, "PRAGMA page_size=4096\nVACUUM"},
    {"page size 8192", true, "PRAGMA page_size=8192\nVACUUM"},
    {"copied in WAL mode", true, "PRAGMA journal_mode=WAL"},
    // The search index as an earlier release wrote it; the next search builds it anew.
    {"earlier search index", true,
     "drop table if exists search_text\ndrop table if exists search_chars\ndrop table if exists search_rows\ndrop table if exists search_info\n"
     "create virtual table search_text using fts5(stem, options, explain, grouptext, content='', tokenize='trigram')\n"
     "create virtual table search_chars using fts5(body, content='', tokenize='ascii')\n"
     "create table search_rows (rank integer primary key, qid integer not null, groupid integer not null, code integer not null)\n"
     "create index search_rows_qid on search_rows(qid)\n"
     "create table search_info (key text primary key, value text not null)\n"
     "insert into search_info values ('version', '1')"},
    // An exam that was not submitted when the backup was made.
    {"unsubmitted exam", true,
     "create table if not exists sj_resume (counts text not null, minutes integer not null, tid text not null, answer text not null default '', "
     "choices text not null default '', prompted text not null)\ninsert into sj_resume values ('5,5,0,0', 61, '3', 'A', '', '1000')"},
    {"foreign full-text table", false, "create virtual table notes using fts5(body)"},
    {"extra table", false, "create table notes (id integer primary key, body text)"},
    {"view", false, "create view favourites as select * from question where scbt='1'"},
    {"trigger", false, "create trigger wipe after update on question begin update question set ct=''; delete from kemu; end"},
    {"aborting trigger", false, "create trigger refuse before update on question begin select raise(abort, 'no'); end"},
    {"question is a view", false,
     "alter table question rename to q0\ncreate view question as select * from q0\n"
     "create trigger mark instead of update on question begin update q0 set scbt=new.scbt where id=old.id; update kemu set ID='改'; end"},
    {"missing column", false, "alter table question drop column picurl"},
    {"truncated", false, ""},
    {"zero bytes", false, ""},
    {"not SQLite", false, ""},
};

const Kind& find(const QString& kind)
{
    for (const Kind& k : kKinds)
        if (kind == QLatin1String(k.name))
            return k;
    throw std::logic_error("no such kind");
}

void run(const QString& path, const QStringList& statements)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(statement))
                throw std::runtime_error((statement + QStringLiteral(": ") + query.lastError().text()).toStdString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
}

QStringList kinds()
{
    QStringList names;
    for (const Kind& k : kKinds)
        names << QLatin1String(k.name);
    return names;
}

QStringList statements(const QString& kind)
{
    const QString sql = QString::fromUtf8(find(kind).sql);
    return sql.isEmpty() ? QStringList() : sql.split(QLatin1Char('\n'));
}

bool sound(const QString& kind)
{
    return find(kind).sound;
}

void make(const QString& kind, const QString& sound, const QString& path)
{
    QFile::remove(path);
    if (kind == QLatin1String("not SQLite")) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write");
        file.write("Standard Jet DB\n这不是题库。\n");
        return;
    }
    if (!QFile::copy(sound, path))
        throw std::runtime_error("cannot copy");
    QFile file(path);
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    if (kind == QLatin1String("truncated"))
        file.resize(file.size() / 2);
    else if (kind == QLatin1String("zero bytes"))
        file.resize(0);
    else
        run(path, statements(kind));
}

QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(none)";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}
}
