#include "sync/password_window.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

PasswordWindow::PasswordWindow(const QString& account, const QString& host, const QString& problem, QWidget* parent)
    : QDialog(parent)
    , field_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("syncPasswordWindow"));
    setWindowTitle(QStringLiteral("同步学习进度"));
    auto* layout = new QVBoxLayout(this);
    if (!problem.isEmpty()) {
        auto* warning = new QLabel(problem, this);
        warning->setObjectName(QStringLiteral("problem"));
        warning->setStyleSheet(QStringLiteral("color: #b00020;"));
        layout->addWidget(warning);
    }
    auto* label = new QLabel(QStringLiteral("请输入账号 %1 在同步服务器 %2 上的密码：").arg(account, host), this);
    label->setWordWrap(true);
    // One line for a usual account and host; a long host name wraps.
    label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(label->text()) + 8, 560));
    layout->addWidget(label);
    field_->setObjectName(QStringLiteral("passwordField"));
    field_->setEchoMode(QLineEdit::Password);
    layout->addWidget(field_);
    auto* note = new QLabel(QStringLiteral("密码保存在本机的钥匙环中，不写入任何文件。"), this);
    note->setStyleSheet(QStringLiteral("color: #666;"));
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("暂不同步"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString PasswordWindow::password() const
{
    return field_->text();
}
