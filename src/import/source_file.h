#pragma once
#include "platform/background_job.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

// One question as the file gives it, before it is checked: a row of a sheet or a
// numbered question of a text document.
struct SourceQuestion {
    int line = 0;        // the row of the sheet or the line of the text where it starts
    QString chapter;     // "单元/章/节" as written; may be empty
    QString type;        // the type as written
    QString stem;
    QStringList options; // A, B, C, ... in order
    QString answer;
    QString explain;
    QString groupText;   // the case text, or the lead text of a matching group
    QString group;       // the group number as written
    QString picture;
    QString problem;     // found while reading: a formula without a value, a cell too long
};

// The longest text a question takes in any of its parts, from a cell or a text file alike.
constexpr int kMaxTextLength = 20000;
// The problem of a text over that limit: what ("题干", "第 3 列的内容") and its length.
inline QString tooLong(const QString& what, qsizetype size)
{
    return QStringLiteral("%1有 %2 字，超过 %3 字").arg(what).arg(size).arg(kMaxTextLength);
}

// A matching group's row that only brings the shared options.
inline bool isLeadRow(const SourceQuestion& q)
{
    return q.stem.isEmpty() && q.answer.isEmpty() && !q.options.isEmpty();
}

// What was read from one file.
struct SourceFile {
    QString path;
    QString encoding;        // of a text or CSV file; empty for a workbook
    QList<SourceQuestion> questions;
};

// A file that cannot be read at all; the text names the file and, where it applies, the row.
class ImportError : public std::runtime_error {
public:
    explicit ImportError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Thrown from the reading and writing steps when the candidate cancels.
using ImportCancelled = JobCancelled;
