#pragma once
#include "import/bank_writer.h"
#include "import/import_plan.h"
#include "import/import_source.h"
#include <QFile>
#include <QSqlDatabase>
#include <QStringList>

// Shared by the import suites: files written byte for byte, a whole import, and the
// bank's questions read back as text by SQL of their own.
namespace importing {
inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

struct Result {
    SourceFile source;
    ImportPlan plan;
    ImportSummary summary;
};

// Reads, checks and writes as the command line does, skipping rows with problems.
inline Result run(const QSqlDatabase& db, const QString& path, const ImportTarget& target = {})
{
    const QuestionTypes::Catalog types(db);
    Result result;
    result.source = ImportSource::read(path, types);
    result.plan = ImportCheck::check(result.source, types, target);
    result.summary = BankWriter(db).write(result.plan, target);
    return result;
}

// One line per question in page order: chapter path, type, group text and choices,
// item number, stem, options, answer, explanation, picture.
QStringList questions(const QSqlDatabase& db);
// Every row of the bank's tables, marks included, for "exactly as it was".
QStringList everything(const QSqlDatabase& db);
// The demo bank's SQL, as the build runs it.
QString demoBankSql();
}
