#pragma once
#include "platform/page_sitting.h"
#include "platform/room.h"
#include "review/fsrs.h"
#include <QObject>
#include <QTimer>
#include <memory>

class BankConnection;
class PracticeHost;
class ReviewSession;
class ReviewStrip;

// The daily review, started from the page bar's "每日复习" picture, whose corner shows
// how many questions are due today. The sitting runs in the practice window's page
// with its controls in a strip above it; letter keys tick options, Enter submits and
// goes on, Space goes on. Inside a drop-down of the page these keys only choose.
class ReviewRoom : public QObject, public Room {
    Q_OBJECT
public:
    explicit ReviewRoom(PracticeHost& host);
    ~ReviewRoom() override;
    QVector<RoomAction> actions() override;

    // Opens today's sitting: the first due question, or "今日复习已完成".
    void startReview();
    // The count on the picture, read afresh.
    void refreshCount();

    // The count the picture shows now.
    int dueShown() const { return dueShown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void submit();
    // True when the candidate lets the questions left unanswered go unrated.
    bool confirmUnanswered();
    void rate(fsrs::Rating forRight);
    void removeMastered();
    // 结束复习: the sitting's summary stays on the page.
    void end();
    void leave();
    // A drop-down of the page has the focus, open or not: the keys are its own.
    bool choosingInPage();
    void showStrip();

    PracticeHost& host_;
    PageSitting sitting_;
    std::unique_ptr<BankConnection> bank_;
    std::unique_ptr<ReviewSession> session_;
    ReviewStrip* strip_;
    QTimer countTimer_;
    int dueShown_ = -1;
};
