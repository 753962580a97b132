#include "import/text_layout.h"
#include "import/text_encoding.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using QuestionTypes::Kind;

namespace TextLayout {
namespace {
const QRegularExpression kStem(QStringLiteral("^(\\d+)\\s*[.．、]\\s*(.*)$"));
// An option marker at the start of a line or after a blank: "A." "A、" "A．" "(A)" "（A）".
const QRegularExpression kOption(QStringLiteral("(?:^|(?<=[\\s　]))(?:[(（]([A-Z])[)）]|([A-Z])\\s*[.．、])\\s*"));
const QRegularExpression kAnswer(QStringLiteral("^[【\\[]?(?:正确答案|参考答案|答案)[】\\]]?\\s*[:：]?\\s*(.*)$"));
const QRegularExpression kExplain(QStringLiteral("^[【\\[]?(?:答案解析|试题解析|解析)[】\\]]?\\s*[:：]?\\s*(.*)$"));
const QRegularExpression kPicture(QStringLiteral("^[【\\[]?图片[】\\]]?\\s*[:：]\\s*(.+)$"));
const QRegularExpression kChapter(QStringLiteral("^[【\\[]?章节[】\\]]?\\s*[:：]\\s*(.+)$"));
// "（1～3题共用题干）", "(4-6题共用备选答案)": starts the next case or option list.
const QRegularExpression kGroupMark(QStringLiteral("^[(（][^)）]*共用[^)）]*[)）]$"));

// A heading without its description: "一、A1型题：每道试题……" → "一、A1型题".
QString headingName(const QString& text)
{
    static const QRegularExpression colon(QStringLiteral("[:：]"));
    const qsizetype at = text.indexOf(colon);
    return at > 0 ? text.left(at) : text;
}

struct Option {
    QChar letter;
    QString text;
};

// The options a line holds, when it starts with "A" and its letters run in order.
QList<Option> optionsIn(const QString& line)
{
    QList<Option> options;
    auto it = kOption.globalMatch(line);
    QList<QRegularExpressionMatch> marks;
    while (it.hasNext())
        marks << it.next();
    if (marks.isEmpty() || marks.first().capturedStart() != 0)
        return {};
    QChar expected;
    for (int i = 0; i < marks.size(); ++i) {
        const auto& mark = marks.at(i);
        const QChar letter = (mark.captured(1) + mark.captured(2)).at(0);
        if (i > 0 && letter != QChar(expected.unicode() + 1)) {
            // A later capital letter that does not continue the run belongs to the text.
            options.last().text = line.mid(marks.at(options.size() - 1).capturedEnd()).trimmed();
            return options;
        }
        expected = letter;
        const qsizetype end = i + 1 < marks.size() ? marks.at(i + 1).capturedStart() : line.size();
        options << Option{letter, line.mid(mark.capturedEnd(), end - mark.capturedEnd()).trimmed()};
    }
    return options;
}

class Parser {
public:
    Parser(const QString& path, const QuestionTypes::Catalog& types) : types_(types) { file_.path = path; }

    SourceFile run(const QString& text)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            line(i + 1, lines.at(i).trimmed());
        close();
        return file_;
    }

private:
    enum class Field { None, GroupText, Stem, Option, Explain };

    Kind kind() const { return types_.kindOf(qtypeid_); }

    void line(int number, const QString& text)
    {
        if (text.isEmpty())
            return;
        QRegularExpressionMatch m;
        if ((m = kChapter.match(text)).hasMatch()) {
            close();
            chapter_ = m.captured(1).trimmed();
        } else if (heading(text)) {
            close();
            type_ = headingName(text);
            qtypeid_ = types_.qtypeidOf(type_);
            newGroup();
        } else if (kGroupMark.match(text).hasMatch()) {
            close();
            newGroup();
            field_ = Field::GroupText;
        } else if ((m = kStem.match(text)).hasMatch()) {
            close();
            open_ = true;
            current_ = SourceQuestion();
            current_.line = number;
            current_.stem = m.captured(2);
            field_ = Field::Stem;
        } else if ((m = kAnswer.match(text)).hasMatch() && open_) {
            current_.answer = m.captured(1).trimmed();
            field_ = Field::None;
        } else if ((m = kExplain.match(text)).hasMatch() && open_) {
            current_.explain = m.captured(1).trimmed();
            field_ = Field::Explain;
        } else if ((m = kPicture.match(text)).hasMatch() && open_) {
            current_.picture = m.captured(1).trimmed();
        } else if (const QList<Option> options = optionsIn(text); !options.isEmpty() && addOptions(options)) {
            field_ = Field::Option;
        } else {
            freeText(text);
        }
    }

