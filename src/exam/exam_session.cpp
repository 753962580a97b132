/*
 * Runs one sitting of the mock exam over the paper's rows in the sj table. start draws a paper, or
 * resume restores one; either lays out the answer sheet and shows a question. From then on, each
 * move captures the page on show into sj, repaints its sheet cell, keeps the position for a resume
 * through ExamResume and renders the target. busy_ blocks answerChanged and toggleFlag while a
 * page is being built, kept_ marks that the resume record exists, and submitted_ turns cell clicks
 * into review. gradePaper ends the sitting: it removes the key filter, captures the last page,
 * clears the resume state, grades and records the result.
 */
#include "exam/exam_session.h"
#include "exam/answer_capture.h"
#include "exam/draw_source.h"
#include "exam/key_listener.h"
#include "exam/exam_page.h"
#include "store/exam_resume.h"
#include "store/marks.h"
#include "store/question_type.h"
#include "exam/paper_drawing.h"
#include "exam/paper_plan.h"
#include "exam/paper_grading.h"
#include "exam/paper_outline.h"
#include "platform/dialogs.h"
#include "platform/page_view.h"
#include "platform/wrong_question_offer.h"
#include "store/bank_connection.h"
#include "store/program_folder.h"
#include "store/sql.h"
#include "store/study_record.h"
#include <QScopedValueRollback>
#include <QStringList>

namespace {

// Maps an lx to its kind's enum value, which indexes the prompt arrays and prompted_; an unknown
// lx gives -1.
int typeIndex(const QString& lx)
{
    const auto kind = QuestionType::kindOfLx(lx);
    return kind ? int(*kind) : -1;
}

// The prompts when the paper opens on a type, and when a type is first entered later.
const char* const kOpeningPrompts[4] = {"单选题：每个题有一个正确答案，请选择一个正确答案", "多选题：每个题有多个正确答案，请选择正确答案",
                                        "案例分析题：请选择正确答案", "配伍选择题：请选择正确答案"};
const char* const kEntryPrompts[4] = {"单项选择题,请选择一个正确的答案", "多项选择题，里边有多个正确答案", "阅读案例分析题，请选择正确答案",
                                      "配伍选择题，请选择正确答案"};

QString text(const QSqlRecord& row, const char* column)
{
    return sql::text(row, QString::fromLatin1(column));
}

// With answered true, this is true when some sj row of type lx has a tjda; with false, when some
// row has an empty tjda.
bool anyRow(const QSqlDatabase& db, const QString& lx, bool answered)
{
    for (const auto& row : sql::select(db, QStringLiteral("select * from sj where lx='") + lx + QStringLiteral("'")))
        if (text(row, "tjda").isEmpty() != answered)
            return true;
    return false;
}

// "第 3、7 题": at most ten numbers, then "等".
QString numbers(const QStringList& tids)
{
    // With twelve tids, the first ten are joined and the closing reads 等题 instead of 题.
    constexpr int kShown = 10;
    const QString shown = tids.mid(0, kShown).join(QStringLiteral("、"));
    return QStringLiteral("（第 ") + shown + (tids.size() > kShown ? QStringLiteral(" 等题）") : QStringLiteral(" 题）"));
}

// The question before submission; empty when nothing is left open.
QString submitQuestion(const QStringList& unanswered, const QStringList& flagged)
{
    QStringList parts;
    if (!unanswered.isEmpty())
        parts << QStringLiteral("还有 %1 题未答").arg(unanswered.size()) + numbers(unanswered);
    if (!flagged.isEmpty())
        parts << QStringLiteral("%1 题已标记").arg(flagged.size()) + numbers(flagged);
    // An empty question makes submitPaper grade without asking.
    if (parts.isEmpty())
        return QString();
    return parts.join(QStringLiteral("，")) + QStringLiteral("，确定交卷吗？");
}

bool isFlagged(const QSqlRecord& row)
{
    return text(row, "bj") == QLatin1String("1");
}

// Hides the drawing notice also when the drawing fails half-way.
class NoticeShown {
public:
    // The notice shows on construction, and the destructor hides it on every exit from start;
    // shown_ limits the hide to one call when start hides it early.
    explicit NoticeShown(ExamScreen& screen) : screen_(screen) { screen_.showDrawingNotice(); }
    ~NoticeShown() { hide(); }
    void hide()
    {
        if (shown_)
            screen_.hideDrawingNotice();
        shown_ = false;
    }

private:
    ExamScreen& screen_;
    bool shown_ = true;
};
}

