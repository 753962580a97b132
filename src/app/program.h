#pragma once
#include <QList>
#include <memory>
#include <vector>

class QApplication;
class QWidget;
class Room;
class PracticeWindow;
class PracticeRoom;
class SupportRoom;
class BookRoom;

// Program entry: the title, the windows in their creation order, the first show.
namespace Program {
// Returns the exit status; non-zero when the bank cannot be used.
int run(QApplication& app);
// The practice window first, then the rooms with the windows they make at start-up.
struct Windows;
}

struct Program::Windows {
    Windows();
    ~Windows();
    PracticeWindow* practiceWindow = nullptr;
    PracticeRoom* practice = nullptr;
    SupportRoom* support = nullptr;
    BookRoom* book = nullptr;
    std::vector<std::unique_ptr<Room>> rooms;
};
