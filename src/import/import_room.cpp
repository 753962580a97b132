#include "import/import_room.h"
#include "import/import_window.h"
#include "platform/dialogs.h"
#include "platform/practice_host.h"
#include "store/view_mode.h"

ImportRoom::ImportRoom(PracticeHost& host)
    : host_(host)
{
}

QVector<RoomAction> ImportRoom::actions()
{
    return {{Action::Import, [this] { openImport(); }}};
}

void ImportRoom::openImport()
{
    ImportWindow window(host_.dialogParent());
    // The tree and the page behind the window show the new questions at once.
    QObject::connect(&window, &ImportWindow::imported, &window, [this](const ImportSummary& summary) {
        try {
            host_.questionsChanged();
            host_.runView(ViewMode::kAdvanced);
            if (summary.firstChapter > 0)
                host_.openChapter(summary.firstChapter);
        } catch (const std::exception& e) {
            // The import is written; only the page behind could not follow it.
            Dialogs::instance().informInWindow(QStringLiteral("试题已导入，但页面未能刷新：%1").arg(QString::fromUtf8(e.what())));
        }
    });
    window.exec();
}
