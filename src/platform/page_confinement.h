#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWebEngineUrlRequestInterceptor>

class QWidget;

// Page content is not trusted: banks come from restores and imports. These keep it to
// the program's own page files and pictures, and tell the candidate's own input apart
// from what a page's script does by itself.
namespace PageConfinement {
// Lets a page load only files of the program folder that a page shows (page files,
// pictures, figures); nothing from the network, no other local file.
class LocalFilesOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
    static bool allowed(const QUrl& url);
};

// Remembers the candidate's last click or key press on one view; a navigation that
// follows it within a moment may run as a command, once.
class CandidateInput : public QObject {
public:
    explicit CandidateInput(QWidget* view);
    // True once per click or key press, shortly after it.
    bool take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> view_;
    QElapsedTimer since_;
    bool armed_ = false;
};
}
