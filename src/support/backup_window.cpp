#include "support/backup_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "store/bank_connection.h"
#include "support/bank_backup.h"
#include "store/data_folder.h"
#include <QDate>
#include <QDir>
#include <QLineEdit>

BackupWindow::BackupWindow(QWidget* parent)
    : BackupFileWindow(parent, QStringLiteral("BackupWindow"), QStringLiteral("数据备份"), QSize(401, 199))
{
    fileField_->setReadOnly(true);
}

void BackupWindow::chooseFile()
{
    // The date in a form that every file system accepts in a name.
    QString proposed = kBackupMark + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (const QString folder = DataFolder::backupFolder(); !folder.isEmpty())
        proposed = QDir(folder).filePath(proposed);
    const QString chosen = Dialogs::instance().saveFileName(proposed, kFilter);
    if (chosen.isEmpty())
        return;
    target_ = chosen;
    fileField_->setText(chosen);
}

void BackupWindow::confirm()
{
    if (fileField_->text().trimmed().isEmpty()) {
        Dialogs::instance().inform(QStringLiteral("请选择备份路径！"));
        return;
    }
    // Why a backup failed is not the candidate's concern; the message asks for another try.
    if (!runSilently([this] { BankBackup::backup(BankConnection::bankPath(), target_); })) {
        Dialogs::instance().inform(QStringLiteral("备份失败，请重试！"));
        return;
    }
    Dialogs::instance().inform(QStringLiteral("备份成功！"));
    accept();
}
