#include "import/import_plan.h"
#include "import/import_picture.h"
#include "import/text_encoding.h"
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

using QuestionTypes::Kind;

int ImportPlan::problemCount() const
{
    int count = 0;
    for (const QString& problem : problems)
        count += problem.isEmpty() ? 0 : 1;
    return count;
}

namespace MatchingOptions {
namespace {
const QString kDot = QStringLiteral("．");
const QString kGap = QStringLiteral("　");
}

QString join(const QStringList& options)
{
    QStringList parts;
    for (int i = 0; i < options.size(); ++i)
        parts << QChar(u'A' + i) + kDot + options.at(i);
    return parts.join(kGap);
}

QStringList split(const QString& content)
{
    QStringList options;
    const QStringList parts = content.split(kGap);
    for (int i = 0; i < parts.size(); ++i) {
        const QString prefix = QChar(u'A' + i) + kDot;
        if (!parts.at(i).startsWith(prefix))
            return {};
        options << parts.at(i).mid(prefix.size());
    }
    return join(options) == content ? options : QStringList();
}

int countIn(const QString& content)
{
    static const QRegularExpression letter(QStringLiteral("(?:^|[\\s　>])[(（]?([A-Oa-o])[)）]?[.．、:：]"));
    int count = 0;
    auto it = letter.globalMatch(content);
    while (it.hasNext()) {
        const QChar c = it.next().captured(1).at(0).toUpper();
        if (c == QChar(u'A' + count))
            ++count;
    }
    return count;
}
}

namespace ImportCheck {
QString chapterPath(const QString& written)
{
    static const QRegularExpression slash(QStringLiteral("[/／]"));
    QStringList parts = written.split(slash);
    for (QString& part : parts)
        part = part.trimmed();
    if (parts.size() != 3 || parts.contains(QString()))
        return QString();
    return parts.join(QLatin1Char('/'));
}

QString answerLetters(const QString& written)
{
    QString letters;
    for (const QChar c : written) {
        const QChar half = TextEncoding::halfWidth(c);
        if (half.isLetter())
            letters += half.toUpper();
    }
    return letters;
}

namespace {
struct Draft {
    PlannedGroup group;
    QList<int> rows;       // the file's questions of the group
    QStringList options;   // a matching group's shared options
    QString lead;          // case text or matching lead
    int firstRow = -1;
    bool explicitKey = false;
    QString conflict; // why the group's rows cannot be imported: its 组号 was used before
};

class Checker {
public:
    Checker(const SourceFile& file, const QuestionTypes::Catalog& types, const ImportTarget& target)
        : file_(file), types_(types), target_(target), folder_(QFileInfo(file.path).absolutePath())
    {
        plan_.problems.resize(file.questions.size());
        plan_.groupOf.fill(-1, file.questions.size());
        plan_.placeOf.fill(-1, file.questions.size());
    }

    ImportPlan run()
    {
        for (int i = 0; i < file_.questions.size(); ++i)
            assign(i);
        for (Draft& draft : drafts_)
            finish(draft);
        return plan_;
    }

private:
    void fail(int row, const QString& reason)
    {
        if (plan_.problems[row].isEmpty())
            plan_.problems[row] = reason;
    }

    // Puts a question of the file into its group, or marks why it has none.
    void assign(int row)
    {
        const SourceQuestion& q = file_.questions.at(row);
        if (!q.problem.isEmpty())
            fail(row, q.problem);
        const int qtypeid = types_.qtypeidOf(q.type);
        if (qtypeid == 0) {
            fail(row, q.type.isEmpty() ? QStringLiteral("没有题型") : QStringLiteral("题型无法识别：%1").arg(q.type));
            open_ = -1;
            return;
        }
        QString chapter;
        if (!target_.fixed()) {
            chapter = chapterPath(q.chapter);
            if (chapter.isEmpty()) {
                fail(row, q.chapter.isEmpty() ? QStringLiteral("没有章节（请写成 单元/章/节，或在导入时选定章节）")
                                              : QStringLiteral("章节应写成 单元/章/节：%1").arg(q.chapter));
                open_ = -1;
                return;
            }
        }
        const Kind kind = types_.kindOf(qtypeid);
        Draft& draft = drafts_[groupFor(row, chapter, qtypeid, kind)];
        draft.rows << row;
        if (draft.lead.isEmpty())
            draft.lead = q.groupText;
        if (kind == Kind::Matching && draft.options.isEmpty())
            draft.options = q.options;
    }

