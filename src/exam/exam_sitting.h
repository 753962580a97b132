#pragma once
#include "exam/answer_sheet_panel.h"
#include "exam/exam_keys.h"
#include "exam/exam_session.h"
#include <QObject>

class ExamWindow;

// Puts an exam session into its window: the first activation draws the paper, the
// buttons and cells move, "交 卷" grades, the letter keys tick, closing stops the keys.
class ExamSitting : public QObject, public ExamScreen {
public:
    explicit ExamSitting(ExamWindow& window);
    ~ExamSitting() override;

    ExamSession& session() { return session_; }
    // The first activation goes on with this unsubmitted paper instead of drawing one.
    void resumeWith(const ExamResume::State& state) { resume_ = state; }
    const AnswerSheetPanel& sheetPanel() const { return panel_; }

    void showDrawingNotice() override;
    void hideDrawingNotice() override;
    void showSheet(AnswerSheet& sheet) override;
    void showTotal(int rows) override;
    void showProgress(int position, int answered) override;
    void showUnits(const QString& units) override;
    QString admissionNumber() const override;
    void showAdmissionNumber(const QString& number) override;
    void stopClock() override;
    void showSubmitted() override;
    void focusNext() override;
    void showFlagged(bool flagged) override;
    void showExamLength(int minutes) override;
    int minutesLeft() const override;
    void showMinutes(int minutes) override;
    bool gone() const override { return closed_; }

private:
    ExamWindow& window_;
    AnswerSheetPanel panel_;
    ExamKeys keys_;
    ExamSession session_;
    std::optional<ExamResume::State> resume_;
    bool closed_ = false;
};
