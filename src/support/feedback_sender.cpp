#include "support/feedback_sender.h"
#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>
#include <memory>

namespace {
QAtomicInt counter;
constexpr int kExitWaitMs = 2000;

// Runs on the send's own thread: its connection is made, used and removed there. The
// login reports progress 1 of 2; a cancel is the window giving up on the send.
FeedbackSender::Outcome insertRow(const QString& connectionString, const QStringList& values, const BackgroundJob::Control& job)
{
    const QString name = QStringLiteral("feedback#") + QString::number(counter.fetchAndAddRelaxed(1));
    FeedbackSender::Outcome outcome = FeedbackSender::Outcome::NoConnection;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        db.setDatabaseName(connectionString);
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(FeedbackSender::kLimitMs / 1000));
        if (db.open()) {
            job.progress(1, 2);
            const bool inTransaction = db.driver()->hasFeature(QSqlDriver::Transactions) && db.transaction();
            QSqlQuery query(db);
            bool ok = query.prepare(FeedbackSender::insertStatement());
            for (const QString& value : values)
                query.addBindValue(value);
            ok = ok && query.exec();
            query.finish();
            if (inTransaction) {
                // A send the window has already given up on must not arrive later.
                if (ok && !job.cancelRequested())
                    ok = db.commit();
                else
                    db.rollback();
            }
            outcome = ok ? FeedbackSender::Outcome::Sent : FeedbackSender::Outcome::Refused;
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return outcome;
}
}

const QStringList& FeedbackSender::columns()
{
    static const QStringList names = {
        QStringLiteral("kemu"),     QStringLiteral("tihao"),     QStringLiteral("tigan"),  QStringLiteral("tupian"),
        QStringLiteral("kaoshidg"), QStringLiteral("xueke"),     QStringLiteral("chenjiu"), QStringLiteral("cuobiezi"),
        QStringLiteral("silutigan"), QStringLiteral("silutp"),   QStringLiteral("siluddaan"), QStringLiteral("silucbz"),
        QStringLiteral("shiticf"),  QStringLiteral("shuoming")};
    return names;
}

QString FeedbackSender::insertStatement()
{
    // The values are bound: question text and comments arrive exactly as written.
    return QStringLiteral("insert into durev (kemu,tihao,tigan,tupian , kaoshidg ,xueke , chenjiu , cuobiezi , silutigan ,silutp,siluddaan , "
                          "silucbz ,shiticf ,shuoming) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
}

FeedbackSender::FeedbackSender(QObject* parent)
    : QObject(parent)
{
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, &FeedbackSender::checkLimit);
}

// The sends still on their way are children: each waits its bounded time and is rolled back.
FeedbackSender::~FeedbackSender() = default;

bool FeedbackSender::send(const QString& connectionString, const QStringList& values)
{
    if (busy())
        return false;
    auto* job = new BackgroundJob(this, kExitWaitMs);
    auto outcome = std::make_shared<Outcome>(Outcome::NoConnection);
    current_ = job;
    connectedAt_ = -1;
    clock_.start();
    connect(job, &BackgroundJob::progressed, this, &FeedbackSender::connected);
    connect(job, &BackgroundJob::finished, this, [this, outcome] { ended(*outcome); });
    connect(job, &BackgroundJob::failed, this, [this] { ended(Outcome::NoConnection); });
    connect(job, &BackgroundJob::finished, job, &QObject::deleteLater);
    connect(job, &BackgroundJob::failed, job, &QObject::deleteLater);
    connect(job, &BackgroundJob::cancelled, job, &QObject::deleteLater);
    limit_.start(kLimitMs);
    job->start([connectionString, values, outcome](const BackgroundJob::Control& control) { *outcome = insertRow(connectionString, values, control); });
    return true;
}

void FeedbackSender::connected()
{
    connectedAt_ = clock_.elapsed();
}

void FeedbackSender::checkLimit()
{
    if (!current_)
        return;
    const qint64 deadline = connectedAt_ < 0 ? kLimitMs : connectedAt_ + kLimitMs;
    if (clock_.elapsed() < deadline) {
        limit_.start(int(deadline - clock_.elapsed()) + 1);
        return;
    }
    // The send runs out on its own; it no longer speaks for the window.
    current_->disconnect(this);
    current_->cancel();
    current_ = nullptr;
    outcome_ = Outcome::TimedOut;
    emit finished(false);
}

void FeedbackSender::ended(Outcome outcome)
{
    current_ = nullptr;
    limit_.stop();
    outcome_ = outcome;
    emit finished(outcome == Outcome::Sent);
}

QString FeedbackSender::failureReason(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Sent:
        break;
    case Outcome::NoConnection:
        return QStringLiteral("连不上反馈服务器：电脑可能没有联网，或服务器暂时无法访问。");
    case Outcome::Refused:
        return QStringLiteral("反馈服务器没有接受这条反馈。");
    case Outcome::TimedOut:
        return QStringLiteral("反馈服务器在 %1 秒内没有应答。").arg(kLimitMs / 1000);
    }
    return QString();
}
