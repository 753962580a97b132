#pragma once
#include <QSqlDatabase>
#include <QString>

namespace sqlite {
class Connection;
}

// The bank's schema version, kept in SQLite's user_version. Version 0 is a bank no
// release numbered: the tables of schema.sql, with or without the tables later features
// added at need. Each numbered step brings a bank from the version before it to its own,
// in one transaction, so that a bank of any earlier release reads as today's.
namespace BankVersion {
// The version this program writes and reads.
int current();
int of(const QSqlDatabase& db);
int of(const sqlite::Connection& file);

// Empty when this program can use a bank of the version; otherwise why not, for the
// candidate. subject names the file: "题库" or "备份".
QString newerProblem(int version, const QString& subject);

// Runs every step above the bank's version. Throws KaivoraError for a bank of a newer
// release, and when a step fails (the bank then stays at the last step that finished).
void bringUpToDate(const QSqlDatabase& db);
// Only the steps up to the given version.
void bringUpTo(const QSqlDatabase& db, int version);
// The same for a bank file no connection of the caller's holds.
void bringUpToDate(const QString& file);

// A new bank of today's version: the tables of schema.sql and every step.
void create(const QSqlDatabase& db);
}
