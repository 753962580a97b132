#include "import/question_types.h"
#include "import/text_encoding.h"
#include "store/sql.h"
#include <QRegularExpression>

namespace QuestionTypes {
using QuestionType::kStandard;
using QuestionType::Standard;

namespace {
// Other names candidates and teachers write for the same types.
const QHash<QString, int>& writtenNames()
{
    static const QHash<QString, int> names = {
        {QStringLiteral("A1型题"), 3}, {QStringLiteral("A1"), 3}, {QStringLiteral("单选题"), 3}, {QStringLiteral("单项选择题"), 3},
        {QStringLiteral("最佳选择题"), 3}, {QStringLiteral("A2型题"), 4}, {QStringLiteral("A2"), 4},
        {QStringLiteral("X型题"), 6}, {QStringLiteral("X"), 6}, {QStringLiteral("多选题"), 6}, {QStringLiteral("多项选择题"), 6},
        {QStringLiteral("A3/A4型题"), 10}, {QStringLiteral("A3型题"), 10}, {QStringLiteral("A4型题"), 10},
        {QStringLiteral("A3/A4"), 10}, {QStringLiteral("案例分析题"), 10}, {QStringLiteral("病例分析题"), 10},
        {QStringLiteral("共用题干题"), 10}, {QStringLiteral("B1型题"), 11}, {QStringLiteral("B型题"), 11},
        {QStringLiteral("B1"), 11}, {QStringLiteral("配伍选择题"), 11}, {QStringLiteral("配伍题"), 11},
        {QStringLiteral("共用备选答案题"), 11},
    };
    return names;
}

// The same names as normalized() gives them.
const QHash<QString, int>& aliases()
{
    static const QHash<QString, int> names = [] {
        QHash<QString, int> folded;
        for (auto it = writtenNames().cbegin(); it != writtenNames().cend(); ++it)
            folded.insert(normalized(it.key()), it.value());
        return folded;
    }();
    return names;
}
}

Kind kindOfCode(int code)
{
    return QuestionType::kindOfCode(code).value_or(Kind::Single);
}

QString normalized(const QString& written)
{
    QString name = written.trimmed();
    // A leading number ("一、", "二." "3、") and the brackets of "【单选题】".
    static const QRegularExpression number(QStringLiteral("^[一二三四五六七八九十0-9]+[、.．]\\s*"));
    static const QRegularExpression brackets(QStringLiteral("[【】\\[\\]\\s]"));
    // A trailing explanation in brackets, "（共用题干）", "(每题1分)".
    static const QRegularExpression trailing(QStringLiteral("[（(][^）)]*[）)]$"));
    name.remove(number);
    name.remove(brackets);
    name.remove(trailing);
    name.replace(QStringLiteral("／"), QStringLiteral("/"));
    // Full-width letters and digits as the half-width ones.
    QString plain;
    for (const QChar c : name)
        plain += TextEncoding::halfWidth(c);
    return plain.toUpper();
}

Catalog::Catalog()
{
    for (const Standard& type : kStandard) {
        codes_.insert(type.qtypeid, type.code);
        titles_.insert(type.qtypeid, QString::fromUtf8(type.title));
    }
}

Catalog::Catalog(const QSqlDatabase& db)
    : Catalog()
{
    for (const QSqlRecord& row : sql::select(db, QStringLiteral("select id, code, title from qtype"))) {
        codes_.insert(sql::integer(row, QStringLiteral("id")), sql::integer(row, QStringLiteral("code")));
        titles_.insert(sql::integer(row, QStringLiteral("id")), sql::text(row, QStringLiteral("title")));
    }
}

int Catalog::qtypeidOf(const QString& written) const
{
    if (const auto it = found_.constFind(written); it != found_.constEnd())
        return *it;
    const int id = lookUp(written);
    found_.insert(written, id);
    return id;
}

int Catalog::lookUp(const QString& written) const
{
    const QString trimmed = written.trimmed();
    if (trimmed.isEmpty())
        return 0;
    for (auto it = titles_.cbegin(); it != titles_.cend(); ++it)
        if (it.value() == trimmed)
            return it.key();
    return aliases().value(normalized(trimmed), 0);
}

int Catalog::codeOf(int qtypeid) const
{
    return codes_.value(qtypeid, 0);
}

QString Catalog::nameOf(int qtypeid) const
{
    for (const Standard& type : kStandard)
        if (type.qtypeid == qtypeid && *type.name && type.code == codeOf(qtypeid))
            return QString::fromUtf8(type.name);
    return titleOf(qtypeid);
}

QString Catalog::titleOf(int qtypeid) const
{
    return titles_.value(qtypeid);
}

void ensureRows(const QSqlDatabase& db)
{
    for (const Standard& type : kStandard)
        sql::exec(db, QStringLiteral("insert or ignore into qtype (id, code, title) values (?, ?, ?)"),
                  {type.qtypeid, type.code, QString::fromUtf8(type.title)});
}
}
