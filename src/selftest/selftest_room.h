#pragma once
#include "platform/room.h"
#include "selftest/result_window.h"
#include <QPointer>
#include <QTimer>

class PracticeHost;

// The self-test on the chapter page: "提交试卷" grades the page and shows the result
// window, "重新答题" clears the answers by building the page again.
class SelfTestRoom : public Room {
public:
    explicit SelfTestRoom(PracticeHost& host);
    ~SelfTestRoom() override;
    QVector<RoomAction> actions() override;

    // "提交试卷": grades the page; on success hands over to the result handler.
    void gradePage();
    // The result window, then whether the wrong questions stay in the wrong-question bank.
    void closeResultAndAskAboutWrong();
    // "重新答题".
    void answerAgain();
    // Renders the score table into the result window, then shows every answer on the page.
    void showResult();

    // Started by each activation of the result window; fires once.
    QTimer& resultTimer() { return resultTimer_; }
    SelfTestResultWindow* resultWindow() const { return result_; }

private:
    PracticeHost& host_;
    QTimer resultTimer_;
    QPointer<SelfTestResultWindow> result_;
};
