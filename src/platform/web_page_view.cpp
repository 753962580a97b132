#include "platform/web_page_view.h"
#include <QEventLoop>
#include <QPageLayout>
#include <QPageSize>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include "platform/page_confinement.h"
#include <memory>

// Reports navigations to the window before the engine makes them. The program's own
// loads go to the window as they are; a navigation the page's content starts reaches it
// only right after the candidate's own click or key press, and never takes place.
class NavigationPage : public QWebEnginePage {
public:
    NavigationPage(QWebEngineView* view)
        : QWebEnginePage(view)
        , input(view)
    {
        setUrlRequestInterceptor(&localFiles);
    }
    PageView::NavigationHook hook;
    PageConfinement::CandidateInput input;
    PageConfinement::LocalFilesOnly localFiles;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        // Frames in question text load nothing.
        if (!isMainFrame)
            return false;
        if (type == NavigationTypeTyped)
            return !hook || !hook(url.toString());
        if (hook && input.take())
            hook(url.toString());
        return false;
    }
};

namespace {
constexpr int kWaitLimitMs = 30000;
// The document tells of a change through its title, which the engine reports at once.
const QString kChangeTitle = QStringLiteral("kaivora-input-");
const QString kShownTitle = QStringLiteral("kaivora-shown");
constexpr int kBatch = 256;
const double kZoomFactors[] = {0.8, 0.9, 1.0, 1.15, 1.3};
}

WebPageView::WebPageView(QWidget* parent)
    : PageView(parent)
    , view_(new QWebEngineView(parent))
    , page_(new NavigationPage(view_))
{
    view_->setObjectName(QStringLiteral("pageView"));
    view_->setPage(page_);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    QWebEngineSettings* settings = page_->settings();
    // Pages show pictures of the program folder; which local files a page may load is
    // decided by the interceptor, and the shell's policy allows the page no requests of its own.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    connect(page_, &QWebEnginePage::loadFinished, this, [this] {
        loading_ = false;
        emit progressed();
    });
    connect(page_, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
        if (title.startsWith(kChangeTitle))
            emit inputChanged();
        else if (title == kShownTitle && shown_)
            QMetaObject::invokeMethod(this, std::exchange(shown_, {}), Qt::QueuedConnection);
    });
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] {
        dead_ = true;
        loading_ = false;
        if (shown_)
            QMetaObject::invokeMethod(this, std::exchange(shown_, {}), Qt::QueuedConnection);
        emit renderProcessDied();
        emit progressed();
    });
}

WebPageView::~WebPageView()
{
    // The page goes before the view and both before the engine's profile.
    delete page_;
    delete view_;
}

QWidget* WebPageView::widget() const
{
    return view_;
}

void WebPageView::load(const QString& path)
{
    pending_.clear();
    log_.clear();
    loading_ = true;
    loaded_ = true;
    shownAsked_ = false;
    dead_ = false;
    page_->load(QUrl::fromLocalFile(path));
    page_->setZoomFactor(kZoomFactors[zoom_]);
    emit loadStarted();
}

bool WebPageView::waitFor(const std::function<bool()>& done)
{
    if (done() || dead_)
        return done() && !dead_;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &WebPageView::progressed, &loop, [&] {
        if (done() || dead_)
            loop.quit();
    });
    limit.start(kWaitLimitMs);
    // Clicks and keys wait until the page is built, so one page never mixes two builds.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return done() && !dead_;
}

