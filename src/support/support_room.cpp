#include "support/support_room.h"
#include "platform/app_config.h"
#include "platform/practice_host.h"
#include "platform/shell.h"
#include "support/backup_window.h"
#include "support/feedback_window.h"
#include "support/help_window.h"
#include "support/restore_window.h"
#include "support/update_check.h"
#include <QUrl>
#include <QWidget>

SupportRoom::SupportRoom(PracticeHost& host)
    : host_(host)
    , feedback_(new FeedbackWindow(host.dialogParent(), [&host] { host.activated(); }))
{
    // Start-up windows in the program's creation order; the feedback window comes first.
    backup_ = new BackupWindow(host.dialogParent());
    restore_ = new RestoreWindow(host.dialogParent());
    updateCheck_ = std::make_unique<UpdateCheck>(host);
}

SupportRoom::~SupportRoom()
{
    delete feedback_;
}

FeedbackWindow* SupportRoom::feedbackWindow() const
{
    return feedback_;
}

QVector<RoomAction> SupportRoom::actions()
{
    return {
        {Action::Backup, [this] { openBackup(); }},
        {Action::Restore, [this] { openRestore(); }},
        {Action::CheckForUpdate, [this] { checkForUpdate(); }},
        {Action::Help, [this] { openHelp(); }},
        {Action::OnlineService, [this] { openOnlineService(); }},
        {Action::Shop, [this] { openShop(); }},
    };
}

void SupportRoom::openBackup()
{
    backup_->exec();
    host_.activated();
}

void SupportRoom::openRestore()
{
    restore_->exec();
    host_.activated();
}

void SupportRoom::checkForUpdate()
{
    updateCheck_->checkForUpdate();
}

void SupportRoom::openHelp()
{
    if (!help_)
        help_ = new HelpWindow(host_.dialogParent());
    // Without a help page nothing is shown.
    help_->showHelp();
}

void SupportRoom::openOnlineService()
{
    // A browser that cannot be started shows nothing.
    Shell::instance().openUrl(QUrl(AppConfig::load().siteUrl));
    host_.dialogParent()->update();
}

void SupportRoom::openShop()
{
    Shell::instance().openUrl(QUrl(AppConfig::load().shopUrl));
}
