#include "support/help_window.h"
#include "platform/web_page_view.h"
#include "store/bank_connection.h"
#include "store/program_folder.h"
#include "support/bank_backup.h"
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Kaivora 使用帮助"));
    resize(900, 680);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    page_ = new WebPageView(this);
    layout->addWidget(page_->widget());
    // The page holds the keyboard; Esc closes the window wherever the focus is in it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

bool HelpWindow::showHelp()
{
    const QString path = ProgramFolder::file(QStringLiteral("hlp.html"));
    if (!QFileInfo(path).isFile())
        return false;
    page_->load(path);
    // The page names the files where this program keeps them: the program folder's
    // Data folder, or the user's own data folder.
    if (page_->waitReady()) {
        page_->writeProperty(QStringLiteral("bank-path"), QStringLiteral("textContent"),
                             QDir::toNativeSeparators(BankConnection::bankPath()));
        page_->writeProperty(QStringLiteral("snapshot-path"), QStringLiteral("textContent"),
                             QDir::toNativeSeparators(BankBackup::safetySnapshotPath(BankConnection::bankPath())));
    }
    show();
    raise();
    activateWindow();
    return true;
}