ExamSession::ExamSession(BankConnection& bank, PageView& page, ExamScreen& screen, KeyListener& keys)
    : bank_(bank)
    , page_(page)
    , screen_(screen)
    , keys_(keys)
{
}

ExamSession::~ExamSession() = default;

void ExamSession::start()
{
    ClockDrawSource draws;
    start(draws);
}

void ExamSession::start(DrawSource& draws)
{
    // drawn_ is set before any work, so a second activation, or one after a failed drawing, draws
    // nothing.
    if (drawn_)
        return;
    drawn_ = true;
    // busy_ stays true for the whole drawing and is put back on every return.
    const QScopedValueRollback<bool> busy(busy_, true);
    NoticeShown notice(screen_);
    // A window closed during the notice stops the drawing; the destructor still hides the notice.
    if (screen_.gone())
        return;
    const QSqlDatabase db = bank_.open();
    // A new paper replaces the one an earlier exam left.
    ExamResume::clear(db);
    const PaperPlan plan = PaperPlan::next(db);
    screen_.showExamLength(plan.minutes);
    const std::array<int, 4>& counts = plan.counts;
    // The drawing fills sj with the plan's counts per type; layOut then reads back what was drawn.
    PaperDrawing(db, plan.unit).draw(draws, counts);
    const auto rows = layOut(db, counts);
    if (rows.isEmpty()) {
        // The notice goes before the message. kept_ stays false, so answer changes, minutes and
        // kept questions write no resume state.
        notice.hide();
        bank_.close();
        Dialogs::instance().inform(QStringLiteral("题库中没有符合设置的试题，本次没有抽出试卷。请关闭考试窗口，在参数设置中调整题量后重新进入考试。"));
        return;
    }
    const QSqlRecord& first = rows.first();
    current_ = text(first, "tid");
    sheet_.paintCell(current_, SheetColour::current());
    screen_.showFlagged(false);
    // The first question is rendered before the paper's description and the opening prompt appear
    // over it.
    ExamPage(db, page_).render(first, ExamPage::Form::First);
    notice.hide();
    // The paper is described as drawn, so that the description holds for this paper.
    const PaperOutline outline = PaperOutline::read(db);
    screen_.showUnits(outline.unitsText());
    Dialogs::instance().inform(outline.description(), QStringLiteral("试卷描述"));
    sitting_.start();

    // The first question's type counts as prompted, so moves within it show no entry prompt.
    const int type = typeIndex(text(first, "lx"));
    if (type >= 0)
        prompted_[type] = true;
    // The resume record starts with the counts, the clock's minutes, the first tid with no answer,
    // the prompts, the length and the admission number; only after it is written does kept_ allow
    // updates.
    ExamResume::start(db, {counts, screen_.minutesLeft(), text(first, "tid"), QString(), QStringList(), prompted_, plan.minutes,
                           screen_.admissionNumber()});
    kept_ = true;
    if (type >= 0)
        Dialogs::instance().inform(QString::fromUtf8(kOpeningPrompts[type]), QStringLiteral("提示"));
    bank_.close();
    // The letter keys are heard only once the paper is on show.
    keys_.install();
}

QList<QSqlRecord> ExamSession::layOut(const QSqlDatabase& db, const std::array<int, 4>& counts)
{
    QStringList caseTids;
    // The tids of the case rows are passed to AnswerSheet::build along with the per-type counts.
    for (const auto& row : sql::select(db, QStringLiteral("select * from  sj where lx='%1'").arg(QuestionType::lxOf(QuestionType::Kind::Case))))
        caseTids.append(text(row, "tid"));
    sheet_ = AnswerSheet::build(counts, caseTids);
    screen_.showSheet(sheet_);
    const auto rows = sql::select(db, QStringLiteral("select * from sj"));
    // rows_ is the paper's size, shown as its total.
    rows_ = int(rows.size());
    screen_.showTotal(rows_);
    return rows;
}