    int groupFor(int row, const QString& chapter, int qtypeid, Kind kind)
    {
        const SourceQuestion& q = file_.questions.at(row);
        const bool grouped = kind == Kind::Case || kind == Kind::Matching;
        QString key;
        QString conflict;
        if (!q.group.isEmpty()) {
            key = chapter + QChar(0x1f) + q.group;
            if (const auto it = keys_.constFind(key); it != keys_.constEnd()) {
                conflict = reuseOf(q, qtypeid, kind, drafts_.at(*it));
                if (conflict.isEmpty()) {
                    open_ = -1;
                    return *it;
                }
            }
        } else if (!grouped) {
            key = chapter + QChar(0x1f) + QString::number(qtypeid) + QChar(0x1f);
        } else if (!continuesOpen(q, chapter, qtypeid, kind)) {
            key = QStringLiteral("#%1").arg(row);
        }
        if (key.isEmpty())
            return open_;
        auto it = keys_.constFind(key);
        if (it == keys_.constEnd() || !conflict.isEmpty()) {
            Draft draft;
            draft.group.chapter = chapter;
            draft.group.qtypeid = qtypeid;
            draft.group.kind = kind;
            draft.group.joinsBlock = !grouped && q.group.isEmpty();
            draft.firstRow = row;
            draft.explicitKey = !q.group.isEmpty();
            draft.conflict = conflict;
            drafts_.append(draft);
            // Later rows of the number without a text of their own go with the latest group.
            it = keys_.insert(key, drafts_.size() - 1);
        }
        open_ = grouped && q.group.isEmpty() ? *it : -1;
        return *it;
    }

    // Why a row cannot join the group its 组号 names: another type, another case text or
    // another option list. Each case and each matching group stays its own group.
    QString reuseOf(const SourceQuestion& q, int qtypeid, Kind kind, const Draft& draft) const
    {
        const int line = file_.questions.at(draft.firstRow).line;
        if (draft.group.qtypeid != qtypeid)
            return QStringLiteral("组号 %1 已用于第 %2 行的%3").arg(q.group).arg(line).arg(types_.nameOf(draft.group.qtypeid));
        if (!q.groupText.isEmpty() && !draft.lead.isEmpty() && q.groupText != draft.lead)
            return QStringLiteral("组号 %1 已用于第 %2 行的另一个%3").arg(q.group).arg(line).arg(kind == Kind::Matching ? QStringLiteral("配伍题组") : QStringLiteral("案例"));
        if (kind == Kind::Matching && !q.options.isEmpty() && !draft.options.isEmpty() && q.options != draft.options)
            return QStringLiteral("组号 %1 已用于第 %2 行的另一组备选答案").arg(q.group).arg(line);
        return QString();
    }

    // A case or matching question without a group number continues the group just
    // before it unless it brings a case text or an option list of its own.
    bool continuesOpen(const SourceQuestion& q, const QString& chapter, int qtypeid, Kind kind) const
    {
        if (open_ < 0)
            return false;
        const Draft& draft = drafts_.at(open_);
        if (draft.group.chapter != chapter || draft.group.qtypeid != qtypeid)
            return false;
        if (kind == Kind::Case)
            return q.groupText.isEmpty() || q.groupText == draft.lead;
        return q.options.isEmpty() || q.options == draft.options;
    }

