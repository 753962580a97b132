#pragma once
#include "store/error.h"
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>

class QWidget;

// A page that died or did not answer in time. A read that fails this way must
// never be taken for an empty page.
class PageError : public KaivoraError {
public:
    using KaivoraError::KaivoraError;
};

// The HTML page view of a window, as the rooms' logic sees it: pages are the shell file
// plus fragments appended at the end of its body. WebPageView shows it in the web engine.
class PageView : public QObject {
    Q_OBJECT
public:
    // Returns true to cancel the navigation to the given address.
    using NavigationHook = std::function<bool(const QString& url)>;

    using QObject::QObject;

    virtual QWidget* widget() const = 0;
    // The text as a JavaScript string literal, for scripts built around it.
    static QString scriptLiteral(const QString& text);
    // The texts as a JavaScript array literal.
    static QString scriptLiterals(const QStringList& texts);

    // Starts loading a local file; returns at once.
    virtual void load(const QString& path) = 0;
    // Waits until the loaded document is ready. False if the page died or never came.
    virtual bool waitReady() = 0;
    // Lets a document that is still loading make progress, without waiting for it.
    virtual void keepLoading() = 0;

    // Buffered; sent with the next flush, each fragment parsed on its own, in order.
    virtual void append(const QString& fragment) = 0;
    // Waits for the document, also with nothing to send. Throws PageError when the
    // page died or never came.
    virtual void flush() = 0;

    virtual void runScript(const QString& script) = 0;
    // Runs a script and waits for its value. Throws PageError when the page died
    // or did not answer in time.
    virtual QVariant evaluate(const QString& script) = 0;

    // Batched element access by id: one script call for all ids, one value per id
    // (null where no element has the id). Throws PageError as evaluate does.
    virtual QVariantList readProperty(const QStringList& ids, const QString& property) = 0;
    virtual void writeProperty(const QString& id, const QString& property, const QVariant& value) = 0;
    // The same value written to every element of the list in one script call;
    // ids without an element are passed over.
    virtual void writeProperty(const QStringList& ids, const QString& property, const QVariant& value) = 0;

    // The page on show as a PDF: A4 without margins, for pages that lay out their own
    // sheets. Throws PageError when the page died or did not answer.
    virtual QByteArray printToPdf() = 0;

    virtual void setBodyFontSize(int pixels) = 0;
    // Text zoom level 0 to 4; 2 is the normal size.
    virtual void setTextZoom(int level) = 0;

    virtual void setNavigationHook(NavigationHook hook) = 0;

    // Runs done once, from the event loop, when the page on show has been painted with
    // everything appended to it; at once, before returning, when nothing was loaded, the
    // view is hidden or the page died.
    virtual void whenShown(std::function<void()> done) = 0;

    // Asks the loaded document to report each change the user makes to its inputs (a
    // click on an option, a choice in a drop-down, a key on a focused input):
    // inputChanged() follows each one. A new load ends the reports.
    virtual void reportInputChanges() = 0;

    // Every fragment appended since the last load, for tests.
    virtual const QStringList& fragmentLog() const = 0;

signals:
    void renderProcessDied();
    // A new page has started loading: whatever was on show is gone.
    void loadStarted();
    // Something a wait may be waiting for has happened.
    void progressed();
    void inputChanged();
};
