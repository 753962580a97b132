#include "render/question_renderer.h"
#include "render/question_markup.h"
#include "store/picture_folder.h"
#include "store/question_type.h"
#include <algorithm>
#include <utility>

namespace questionhtml {
namespace {
using QuestionType::kCaseCode;
using QuestionType::kMatchingCode;
const QString kBreak = QStringLiteral("<br>");
const QString kDoubleBreak = QStringLiteral("<br><br>");
const QString kRule = QStringLiteral("<hr>");

bool hasPicture(const QString& picture)
{
    return !picture.trimmed().isEmpty();
}

// A value from the bank inside an attribute stays inside it.
QString attribute(const QString& value)
{
    return value.toHtmlEscaped();
}

QString picture(const QString& file)
{
    return QStringLiteral("&nbsp<br>") + QStringLiteral("<p> 如图所示：<img src=\"") + attribute(PictureFolder::pageSource(file)) + QStringLiteral("\"> </p> ");
}

QString typeHeading(const QString& title)
{
    return QStringLiteral("&nbsp <b>") + QuestionType::displayTitle(title) + QStringLiteral("</b>");
}

// A group text or a numbered line: "&nbsp" + number + "." + text.
QString numberedText(const QString& number, const QString& text)
{
    return QStringLiteral("&nbsp") + number + QStringLiteral(".") + text;
}

// A question text that grading can mark red.
QString questionSpan(const QString& qid, const QString& number, const QString& content)
{
    return QStringLiteral("&nbsp <span  id ='") + attribute(stemId(qid)) + QStringLiteral("'>") + number + content + QStringLiteral("</span>");
}

QString letterSelect(const QString& id, int count)
{
    return QStringLiteral(" <select name=\"cars\" id=\"") + attribute(id) + QStringLiteral("\"> <option value=\"daan\" selected>答案 ")
        + QuestionRenderer::letterList(count) + QStringLiteral("</select>");
}

// The exam page writes two blanks before the name of every input; the practice pages
// one before a checkbox's.
QString optionInput(const QString& type, const Option& option, bool examSpacing)
{
    const QString gap = examSpacing || type == QLatin1String("radio") ? QStringLiteral("  ") : QStringLiteral(" ");
    return QStringLiteral(" <input type=\"") + type + QStringLiteral("\" id=\"") + attribute(option.id) + QStringLiteral("\"") + gap + QStringLiteral("name=\"")
        + attribute(option.name) + QStringLiteral("\" value=\"") + attribute(option.code) + QStringLiteral("\">") + QuestionMarkup::safe(option.code)
        + QStringLiteral(":") + option.content;
}

// The buttons carry what they do in data attributes; the shell's script acts on them,
// as the page allows no handlers written into it.
QString hiddenAnswer(const Question& q, const QString& explain)
{
    const QString id = attribute(q.id);
    return QStringLiteral("<div  style=\"cursor:hand;\"><tr><td width=\"100%\"> <div align=\"right\" > <input id=\"xs") + id
        + QStringLiteral("\" data-answer=\"") + attribute(answerId(q.id))
        + QStringLiteral("\" name=\"velmoxsda\" type=\"button\" value=\"显示答案\"/>")
        + QStringLiteral("<input id=\"sc\"  data-link=\"") + commandLink(QStringLiteral("scbt"), q.id)
        + (q.favourite ? QStringLiteral("\" name=\"velmoscbt\" type=\"button\" value=\"取消收藏\"/>")
                       : QStringLiteral("\" name=\"velmoscbt\" type=\"button\" value=\"收藏本题\"/>"))
        + QStringLiteral("<input  name=\"velmoctfk\" data-link=\"") + commandLink(QStringLiteral("ctfk"), q.id)
        + QStringLiteral("\" type=\"button\" value=\"错题反馈\" /> </div>")
        + QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</div><div  class=\"Answer\" id=\"") + attribute(answerId(q.id))
        + QStringLiteral("\" value=\"") + attribute(q.answer) + QStringLiteral("\" style=\"display:none\">") + QStringLiteral("正确答案：")
        + QuestionMarkup::safe(q.answer) + QStringLiteral(" 答案解析：") + explain + QStringLiteral("</div></td></tr> ");
}

QString shownAnswer(const Question& q)
{
    return QStringLiteral("<br> <br><div class=\"Answer\" id=\"") + attribute(answerId(q.id)) + QStringLiteral("\" value=\"") + attribute(q.answer)
        + QStringLiteral("\" style=\"display\">") + QStringLiteral("正确答案：") + QuestionMarkup::safe(q.answer)
        + QStringLiteral("</div></td></tr><br><br> ");
}

QString block(const QString& kind, const QString& inner)
{
    return QStringLiteral("<div class=\"%1\">%2</div>").arg(kind, inner);
}

QString bookNumber(const QString& text)
{
    return QStringLiteral("<span class=\"num\">%1</span>").arg(text);
}

QString bookAnswer(const Question& q)
{
    QString line = QStringLiteral("<b>正确答案：</b>") + QuestionMarkup::safe(q.answer);
    if (!q.explain.trimmed().isEmpty())
        line += QStringLiteral("<br><b>答案解析：</b>") + q.explain;
    return line;
}

QString bookPicture(const QString& file)
{
    const QString name = file.trimmed();
    return name.isEmpty() ? QString() : QStringLiteral("<div class=\"pic\"><img src=\"%1\"></div>").arg(PictureFolder::pageSource(name).toHtmlEscaped());
}
}

