#include "sync/sync_job.h"
#include "platform/background_job.h"
#include "review/review_settings.h"
#include "store/bank_connection.h"
#include "sync/sync_run.h"
#include <QUuid>

SyncJob::SyncJob(const SyncServer::Settings& settings, QObject* parent, int exitWaitMs)
    : QObject(parent)
    , settings_(settings)
    , job_(new BackgroundJob(this, exitWaitMs))
{
    connect(job_, &BackgroundJob::finished, this, [this] { emit synced(QDateTime::currentDateTime(), *teacher_); });
    connect(job_, &BackgroundJob::failed, this,
            [this](const QString& reason) { emit failed(reason, reason == SyncServer::wrongPasswordText()); });
}

SyncJob::~SyncJob() = default;

bool SyncJob::start()
{
    const SyncServer::Settings settings = settings_;
    const QString password = password_;
    auto teacher = teacher_;
    return job_->start([settings, password, teacher](const BackgroundJob::Control&) {
        BankConnection bank(QStringLiteral("sync-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        SyncServer server(settings, password);
        *teacher = SyncRun::run(bank.open(), server, fsrs::Scheduler(ReviewSettings::load())).teacher;
    });
}

bool SyncJob::running() const
{
    return job_->running();
}

bool SyncJob::wait(int msecs)
{
    return job_->wait(msecs);
}
