#pragma once
#include <QString>
#include <memory>

class BackgroundJob;
class PracticeHost;

// The question search of the practice window: the search text's questions of the
// current view as the page. A bank whose index must be built first gets it built on a
// thread of its own while a notice with its progress is on show; the window stays
// free, and the results follow once the index is ready if the notice is still on show.
class PracticeSearch {
public:
    explicit PracticeSearch(PracticeHost& host);
    ~PracticeSearch();

    // An empty text does nothing. Throws on a database error.
    void run(const QString& text);
    // The last search once more, in the whole bank whatever the view.
    void runInWholeBank();
    // True while the index is being built.
    bool building() const;

private:
    // The results, or the notice while the index is built first.
    void show(const QString& text, const QString& viewMode, bool indexReady);
    void search(const QString& text, const QString& viewMode);
    // Starts the index's build on a thread of its own unless one runs.
    void buildIndex();
    void built(const QString& error);

    PracticeHost& host_;
    std::unique_ptr<BackgroundJob> builder_;
    // The search the notice on show waits for, and the view it searches.
    QString waiting_;
    QString waitingMode_;
    QString last_;
};