void ExamSession::resume(const ExamResume::State& state)
{
    if (drawn_)
        return;
    drawn_ = true;
    const QScopedValueRollback<bool> busy(busy_, true);
    const QSqlDatabase db = bank_.open();
    // The answer on the page when the exam stopped is stored as a move would have stored it.
    if (!state.answer.isEmpty() || !state.choices.isEmpty())
        AnswerCapture(db, page_).store(state.tid, state.answer, state.choices);
    const auto rows = layOut(db, state.counts);
    if (rows.isEmpty())
        return;
    // Answered rows are painted and counted and flags restored; the row whose tid was on show
    // becomes the page, or the first row if none matches.
    int answered = 0;
    const QSqlRecord* shown = &rows.first();
    for (const auto& row : rows) {
        if (!text(row, "tjda").isEmpty()) {
            ++answered;
            sheet_.paintCell(text(row, "tid"), SheetColour::answered());
        }
        if (isFlagged(row))
            sheet_.flagCell(text(row, "tid"), true);
        if (text(row, "tid") == state.tid)
            shown = &row;
    }
    screen_.showProgress(answered, answered);
    screen_.showExamLength(state.total);
    screen_.showUnits(PaperOutline::read(db).unitsText());
    if (!state.admissionNumber.isNull())
        screen_.showAdmissionNumber(state.admissionNumber);
    screen_.showMinutes(state.minutes);
    // The minutes already used, never below 0: a 120-minute exam with 85 left had used 35, which
    // record adds to this sitting's own time.
    minutesBefore_ = std::max(0, state.total - state.minutes);
    prompted_ = state.prompted;
    current_ = text(*shown, "tid");
    sheet_.paintCell(current_, SheetColour::current());
    screen_.showFlagged(isFlagged(*shown));
    ExamPage(db, page_).render(*shown, ExamPage::Form::Step);
    // The resume record gets the shown tid before kept_ allows further updates.
    ExamResume::keepQuestion(db, text(*shown, "tid"), prompted_);
    kept_ = true;
    sitting_.start();
    bank_.close();
    keys_.install();
}

void ExamSession::keepQuestion()
{
    // Nothing is written before the paper's state is kept.
    if (kept_)
        ExamResume::keepQuestion(bank_.open(), current_, prompted_);
}

void ExamSession::answerChanged()
{
    // Changes are ignored if they come before the resume record exists, after submission, or while
    // a page is being built.
    if (!kept_ || submitted_ || busy_)
        return;
    const QScopedValueRollback<bool> busy(busy_, true);
    const QSqlDatabase db = bank_.open();
    const AnswerCapture::Reading reading = AnswerCapture(db, page_).read(current_);
    // A reading that finds no question on the page stores nothing.
    if (!reading.found)
        return;
    ExamResume::keepAnswer(db, reading.tid, reading.answer, reading.choices);
    // The count takes the page's own answer for the question on show and sj's tjda for the rest.
    const int answered = answeredCount(db, reading);
    screen_.showProgress(answered, answered);
}

void ExamSession::minutePassed(int minutes)
{
    if (kept_ && !submitted_)
        ExamResume::keepMinutes(bank_.open(), minutes);
}

