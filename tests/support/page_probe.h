#pragma once
#include "app/practice_window.h"
#include "platform/page_view.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWebEngineView>
#include <QList>
#include <QTimer>
#include <functional>

// The page-ready flag as read each time the operation let the event loop run
// (every wait on the page does), so a test sees the flag while the page is busy.
inline QList<bool> pageReadyWhile(PracticeWindow& window, const std::function<void()>& operation)
{
    QList<bool> seen;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] { seen.append(window.pageReady()); });
    probe.start();
    operation();
    probe.stop();
    return seen;
}

// A click where the candidate would click: on the element the selector finds, through
// the view's own input, so that the page sees the candidate's gesture.
inline void clickOnPage(PageView& page, const QString& selector)
{
    // Two clicks in quick succession would be one double click; a candidate's are apart.
    static QElapsedTimer lastClick;
    if (lastClick.isValid() && lastClick.elapsed() < QApplication::doubleClickInterval())
        QTest::qWait(QApplication::doubleClickInterval() - int(lastClick.elapsed()) + 50);
    lastClick.restart();
    const QVariantList box = page.evaluate(QStringLiteral("(function(){var e=document.querySelector(%1);e.scrollIntoView({block:'center'});"
                                                          "var r=e.getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()")
                                               .arg(PageView::scriptLiteral(selector)))
                                 .toList();
    QVERIFY(box.size() == 2);
    auto* view = static_cast<QWebEngineView*>(page.widget());
    // The page's own coordinates are scaled by its zoom.
    const double zoom = view->zoomFactor();
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(qRound(box.at(0).toDouble() * zoom), qRound(box.at(1).toDouble() * zoom)));
}

// The page button whose command link is the given one.
inline QString commandButton(const QString& link)
{
    return QStringLiteral("input[data-link=\"") + link + QStringLiteral("\"]");
}
