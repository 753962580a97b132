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
    // The settings are a modal dialog; the login screens and the exam go on after this
    // returns. Nothing while a road is open.
    void startMockExam();
    // The settings window, modal.
    void openSettings();
    // An exam left unsubmitted: asks whether to go on with it and, if so, opens it.
    // False when there was none or the candidate chose a new one.
    bool offerResume();

    LoginScreen* loginWindow() const { return login_; }
    CandidateScreen* candidateWindow() const { return candidate_; }
    ExamSettingsWindow* settingsWindow() const { return settings_; }

private:
    // The login screen or an exam is open.
    bool underWay() const;
    // The road has closed: the practice window is active again.
    void backToPractice();

    PracticeHost& host_;
    QPointer<LoginScreen> login_;
    QPointer<CandidateScreen> candidate_;
    QPointer<ExamSettingsWindow> settings_;
    // The exam gone on with, while it is open; a new exam's window belongs to the candidate screen.
    QPointer<ExamWindow> resumed_;
};