QString commandLink(const QString& command, const QString& qid)
{
    return QStringLiteral("http://") + command + attribute(qid);
}

QString stemId(const QString& qid)
{
    return QStringLiteral("fan") + qid;
}

QString selectId(const QString& qid)
{
    return QStringLiteral("a") + qid;
}

QString answerId(const QString& qid)
{
    return QStringLiteral("ansnote") + qid;
}

QuestionRenderer::QuestionRenderer(Options options)
    : options_(std::move(options))
{
}

void QuestionRenderer::reset(int firstNumber)
{
    n_ = firstNumber;
    m_ = 0;
    caseHeaderShown_ = false;
    matchingHeaderShown_ = false;
    bookType_.clear();
    keys_.clear();
}

QString QuestionRenderer::letterList(int count)
{
    QString letters;
    for (int k = 0; k < std::min(count, 15); ++k) {
        const QChar letter(QLatin1Char(char('A' + k)));
        letters += QStringLiteral("<option value=\"") + letter + QStringLiteral("\">") + letter + QStringLiteral(" ");
    }
    return letters;
}

QString QuestionRenderer::marked(const QString& html) const
{
    return options_.mark ? options_.mark(html) : html;
}

QStringList QuestionRenderer::takeKeys()
{
    return std::exchange(keys_, {});
}

namespace {
// The bank's texts as a page may show them; ids, letters and answers are placed by the
// renderer, as text or in an attribute.
Group cleaned(Group group)
{
    group.title = QuestionMarkup::safe(group.title);
    group.content = QuestionMarkup::safe(group.content);
    group.number = QuestionMarkup::safe(group.number);
    for (Question& question : group.questions) {
        question.number = QuestionMarkup::safe(question.number);
        question.content = QuestionMarkup::safe(question.content);
        question.explain = QuestionMarkup::safe(question.explain);
        for (Option& option : question.options)
            option.content = QuestionMarkup::safe(option.content);
    }
    return group;
}
}

QStringList QuestionRenderer::group(const Group& raw)
{
    const Group group = cleaned(raw);
    switch (options_.look) {
    case Look::Report:
        return reportGroup(group);
    case Look::Exam:
        return examGroup(group);
    case Look::Book:
        return bookGroup(group);
    case Look::Page:
        break;
    }
    return pageGroup(group);
}

// A case group's number stays with its first sub-question; a matching group takes its
// number at its text. An empty case group leaves the number to the next group.
QStringList QuestionRenderer::pageGroup(const Group& group)
{
    QStringList out;
    const int code = group.code;
    if (code >= 1 && code <= 7) {
        out << typeHeading(group.title) << kDoubleBreak;
    } else if (QuestionType::sharesText(code)) {
        bool& shown = code == kCaseCode ? caseHeaderShown_ : matchingHeaderShown_;
        if (!shown) {
            shown = true;
            out << typeHeading(group.title) << kDoubleBreak;
        }
        out << numberedText(QString::number(n_), marked(group.content)) << kDoubleBreak;
        if (code == kMatchingCode)
            ++n_;
    }
    const int letters = code == kMatchingCode ? group.letters : 0;
    item_ = 1;
    m_ = n_;
    for (const Question& question : group.questions)
        pageQuestion(out, question, code, letters);
    ++m_;
    if (code == kMatchingCode)
        out << kRule;
    return out;
}

void QuestionRenderer::pageQuestion(QStringList& out, const Question& q, int code, int letters)
{
    const QString content = marked(q.content);
    if (code >= 1 && code <= kCaseCode) {
        if (hasPicture(q.picture))
            out << picture(q.picture) + kBreak;
        if (code == kCaseCode) {
            out << questionSpan(q.id, QString::number(m_) + QStringLiteral(".") + QString::number(item_) + QStringLiteral(". "), content);
            if (item_ != 1)
                --n_;
        } else {
            out << questionSpan(q.id, QString::number(n_) + QStringLiteral(". "), content);
        }
    } else if (code == kMatchingCode) {
        --n_;
        out << numberedText(QString::number(n_), QString::number(item_) + QStringLiteral(". ") + letterSelect(selectId(q.id), letters)
                                                     + QStringLiteral("<span id ='") + stemId(q.id) + QStringLiteral("'>") + content + QStringLiteral("</span>"));
    }
    out << kBreak;
    ++item_;
    ++n_;
    const QString type = QuestionType::inputOfCode(code);
    for (Option option : q.options) {
        option.content = marked(option.content);
        out << kBreak << QStringLiteral("&nbsp") + (type.isEmpty() ? QString() : optionInput(type, option, false) + kBreak);
    }
    out << hiddenAnswer(q, marked(q.explain));
    if (code != kMatchingCode)
        out << kRule;
}

