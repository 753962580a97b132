#pragma once
#include "platform/room.h"
#include <QString>
#include <functional>

class BankConnection;
class PageView;
class QWidget;
struct PracticeState;

// What the rooms may use of the practice window. They never see the window itself.
class PracticeHost {
public:
    virtual ~PracticeHost() = default;

    virtual PageView& page() = 0;
    virtual BankConnection& bank() = 0;
    virtual PracticeState& state() = 0;
    // The parent of the rooms' windows and message boxes.
    virtual QWidget* dialogParent() = 0;

    // Shows the given view mode as the toolbar does: tree, marks and first page.
    virtual void runView(const QString& viewMode) = 0;
    // Another window of the program has closed and the practice window is active again.
    virtual void activated() = 0;
    // The next activation leaves the page as it is (a window the room opens over it closes).
    virtual void keepPageOnNextActivation() = 0;
    // The chapter on show, built afresh (its ticks cleared), at the part on show.
    virtual void renderCurrentChapter() = 0;
    // Another part of the chapter on show (the page's 上一页/下一页), counted from 0.
    virtual void openChapterPart(int part) = 0;
    // The page bar's "显示答案" tool.
    virtual void showAllAnswers() = 0;
    // The page bar's answer tools as a fresh page has them: "显示答案" on show.
    virtual void resetAnswerTools() = 0;
    // A page that is no chapter (search results, the daily review) goes on show: it can
    // be neither graded nor answered again until the next chapter page.
    virtual void showOtherPage() = 0;
    // A small figure on the corner of the action's picture, such as a count; the empty
    // text takes it away.
    virtual void setBadge(Action action, const QString& text) = 0;
    // A room's strip of controls between the page bar and the page; the room shows and hides it.
    virtual void setPageStrip(QWidget* strip) = 0;
    // Selects the chapter with this tree id and renders its whole page; a collection
    // view gives way to the exercise view first. Throws when the tree has no such chapter.
    virtual void openChapter(int chapterId) = 0;
    // One-question-at-a-time practice moved on: the tree's figures of done and right follow.
    virtual void drillProgressChanged() = 0;
    // The bank's questions changed (an import): the status bar's count follows.
    virtual void questionsChanged() = 0;
    // The release descriptor's address on the update server, built at start-up.
    virtual QString updateAddress() = 0;
    // A room's small widget at the status bar's right end, such as the sync state.
    virtual void addStatusWidget(QWidget* widget) = 0;
    // The last search once more, in the whole bank (the link of a collection view's results).
    virtual void searchWholeBank() = 0;
    // Serves the command links the page navigates to: called from the event loop
    // with the address, after the navigation was cancelled.
    virtual void setPageCommandHandler(std::function<void(const QString& url)> handler) = 0;
};
