#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Draws questions as HTML fragments for every page that shows them: a single question,
// a case group (shared stem and sub-questions) and a matching group (shared choices and
// items), with stem, picture, option inputs, letter list and answer block. The callers
// read the bank; what differs between their pages is said by the options.
namespace questionhtml {

struct Option {
    QString id;   // opinion.id: the input's id
    QString name; // opinion.questionid: the input's name
    QString code; // the letter
    QString content;
};

struct Question {
    QString id;
    QString number; // the exam paper's number (sj.tid, or a matching item's itemnum)
    QString content;
    QString picture; // as stored; blank for none
    QString answer;
    QString explain;
    bool favourite = false;
    QList<Option> options;
};

struct Group {
    int code = 0; // qtype.code
    QString title;
    QString content; // the shared text of a case or matching group
    QString number;  // the exam paper's number of a case or matching group
    int letters = 0; // the choices of a matching group
    QList<Question> questions;
};

// The ids a practice page gives a question's elements, for the code that reads or marks
// them: its stem, a matching item's drop-down, its answer block.
QString stemId(const QString& qid);
QString selectId(const QString& qid);
QString answerId(const QString& qid);
// The address a page button goes to for a command on a question: "http://scbt" + qid.
QString commandLink(const QString& command, const QString& qid);

class QuestionRenderer {
public:
    enum class Look {
        Page,   // the practice pages (chapter, search, review): running numbers, one heading per type
        Report, // the error-report page: one question numbered 1
        Exam,   // the exam page: the paper's numbers
        Book,   // the printed book: numbered blocks
    };
    enum class Answers {
        Hidden, // behind the page's 显示答案 button, with favourite and report buttons
        Shown,  // shown at once, no buttons
        None,   // the exam while it is sat
        Review, // after the question: the correct answer and the explanation
        AtEnd,  // the book's answers collected for its last pages: see takeKeys()
    };
    struct Options {
        Look look = Look::Page;
        Answers answers = Answers::Hidden;
        // What follows each matching item on the exam page.
        QString itemEnding = QStringLiteral("<br>");
        // Applied to the bank's texts a page shows (stems, options, explanations, group
        // texts), e.g. to mark a searched text.
        std::function<QString(const QString& html)> mark;
    };

    explicit QuestionRenderer(Options options);

    // Headings start again, as on a fresh page, and numbers at firstNumber (a later part of
    // a long chapter, or one question at a time, goes on from its place in the chapter).
    void reset(int firstNumber = 1);
    // The book's type headings start again under a new chapter; the numbers run on.
    void restartHeadings() { bookType_.clear(); }
    // The fragments of one group with the given questions of it, in order.
    QStringList group(const Group& group);
    // The book's answers collected since the last call, with Answers::AtEnd.
    QStringList takeKeys();

    // The drop-down letters of a matching group: "A" up to the fifteenth letter "O".
    static QString letterList(int count);

private:
    QStringList pageGroup(const Group& group);
    void pageQuestion(QStringList& out, const Question& question, int code, int letters);
    QStringList reportGroup(const Group& group);
    QStringList examGroup(const Group& group);
    void examAnswer(QStringList& out, const Question& question);
    QStringList bookGroup(const Group& group);
    QString bookQuestion(const QString& label, int code, const Question& question);
    QString marked(const QString& html) const;

    Options options_;
    int n_ = 1;
    int m_ = 0;
    int item_ = 1;
    bool caseHeaderShown_ = false;
    bool matchingHeaderShown_ = false;
    QString bookType_;
    QStringList keys_;
};
}