    // A line naming a known type, with or without its number and description.
    bool heading(const QString& text) const
    {
        if (kStem.match(text).hasMatch() && !text.contains(QStringLiteral("型题")))
            return false;
        const QString name = headingName(text);
        return name.size() <= 40 && types_.qtypeidOf(name) != 0;
    }

    bool addOptions(const QList<Option>& options)
    {
        // Options before the first item of a matching group are its shared list.
        if (kind() == Kind::Matching && (!open_ || answered())) {
            if (options.first().letter == u'A') {
                close();
                if (!sharedOptions_.isEmpty())
                    newGroup();
                sharedOptions_.clear();
            }
            for (const Option& option : options)
                sharedOptions_ << option.text;
            field_ = Field::GroupText;
            return true;
        }
        if (!open_)
            return false;
        if (options.first().letter != QChar(char16_t(u'A' + current_.options.size())))
            return false;
        for (const Option& option : options)
            current_.options << option.text;
        return true;
    }

    bool answered() const { return !current_.answer.isEmpty(); }

    void freeText(const QString& text)
    {
        switch (field_) {
        case Field::Stem:
            current_.stem += text;
            return;
        case Field::Option:
            current_.options.last() += text;
            return;
        case Field::Explain:
            // In a case section the text after an answered question is the next case.
            if (kind() != Kind::Case) {
                current_.explain += QStringLiteral("<br>") + text;
                return;
            }
            break;
        case Field::GroupText:
            if (kind() == Kind::Matching && !sharedOptions_.isEmpty()) {
                sharedOptions_.last() += text;
                return;
            }
            groupText_ += (groupText_.isEmpty() ? QString() : QStringLiteral("<br>")) + text;
            return;
        case Field::None:
            break;
        }
        close();
        if (kind() == Kind::Case && !caseStarted_) {
            newGroup();
            caseStarted_ = true;
        }
        groupText_ += (groupText_.isEmpty() ? QString() : QStringLiteral("<br>")) + text;
        field_ = Field::GroupText;
    }

    void newGroup()
    {
        ++group_;
        groupText_.clear();
        sharedOptions_.clear();
        caseStarted_ = false;
    }

    // Ends the question being read and keeps it.
    void close()
    {
        if (!open_)
            return;
        open_ = false;
        field_ = Field::None;
        current_.type = type_;
        current_.chapter = chapter_;
        if (kind() == Kind::Case || kind() == Kind::Matching) {
            current_.group = QString::number(group_);
            current_.groupText = groupText_;
            caseStarted_ = false;
        }
        if (kind() == Kind::Matching)
            current_.options = sharedOptions_;
        file_.questions << current_;
    }

    const QuestionTypes::Catalog& types_;
    SourceFile file_;
    SourceQuestion current_;
    bool open_ = false;
    Field field_ = Field::None;
    QString type_;
    QString chapter_;
    int group_ = 0;
    QString groupText_;
    QStringList sharedOptions_;
    bool caseStarted_ = false;
    int qtypeid_ = 0;
};
}

SourceFile parse(const QString& text, const QString& path, const QuestionTypes::Catalog& types)
{
    Parser parser(path, types);
    SourceFile file = parser.run(text);
    if (file.questions.isEmpty())
        throw ImportError(QStringLiteral("%1：没有找到可识别的试题。试题以题型标题（如“一、A1型题”）开头，题号写成“1.”，"
                                         "选项写成“A.”，答案写成“答案：A”。")
                              .arg(QFileInfo(path).fileName()));
    return file;
}

SourceFile read(const QString& path, const QuestionTypes::Catalog& types)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("%1：文件无法打开（%2）。").arg(name, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("PK") || bytes.contains('\0'))
        throw ImportError(QStringLiteral("%1：文件内容不是文本，可能只是改了扩展名。").arg(name));
    const TextEncoding::Decoded decoded = TextEncoding::decode(bytes, name);
    SourceFile source = parse(QString(decoded.text).remove(QLatin1Char('\r')), path, types);
    source.encoding = decoded.encoding;
    return source;
}
}
