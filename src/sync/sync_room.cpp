#include "sync/sync_room.h"
#include "platform/app_config.h"
#include "platform/practice_host.h"
#include "store/bank_connection.h"
#include "store/error.h"
#include "sync/class_window.h"
#include "sync/local_changes.h"
#include "sync/password_keeper.h"
#include "sync/password_window.h"
#include "sync/sync_job.h"
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
SyncServer::Settings settingsOf(const AppConfig::Sync& config)
{
    SyncServer::Settings s;
    s.host = config.host;
    s.port = config.port;
    s.database = config.database;
    s.account = config.account;
    s.sslmode = config.sslmode;
    return s;
}
}

SyncRoom::SyncRoom(PracticeHost& host)
    : host_(host)
    , settings_(settingsOf(AppConfig::load().sync))
{
    if (!settings_.configured())
        return;
    job_ = new SyncJob(settings_, this);
    keeper_ = new PasswordKeeper(QStringLiteral("%1@%2:%3/%4").arg(settings_.account, settings_.host).arg(settings_.port).arg(settings_.database), this);
    state_ = new QLabel(QStringLiteral("未同步：正在连接"));
    state_->setObjectName(QStringLiteral("syncState"));
    syncButton_ = new QPushButton(QStringLiteral("同步"));
    syncButton_->setObjectName(QStringLiteral("syncButton"));
    syncButton_->setFlat(true);
    syncButton_->setCursor(Qt::PointingHandCursor);
    classButton_ = new QPushButton(QStringLiteral("班级"));
    classButton_->setObjectName(QStringLiteral("classButton"));
    classButton_->setFlat(true);
    classButton_->setCursor(Qt::PointingHandCursor);
    classButton_->hide();
    host_.addStatusWidget(state_);
    host_.addStatusWidget(syncButton_);
    host_.addStatusWidget(classButton_);
    connect(syncButton_, &QPushButton::clicked, this, &SyncRoom::syncNow);
    connect(classButton_, &QPushButton::clicked, this, &SyncRoom::openClass);
    connect(job_, &SyncJob::synced, this, &SyncRoom::synced);
    connect(job_, &SyncJob::failed, this, &SyncRoom::failed);
    connect(&poll_, &QTimer::timeout, this, &SyncRoom::poll);
    poll_.start(kPollMs);
    // After the window is on show: the password question belongs in front of it.
    QTimer::singleShot(0, this, &SyncRoom::begin);
}

// The last changes go with the program, bounded by the job's own wait.
SyncRoom::~SyncRoom()
{
    if (!job_ || job_->password().isEmpty())
        return;
    // A sync begun before the last changes may not carry them: it ends first, bounded.
    if (job_->running() && !job_->wait(1000))
        return;
    job_->start();
}

void SyncRoom::begin()
{
    keeper_->read([this](const QString& password) {
        if (password.isEmpty()) {
            askPassword(QString());
            return;
        }
        job_->setPassword(password);
        start();
    });
}

void SyncRoom::askPassword(const QString& problem)
{
    PasswordWindow window(settings_.account, settings_.host, problem, host_.dialogParent());
    host_.keepPageOnNextActivation();
    if (window.exec() != QDialog::Accepted || window.password().isEmpty()) {
        state_->setText(QStringLiteral("未同步：没有输入密码"));
        return;
    }
    job_->setPassword(window.password());
    keepAfterSync_ = true;
    start();
}

void SyncRoom::syncNow()
{
    if (job_->password().isEmpty())
        askPassword(problem_);
    else
        start();
}

void SyncRoom::start()
{
    if (job_->start())
        state_->setText(QStringLiteral("正在同步…"));
}

void SyncRoom::poll()
{
    if (job_->password().isEmpty() || job_->running())
        return;
    const qint64 since = lastSync_.isValid() ? lastSync_.msecsTo(QDateTime::currentDateTime()) : kIntervalMs;
    // After failures the server is asked less often: 20 s, 40 s, 80 s … up to the interval.
    const qint64 wait = std::min<qint64>(kIntervalMs, qint64(kPollMs) << std::min(failures_, 4));
    if (failures_ > 0 && since < wait)
        return;
    if (since >= kIntervalMs || hasUnsent())
        start();
}

// A read of the bank's own two keys: cheap enough every few seconds. The window's
// connection may be closed between its own uses.
bool SyncRoom::hasUnsent()
{
    try {
        return LocalChanges::hasUnsent(host_.bank().open());
    } catch (const KaivoraError&) {
        // A bank that cannot be read now is asked again at the next poll.
        return false;
    }
}

void SyncRoom::synced(const QDateTime& at, bool teacher)
{
    lastSync_ = at;
    failures_ = 0;
    problem_.clear();
    state_->setText(QStringLiteral("已同步 ") + at.toString(QStringLiteral("HH:mm")));
    classButton_->setVisible(teacher);
    if (keepAfterSync_)
        keeper_->keep(job_->password());
    keepAfterSync_ = false;
}

void SyncRoom::failed(const QString& reason, bool wrongPassword)
{
    lastSync_ = QDateTime::currentDateTime();
    ++failures_;
    problem_ = reason;
    state_->setText(QStringLiteral("未同步：") + reason);
    if (!wrongPassword)
        return;
    // The next 同步 asks again; a wrong password is never kept.
    keeper_->forget();
    job_->setPassword(QString());
    keepAfterSync_ = false;
}

void SyncRoom::openClass()
{
    if (!classWindow_) {
        QWidget* parent = host_.dialogParent();
        classWindow_ = new ClassWindow(settings_, job_->password(), parent);
        // Over the window it was opened from, not wherever the desktop puts a new window.
        classWindow_->move(parent->window()->geometry().center() - classWindow_->rect().center());
    }
    classWindow_->refresh();
    classWindow_->show();
    classWindow_->raise();
    classWindow_->activateWindow();
}
