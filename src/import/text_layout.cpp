#include "import/text_layout.h"
#include "import/import_plan.h"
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
        if (inKey_)
            endKey();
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
                keyEntry(entry);
            return true;
        }
        if (heading(text) && !keyEntries(nextLine(number)).isEmpty()) {
            keyHeading_ = types_.qtypeidOf(headingName(text));
            return true;
        }
        endKey();
        return false;
    }

    // A part of a key whose numbers rise: the answers of one run of numbered questions.
    struct KeyRun {
        int qtypeid = 0; // of the type heading written before it in the key; 0 without one
        QList<KeyEntry> entries;
    };

    void keyEntry(const KeyEntry& entry)
    {
        if (keyRuns_.isEmpty() || keyHeading_ != 0 || entry.first <= keyRuns_.last().entries.last().last)
            keyRuns_.append(KeyRun{keyHeading_, {}});
        keyHeading_ = 0;
        keyRuns_.last().entries << entry;
    }

    // The questions since the last key, in runs of rising numbers: a section that numbers
    // from 1 again starts a run.
    QList<QPair<int, int>> questionRuns() const
    {
        QList<QPair<int, int>> runs;
        for (int i = keyFrom_; i < file_.questions.size(); ++i) {
            if (runs.isEmpty() || numbers_.at(i) <= numbers_.at(i - 1))
                runs.append({i, i + 1});
            else
                runs.last().second = i + 1;
        }
        return runs;
    }

    // A key answers the runs just before it: its runs in order, each by the type its
    // heading names, or without headings the last runs. Questions outside them keep
    // what was written under them.
    void endKey()
    {
        const QList<QPair<int, int>> runs = questionRuns();
        bool headed = false;
        for (const KeyRun& run : keyRuns_)
            headed = headed || run.qtypeid != 0;
        qsizetype next = headed ? 0 : runs.size() - keyRuns_.size();
        if (next < 0) {
            // More runs of numbers in the key than in the questions: which answers which is a guess.
            for (int i = keyFrom_; i < file_.questions.size(); ++i)
                if (file_.questions.at(i).problem.isEmpty())
                    file_.questions[i].problem = QStringLiteral("答案表的题号比前面的试题多出几轮从 1 开始的编号，无法确定哪个答案属于这道题");
            keyRuns_.clear();
        }
        for (const KeyRun& keyRun : keyRuns_) {
            if (keyRun.qtypeid != 0)
                while (next < runs.size() && !holdsType(runs.at(next), keyRun.qtypeid))
                    ++next;
            if (next < runs.size())
                for (const KeyEntry& entry : keyRun.entries)
                    answer(entry, runs.at(next));
            ++next;
        }
        keyRuns_.clear();
        keyHeading_ = 0;
        inKey_ = false;
        keyFrom_ = int(file_.questions.size());
    }

    bool holdsType(const QPair<int, int>& run, int qtypeid) const
    {
        for (int i = run.first; i < run.second; ++i)
            if (qtypeids_.at(i) == qtypeid)
                return true;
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
    // the question of the run with that number. A range whose letters do not match its
    // length answers nothing; its questions are then shown as having no answer.
    void answer(const KeyEntry& entry, const QPair<int, int>& run)
    {
        const int count = entry.last - entry.first + 1;
        if (count < 1 || (count > 1 && entry.letters.size() != count))
            return;
        for (int n = entry.first; n <= entry.last; ++n) {
            const QString letters = count == 1 ? entry.letters : QString(entry.letters.at(n - entry.first));
            for (int i = run.first; i < run.second; ++i)
                if (numbers_.at(i) == n)
                    give(i, letters);
        }
    }

    // A question with two different answers, from under it and from the key or twice
    // from the key, keeps neither: it is a problem.
    void give(int i, const QString& letters)
    {
        SourceQuestion& q = file_.questions[i];
        const QString written = ImportCheck::answerLetters(q.answer);
        if (q.answer.isEmpty()) {
            q.answer = letters;
            keyed_[i] = true;
        } else if (written != letters && q.problem.isEmpty()) {
            q.problem = keyed_.at(i) ? QStringLiteral("答案表中第 %1 题有两个答案：%2 和 %3").arg(numbers_.at(i)).arg(written, letters)
                                     : QStringLiteral("题下写的答案 %1 与答案表中的 %2 不一致").arg(written, letters);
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

    // A text takes no longer a part than a cell of a sheet may hold.
    static void limit(SourceQuestion& q)
    {
        QList<QPair<QString, QString*>> parts = {{QStringLiteral("题干"), &q.stem}, {QStringLiteral("解析"), &q.explain},
                                                 {QStringLiteral("共用题干"), &q.groupText}};
        for (int i = 0; i < q.options.size(); ++i)
            parts.append({QStringLiteral("选项") + QChar(u'A' + i % 26), &q.options[i]});
        for (const auto& [what, text] : parts)
            if (text->size() > kMaxTextLength) {
                if (q.problem.isEmpty())
                    q.problem = tooLong(what, text->size());
                text->clear();
            }
    }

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
        limit(current_);
        file_.questions << current_;
        numbers_ << number_;
        qtypeids_ << qtypeid_;
        keyed_ << false;
    }

    const QuestionTypes::Catalog& types_;
    QStringList lines_;
    SourceFile file_;
    // The number and type of each question read, and whether a key has answered it.
    QList<int> numbers_;
    QList<int> qtypeids_;
    QList<bool> keyed_;
    QList<KeyRun> keyRuns_;
    int keyHeading_ = 0;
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
    if (bytes.startsWith("PK") || (bytes.contains('\0') && !TextEncoding::isUtf16(bytes)))
        throw ImportError(QStringLiteral("%1：文件内容不是文本，可能只是改了扩展名。").arg(name));
    const TextEncoding::Decoded decoded = TextEncoding::decode(bytes, name);
    SourceFile source = parse(decoded.text, path, types);
    source.encoding = decoded.encoding;
    return source;
}
}
