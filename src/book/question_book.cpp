#include "book/question_book.h"
#include "render/question_reading.h"
#include "store/sql.h"
#include <QHash>
#include <QSqlRecord>

namespace QuestionBook {
namespace {
QString markColumn(Collection collection)
{
    return collection == Collection::Wrong ? QStringLiteral("ct") : QStringLiteral("scbt");
}

// The options of every question of the collection in one read, each question's in stored order.
QHash<int, QList<questionhtml::Option>> optionsOf(const QSqlDatabase& db, Collection collection)
{
    QHash<int, QList<questionhtml::Option>> options;
    const auto rows = sql::select(db, QStringLiteral("select questionid, code, content from opinion where questionid in "
                                                     "(select id from question where %1='1') order by questionid, id")
                                          .arg(markColumn(collection)));
    for (const QSqlRecord& row : rows)
        options[row.value(0).toInt()].append({QString(), row.value(0).toString(), row.value(1).toString(), row.value(2).toString()});
    return options;
}

QString block(const QString& kind, const QString& inner)
{
    return QStringLiteral("<div class=\"%1\">%2</div>").arg(kind, inner);
}

// Lays the chapters out in order and keeps the answers that go to the end.
class Writer {
public:
    explicit Writer(const Options& options)
        : options_(options)
        , renderer_({questionhtml::QuestionRenderer::Look::Book,
                     options.answers == Answers::AtEnd ? questionhtml::QuestionRenderer::Answers::AtEnd : questionhtml::QuestionRenderer::Answers::Shown})
    {
    }

    void chapter(const QString& path)
    {
        out_ << block(QStringLiteral("chapter"), path.toHtmlEscaped());
        keys_ << block(QStringLiteral("keychapter"), path.toHtmlEscaped());
        renderer_.restartHeadings();
    }

    void group(const questionhtml::Group& group)
    {
        out_ << renderer_.group(group);
        keys_ << renderer_.takeKeys();
    }

    QStringList finish()
    {
        if (options_.answers == Answers::AtEnd)
            out_ << block(QStringLiteral("keytitle"), QStringLiteral("答案与解析")) << keys_;
        return out_;
    }

private:
    Options options_;
    questionhtml::QuestionRenderer renderer_;
    QStringList out_;
    QStringList keys_;
};

QString chapterPath(const QSqlRecord& row)
{
    QStringList path;
    for (const char* level : {"unitname", "sectionname", "chaptername"})
        if (!row.value(QLatin1String(level)).isNull())
            path << sql::text(row, QLatin1String(level));
    return path.join(QStringLiteral(" › "));
}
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
    Writer writer(options);
    const QHash<int, QList<questionhtml::Option>> choices = optionsOf(db, options.collection);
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
            writer.chapter(chapterPath(head));
        }
        QList<QSqlRecord> members;
        const int groupId = head.value(QStringLiteral("readtextid")).toInt();
        for (; first < rows.size() && rows.at(first).value(QStringLiteral("readtextid")).toInt() == groupId; ++first)
            members << rows.at(first);
        questionhtml::Group group;
        group.code = head.value(QStringLiteral("typecode")).toInt();
        group.title = sql::text(head, QStringLiteral("typetitle"));
        group.content = sql::text(head, QStringLiteral("grouptext"));
        for (const QSqlRecord& row : members) {
            group.questions.append(questionhtml::questionOf(row));
            group.questions.last().options = choices.value(row.value(QStringLiteral("id")).toInt());
        }
        writer.group(group);
    }
    return out << writer.finish();
}
}