void WebPageView::keepLoading()
{
    // Lets a loading page move on while the caller reads the bank; input still waits.
    if (loading_)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool WebPageView::waitReady()
{
    return waitFor([this] { return !loading_; });
}

void WebPageView::append(const QString& fragment)
{
    pending_.append(fragment);
    log_.append(fragment);
    // Once the document is ready, a long build is sent in batches, so that the page
    // parses one batch while the caller prepares the next.
    if (!loading_ && pending_.size() >= kBatch)
        flush();
}

void WebPageView::flush()
{
    if (!waitReady())
        throw PageError(QStringLiteral("页面没有载入"));
    if (pending_.isEmpty())
        return;
    const QString script = QStringLiteral(
        "(function(a){var b=document.body;for(var i=0;i<a.length;i++)b.insertAdjacentHTML('beforeend',a[i]);})(")
        + scriptLiterals(pending_) + QStringLiteral(");");
    pending_.clear();
    page_->runJavaScript(script);
    // A page loaded while a caller waits for the one before to show is waited for instead.
    if (shown_ && !shownAsked_)
        askShown();
}

void WebPageView::runScript(const QString& script)
{
    flush();
    page_->runJavaScript(script);
}

QVariant WebPageView::evaluate(const QString& script)
{
    flush();
    auto result = std::make_shared<QVariant>();
    auto done = std::make_shared<bool>(false);
    QPointer<WebPageView> self(this);
    page_->runJavaScript(script, [self, result, done](const QVariant& value) {
        *result = value;
        *done = true;
        if (self)
            emit self->progressed();
    });
    if (!waitFor([done] { return *done; }))
        throw PageError(QStringLiteral("页面没有应答"));
    return *result;
}

QByteArray WebPageView::printToPdf()
{
    flush();
    auto result = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    QPointer<WebPageView> self(this);
    page_->printToPdf(
        [self, result, done](const QByteArray& pdf) {
            *result = pdf;
            *done = true;
            if (self)
                emit self->progressed();
        },
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    if (!waitFor([done] { return *done; }) || result->isEmpty())
        throw PageError(QStringLiteral("页面没有应答"));
    return *result;
}

QVariantList WebPageView::readProperty(const QStringList& ids, const QString& property)
{
    const QString script = QStringLiteral(
        "(function(ids,p){return ids.map(function(id){var e=document.getElementById(id);"
        "return e?e[p]:null;});})(") + scriptLiterals(ids) + QLatin1Char(',') + scriptLiteral(property) + QStringLiteral(");");
    const QVariantList values = evaluate(script).toList();
    if (values.size() != ids.size())
        throw PageError(QStringLiteral("页面没有应答"));
    return values;
}

void WebPageView::writeProperty(const QString& id, const QString& property, const QVariant& value)
{
    writeProperty(QStringList{id}, property, value);
}

void WebPageView::writeProperty(const QStringList& ids, const QString& property, const QVariant& value)
{
    const QString literal = value.typeId() == QMetaType::Bool ? (value.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                                                              : scriptLiteral(value.toString());
    const QString path = property == QLatin1String("color") ? QStringLiteral("e.style.color") : QStringLiteral("e[") + scriptLiteral(property) + QLatin1Char(']');
    runScript(QStringLiteral("(function(ids){ids.forEach(function(id){var e=document.getElementById(id);if(e)") + path
              + QLatin1Char('=') + literal + QStringLiteral(";});})(") + scriptLiterals(ids) + QStringLiteral(");"));
}

void WebPageView::setBodyFontSize(int pixels)
{
    runScript(QStringLiteral("document.body.style.fontSize='%1px';").arg(pixels));
}

void WebPageView::setTextZoom(int level)
{
    zoom_ = qBound(0, level, 4);
    page_->setZoomFactor(kZoomFactors[zoom_]);
}

void WebPageView::reportInputChanges()
{
    runScript(QStringLiteral("(function(){var n=0;document.addEventListener('change',function(){document.title=%1+(++n);},true);})();")
                  .arg(scriptLiteral(kChangeTitle)));
}

void WebPageView::whenShown(std::function<void()> done)
{
    if (!loaded_ || dead_ || !view_->isVisible()) {
        done();
        return;
    }
    shown_ = std::move(done);
    try {
        flush();
    } catch (const PageError&) {
        // A page that never came has nothing to paint.
        std::exchange(shown_, {})();
        return;
    }
    if (!shownAsked_)
        askShown();
}

QString WebPageView::shownScript(const QString& title)
{
    // The engine records the first contentful paint a little after the frame that made
    // it; a page with no text has none, two frames do then.
    return QStringLiteral("(function(){function done(){document.title=%1;}"
                          "function painted(){return performance.getEntriesByName('first-contentful-paint').length>0;}"
                          "requestAnimationFrame(function(){requestAnimationFrame(function(){"
                          "if(painted()||!document.body||!document.body.textContent.trim()){done();return;}"
                          "new PerformanceObserver(function(l,o){if(painted()){o.disconnect();done();}}).observe({type:'paint',buffered:true});"
                          "});});})();")
        .arg(scriptLiteral(title));
}

void WebPageView::askShown()
{
    // Sent after the fragments, so the paint it waits for shows them.
    shownAsked_ = true;
    page_->runJavaScript(shownScript(kShownTitle));
}

void WebPageView::setNavigationHook(NavigationHook hook)
{
    page_->hook = std::move(hook);
}
