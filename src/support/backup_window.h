#pragma once
#include "support/backup_file_window.h"

// "数据备份": writes the question bank to a backup file of the candidate's choice.
class BackupWindow : public BackupFileWindow {
    Q_OBJECT
public:
    explicit BackupWindow(QWidget* parent = nullptr);

    // Chooses the target in a save dialog; a cancelled dialog keeps the previous one.
    void chooseFile() override;
    // Writes the backup to the target.
    void confirm() override;

private:
    QString target_;
};
