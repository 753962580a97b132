#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVector>

// A chapter too long to read as one page is shown in parts of at most
// kQuestionsPerPart questions: a single or multiple choice group may be cut between
// two questions, a case or matching group never is. The numbers run on from part to
// part as on one long page.
namespace ChapterParts {
constexpr int kQuestionsPerPart = 200;

// The questions of one group (a readtext row) that a part shows: count of them from
// offset on, in the order the view reads them.
struct Slice {
    QSqlRecord group;
    int typeCode = 0;
    int offset = 0;
    int count = 0;
    bool whole = true; // the part shows every question of the group
};

struct Part {
    QVector<Slice> slices;
    int questions = 0;
    int firstNumber = 1; // the number the page gives its first question or group
    int lastNumber = 0;
};

struct Layout {
    QString chapterId; // tree.id as stored
    QVector<Part> parts; // at least one, possibly empty
    int numbers = 0;     // the last number of the chapter
};

// The chapter's groups in page order, split into parts. Throws KaivoraError when the
// chapter does not exist or the bank cannot be read.
Layout layout(const QSqlDatabase& db, int chapterId, const QString& viewMode);
// The question rows of a slice.
QList<QSqlRecord> questions(const QSqlDatabase& db, const Slice& slice, const QString& viewMode);
}
