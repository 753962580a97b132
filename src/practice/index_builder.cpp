#include "practice/index_builder.h"
#include "store/bank_connection.h"
#include "store/error.h"
#include "store/search_index.h"

namespace {
// Thrown from the progress report to cut a build short.
class Stopped : public KaivoraError {
public:
    Stopped()
        : KaivoraError(QStringLiteral("stopped"))
    {
    }
};
}

IndexBuilder::IndexBuilder(QObject* parent)
    : QObject(parent)
{
}

IndexBuilder::~IndexBuilder()
{
    if (!thread_)
        return;
    stop_ = true;
    thread_->wait();
    delete thread_;
}

void IndexBuilder::start()
{
    if (thread_)
        return;
    stop_ = false;
    thread_ = QThread::create([this] {
        QString error;
        try {
            BankConnection bank(QStringLiteral("searchindex"));
            SearchIndex::build(bank.open(), [this](int done, int total) {
                if (stop_)
                    throw Stopped();
                emit progressed(done, total);
            });
        } catch (const Stopped&) {
            return;
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        QMetaObject::invokeMethod(this, [this, error] { ended(error); }, Qt::QueuedConnection);
    });
    thread_->start();
}

void IndexBuilder::ended(const QString& error)
{
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit finished(error);
}
