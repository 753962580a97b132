#pragma once
#include "platform/page_sitting.h"
#include "platform/room.h"
#include <QObject>
#include <functional>
#include <memory>

class BankConnection;
class DrillSession;
class DrillStrip;
class PracticeHost;

// One question at a time (逐题练习), started from the toolbar's picture on the chapter on
// show, in the view on show: the whole chapter, its favourites or its wrong questions.
// It offers to go on where the last sitting of that chapter stopped. The steps run in
// the practice window's page with their controls in a strip above it; letter keys
// answer, Enter submits and goes on, → and ← move.
class DrillRoom : public QObject, public Room {
    Q_OBJECT
public:
    explicit DrillRoom(PracticeHost& host);
    ~DrillRoom() override;
    QVector<RoomAction> actions() override;

    void start();
    bool running() const { return bool(session_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void submit();
    void next();
    void previous();
    void setReciting(bool on);
    void leave();
    void showStrip();

    PracticeHost& host_;
    PageSitting sitting_;
    std::unique_ptr<BankConnection> bank_;
    std::unique_ptr<DrillSession> session_;
    DrillStrip* strip_;
};
