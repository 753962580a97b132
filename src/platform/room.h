#pragma once
#include <QHashFunctions>
#include <QVector>
#include <functional>

// What a picture of the practice window's title strip, toolbar or page bar starts.
enum class Action {
    Minimize,
    Maximize,
    RestoreSize,
    Quit,
    QuestionBank,
    Favourites,
    MockExam,
    WrongBank,
    Backup,
    Restore,
    CheckForUpdate,
    OnlineService,
    Shop,
    Help,
    ShowAnswers,
    HideAnswers,
    AnswerAgain,
    GradePage,
    EnlargeFont,
    ReduceFont,
    FullScreen,
    LeaveFullScreen,
    StudyRecord,
    DailyReview,
    Import,
    // The tree header's button: the toolbar has no room left on an 800-pixel screen.
    Drill,
};

inline size_t qHash(Action action, size_t seed = 0) noexcept
{
    return ::qHash(int(action), seed);
}

// An action a room serves, and what it runs.
struct RoomAction {
    Action action;
    std::function<void()> run;
};

// A part of the program started from the practice window's pictures.
class Room {
public:
    virtual ~Room() = default;
    virtual QVector<RoomAction> actions() = 0;
};
