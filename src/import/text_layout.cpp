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
// "参考答案", "【答案与解析】": the answers of the questions above follow as a key.
const QRegularExpression kKeyHeading(QStringLiteral("^[【\\[]?(?:正确答案|参考答案|答案)(?:与解析|及解析|和解析)?[】\\]]?\\s*[:：]?$"));
// One entry of an answer key: "12.A", "13、BD", "1-5 ABCDE", "6～8：CAB".
const QRegularExpression kKeyEntry(QStringLiteral("(\\d+)(?:\\s*[-－—~～]\\s*(\\d+))?\\s*[.．、:：]?\\s*([A-Za-z]+)"));
const QRegularExpression kKeySeparators(QStringLiteral("^[\\s,，;；。　]*$"));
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

struct KeyEntry {
    int first;
    int last;
    QString letters;
};

// The entries of a line that is an answer key and nothing else; empty otherwise.
QList<KeyEntry> keyEntries(const QString& line)
{
    QList<KeyEntry> entries;
    qsizetype at = 0;
    for (auto it = kKeyEntry.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        if (!kKeySeparators.match(line.mid(at, m.capturedStart() - at)).hasMatch())
            return {};
        const int first = m.captured(1).toInt();
        entries << KeyEntry{first, m.captured(2).isEmpty() ? first : m.captured(2).toInt(), m.captured(3).toUpper()};
        at = m.capturedEnd();
    }
    return kKeySeparators.match(line.mid(at)).hasMatch() ? entries : QList<KeyEntry>();
}

class Parser {
public:
    Parser(const QString& path, const QuestionTypes::Catalog& types) : types_(types) { file_.path = path; }

    SourceFile run(const QString& text)
    {
        lines_ = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines_.size(); ++i)
            line(i + 1, lines_.at(i).trimmed());
        close();
        return file_;
    }

private:
    enum class Field { None, GroupText, Stem, Option, Explain };

    Kind kind() const { return types_.kindOf(qtypeid_); }

    void line(int number, const QString& text)
    {
        if (text.isEmpty() || keyLine(number, text))
            return;
        QRegularExpressionMatch m;
        if (kKeyHeading.match(text).hasMatch()) {
            close();
            inKey_ = true;
        } else if ((m = kChapter.match(text)).hasMatch()) {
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
            number_ = m.captured(1).toInt();
            current_.stem = m.captured(2);
            field_ = Field::Stem;
        } else if ((m = kAnswer.match(text)).hasMatch() && answerLine(number, m.captured(1).trimmed())) {
            // Taken as the question's answer or as the start of a key.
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

    // "答案：A" under the open question, or "答案：1.A 2.C …", a key on the heading's own line.
    bool answerLine(int number, const QString& answer)
    {
        if (!keyEntries(answer).isEmpty()) {
            close();
            inKey_ = true;
            return keyLine(number, answer);
        }
        if (!open_)
            return false;
        current_.answer = answer;
        field_ = Field::None;
        return true;
    }

    // Inside an answer key: takes its lines, and a type heading followed by more of
    // them. Any other line ends the key; the next key is for the questions after it.
    bool keyLine(int number, const QString& text)
    {
        if (!inKey_)
            return false;
        if (const QList<KeyEntry> entries = keyEntries(text); !entries.isEmpty()) {
            for (const KeyEntry& entry : entries)
                answer(entry);
            return true;
        }
        if (heading(text) && !keyEntries(nextLine(number)).isEmpty())
            return true;
        inKey_ = false;
        keyFrom_ = int(file_.questions.size());
        return false;
    }

    QString nextLine(int number) const
    {
        for (int i = number; i < lines_.size(); ++i)
            if (const QString text = lines_.at(i).trimmed(); !text.isEmpty())
                return text;
        return QString();
    }

    // Gives each number of the entry's range its letter (or the one entry its letters) to
    // the first question since the last key with that number and no key answer yet:
    // sections that number their questions from 1 again are answered in turn. A range
    // whose letters do not match its length answers nothing; its questions are then
    // shown as having no answer.
    void answer(const KeyEntry& entry)
    {
        const int count = entry.last - entry.first + 1;
        if (count < 1 || (count > 1 && entry.letters.size() != count))
            return;
        for (int n = entry.first; n <= entry.last; ++n) {
            const QString letters = count == 1 ? entry.letters : QString(entry.letters.at(n - entry.first));
            for (int i = keyFrom_; i < file_.questions.size(); ++i) {
                if (numbers_.at(i) != n || keyed_.at(i))
                    continue;
                keyed_[i] = true;
                // An answer written under the question itself stands.
                if (file_.questions[i].answer.isEmpty())
                    file_.questions[i].answer = letters;
                break;
            }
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
        numbers_ << number_;
        keyed_ << false;
    }

    const QuestionTypes::Catalog& types_;
    QStringList lines_;
    SourceFile file_;
    // The number written before each question read, and whether a key has answered it.
    QList<int> numbers_;
    QList<bool> keyed_;
    int number_ = 0;
    bool inKey_ = false;
    int keyFrom_ = 0;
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
