#include "practice/page_tools.h"

namespace PageTools {
QString answersScript(const QString& caption)
{
    // Every answer button of the page, whatever its question's id. A question shown twice
    // has one answer block, the first of its id, which only its first button toggles.
    return QStringLiteral("function showallans(){var buttons=document.querySelectorAll('input[name=\"velmoxsda\"]');"
                          "for (var i=0;i<buttons.length;i++) {var b=buttons[i];"
                          "if ((document.getElementById(b.id)==b)&&(b.value=='")
        + caption + QStringLiteral("')) b.click(); }} showallans();");
}

QString showAllScript()
{
    return answersScript(QStringLiteral("显示答案"));
}

QString hideAllScript()
{
    return answersScript(QStringLiteral("隐藏答案"));
}

FontStep largerFont(int level)
{
    FontStep step;
    step.level = level + 1;
    if (step.level < 12)
        step.fontSize = step.level + 14;
    else
        step.message = QStringLiteral("不能将字体设置过大！");
    return step;
}

FontStep smallerFont(int level)
{
    FontStep step;
    step.level = level - 1;
    if (step.level > 0) {
        step.fontSize = step.level + 12;
    } else {
        step.level = 0;
        step.message = QStringLiteral("不能将字体设置过小！");
    }
    return step;
}
}
