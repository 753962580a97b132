#pragma once
#include <QDialog>
#include <QPointer>
#include <QVector>
#include <memory>

class BankConnection;
class PracticeHost;
class QLabel;
class QLineEdit;
class QPushButton;
class CandidateScreen;
class ExamWindow;

// A borderless screen over the whole display whose controls are centred on the
// screen width by fixed offsets.
class EntryScreen : public QDialog {
    Q_OBJECT
public:
    explicit EntryScreen(QWidget* parent);

protected:
    struct Placed {
        QWidget* widget;
        int offset; // from the middle of the screen
        int y;      // on a screen tall enough
        QSize size; // as designed
    };
    void place(QWidget* widget, int offset, int y);
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QLabel* title(int pixelSize);

    QLabel* background_ = nullptr;

private:
    QVector<Placed> placed_;
};

// The exam login screen: the admission-ticket number, accepted as typed.
class LoginScreen : public EntryScreen {
    Q_OBJECT
public:
    explicit LoginScreen(QWidget* parent);
    void setCandidateWindow(CandidateScreen* candidate) { candidate_ = candidate; }

    // "登录考场" and "退出考场".
    void logIn();
    void leaveExam();

private:
    QPointer<CandidateScreen> candidate_;
};

// The candidate's details and the start of the exam.
class CandidateScreen : public EntryScreen {
    Q_OBJECT
public:
    CandidateScreen(PracticeHost& host, QWidget* parent);
    ~CandidateScreen() override;
    void setLoginWindow(LoginScreen* login) { login_ = login; }
    // The number typed at the login, shown among the details and in the exam's header.
    void setAdmissionNumber(const QString& number);

    // "重新登录" and "开始考试".
    void logInAgain();
    void startExam();

private:
    PracticeHost& host_;
    std::unique_ptr<BankConnection> connection_;
    QPointer<LoginScreen> login_;
    QPointer<ExamWindow> exam_;
    QString admissionNumber_;
};
