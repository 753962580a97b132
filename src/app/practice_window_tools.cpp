// The page bar's tools, the question search and the collection views of the practice window.
#include "app/practice_window.h"
#include "app/search_field.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/page_guard.h"
#include "platform/page_view.h"
#include "practice/collection_view.h"
#include "practice/page_tools.h"
#include "practice/practice_search.h"
#include "store/bank_connection.h"
#include <QTreeWidget>

void PracticeWindow::runPageScript(const QString& script)
{
    PageGuard guard(state_);
    if (guard.refused())
        return;
    page_->evaluate(script);
}

void PracticeWindow::showAllAnswers()
{
    setPictureVisible(Action::ShowAnswers, false);
    setPictureVisible(Action::HideAnswers, true);
    runPageScript(PageTools::showAllScript());
}

void PracticeWindow::hideAllAnswers()
{
    resetAnswerTools();
    runPageScript(PageTools::hideAllScript());
}

void PracticeWindow::applyFontStep(const PageTools::FontStep& step)
{
    PageGuard guard(state_);
    if (guard.refused())
        return;
    zoomLevel_ = step.level;
    if (step.fontSize > 0)
        page_->setBodyFontSize(step.fontSize);
    else
        Dialogs::instance().inform(step.message);
}

void PracticeWindow::enlargeFont()
{
    applyFontStep(PageTools::largerFont(zoomLevel_));
}

void PracticeWindow::reduceFont()
{
    // A page error while shrinking the font is dropped; the tool stays usable.
    runSilently([this] { applyFontStep(PageTools::smallerFont(zoomLevel_)); });
}

void PracticeWindow::enterFullScreen()
{
    toolbar_->hide();
    treePanel_->hide();
    titleStrip_->hide();
    setPictureVisible(Action::LeaveFullScreen, true);
    setPictureVisible(Action::FullScreen, false);
    fullScreen_ = maximized_;
    if (!maximized_)
        toggleMaximized();
}

void PracticeWindow::leaveFullScreen()
{
    setPictureVisible(Action::FullScreen, true);
    setPictureVisible(Action::LeaveFullScreen, false);
    toolbar_->show();
    treePanel_->show();
    titleStrip_->show();
    if (!fullScreen_)
        toggleMaximized();
}

void PracticeWindow::showFavourites()
{
    showCollection(Collection::favourites());
}

void PracticeWindow::runView(const QString& viewMode)
{
    if (viewMode == ViewMode::kFavourites)
        showCollection(Collection::favourites());
    else if (viewMode == ViewMode::kWrong)
        showCollection(Collection::wrongQuestions());
    else
        showQuestionBank();
}

void PracticeWindow::showCollection(const Collection& collection)
{
    skipNextActivation_ = false;
    if (!collectionHasQuestions(bank_->reopen(), collection)) {
        bank_->close();
        // View, tree and page stay as they are, also once the message has closed.
        skipNextActivation_ = true;
        Dialogs::instance().inform(collection.emptyMessage);
        return;
    }
    resetAnswerTools();
    showGradingTools(true);
    treePanel_->show();
    setViewMode(collection.viewMode);
    rebuildChapterMarks(bank_->open(), collection);
    bank_->close();
    buildTree();
    openFirstChapter();
    tree_->expandAll();
}

void PracticeWindow::searchWholeBank()
{
    search_->runInWholeBank();
}

void PracticeWindow::searchQuestions(const QString& text)
{
    search_->run(text);
    // Where the field opens over the page tools, it closes again on the results.
    if (searchField_->compact() && searchField_->hasFocus())
        page_->widget()->setFocus();
}
