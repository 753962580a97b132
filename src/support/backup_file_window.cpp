#include "support/backup_file_window.h"
#include "platform/errors.h"
#include "store/program_folder.h"
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

// Backups carry no extension unless the candidate gives one: every file is listed first.
const QString BackupFileWindow::kFilter = QStringLiteral("所有文件 (*)|*.*|备份文件 (*.mdb.bak)|*.mdb.bak");
const QString BackupFileWindow::kBackupMark = QStringLiteral("Kaivora医药软件数据备份");

namespace {
QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& box)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(box);
    // Enter in the field does nothing of itself, as in the rest of the program.
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
}

BackupFileWindow::BackupFileWindow(QWidget* parent, const QString& name, const QString& caption, const QSize& client)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , background_(ProgramFolder::file(QStringLiteral("tp/sjbf-bg.jpg")))
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(client);
    setStyleSheet(QStringLiteral(
        "QPushButton { background: rgb(0, 134, 143); color: white; border: 0; border-radius: 3px; }"
        "QPushButton:hover { background: rgb(0, 160, 170); }"
        "QPushButton:pressed { background: rgb(0, 100, 108); }"
        "QLineEdit { border: 1px solid rgb(120, 178, 184); background: white; padding: 0 3px; }"
        "QLineEdit:read-only { background: rgb(246, 250, 250); }"));

    fileField_ = new QLineEdit(this);
    fileField_->setObjectName(QStringLiteral("fileField"));
    fileField_->setGeometry(92, 33, 259, 21);
    auto* chooseButton = button(this, QStringLiteral("chooseButton"), QStringLiteral("..."), QRect(355, 30, 23, 22));
    auto* confirmButton = button(this, QStringLiteral("confirmButton"), QStringLiteral("确定"), QRect(233, 175, 73, 23));
    auto* cancelButton = button(this, QStringLiteral("cancelButton"), QStringLiteral("取消"), QRect(312, 174, 73, 23));
    connect(chooseButton, &QPushButton::clicked, this, [this] { runReported([this] { chooseFile(); }); });
    connect(confirmButton, &QPushButton::clicked, this, [this] { runReported([this] { confirm(); }); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
}

void BackupFileWindow::cancel()
{
    reject();
}

void BackupFileWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
}