    void finish(Draft& draft)
    {
        PlannedGroup& group = draft.group;
        if (group.kind == Kind::Matching) {
            if (!draft.options.isEmpty()) {
                group.content = draft.lead.isEmpty() ? MatchingOptions::join(draft.options)
                                                     : draft.lead + QStringLiteral("<br>") + MatchingOptions::join(draft.options);
                group.opnum = draft.options.size();
            } else {
                group.content = draft.lead;
                group.opnum = MatchingOptions::countIn(draft.lead);
            }
        } else {
            group.content = draft.lead;
        }
        if (!draft.conflict.isEmpty())
            for (const int row : draft.rows)
                fail(row, draft.conflict);
        int items = 0;
        for (const int row : draft.rows) {
            if (group.kind == Kind::Matching && isLeadRow(file_.questions.at(row)))
                continue;
            ++items;
            checkQuestion(row, group);
            if (plan_.problems.at(row).isEmpty())
                group.questions << planned(row, group);
        }
        if (group.kind == Kind::Matching && items == 0)
            fail(draft.firstRow, QStringLiteral("配伍题组没有小题"));
        if (group.questions.isEmpty())
            return;
        const QString typeName = types_.nameOf(group.qtypeid);
        plan_.perType[typeName] += group.questions.size();
        plan_.perChapter[group.chapter] += group.questions.size();
        plan_.questionCount += group.questions.size();
        for (int i = 0; i < group.questions.size(); ++i) {
            plan_.groupOf[group.questions.at(i).source] = int(plan_.groups.size());
            plan_.placeOf[group.questions.at(i).source] = i;
        }
        plan_.groups << group;
    }

    // A row of a matching group that only brings the shared options.

    void checkQuestion(int row, const PlannedGroup& group)
    {
        const SourceQuestion& q = file_.questions.at(row);
        if (q.stem.isEmpty())
            fail(row, QStringLiteral("题干为空"));
        const int choices = group.kind == Kind::Matching ? group.opnum : q.options.size();
        if (group.kind == Kind::Matching && choices == 0)
            fail(row, QStringLiteral("配伍题组没有备选答案"));
        else if (choices == 0)
            fail(row, QStringLiteral("没有选项"));
        if (group.kind == Kind::Case && group.content.isEmpty())
            fail(row, QStringLiteral("案例没有共用题干"));
        const QString answer = answerLetters(q.answer);
        if (answer.isEmpty()) {
            fail(row, QStringLiteral("没有答案"));
        } else if (choices > 0) {
            for (const QChar letter : answer)
                if (letter.unicode() < 'A' || letter.unicode() >= 'A' + choices)
                    fail(row, QStringLiteral("答案“%1”超出了选项（只有 A–%2）").arg(q.answer).arg(QChar(u'A' + choices - 1)));
        }
        if ((group.kind == Kind::Single || group.kind == Kind::Matching) && answer.size() > 1)
            fail(row, QStringLiteral("单选题只能有一个答案：%1").arg(q.answer));
        for (const QString& option : q.options)
            if (option.isEmpty() && group.kind != Kind::Matching)
                fail(row, QStringLiteral("选项中间有空白"));
        if (!q.picture.isEmpty())
            if (const QString problem = picture(q.picture).problem; !problem.isEmpty())
                fail(row, problem);
    }

    PlannedQuestion planned(int row, const PlannedGroup& group) const
    {
        const SourceQuestion& q = file_.questions.at(row);
        PlannedQuestion p;
        p.source = row;
        p.stem = q.stem;
        if (group.kind != Kind::Matching)
            p.options = q.options;
        p.answer = answerLetters(q.answer);
        p.explain = q.explain;
        p.picture = q.picture.isEmpty() ? QString() : picture(q.picture).path;
        return p;
    }

    // Beside the file only; the disk is asked once a name.
    const ImportPicture::Found& picture(const QString& name) const
    {
        auto it = pictures_.constFind(name);
        if (it == pictures_.constEnd())
            it = pictures_.insert(name, ImportPicture::find(folder_, name));
        return *it;
    }

    const SourceFile& file_;
    const QuestionTypes::Catalog& types_;
    ImportTarget target_;
    QString folder_;
    ImportPlan plan_;
    QList<Draft> drafts_;
    QHash<QString, int> keys_;
    mutable QHash<QString, ImportPicture::Found> pictures_;
    int open_ = -1;
};
}

ImportPlan check(const SourceFile& file, const QuestionTypes::Catalog& types, const ImportTarget& target)
{
    return Checker(file, types, target).run();
}
}
