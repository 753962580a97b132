#pragma once
#include "platform/background_job.h"
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Sends one feedback row to the feedback server through ODBC on a thread of its
// own, so that the window stays responsive. Connecting and the statement have ten
// seconds each; a send that takes longer counts as failed and is rolled back when
// the server answers at last.
class FeedbackSender : public QObject {
    Q_OBJECT
public:
    static constexpr int kLimitMs = 10000;
    enum class Outcome { Sent, NoConnection, Refused, TimedOut };
    // Why a send failed, in the candidate's words; empty for a send that arrived.
    static QString failureReason(Outcome outcome);
    // The columns of a row, in the order of the values.
    static const QStringList& columns();
    static QString insertStatement();

    explicit FeedbackSender(QObject* parent = nullptr);
    ~FeedbackSender() override;

    bool busy() const { return bool(current_); }
    // Starts one send of the fourteen values; finished follows once. Refused while
    // a send runs.
    bool send(const QString& connectionString, const QStringList& values);
    // How the last send ended, once finished has been announced.
    Outcome outcome() const { return outcome_; }

signals:
    void finished(bool sent);

private:
    void checkLimit();
    void connected();
    void ended(Outcome outcome);

    // The send on its way; sends given up on run out on their own.
    QPointer<BackgroundJob> current_;
    QElapsedTimer clock_;
    // Milliseconds into the send when the server accepted the login; -1 before.
    qint64 connectedAt_ = -1;
    QTimer limit_;
    Outcome outcome_ = Outcome::Sent;
};
