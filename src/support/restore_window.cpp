#include "support/restore_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "store/bank_connection.h"
#include "store/data_folder.h"
#include "support/bank_backup.h"
#include <QLineEdit>

RestoreWindow::RestoreWindow(QWidget* parent)
    : BackupFileWindow(parent, QStringLiteral("RestoreWindow"), QStringLiteral("数据还原"), QSize(399, 200))
{
}

void RestoreWindow::chooseFile()
{
    const QString chosen = Dialogs::instance().openFileNameIn(DataFolder::backupFolder(), kFilter);
    if (chosen.isEmpty())
        return;
    if (!chosen.contains(kBackupMark)) {
        Dialogs::instance().inform(QStringLiteral("请恢复您备份的文件！"));
        return;
    }
    accepted_ = chosen;
    fileField_->setText(chosen);
}

void RestoreWindow::confirm()
{
    if (fileField_->text().trimmed().isEmpty()) {
        Dialogs::instance().inform(QStringLiteral("请选择恢复路径！"));
        return;
    }
    // A file that is no sound bank, or a failed copy, leaves the bank as it was; the
    // message asks for another try. A backup of a newer release asks for an upgrade.
    QString newer;
    const bool restored = runSilently([this, &newer] {
        try {
            BankBackup::restore(BankConnection::bankPath(), accepted_);
        } catch (const BankBackup::NewerBackup& e) {
            newer = e.text();
            throw;
        }
    });
    if (!restored) {
        Dialogs::instance().inform(newer.isEmpty() ? QStringLiteral("恢复失败，请重试!") : newer);
        return;
    }
    Dialogs::instance().inform(QStringLiteral("成功恢复数据！"));
    accept();
}
