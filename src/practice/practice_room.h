#pragma once
#include "platform/room.h"
#include "practice/command_channel.h"

class PracticeHost;
class WrongBankWindow;

// The practice room's windows beside the practice window itself: the wrong-question
// bank; and the command links of the practice page.
class PracticeRoom : public Room {
public:
    explicit PracticeRoom(PracticeHost& host);
    ~PracticeRoom() override;
    QVector<RoomAction> actions() override;

    WrongBankWindow* wrongBankWindow() const { return wrongBank_; }
    CommandChannel& commandChannel() { return commands_; }
    // "错题题库": the bank window first, then the wrong-question view.
    void openWrongBank();

private:
    PracticeHost& host_;
    WrongBankWindow* wrongBank_; // owned by the practice window
    CommandChannel commands_;
};
