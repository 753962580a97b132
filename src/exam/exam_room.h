#pragma once
#include "exam/entry_screens.h"
#include "exam/exam_window.h"
#include "exam/settings_window.h"
#include "platform/room.h"
#include <QPointer>

class PracticeHost;

// The room of the mock exam: settings, login, candidate screens and the exam window, started from the practice window's pictures.
class ExamRoom : public Room {
public:
    explicit ExamRoom(PracticeHost& host);
    ~ExamRoom() override;
    QVector<RoomAction> actions() override;

    // "人机对话": the settings, then, when they were left through "进 入", the login chain.
    void startMockExam();
    // "模拟考场" does the same.
    // The settings window, modal.
    void openSettings();
    // An exam left unsubmitted: asks whether to go on with it and, if so, runs it.
    // False when there was none or the candidate chose a new one.
    bool offerResume();

    LoginScreen* loginWindow() const { return login_; }
    CandidateScreen* candidateWindow() const { return candidate_; }
    ExamSettingsWindow* settingsWindow() const { return settings_; }

private:
    PracticeHost& host_;
    QPointer<LoginScreen> login_;
    QPointer<CandidateScreen> candidate_;
    // Made at start-up with the others; each exam makes a window of its own.
    QPointer<ExamWindow> unusedExam_;
    QPointer<ExamSettingsWindow> settings_;
};
