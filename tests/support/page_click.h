#pragma once
#include "platform/page_view.h"
#include <QTest>
#include <QWebEngineView>

// A mouse click on an element of the page, where the candidate would click it.
// False when the page has no such element.
inline bool clickPageElement(PageView& page, const QString& id)
{
    const QVariantList box = page.evaluate(QStringLiteral("(function(){var e=document.getElementById(%1);if(!e)return [];"
                                                          "e.scrollIntoView({block:'center'});"
                                                          "var r=e.getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()")
                                               .arg(PageView::scriptLiteral(id)))
                                 .toList();
    if (box.size() != 2)
        return false;
    auto* view = static_cast<QWebEngineView*>(page.widget());
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(box.at(0).toInt(), box.at(1).toInt()));
    return true;
}
