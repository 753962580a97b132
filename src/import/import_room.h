#pragma once
#include "platform/room.h"

class PracticeHost;

// Bringing questions in, started from the page bar's "导入试题" picture.
class ImportRoom : public Room {
public:
    explicit ImportRoom(PracticeHost& host);
    QVector<RoomAction> actions() override;

    // Opens the import window; after an import the tree shows the new chapters and
    // the page shows the first chapter written to.
    void openImport();

private:
    PracticeHost& host_;
};
