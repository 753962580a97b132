#include "exam/entry_screens.h"
#include "exam/exam_widgets.h"
#include "exam/exam_window.h"
#include "platform/errors.h"
#include "store/bank_connection.h"
#include "store/sql.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace ExamPictures;

namespace {
const char* const kDetails[] = {
    "      姓名：张三",
    "      性别：男",
    "准考证号：",
    "报考专业：药学（中级）",
    "报考级别：中级",
    "证件类型：居民身份证",
    "证件编号：110101198001011234",
    "所在考场：第一考场",
    "当前场次：第一场",
    "所在试室：第 01 试室",
    "所在单位：市第一人民医院",
};
}

EntryScreen::EntryScreen(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setModal(true);
    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("background"));
    background_->setScaledContents(true);
}

void EntryScreen::place(QWidget* widget, int offset, int y)
{
    widget->move(widget->x(), y);
    placed_.append({widget, offset, y, widget->size()});
}

QLabel* EntryScreen::title(int pixelSize)
{
    auto* label = ExamWidgets::label(QStringLiteral("examTitle"), QStringLiteral("卫生专业技术资格考试"), this, 0, 0, pixelSize, true);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

void EntryScreen::showEvent(QShowEvent* event)
{
    const QRect whole = screen()->geometry();
    setGeometry(whole);
    background_->setGeometry(rect());
    const int middle = whole.width() / 2;
    // A screen shorter than the design (a laptop at 200 %) draws the screen closer
    // together, its pictures smaller, so that the field and the buttons stay on it.
    constexpr int kBottomMargin = 12;
    int bottom = 1;
    for (const Placed& entry : std::as_const(placed_))
        bottom = std::max(bottom, entry.y + entry.size.height());
    const double fit = std::min(1.0, double(whole.height() - kBottomMargin) / bottom);
    for (const Placed& entry : std::as_const(placed_)) {
        auto* picture = qobject_cast<QLabel*>(entry.widget);
        if (picture && picture->hasScaledContents())
            picture->resize(entry.size * fit);
        entry.widget->move(middle + entry.offset, qRound(entry.y * fit));
    }
    QDialog::showEvent(event);
}

void EntryScreen::keyPressEvent(QKeyEvent* event)
{
    // The screens are left through their buttons only.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

LoginScreen::LoginScreen(QWidget* parent)
    : EntryScreen(parent)
{
    setObjectName(QStringLiteral("loginScreen"));
    setWindowTitle(QStringLiteral("考生登录"));
    background_->setPixmap(QPixmap(ExamWidgets::pictureFile(kLoginBackground)));
    place(ExamWidgets::picture(QStringLiteral("banner"), kLoginBanner, this), -303, 120);
    place(title(32), -190, 146);
    place(ExamWidgets::picture(QStringLiteral("leftPicture"), kLoginLeft, this), -303, 236);
    place(ExamWidgets::picture(QStringLiteral("rightPicture"), kLoginRight, this), 10, 236);

    auto* prompt = ExamWidgets::label(QStringLiteral("numberPrompt"), QStringLiteral("准考证号："), this, 0, 0, 16, true);
    prompt->setFixedWidth(77);
    prompt->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    place(prompt, -77, 470);
    auto* number = new QLineEdit(QStringLiteral("00000000001"), this);
    number->setObjectName(QStringLiteral("admissionNumber"));
    number->setFrame(false);
    number->setFixedSize(160, 24);
    place(number, 0, 466);

    auto* login = new QPushButton(QStringLiteral("登录考场"), this);
    login->setObjectName(QStringLiteral("loginButton"));
    login->setFixedSize(80, 30);
    login->setAutoDefault(false);
    place(login, -77, 516);
    auto* leave = new QPushButton(QStringLiteral("退出考场"), this);
    leave->setObjectName(QStringLiteral("leaveButton"));
    leave->setFixedSize(80, 30);
    leave->setAutoDefault(false);
    place(leave, -77 + login->width() + 20, 516);
    connect(login, &QPushButton::clicked, this, &LoginScreen::logIn);
    connect(leave, &QPushButton::clicked, this, &LoginScreen::leaveExam);
}

void LoginScreen::logIn()
{
    if (!candidate_)
        return;
    candidate_->setAdmissionNumber(findChild<QLineEdit*>(QStringLiteral("admissionNumber"))->text());
    candidate_->show();
}

void LoginScreen::leaveExam()
{
    close();
}

CandidateScreen::CandidateScreen(PracticeHost& host, QWidget* parent)
    : EntryScreen(parent)
    , host_(host)
    , connection_(std::make_unique<BankConnection>(QStringLiteral("CandidateScreen")))
{
    setObjectName(QStringLiteral("candidateScreen"));
    setWindowTitle(QStringLiteral("考生信息"));
    background_->setPixmap(QPixmap(ExamWidgets::pictureFile(kCandidateBackground)));
    place(title(30), -328, 44);
    place(ExamWidgets::picture(QStringLiteral("detailsPanel"), kCandidatePanel, this), -106, 110);
    place(ExamWidgets::picture(QStringLiteral("topPicture"), kCandidateTop, this), -328, 110);
    place(ExamWidgets::picture(QStringLiteral("bottomPicture"), kCandidateBottom, this), -328, 330);
    for (int i = 0; i < int(std::size(kDetails)); ++i) {
        auto* detail = ExamWidgets::label(QStringLiteral("detail%1").arg(i + 1), QString::fromUtf8(kDetails[i]), this, 0, 0, 16);
        detail->setStyleSheet(QStringLiteral("color: rgb(0, 70, 76); background: transparent;"));
        place(detail, -86, 136 + i * 34);
    }
    auto* relogin = ExamWidgets::pictureButton(QStringLiteral("reloginButton"), kRelogin, this);
    auto* start = ExamWidgets::pictureButton(QStringLiteral("startButton"), kStartExam, this);
    place(relogin, 60, 560);
    place(start, 180, 560);
    connect(relogin, &QPushButton::clicked, this, &CandidateScreen::logInAgain);
    connect(start, &QPushButton::clicked, this, [this] { runReported([this] { startExam(); }); });
}

CandidateScreen::~CandidateScreen() = default;

void CandidateScreen::setAdmissionNumber(const QString& number)
{
    // Any number is accepted, also none; the screen shows what was typed.
    admissionNumber_ = number;
    QLabel* detail = findChild<QLabel*>(QStringLiteral("detail3"));
    detail->setText(QStringLiteral("准考证号：") + number);
    detail->adjustSize();
}

void CandidateScreen::logInAgain()
{
    close();
}

void CandidateScreen::startExam()
{
    // One exam at a time: a click while it is open starts no second one.
    if (exam_ && exam_->isVisible())
        return;
    // The saved single-choice count is the one the paper draws.
    sql::exec(connection_->open(), QStringLiteral("update ts set txs=fg where rowid=(select min(rowid) from ts)"));
    connection_->close();
    // Each exam its own window, owned by this screen so that the window system
    // never counts it among the windows this modal screen blocks. It closes this
    // screen and the login screen with it.
    exam_ = new ExamWindow(host_, this);
    exam_->setOpenedFromEntry(true);
    exam_->setAdmissionNumber(admissionNumber_);
    exam_->closeWithExam(this);
    exam_->closeWithExam(login_);
    ExamWindow::start(exam_);
}
