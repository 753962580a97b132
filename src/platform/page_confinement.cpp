#include "platform/page_confinement.h"
#include "store/picture_folder.h"
#include "store/program_folder.h"
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace PageConfinement {
namespace {
// A click's navigation follows it at once, on a busy machine within a few seconds; a
// page that waits for a later moment gets nothing.
constexpr int kGestureMs = 5000;

bool isPicture(const QString& suffix)
{
    static const QStringList kinds = {"jpg", "jpeg", "png", "gif", "bmp", "svg", "webp", "ico"};
    return kinds.contains(suffix.toLower());
}

bool showable(const QString& suffix)
{
    static const QStringList pages = {"html", "htm", "css", "js"};
    return isPicture(suffix) || pages.contains(suffix.toLower());
}
}

bool LocalFilesOnly::allowed(const QUrl& url)
{
    if (url.scheme() == QLatin1String("data"))
        return true;
    if (!url.isLocalFile())
        return false;
    const QFileInfo file(url.toLocalFile());
    const QString path = file.canonicalFilePath();
    // The program's own files, and the pictures a candidate imported into the data folder.
    const auto inside = [&](const QString& folder) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        return !canonical.isEmpty() && path.startsWith(canonical + QLatin1Char('/'));
    };
    if (!showable(file.suffix()))
        return false;
    return inside(ProgramFolder::path()) || (isPicture(file.suffix()) && inside(PictureFolder::importFolder()));
}

void LocalFilesOnly::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (!allowed(info.requestUrl()))
        info.block(true);
}

CandidateInput::CandidateInput(QWidget* view)
    : QObject(view)
    , view_(view)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool CandidateInput::take()
{
    const bool recent = armed_ && since_.isValid() && since_.elapsed() < kGestureMs;
    armed_ = false;
    return recent;
}

bool CandidateInput::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if ((type == QEvent::MouseButtonRelease || type == QEvent::KeyPress) && event->spontaneous() && view_) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == view_ || view_->isAncestorOf(widget))) {
            armed_ = true;
            since_.restart();
        }
    }
    return false;
}
}
