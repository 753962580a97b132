#include "platform/background_job.h"
#include <QMutex>
#include <QThread>

// What one run's thread and the job share. The thread posts to the job only while the
// job exists: the job clears owner under the lock before it goes.
struct BackgroundJob::Control::Shared {
    QMutex lock;
    BackgroundJob* owner = nullptr;
    std::atomic_bool cancel{false};

    template <typename F>
    void post(F call)
    {
        QMutexLocker locker(&lock);
        if (BackgroundJob* job = owner)
            QMetaObject::invokeMethod(job, [job, call] { call(job); }, Qt::QueuedConnection);
    }
};

void BackgroundJob::Control::progress(int done, int total) const
{
    shared_.post([done, total](BackgroundJob* job) { emit job->progressed(done, total); });
}

void BackgroundJob::Control::stopIfCancelled() const
{
    if (cancelRequested())
        throw JobCancelled();
}

BackgroundJob::BackgroundJob(QObject* parent, int exitWaitMs)
    : QObject(parent)
    , exitWaitMs_(exitWaitMs)
{
}

BackgroundJob::~BackgroundJob()
{
    if (!thread_)
        return;
    {
        QMutexLocker locker(&shared_->lock);
        shared_->owner = nullptr;
    }
    shared_->cancel = true;
    if (thread_->wait(QDeadlineTimer(exitWaitMs_))) {
        delete thread_;
        return;
    }
    // Work that does not answer must not hold the program's exit; its thread object goes
    // once the work ends, if the program still runs then.
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    if (thread_->isFinished())
        thread_->deleteLater();
}

bool BackgroundJob::start(Work work)
{
    if (thread_)
        return false;
    auto shared = std::make_shared<Control::Shared>();
    shared->owner = this;
    shared_ = shared;
    thread_ = QThread::create([shared, work = std::move(work)] {
        Outcome outcome = Outcome::Finished;
        QString error;
        try {
            work(Control(*shared, &shared->cancel));
        } catch (const std::exception& e) {
            // Any throw after a cancel is the work stopping for it.
            outcome = shared->cancel ? Outcome::Cancelled : Outcome::Failed;
            error = QString::fromUtf8(e.what());
        } catch (...) {
            outcome = shared->cancel ? Outcome::Cancelled : Outcome::Failed;
            error = QStringLiteral("未知错误");
        }
        shared->post([outcome, error](BackgroundJob* job) { job->ended(outcome, error); });
    });
    thread_->start();
    return true;
}

void BackgroundJob::cancel()
{
    if (shared_)
        shared_->cancel = true;
}

bool BackgroundJob::wait(int msecs)
{
    if (!thread_)
        return true;
    return thread_->wait(msecs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(msecs));
}

void BackgroundJob::ended(Outcome outcome, const QString& error)
{
    if (!thread_)
        return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    switch (outcome) {
    case Outcome::Finished:
        emit finished();
        break;
    case Outcome::Failed:
        emit failed(error);
        break;
    case Outcome::Cancelled:
        emit cancelled();
        break;
    }
}
