#pragma once
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

class QThread;

// Runs one piece of work on a thread of its own so that the window stays responsive;
// its progress and its end come back on the window's thread.
class BackgroundJob : public QObject {
    Q_OBJECT
public:
    using Progress = std::function<void(int done, int total)>;
    using Work = std::function<void(const Progress& progress, const std::atomic_bool* cancel)>;

    explicit BackgroundJob(QObject* parent = nullptr);
    // Cancels the work and waits for it.
    ~BackgroundJob() override;

    void start(Work work);
    void cancel() { cancel_ = true; }
    bool running() const { return thread_ != nullptr; }
    // Waits until the work has ended; its end is still reported.
    void wait();

signals:
    void progressed(int done, int total);
    // error: the text for the candidate; empty on success or cancel.
    void finished(const QString& error, bool cancelled);

private:
    void ended();

    QThread* thread_ = nullptr;
    std::atomic_bool cancel_{false};
    QString error_;
    bool cancelled_ = false;
};
