#pragma once
#include <QList>
#include <QString>
#include <optional>

// The bank's question types in every form the bank and the program write them. The
// stored values never change (banks and backups rely on them); only this table knows
// how they relate:
//
//   qtype.id  qtype.code  kind      sj.lx  short name  standard qtype.title
//   3         1           single    a1     A1型题       A1型题：单句型最佳选择题……
//   4         2           single    a1     A2型题       A2型题：病例摘要型最佳选择题……
//   5         3           single    a1                 五个公用备选多个题每题一个选项9
//   6         4           multiple  a2     X型题        X型题：多项选择题……
//   7         5           multiple  a2                 X型题（病例型）……
//   8         6           multiple  a2                 X型题（综合型）……
//   9         7           multiple  a2                 A3/A4型题：每个案例至少有3个提问……
//   10        8           case      a3     A3/A4型题    阅读案例多个问题8
//   11        9           matching  a4     B1型题       B型题配伍选择题
//
// Some standard titles are placeholders, yet they are keys (the self-test's score rows
// are found by them): the candidate reads each standard type by its display title, the
// exam's own name with a short description.
//
// A bank may carry other qtype rows; their code says what they are.
namespace QuestionType {
// Also the four parts of an exam paper, in the paper's order.
enum class Kind { Single, Multiple, Case, Matching };

struct Standard {
    int qtypeid;
    int code;
    const char* name;  // the short name the import template and the export write; empty: none
    const char* title; // the title a bank without this row is given
    const char* display; // what the candidate reads for it
};
extern const Standard kStandard[9];

constexpr int kCaseCode = 8;
constexpr int kMatchingCode = 9;

// The kind of a qtype.code; none for a code outside 1 to 9.
std::optional<Kind> kindOfCode(int code);
// The first standard code of a kind.
int codeOf(Kind kind);
// A case or matching group: its own text stands above its questions.
bool sharesText(int code);
// The input of a practice page's option rows: "radio" for codes 1 to 3, "checkbox" for
// 4 to 8, empty for a matching item (its drop-down is its input) and unknown codes.
QString inputOfCode(int code);
// The standard title of a qtype id, empty for an id outside 3 to 11.
QString standardTitle(int qtypeid);
// What the candidate reads for a stored qtype.title: the display title of a standard
// title, any other title as it is.
QString displayTitle(const QString& storedTitle);

// sj.lx: "a1" to "a4" for the four kinds.
QString lxOf(Kind kind);
// The kind of an sj.lx value; none for any other text.
std::optional<Kind> kindOfLx(const QString& lx);
// The paper part's name: "单项选择题", "多项选择题", "案例分析题", "配伍选择题".
QString partName(Kind kind);
// The standard qtype ids of a kind, in order: what an exam draws for that part.
QList<int> qtypeidsOf(Kind kind);
}
