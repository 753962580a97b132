#include "practice/practice_search.h"
#include "platform/background_job.h"
#include "platform/dialogs.h"
#include "platform/page_guard.h"
#include "platform/page_view.h"
#include "platform/practice_host.h"
#include "platform/practice_state.h"
#include "practice/question_search.h"
#include "practice/search_page.h"
#include "store/bank_connection.h"
#include "store/search_index.h"
#include "store/view_mode.h"

PracticeSearch::PracticeSearch(PracticeHost& host)
    : host_(host)
    , builder_(std::make_unique<BackgroundJob>())
{
    QObject::connect(builder_.get(), &BackgroundJob::progressed, builder_.get(), [this](int done, int total) {
        if (host_.state().content == PageContent::Other && !waiting_.isEmpty() && !host_.state().pageBusy())
            SearchPage::showIndexProgress(host_.page(), done, total);
    });
    QObject::connect(builder_.get(), &BackgroundJob::finished, builder_.get(), [this] { built(QString()); });
    QObject::connect(builder_.get(), &BackgroundJob::failed, builder_.get(), [this](const QString& error) { built(error); });
}

PracticeSearch::~PracticeSearch() = default;

bool PracticeSearch::building() const
{
    return builder_->running();
}

void PracticeSearch::run(const QString& typed)
{
    search(QuestionSearch::normalized(typed), host_.state().viewMode);
}

void PracticeSearch::runInWholeBank()
{
    search(last_, ViewMode::kExercise);
}

void PracticeSearch::search(const QString& text, const QString& viewMode)
{
    if (text.isEmpty())
        return;
    last_ = text;
    const bool ready = !building() && SearchIndex::isCurrent(host_.bank().open());
    host_.bank().close();
    show(text, viewMode, ready);
}

void PracticeSearch::show(const QString& text, const QString& viewMode, bool indexReady)
{
    PracticeState& state = host_.state();
    PageGuard guard(state);
    if (guard.refused())
        return;
    host_.showOtherPage();
    if (!indexReady) {
        waiting_ = text;
        waitingMode_ = viewMode;
        SearchPage::showIndexBuilding(host_.page(), text);
        buildIndex();
        return;
    }
    waiting_.clear();
    const QSqlDatabase db = host_.bank().open();
    const SearchResult result = QuestionSearch(db, viewMode).find(text);
    SearchPage(db, host_.page(), viewMode).render(result);
    host_.bank().close();
    host_.page().setTextZoom(1);
}

void PracticeSearch::buildIndex()
{
    // The build has a connection of its own; a stop leaves the bank as before it.
    builder_->start([](const BackgroundJob::Control& job) {
        BankConnection bank(QStringLiteral("searchindex"));
        SearchIndex::build(bank.open(), [&job](int done, int total) {
            job.stopIfCancelled();
            job.progress(done, total);
        });
    });
}

void PracticeSearch::built(const QString& error)
{
    const QString text = waiting_;
    // The candidate has gone on to another page meanwhile: the index is kept for the next search.
    if (host_.state().content != PageContent::Other || text.isEmpty())
        return;
    if (!error.isEmpty()) {
        waiting_.clear();
        Dialogs::instance().inform(QStringLiteral("试题索引未能建立：") + error);
        return;
    }
    try {
        search(text, waitingMode_);
    } catch (const KaivoraError& e) {
        Dialogs::instance().inform(e.text());
    }
}
