#pragma once
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>

// Builds the search index of the bank on a thread of its own, with a connection of its
// own, so that the window stays responsive while a large bank is indexed.
class IndexBuilder : public QObject {
    Q_OBJECT
public:
    explicit IndexBuilder(QObject* parent = nullptr);
    // Stops a build that still runs and waits for its thread; the bank is as before it.
    ~IndexBuilder() override;

    // Starts a build unless one runs.
    void start();
    bool running() const { return thread_ != nullptr; }

signals:
    void progressed(int done, int total);
    // The error's text, or empty when the index is built.
    void finished(const QString& error);

private:
    void ended(const QString& error);

    QThread* thread_ = nullptr;
    std::atomic_bool stop_{false};
};
