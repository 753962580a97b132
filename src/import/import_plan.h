#pragma once
#include "import/question_types.h"
#include "import/source_file.h"
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>

// Where the questions go: one chapter of the tree (by id, or by its path
// "单元/章/节", created when missing), or the chapters the file names.
struct ImportTarget {
    int chapterId = 0;
    QString path;
    // A chapter id below 0: the candidate means to pick one and has not yet.
    bool fixed() const { return chapterId != 0 || !path.isEmpty(); }
};

struct PlannedQuestion {
    int source = 0; // index into the file's questions
    QString stem;
    QStringList options;
    QString answer;
    QString explain;
    QString picture; // the picture file found on disk; empty without one
};

// A group of the bank to be: a block of single or multiple choice questions, a case
// with its sub-questions or a matching group with its items.
struct PlannedGroup {
    QString chapter; // "单元/章/节"; empty when the target is fixed
    int qtypeid = 0;
    QuestionTypes::Kind kind = QuestionTypes::Kind::Single;
    // A block named by no group number joins the chapter's block of its type.
    bool joinsBlock = false;
    QString content;
    int opnum = 0;
    QList<PlannedQuestion> questions;
};

// What an import will do, shown before anything is written.
struct ImportPlan {
    QList<PlannedGroup> groups;
    // Per question of the file: why it cannot be imported; empty when it can.
    QVector<QString> problems;
    // Per question of the file: its group in groups and its place in that group's
    // questions; -1 for a question that is not imported.
    QVector<int> groupOf;
    QVector<int> placeOf;
    QMap<QString, int> perType;
    QMap<QString, int> perChapter;
    int questionCount = 0;
    int problemCount() const;
};

namespace ImportCheck {
// Checks every question of the file, groups them and finds their pictures beside the file.
ImportPlan check(const SourceFile& file, const QuestionTypes::Catalog& types, const ImportTarget& target);
// "单元 / 章 / 节" → "单元/章/节"; empty when the text does not name three levels.
QString chapterPath(const QString& written);
// An answer as letters only ("A、C" → "AC"); empty when there is none.
QString answerLetters(const QString& written);
}

// A matching group's shared options as the bank stores them: "A．x　B．y".
namespace MatchingOptions {
QString join(const QStringList& options);
// The options of a stored text; empty when the text is not exactly in that form.
QStringList split(const QString& content);
// How many lettered options a lead text names ("A．... B．..."), for groups written without option columns.
int countIn(const QString& content);
}
