#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

// One program per bank: a lock file beside the bank, held while the program runs, and a
// local socket named after the bank through which a second start asks the first to come
// to the front. The lock of a program that was killed is stale and taken over.
class SingleProgram : public QObject {
    Q_OBJECT
public:
    explicit SingleProgram(const QString& bankPath, QObject* parent = nullptr);
    ~SingleProgram() override;

    enum class Outcome {
        Claimed,    // this program holds the bank and listens for later starts
        HandedOver, // the program that holds the bank answered and comes to the front
        Busy,       // the bank is held by a program that does not answer
    };
    // Claims the bank, or asks the program that holds it to come to the front.
    Outcome claimOrHandOver();

    // The lock beside the bank that the program holds while it runs. Only a dead holder
    // makes it stale, never its age: a program may run for days.
    static QString lockFile(const QString& bankPath);
    static constexpr int kStaleLockTime = 0;

    // The socket's name: the same for every start on one bank by one user.
    static QString serverName(const QString& bankPath);

signals:
    // A later start on the same bank asked for the window.
    void raiseRequested();

private:
    bool claim();
    bool askToRaise();
    void serve();

    QString bankPath_;
    QLockFile lock_;
    QLocalServer* server_ = nullptr;
};
