#pragma once
#include "store/view_mode.h"
#include <QString>

// Where the practice page stands. Command links are served only while it is Ready;
// while an operation is Building it, a second one is refused.
enum class PageMode { NotBuilt, Building, Ready };

// What the page shows: a chapter page, or another page (search results, the daily
// review) that can be neither graded nor answered again until the next chapter page.
enum class PageContent { Chapter, Other };

// What the practice window and the rooms working on its page share.
struct PracticeState {
    QString viewMode = ViewMode::kAdvanced;
    QString currentChapterId;
    // The part of a long chapter on show, counted from 0; grading works on it alone.
    int chapterPart = 0;
    PageMode page = PageMode::NotBuilt;
    PageContent content = PageContent::Chapter;

    bool pageReady() const { return page == PageMode::Ready; }
    bool pageBusy() const { return page == PageMode::Building; }
};
