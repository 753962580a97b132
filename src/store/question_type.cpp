#include "store/question_type.h"

namespace QuestionType {
const Standard kStandard[9] = {
    {3, 1, "A1型题", "A1型题：单句型最佳选择题，每道试题有A、B、C、D、E五个备选答案，请从中选择一个最佳答案。", "A1型题（单句型最佳选择题）"},
    {4, 2, "A2型题", "A2型题：病例摘要型最佳选择题，每道试题以一个简要病例为题干，请从五个备选答案中选择一个最佳答案。",
     "A2型题（病例摘要型最佳选择题）"},
    {5, 3, "", "五个公用备选多个题每题一个选项9", "B1型题（共用五个备选答案的最佳选择题）"},
    {6, 4, "X型题", "X型题：多项选择题，每道试题有五个备选答案，其中有两个或两个以上的正确答案。", "X型题（多项选择题）"},
    {7, 5, "", "X型题（病例型）：每道试题以一个简要病例为题干，有两个或两个以上的正确答案。", "X型题（病例型多项选择题）"},
    {8, 6, "", "X型题（综合型）：每道试题涉及多个知识点，有两个或两个以上的正确答案，多选、少选均不得分。", "X型题（综合型多项选择题）"},
    {9, 7, "", "A3/A4型题：每个案例至少有3个提问，每个提问有4-12个备选答案，其中正确答案有一个或多个。", "A3/A4型题（案例分析不定项选择题）"},
    {10, 8, "A3/A4型题", "阅读案例多个问题8", "A3/A4型题（病例组型最佳选择题）"},
    {11, 9, "B1型题", "B型题配伍选择题", "B1型题（配伍选择题）"},
};

namespace {
const char* const kLx[4] = {"a1", "a2", "a3", "a4"};
const char* const kPartNames[4] = {"单项选择题", "多项选择题", "案例分析题", "配伍选择题"};
}

std::optional<Kind> kindOfCode(int code)
{
    if (code >= 1 && code <= 3)
        return Kind::Single;
    if (code >= 4 && code <= 7)
        return Kind::Multiple;
    if (code == kCaseCode)
        return Kind::Case;
    if (code == kMatchingCode)
        return Kind::Matching;
    return std::nullopt;
}

int codeOf(Kind kind)
{
    for (const Standard& type : kStandard)
        if (kindOfCode(type.code) == kind)
            return type.code;
    return 0;
}

bool sharesText(int code)
{
    return code == kCaseCode || code == kMatchingCode;
}

QString inputOfCode(int code)
{
    if (code >= 1 && code <= 3)
        return QStringLiteral("radio");
    if (code >= 4 && code <= kCaseCode)
        return QStringLiteral("checkbox");
    return QString();
}

QString standardTitle(int qtypeid)
{
    for (const Standard& type : kStandard)
        if (type.qtypeid == qtypeid)
            return QString::fromUtf8(type.title);
    return QString();
}

QString displayTitle(const QString& storedTitle)
{
    for (const Standard& type : kStandard)
        if (storedTitle == QString::fromUtf8(type.title))
            return QString::fromUtf8(type.display);
    return storedTitle;
}

QString lxOf(Kind kind)
{
    return QLatin1String(kLx[int(kind)]);
}

std::optional<Kind> kindOfLx(const QString& lx)
{
    for (int k = 0; k < 4; ++k)
        if (lx == QLatin1String(kLx[k]))
            return Kind(k);
    return std::nullopt;
}

QString partName(Kind kind)
{
    return QString::fromUtf8(kPartNames[int(kind)]);
}

QList<int> qtypeidsOf(Kind kind)
{
    QList<int> ids;
    for (const Standard& type : kStandard)
        if (kindOfCode(type.code) == kind)
            ids.append(type.qtypeid);
    return ids;
}
}