QStringList QuestionRenderer::reportGroup(const Group& group)
{
    QStringList out;
    const int code = group.code;
    if (QuestionType::kindOfCode(code))
        out << typeHeading(group.title) << kBreak;
    if (QuestionType::sharesText(code))
        out << numberedText(QStringLiteral("1"), group.content) << kBreak;
    const QString type = QuestionType::inputOfCode(code);
    for (const Question& q : group.questions) {
        if (code >= 1 && code <= kCaseCode && hasPicture(q.picture))
            out << picture(q.picture);
        if (code >= 1 && code < kCaseCode)
            out << numberedText(QStringLiteral("1"), QStringLiteral(" ") + q.content);
        else if (code == kCaseCode)
            out << numberedText(QStringLiteral("1"), QStringLiteral("1. ") + q.content);
        else if (code == kMatchingCode)
            out << numberedText(QStringLiteral("1"), QStringLiteral("1. ") + letterSelect(selectId(q.id), group.letters) + q.content);
        out << kBreak;
        for (const Option& option : q.options)
            out << kBreak << QStringLiteral("&nbsp") + (type.isEmpty() ? QString() : optionInput(type, option, false));
        out << shownAnswer(q);
    }
    return out;
}

// An sj row: a single or multiple choice question, a case sub-question under its case
// text, or a whole matching group.
QStringList QuestionRenderer::examGroup(const Group& group)
{
    QStringList out;
    const auto kind = QuestionType::kindOfCode(group.code);
    if (kind == QuestionType::Kind::Matching) {
        out << group.number + QStringLiteral(".") + group.content + QStringLiteral("<br> <br>");
        for (const Question& item : group.questions) {
            out << item.number + QStringLiteral(". ") + letterSelect(item.id, group.letters) + item.content + kBreak + options_.itemEnding;
            examAnswer(out, item);
        }
        return out;
    }
    for (const Question& q : group.questions) {
        if (hasPicture(q.picture))
            out << picture(q.picture) + kBreak;
        if (kind == QuestionType::Kind::Case)
            out << group.number + QStringLiteral(".") + group.content + kBreak;
        out << kBreak + q.number + QStringLiteral(".") + q.content + kBreak;
        const QString type = kind == QuestionType::Kind::Single ? QStringLiteral("radio") : QStringLiteral("checkbox");
        for (const Option& option : q.options)
            out << kBreak << optionInput(type, option, true) + kBreak << kBreak;
        examAnswer(out, q);
    }
    return out;
}

void QuestionRenderer::examAnswer(QStringList& out, const Question& q)
{
    if (options_.answers != Answers::Review)
        return;
    out << QStringLiteral("<body> <b>正确答案：") + QuestionMarkup::safe(q.answer) + QStringLiteral("</b> </body>") + QStringLiteral("<br> <br>");
    if (!q.explain.trimmed().isEmpty())
        out << QStringLiteral("<div class=\"Answer\">解析：") + q.explain + QStringLiteral("</div><br>");
}

QStringList QuestionRenderer::bookGroup(const Group& group)
{
    QStringList out;
    if (group.title != bookType_)
        out << block(QStringLiteral("type"), QuestionType::displayTitle(group.title));
    bookType_ = group.title;
    const bool shared = QuestionType::sharesText(group.code);
    if (shared)
        out << block(QStringLiteral("shared"), bookNumber(QString::number(n_) + QLatin1Char('.')) + group.content);
    for (int i = 0; i < group.questions.size(); ++i) {
        const QString label = shared ? QStringLiteral("%1.%2").arg(n_).arg(i + 1) : QString::number(n_++);
        out << bookQuestion(label, group.code, group.questions.at(i));
    }
    if (shared)
        ++n_;
    return out;
}

QString QuestionRenderer::bookQuestion(const QString& label, int code, const Question& q)
{
    QString inner = bookPicture(q.picture) + QStringLiteral("<div class=\"stem\">") + bookNumber(label + QLatin1Char('.')) + q.content + QStringLiteral("</div>");
    // A matching item takes its choices from the group's shared list.
    if (code != kMatchingCode)
        for (const Option& option : q.options)
            inner += QStringLiteral("<div class=\"opt\">%1. %2</div>").arg(option.code.toHtmlEscaped(), option.content);
    if (options_.answers == Answers::AtEnd)
        keys_ << block(QStringLiteral("key"), bookNumber(label + QLatin1Char('.')) + bookAnswer(q));
    else
        inner += block(QStringLiteral("ans"), bookAnswer(q));
    return block(QStringLiteral("q"), inner);
}
}
