#pragma once
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

class QThread;

// Thrown by work that stops because it was cancelled.
class JobCancelled : public std::runtime_error {
public:
    JobCancelled() : std::runtime_error("cancelled") {}
};

// Runs one piece of work on a thread of its own so that the window stays responsive.
// The work reports its progress and looks at the cancel flag; progress and the end
// (finished, failed or cancelled, exactly one) arrive as signals on the thread that
// owns the job.
class BackgroundJob : public QObject {
    Q_OBJECT
public:
    // What the work is handed on its thread.
    class Control {
    public:
        void progress(int done, int total) const;
        bool cancelRequested() const { return cancel_->load(); }
        // Throws JobCancelled once a cancel is asked for.
        void stopIfCancelled() const;
        const std::atomic_bool* cancelFlag() const { return cancel_; }

    private:
        friend class BackgroundJob;
        struct Shared;
        Control(Shared& shared, const std::atomic_bool* cancel) : shared_(shared), cancel_(cancel) {}
        Shared& shared_;
        const std::atomic_bool* cancel_;
    };
    using Work = std::function<void(const Control& control)>;

    static constexpr int kDefaultExitWaitMs = 10000;

    // exitWaitMs bounds the wait for the work when the job goes; work that outlasts it
    // is left to end on its own, its signals dropped.
    explicit BackgroundJob(QObject* parent = nullptr, int exitWaitMs = kDefaultExitWaitMs);
    // Cancels the work and waits for it, at most exitWaitMs.
    ~BackgroundJob() override;

    // Starts the work; refused (false) while earlier work runs.
    bool start(Work work);
    void cancel();
    bool running() const { return thread_ != nullptr; }
    // Waits until the work has ended (msecs < 0: however long it takes); its end is
    // still reported. False when the time ran out.
    bool wait(int msecs = -1);

signals:
    void progressed(int done, int total);
    void finished();
    // error: the text for the candidate.
    void failed(const QString& error);
    // The work stopped by throwing after a cancel; whatever it did is undone by it.
    void cancelled();

private:
    enum class Outcome { Finished, Failed, Cancelled };
    void ended(Outcome outcome, const QString& error);

    std::shared_ptr<Control::Shared> shared_;
    QThread* thread_ = nullptr;
    int exitWaitMs_;
};
