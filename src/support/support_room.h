#pragma once
#include "platform/room.h"
#include <QPointer>
#include <memory>

class HelpWindow;
class PracticeHost;
class BackupWindow;
class RestoreWindow;
class FeedbackWindow;
class UpdateCheck;

// The room of error feedback, backup and restore, the update check, help and outside links, started from the practice window's pictures.
class SupportRoom : public Room {
public:
    explicit SupportRoom(PracticeHost& host);
    ~SupportRoom() override;
    QVector<RoomAction> actions() override;

    // "数据备份" and "数据还原".
    void openBackup();
    void openRestore();
    // "软件升级", "使用帮助", "在线客服", "在线商城".
    void checkForUpdate();
    void openHelp();
    void openOnlineService();
    void openShop();

    FeedbackWindow* feedbackWindow() const;
    BackupWindow* backupWindow() const { return backup_; }
    RestoreWindow* restoreWindow() const { return restore_; }
    UpdateCheck& updateCheck() const { return *updateCheck_; }
    // Null until help is first asked for.
    HelpWindow* helpWindow() const { return help_; }

private:
    PracticeHost& host_;
    // A child of the practice window that lives no longer than the room, whose host it calls.
    QPointer<FeedbackWindow> feedback_;
    // Owned by the practice window, as every start-up window is.
    BackupWindow* backup_ = nullptr;
    RestoreWindow* restore_ = nullptr;
    HelpWindow* help_ = nullptr;
    // Holds the practice window's start-up timer.
    std::unique_ptr<UpdateCheck> updateCheck_;
};
