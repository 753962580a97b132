#include "import/import_room.h"
#include "import/import_window.h"
#include "platform/practice_host.h"
#include "store/view_mode.h"

ImportRoom::ImportRoom(PracticeHost& host)
    : host_(host)
{
}

QVector<RoomAction> ImportRoom::actions()
{
    return {{"NewImage22Click", [this] { NewImage22Click(); }}};
}

void ImportRoom::NewImage22Click()
{
    ImportWindow window(host_.dialogParent());
    // The tree and the page behind the window show the new questions at once.
    QObject::connect(&window, &ImportWindow::imported, &window, [this](const ImportSummary& summary) {
        host_.runView(ViewMode::kAdvanced);
        if (summary.firstChapter > 0)
            host_.openChapter(summary.firstChapter);
    });
    window.exec();
}
