#pragma once
#include "platform/page_view.h"
#include <QPointer>

class QWebEngineView;
class NavigationPage;

// The page view shown in the web engine. The one piece of code that talks to the engine.
class WebPageView : public PageView {
    Q_OBJECT
public:
    explicit WebPageView(QWidget* parent = nullptr);
    ~WebPageView() override;

    QWidget* widget() const override;
    void load(const QString& path) override;
    bool waitReady() override;
    void keepLoading() override;
    void append(const QString& fragment) override;
    void flush() override;
    void runScript(const QString& script) override;
    QVariant evaluate(const QString& script) override;
    QVariantList readProperty(const QStringList& ids, const QString& property) override;
    void writeProperty(const QString& id, const QString& property, const QVariant& value) override;
    void writeProperty(const QStringList& ids, const QString& property, const QVariant& value) override;
    QByteArray printToPdf() override;
    void setBodyFontSize(int pixels) override;
    void setTextZoom(int level) override;
    void setNavigationHook(NavigationHook hook) override;
    void whenShown(std::function<void()> done) override;
    void reportInputChanges() override;
    const QStringList& fragmentLog() const override { return log_; }

    // A script that sets the document's title to the given one once the document has
    // been painted with its text.
    static QString shownScript(const QString& title);

private:
    bool waitFor(const std::function<bool()>& done);
    void askShown();

    QPointer<QWebEngineView> view_;
    NavigationPage* page_ = nullptr;
    QStringList pending_;
    QStringList log_;
    std::function<void()> shown_;
    bool loaded_ = false;
    bool shownAsked_ = false;
    bool loading_ = false;
    bool dead_ = false;
    int zoom_ = 2;
};