void ExamSession::submitPaper()
{
    // The confirmation is asked only while the paper is kept and unsubmitted; a second press falls
    // through to gradePaper, which refuses it.
    if (!submitted_ && kept_) {
        const Open open = openUnits();
        const QString question = submitQuestion(open.unanswered, open.flagged);
        if (!question.isEmpty()) {
            // Pause keeps the letter keys from reaching the paper while the question is up.
            KeyListener::Pause pause(keys_);
            if (Dialogs::instance().ask(question, QStringLiteral("提示"), Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
                return;
        }
    }
    gradePaper();
}

ExamSession::Open ExamSession::openUnits()
{
    const QScopedValueRollback<bool> busy(busy_, true);
    const QSqlDatabase db = bank_.open();
    // The page on show is read rather than sj, since its answer may not be captured yet.
    const AnswerCapture::Reading shown = AnswerCapture(db, page_).read(current_);
    Open open;
    for (const auto& row : sql::select(db, QStringLiteral("select tid, tjda, bj from sj order by id"))) {
        const QString tid = text(row, "tid");
        const bool onShow = shown.found && tid == shown.tid;
        // For the row on show, its read answer stands in for tjda.
        if ((onShow ? shown.kept() : text(row, "tjda")).isEmpty())
            open.unanswered << tid;
        if (isFlagged(row))
            open.flagged << tid;
    }
    return open;
}

void ExamSession::toggleFlag()
{
    if (submitted_) {
        tell(QStringLiteral("您已经交卷，不能再标记试题！"));
        return;
    }
    // Flags wait until the paper is kept and no page is being built.
    if (!kept_ || busy_)
        return;
    const bool flagged = Marks::toggleExamFlag(bank_.open(), current_);
    sheet_.flagCell(current_, flagged);
    screen_.showFlagged(flagged);
}

int ExamSession::answeredCount(const QSqlDatabase& db, const AnswerCapture::Reading& shown) const
{
    int answered = 0;
    for (const auto& row : sql::select(db, QStringLiteral("select tid, tjda from sj"))) {
        const bool onShow = shown.found && text(row, "tid") == shown.tid;
        if (!(onShow ? shown.kept() : text(row, "tjda")).isEmpty())
            ++answered;
    }
    return answered;
}

void ExamSession::showAnswered(const QSqlDatabase& db)
{
    // Answered questions only: the one on show counts once it has an answer.
    const int answered = int(sql::select(db, QStringLiteral("select tid from sj where tjda<>''")).size());
    screen_.showProgress(answered, answered);
}

std::optional<QSqlRecord> ExamSession::row(const QString& tid)
{
    // The tid is bound as a parameter; an unknown tid gives nullopt.
    const auto rows = sql::select(bank_.open(), QStringLiteral("select * from sj where tid=?"), {tid});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

void ExamSession::tell(const QString& message)
{
    KeyListener::Pause pause(keys_);
    Dialogs::instance().inform(message);
}

void ExamSession::promptOnce(const QString& lx)
{
    const int type = typeIndex(lx);
    // Each type's entry prompt shows at most once per sitting; an unknown lx shows none.
    if (type < 0 || prompted_[type])
        return;
    tell(QString::fromUtf8(kEntryPrompts[type]));
    prompted_[type] = true;
}

void ExamSession::capture()
{
    const AnswerCapture::Result captured = AnswerCapture(bank_.open(), page_).capture(current_);
    // Only a capture that found the question repaints its cell, with the colour the capture chose.
    if (captured.found)
        sheet_.paintCell(current_, captured.colour);
}

void ExamSession::openCell(const QString& caption)
{
    // A cell's caption is its question's tid.
    moveToQuestion(Move::Cell, caption);
}

void ExamSession::moveToQuestion(Move move, const QString& cellTid)
{
    // After submission, a cell opens its review, while the previous and next buttons only explain
    // the refusal.
    if (submitted_) {
        if (move == Move::Cell)
            showReview(cellTid);
        else
            tell(move == Move::Previous ? QStringLiteral("您已经交卷，不能进行\"上一题\"的操作！") : QStringLiteral("您已经交卷，不能进行\"下一题\"的操作！"));
        return;
    }
    const QScopedValueRollback<bool> busy(busy_, true);
    const QSqlDatabase db = bank_.open();
    // The page on show is captured into sj before any check, so a refused move still keeps its
    // answer.
    capture();
    showAnswered(db);

    const std::optional<QSqlRecord> currentRow = row(current_);
    const QString currentType = currentRow ? text(*currentRow, "lx") : QString();
    const QString kept = current_;
    // unfinished: the current type still has unanswered rows.
    const bool unfinished = anyRow(db, currentType, false);

    std::optional<QSqlRecord> target;
    if (move == Move::Cell) {
        target = row(cellTid);
    } else {
        const auto rows = sql::select(db, QStringLiteral("select * from sj"));
        for (int k = 0; k < rows.size(); ++k) {
            if (text(rows.at(k), "tid") != current_)
                continue;
            // Moves stop at the ends: Previous on the first row and Next on the last give the same
            // row. target stays empty only when the tid is missing from sj.
            target = rows.at(move == Move::Previous ? std::max(k - 1, 0) : std::min(k + 1, int(rows.size()) - 1));
            break;
        }
    }
    const QString targetType = target ? text(*target, "lx") : QString();
    // started: the target type already has an answered row, so its entry prompt is not due.
    const bool started = anyRow(db, targetType, true);

    // stay repaints the kept question as current and refreshes the resume record without rendering
    // again.
    const auto stay = [&] {
        current_ = kept;
        sheet_.paintCell(current_, SheetColour::current());
        keepQuestion();
    };
    // Moving from a type that still has an unanswered row to another type is refused.
    if (targetType != currentType && unfinished) {
        tell(QStringLiteral("请答完您所答的题型，才允许做您选择的题型"));
        stay();
        return;
    }
    if (!started)
        promptOnce(targetType);
    if (!target) {
        if (move != Move::Next)
            tell(QStringLiteral("已经到最后了，没题了~！"));
        stay();
        return;
    }
    current_ = text(*target, "tid");
    sheet_.paintCell(current_, SheetColour::current());
    screen_.showFlagged(isFlagged(*target));
    keepQuestion();
    // A cell renders the Jump form; the buttons render the Step form.
    ExamPage(db, page_).render(*target, move == Move::Cell ? ExamPage::Form::Jump : ExamPage::Form::Step);
}

void ExamSession::showReview(const QString& tid)
{
    // In review, current_ follows the opened cell even when its row is missing.
    current_ = tid;
    const std::optional<QSqlRecord> target = row(tid);
    if (target)
        ExamPage(bank_.open(), page_).render(*target, ExamPage::Form::Review);
}

void ExamSession::keyReleased(int key)
{
    // M is no option letter: the cases, the longest, run to L.
    if (key == Qt::Key_M) {
        toggleFlag();
        return;
    }
    // Only A to H select options; other keys do nothing, not even move the focus.
    if (key < Qt::Key_A || key > Qt::Key_H)
        return;
    const std::optional<QSqlRecord> shown = row(current_);
    const auto kind = shown ? QuestionType::kindOfLx(text(*shown, "lx")) : std::nullopt;
    // Matching questions ignore the letters, but the focus still moves on.
    if (kind && *kind != QuestionType::Kind::Matching) {
        // The Qt letter keys are consecutive, so Key_C gives "C".
        const QString letter(QChar(char('A' + (key - Qt::Key_A))));
        for (const auto& option : sql::select(bank_.open(), QStringLiteral("select * from opinion where questionid=") + text(*shown, "tgid"))) {
            if (text(option, "code").trimmed() != letter)
                continue;
            const QString id = text(option, "id");
            // A single choice takes the letter; a question of several answers toggles it.
            const bool tick = *kind == QuestionType::Kind::Single || !page_.readProperty({id}, QStringLiteral("checked")).value(0).toBool();
            page_.writeProperty(id, QStringLiteral("checked"), tick);
        }
        // The change is kept through answerChanged, like one made on the page.
        answerChanged();
    }
    screen_.focusNext();
}

void ExamSession::gradePaper()
{
    if (submitted_) {
        tell(QStringLiteral("您已经交卷，不能重复交卷！"));
        return;
    }
    // The keys and the clock stop first, and the last page is captured before submitted_ is set.
    keys_.remove();
    screen_.stopClock();
    const QSqlDatabase db = bank_.open();
    capture();
    showAnswered(db);
    submitted_ = true;
    screen_.showSubmitted();
    // A submitted exam leaves nothing to go on with.
    ExamResume::clear(db);

    PaperGrading grading(db);
    const PaperGrading::Result result = grading.grade(sheet_);
    // The grading's own writes (the wrong answers into the daily review) land in its own
    // transaction; the record lands whole (one transaction) once, as the second press is
    // refused above. A record that fails still shows the result.
    QString unrecorded;
    // A record that throws KaivoraError is noted so that the result still shows; the error is
    // thrown again at the end.
    try {
        record(db, result);
    } catch (const KaivoraError& e) {
        unrecorded = e.text();
    }
    // The result table replaces the question page on a fresh shell.
    page_.load(ProgramFolder::file(QStringLiteral("ty.html")));
    page_.append(PaperGrading::resultTable(result));
    page_.flush();
    // Asked with the result in sight; 否 leaves the wrong-question bank as it was.
    if (!grading.wrongIds().isEmpty() && WrongQuestionOffer::accepted())
        Marks::keepWrongOfExam(bank_.open(), grading.wrongIds());
    if (!unrecorded.isEmpty())
        throw KaivoraError(QStringLiteral("本次成绩未能记入学习记录：") + unrecorded);
}

void ExamSession::record(const QSqlDatabase& db, const PaperGrading::Result& result) const
{
    StudyRecord::ExamRecord exam;
    exam.at = QDateTime::currentDateTime();
    // The time is rounded to the nearest minute: 89,999 ms counts 1 and 90,000 ms counts 2;
    // minutes used before a resume are added.
    exam.minutes = minutesBefore_ + int((sitting_.elapsed() + 30000) / 60000);
    for (int t = 0; t < int(result.size()); ++t)
        exam.types.append({PaperGrading::typeName(t), result[t].count(), result[t].right});
    // The record is appended inside a transaction that is committed only when appendExam returns.
    sql::Transaction transaction(db);
    StudyRecord::appendExam(db, exam);
    transaction.commit();
}
