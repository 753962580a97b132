#pragma once
#include "platform/dialogs.h"
#include <QDialog>
#include <QPointer>
#include <memory>

class BankConnection;
class CompanionProgram;
class ExamSitting;
class PageView;
class PracticeHost;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class DrawingNotice;

// The exam window ("人机对话"): covers the screen and stays where it is, with the
// paper's page in the centre, the buttons and the clock below and the answer sheet
// on the right. Each exam makes a new one; a closed one is not used again.
class ExamWindow : public QDialog {
    Q_OBJECT
public:
    ExamWindow(PracticeHost& host, QWidget* parent);
    ~ExamWindow() override;

    // Shows a new exam window, modal over the program, and returns at once; finished()
    // follows when it closes, and the window is destroyed after that, once no handler of
    // it is left waiting inside the event loop.
    static void start(ExamWindow* exam);

    // Windows of the entry chain that close with the exam, so that the candidate
    // lands back in the practice window.
    void closeWithExam(QWidget* window);
    // Opened by the entry screens' "开始考试", not by a resume.
    void setOpenedFromEntry(bool fromEntry) { openedFromEntry_ = fromEntry; }
    bool openedFromEntry() const { return openedFromEntry_; }

    // The header's candidate line: the admission number typed at the login, and the
    // units of the bank the paper draws from.
    void setAdmissionNumber(const QString& number);
    const QString& admissionNumber() const { return admissionNumber_; }
    void setPaperUnits(const QString& units);

    // Runs once, right after the first show: announces firstActivated().
    void activateOnce();
    // The calculator, a separate program of the program folder.
    void openCalculator();
    // The calculator started from this exam, none before the first press.
    CompanionProgram* calculatorProgram() const;
    // One minute of the exam has passed.
    void countDownMinute();

    // The drawing notice over this window; shown until hidden again.
    void showDrawingNotice();
    void hideDrawingNotice();

    PracticeHost& host() const { return host_; }
    BankConnection& connection() const { return *connection_; }
    PageView& page() const { return *page_; }
    // The right column's content: the legend, and the answer sheet below it.
    QWidget* answerColumn() const { return column_; }
    QScrollArea* answerScroll() const { return scroll_; }
    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* calculatorButton() const { return calculator_; }
    QPushButton* submitButton() const { return submit_; }
    // "标 记": flags the question on show; reads "取消标记" while it is flagged.
    QPushButton* flagButton() const { return flag_; }
    // The texts of the window that the sitting fills in.
    enum class Label {
        AnsweredLegend,   // "已答", after grading "答对"
        CurrentLegend,    // "在答", after grading "答错"
        UnansweredLegend, // "未答"
        CountText,        // "总题数："
        TotalCount,       // "/" and the number of questions
        AnsweredCount,
        ClockText,
        MinutesUnit,
        MinutesLeft,
        FlaggedLegend,    // "标记"
    };
    QLabel* label(Label which) const;
    // The clock's remaining minutes; the label shows them.
    int minutesLeft() const { return minutesLeft_; }
    void setMinutesLeft(int minutes);
    // "考试总时间是N分钟": the minutes the exam is given; the clock gains or loses the
    // difference to the length it ran with.
    void setExamLength(int minutes);
    QProgressBar* progressBar() const { return progress_; }
    QTimer* clock() const { return timer_; }
    QWidget* captionBar() const { return caption_; }
    DrawingNotice* drawingNotice() const;
    // The paper, its answer sheet and the moves through it.
    ExamSitting* sitting() const { return sitting_; }

signals:
    // The window is up and active for the first time: the paper is drawn here.
    void firstActivated();
    // The window is closing, before its connection and the entry chain close.
    void closing();

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeExam();
    QWidget* buildCaption();
    QWidget* buildTopStrip();
    QWidget* buildBottomStrip();
    QWidget* buildRightColumn();
    void holdPlace();
    void queueHoldPlace();
    void deleteAtLoopLevel(int level);
    void showRoomText();
    // Where the options of the question on show stand on the screen; empty when unknown.
    QRect optionsArea() const;

    PracticeHost& host_;
    std::unique_ptr<BankConnection> connection_;
    PageView* page_ = nullptr;
    QWidget* caption_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* column_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* calculator_ = nullptr;
    QPushButton* submit_ = nullptr;
    QPushButton* flag_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer* timer_ = nullptr;
    QPointer<DrawingNotice> notice_;
    ExamSitting* sitting_ = nullptr;
    QList<QPointer<QWidget>> chain_;
    // While the exam is up, every message and question belongs to this window.
    std::unique_ptr<Dialogs::Owner> owner_;
    QPointer<CompanionProgram> calculator_program_;
    // Unknown for an exam that did not start from the login: the header leaves it out.
    QString admissionNumber_;
    QString paperUnits_;
    int minutesLeft_ = 90;
    int examLength_ = 90;
    bool openedFromEntry_ = false;
    bool activated_ = false;
    bool closed_ = false;
    bool holdQueued_ = false;
};
