#pragma once
#include "exam/answer_capture.h"
#include "exam/answer_sheet.h"
#include "store/exam_resume.h"
#include "exam/paper_grading.h"
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <array>
#include <optional>

class BankConnection;
class DrawSource;
class KeyListener;
class PageView;

// What the exam needs of its window besides the page: the notice, the sheet's
// widgets, the status line, the clock, the legend and the focus.
class ExamScreen {
public:
    virtual ~ExamScreen() = default;
    virtual void showDrawingNotice() = 0;
    virtual void hideDrawingNotice() = 0;
    // Creates the headings and cells; later colours arrive through sheet.painted.
    virtual void showSheet(AnswerSheet& sheet) = 0;
    // The progress maximum and the total "/" + rows.
    virtual void showTotal(int rows) = 0;
    virtual void showProgress(int position, int answered) = 0;
    // The units of the bank the paper draws from, for the header.
    virtual void showUnits(const QString& units) = 0;
    // The admission number typed at the login, kept with the paper for a resume; null
    // when the exam did not start from the login.
    virtual QString admissionNumber() const = 0;
    virtual void showAdmissionNumber(const QString& number) = 0;
    virtual void stopClock() = 0;
    // The legend reads "答对" and "答错" from now on.
    virtual void showSubmitted() = 0;
    virtual void focusNext() = 0;
    // Whether the question on show is flagged: the 标记 button says so.
    virtual void showFlagged(bool flagged) = 0;
    // The minutes the exam is given; the clock starts again from them.
    virtual void showExamLength(int minutes) = 0;
    // The clock's remaining minutes.
    virtual int minutesLeft() const = 0;
    virtual void showMinutes(int minutes) = 0;
    // The window was closed meanwhile (during the drawing notice): the drawing stops.
    virtual bool gone() const = 0;
};

// One sitting of the mock exam: drawing the paper, moving through it with the
// answers captured on the way, the letter keys, grading and review.
class ExamSession {
public:
    enum class Move { Previous, Next, Cell };

    ExamSession(BankConnection& bank, PageView& page, ExamScreen& screen, KeyListener& keys);
    ~ExamSession();

    // The first activation of the window: draws the paper and shows its first
    // question; later calls do nothing.
    void start(DrawSource& draws);
    void start();
    // Instead of the drawing: goes on with the paper an earlier exam left unsubmitted,
    // with its answers, its clock and the question it showed.
    void resume(const ExamResume::State& state);

    void previousQuestion() { moveToQuestion(Move::Previous); }
    void nextQuestion() { moveToQuestion(Move::Next); }
    // A cell of the answer sheet, by its caption.
    void openCell(const QString& caption);
    // "交 卷": with questions still unanswered the candidate confirms first.
    void submitPaper();
    // "标 记" (and the key M): flags the question on show to come back to, or unflags it.
    void toggleFlag();
    void keyReleased(int key);
    // The candidate changed an answer on the page on show: kept for a resume.
    void answerChanged();
    // A minute of the clock has passed; the minutes are kept for a resume.
    void minutePassed(int minutes);

    // cellTid: the tid of the clicked cell.
    void moveToQuestion(Move move, const QString& cellTid = QString());
    void gradePaper();

    const QString& currentTid() const { return current_; }
    bool submitted() const { return submitted_; }
    bool drawn() const { return drawn_; }
    AnswerSheet& sheet() { return sheet_; }
    int rows() const { return rows_; }

private:
    // A message of the exam; the letter keys are not heard while it is up.
    void tell(const QString& text);
    void promptOnce(const QString& type);
    std::optional<QSqlRecord> row(const QString& tid);
    void capture();
    // The study record's entry for this sitting.
    void record(const QSqlDatabase& db, const PaperGrading::Result& result) const;
    void showReview(const QString& tid);
    // The units still open before submission, by tid in paper order.
    struct Open {
        QStringList unanswered; // once the page on show is captured, as the progress labels count
        QStringList flagged;
    };
    Open openUnits();
    // Answered units, the page on show counted by what it shows.
    int answeredCount(const QSqlDatabase& db, const AnswerCapture::Reading& shown) const;
    // The bar and the count after a capture.
    void showAnswered(const QSqlDatabase& db);
    void keepQuestion();
    // The answer sheet of the paper in sj, shown with its total; returns the paper's rows.
    QList<QSqlRecord> layOut(const QSqlDatabase& db, const std::array<int, 4>& counts);

    BankConnection& bank_;
    PageView& page_;
    ExamScreen& screen_;
    KeyListener& keys_;
    AnswerSheet sheet_;
    bool drawn_ = false;
    bool submitted_ = false;
    // A move, a grading or the opening is building the page; each sets it for its whole
    // run and puts it back also when an error escapes.
    bool busy_ = false;
    // The paper's state is kept for a resume from its first page on.
    bool kept_ = false;
    // Minutes an interrupted sitting had used before it was resumed.
    int minutesBefore_ = 0;
    // The tid of the question on show.
    QString current_;
    int rows_ = 0;
    // From the first question on show to the grading.
    QElapsedTimer sitting_;
    std::array<bool, 4> prompted_{false, false, false, false};
};
