#include "import/background_job.h"
#include "import/source_file.h"
#include "store/error.h"
#include <QThread>

BackgroundJob::BackgroundJob(QObject* parent)
    : QObject(parent)
{
}

BackgroundJob::~BackgroundJob()
{
    cancel_ = true;
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
}

void BackgroundJob::start(Work work)
{
    if (thread_)
        return;
    cancel_ = false;
    error_.clear();
    cancelled_ = false;
    thread_ = QThread::create([this, work = std::move(work)] {
        try {
            work([this](int done, int total) { emit progressed(done, total); }, &cancel_);
        } catch (const ImportCancelled&) {
            cancelled_ = true;
        } catch (const std::exception& e) {
            error_ = QString::fromUtf8(e.what());
        } catch (...) {
            error_ = QStringLiteral("未知错误");
        }
    });
    connect(thread_, &QThread::finished, this, &BackgroundJob::ended, Qt::QueuedConnection);
    thread_->start();
}

void BackgroundJob::wait()
{
    if (thread_)
        thread_->wait();
}

void BackgroundJob::ended()
{
    if (!thread_)
        return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit finished(error_, cancelled_);
}
