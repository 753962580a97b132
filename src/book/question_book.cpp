#include "book/question_book.h"
#include "store/picture_folder.h"
#include "store/sql.h"
#include <QHash>
#include <QSqlRecord>

namespace QuestionBook {
namespace {
constexpr int kCaseCode = 8;
constexpr int kMatchingCode = 9;

QString markColumn(Collection collection)
{
    return collection == Collection::Wrong ? QStringLiteral("ct") : QStringLiteral("scbt");
}

struct Option {
    QString code;
    QString content;
};

QHash<int, QList<Option>> optionsOf(const QSqlDatabase& db, Collection collection)
{
    QHash<int, QList<Option>> options;
    const auto rows = sql::select(db, QStringLiteral("select questionid, code, content from opinion where questionid in "
                                                     "(select id from question where %1='1') order by questionid, id")
                                          .arg(markColumn(collection)));
    for (const QSqlRecord& row : rows)
        options[row.value(0).toInt()].append({row.value(1).toString(), row.value(2).toString()});
    return options;
}

QString block(const QString& kind, const QString& inner)
{
    return QStringLiteral("<div class=\"%1\">%2</div>").arg(kind, inner);
}

QString number(const QString& text)
{
    return QStringLiteral("<span class=\"num\">%1</span>").arg(text);
}

QString answerLine(const QSqlRecord& q)
{
    QString line = QStringLiteral("<b>正确答案：</b>") + sql::text(q, QStringLiteral("answer")).toHtmlEscaped();
    const QString explain = sql::text(q, QStringLiteral("explain"));
    if (!explain.trimmed().isEmpty())
        line += QStringLiteral("<br><b>答案解析：</b>") + explain;
    return line;
}

QString picture(const QSqlRecord& q)
{
    const QString file = sql::text(q, QStringLiteral("picurl")).trimmed();
    return file.isEmpty() ? QString() : QStringLiteral("<div class=\"pic\"><img src=\"%1\"></div>").arg(PictureFolder::pageSource(file).toHtmlEscaped());
}

// Lays the questions out in order and keeps the answers that go to the end.
class Writer {
public:
    Writer(const QSqlDatabase& db, const Options& options)
        : options_(options)
        , optionsByQuestion_(optionsOf(db, options.collection))
    {
    }

    void chapter(const QString& path)
    {
        out_ << block(QStringLiteral("chapter"), path.toHtmlEscaped());
        keys_ << block(QStringLiteral("keychapter"), path.toHtmlEscaped());
        type_.clear();
    }

    void group(const QString& type, int code, const QString& text, const QList<QSqlRecord>& questions)
    {
        if (type != type_)
            out_ << block(QStringLiteral("type"), type.toHtmlEscaped());
        type_ = type;
        const bool shared = code == kCaseCode || code == kMatchingCode;
        if (shared)
            out_ << block(QStringLiteral("shared"), number(QString::number(next_) + QLatin1Char('.')) + text);
        for (int i = 0; i < questions.size(); ++i) {
            const QString label = shared ? QStringLiteral("%1.%2").arg(next_).arg(i + 1) : QString::number(next_++);
            question(label, code, questions.at(i));
        }
        if (shared)
            ++next_;
    }

    QStringList finish()
    {
        if (options_.answers == Answers::AtEnd)
            out_ << block(QStringLiteral("keytitle"), QStringLiteral("答案与解析")) << keys_;
        return out_;
    }

private:
    void question(const QString& label, int code, const QSqlRecord& q)
    {
        QString inner = picture(q) + QStringLiteral("<div class=\"stem\">") + number(label + QLatin1Char('.'))
            + sql::text(q, QStringLiteral("content")) + QStringLiteral("</div>");
        // A matching item takes its choices from the group's shared list.
        if (code != kMatchingCode)
            for (const Option& option : optionsByQuestion_.value(q.value(QStringLiteral("id")).toInt()))
                inner += QStringLiteral("<div class=\"opt\">%1. %2</div>").arg(option.code.toHtmlEscaped(), option.content);
        if (options_.answers == Answers::AfterEach)
            inner += block(QStringLiteral("ans"), answerLine(q));
        else
            keys_ << block(QStringLiteral("key"), number(label + QLatin1Char('.')) + answerLine(q));
        out_ << block(QStringLiteral("q"), inner);
    }

    Options options_;
    QHash<int, QList<Option>> optionsByQuestion_;
    QStringList out_;
    QStringList keys_;
    QString type_;
    int next_ = 1;
};
}

QString title(Collection collection)
{
    return collection == Collection::Wrong ? QStringLiteral("错题本") : QStringLiteral("收藏试题");
}

QString emptyMessage(Collection collection)
{
    return collection == Collection::Wrong ? QStringLiteral("您没有错题！") : QStringLiteral("您没有收藏试题！");
}

int questionCount(const QSqlDatabase& db, Collection collection)
{
    return sql::select(db, QStringLiteral("select count(*) from question where %1='1'").arg(markColumn(collection))).first().value(0).toInt();
}

QStringList fragments(const QSqlDatabase& db, const Options& options)
{
    // Chapters in the tree's order, then as a chapter page orders them: type, group, question.
    const auto rows = sql::select(
        db, QStringLiteral("select q.*, r.content as grouptext, t.code as typecode, t.title as typetitle, c.id as chapterid, "
                           "c.nodename as chaptername, s.nodename as sectionname, u.nodename as unitname "
                           "from question q join readtext r on r.id=q.readtextid join qtype t on t.id=r.qtypeid "
                           "join tree c on c.id=r.treeid left join tree s on s.id=c.parentid left join tree u on u.id=s.parentid "
                           "where q.%1='1' order by u.id, s.id, c.id, r.qtypeid, r.id, q.id")
                .arg(markColumn(options.collection)));
    Writer writer(db, options);
    const QString mode = options.answers == Answers::AfterEach ? QStringLiteral("答案与解析附在每题之后")
                                                                : QStringLiteral("答案与解析附在书末");
    QStringList out;
    out << block(QStringLiteral("cover"), QStringLiteral("<div class=\"booktitle\">Kaivora %1</div><div class=\"bookline\">共 %2 道试题，按章节编排；%3。"
                                                         "打印日期：%4</div>")
                                              .arg(title(options.collection))
                                              .arg(rows.size())
                                              .arg(mode, options.date.toString(QStringLiteral("yyyy-MM-dd"))));
    int chapter = -1;
    for (int first = 0; first < rows.size();) {
        const QSqlRecord& head = rows.at(first);
        if (head.value(QStringLiteral("chapterid")).toInt() != chapter) {
            chapter = head.value(QStringLiteral("chapterid")).toInt();
            QStringList path;
            for (const char* level : {"unitname", "sectionname", "chaptername"})
                if (!head.value(QLatin1String(level)).isNull())
                    path << sql::text(head, QLatin1String(level));
            writer.chapter(path.join(QStringLiteral(" › ")));
        }
        QList<QSqlRecord> group;
        const int groupId = head.value(QStringLiteral("readtextid")).toInt();
        for (; first < rows.size() && rows.at(first).value(QStringLiteral("readtextid")).toInt() == groupId; ++first)
            group << rows.at(first);
        writer.group(sql::text(head, QStringLiteral("typetitle")), head.value(QStringLiteral("typecode")).toInt(),
                     sql::text(head, QStringLiteral("grouptext")), group);
    }
    return out << writer.finish();
}
}
