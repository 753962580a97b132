#pragma once
#include "support/backup_file_window.h"

// "数据还原": replaces the question bank's content by a backup file's.
class RestoreWindow : public BackupFileWindow {
    Q_OBJECT
public:
    explicit RestoreWindow(QWidget* parent = nullptr);

    // Chooses the backup in an open dialog; only a file whose full name carries the
    // backup mark is accepted.
    void chooseFile() override;
    // Restores the accepted file, whatever the field shows.
    void confirm() override;

private:
    QString accepted_;
};
