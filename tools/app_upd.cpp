// app_upd: Kaivora's updater. Kaivora starts it when the update server lists a newer
// release; it tells the candidate what the descriptors beside it say and, when a newer
// release is out, opens the maker's download page in the browser.
#include "store/data_folder.h"
#include "store/program_folder.h"
#include "support/release_check.h"
#include "tool_usage.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {
constexpr char kUsage[] =
    "usage: app_upd\n"
    "Says whether the update server has announced a Kaivora release newer than the one\n"
    "installed (tmp.ini against predate.ini in the program folder) and, if so, offers to\n"
    "open the download page named in kaivora.ini.\n";

// Nothing newer: the candidate hears the truth and the updater ends.
int tellNoUpdate(ReleaseCheck::Standing standing)
{
    const QString text = standing == ReleaseCheck::Standing::Current
        ? QStringLiteral("Kaivora 已经是最新版本，不需要升级。")
        : QStringLiteral("还没有从升级服务器取到版本信息，无法判断是否有新版本。\n\n"
                         "请检查网络连接，然后在 Kaivora 中按“软件升级”。");
    QMessageBox::information(nullptr, QStringLiteral("Kaivora 升级"), text);
    return 0;
}
}

int main(int argc, char* argv[])
{
    if (ToolUsage::asksForHelp(argc, argv))
        return ToolUsage::check(argc, argv, kUsage);
    QApplication app(argc, argv);
    // The toolkit has taken its own options; anything else is not the updater's.
    if (const int status = ToolUsage::check(argc, argv, kUsage); status >= 0)
        return status;
    // The descriptor Kaivora fetched lies in Kaivora's own data folder.
    app.setApplicationName(QStringLiteral("Kaivora"));
    app.setApplicationDisplayName(QStringLiteral("Kaivora 升级"));
    const QString folder = ProgramFolder::path();
    const QString data = DataFolder::choose(folder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    DataFolder::use(data == folder ? QString() : data);
    const ReleaseCheck::Standing standing = ReleaseCheck::standing();
    if (standing != ReleaseCheck::Standing::NewerOut)
        return tellNoUpdate(standing);
    const QSettings ini(folder + QStringLiteral("kaivora.ini"), QSettings::IniFormat);
    const QUrl page(ini.value(QStringLiteral("links/download")).toString());
    QMessageBox box(QMessageBox::Information, QStringLiteral("Kaivora 升级"),
                    QStringLiteral("Kaivora 有新版本发布了（%1）。\n\n"
                                   "点击“打开下载页”，在浏览器中下载新版本的安装程序；"
                                   "安装前请先用“数据备份”备份您的答题记录。")
                        .arg(ReleaseCheck::serverDate()),
                    QMessageBox::NoButton);
    QPushButton* open = box.addButton(QStringLiteral("打开下载页"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("以后再说"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == static_cast<QAbstractButton*>(open) && page.isValid())
        return QDesktopServices::openUrl(page) ? 0 : 1;
    return 0;
}
