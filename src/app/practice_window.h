#pragma once
#include "platform/practice_host.h"
#include "platform/practice_state.h"
#include "platform/room.h"
#include <QHash>
#include <QPersistentModelIndex>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

class BankConnection;
class PageView;
class PictureButton;
class PracticeSearch;
class QKeyEvent;
class QLabel;
class SearchField;
class QStatusBar;
class QVBoxLayout;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct ChapterNode;
struct Collection;
struct StartupValues;
namespace PageTools { struct FontStep; }

// The practice window: the program's main window with its own frame and title
// strip, the picture toolbar, the chapter tree and the chapter page. The rooms
// reach it only as their PracticeHost.
class PracticeWindow : public QWidget, public PracticeHost {
    Q_OBJECT
public:
    explicit PracticeWindow(QWidget* parent = nullptr);
    ~PracticeWindow() override;

    // Hands the room the pictures whose actions it serves. Throws when a room
    // serves an action no picture starts, or one another room serves.
    void plug(Room& room);

    // Tree build for the current view mode. Throws when the bank cannot be read.
    void buildTree();
    // Selects the node at absolute index 2 and renders it, unless told to skip.
    void openFirstChapter();
    void showQuestionBank();
    void openSelectedChapter();

    // Title strip.
    void toggleMaximized();
    void minimizeWindow();
    void askToQuit();

    // Page tools.
    void hideAllAnswers();
    void enlargeFont();
    void reduceFont();
    void enterFullScreen();
    void leaveFullScreen();

    // Favourites view.
    void showFavourites();

    // Before every navigation of the page view: true cancels it. A complete page
    // navigates only to command links, which are served from the event loop.
    bool cancelsNavigation(const QString& url);

    // The search field's Enter: the questions of the current view holding the text.
    void searchQuestions(const QString& text);
    void searchWholeBank() override;
    SearchField* searchField() const { return searchField_; }

    // PracticeHost
    PageView& page() override { return *page_; }
    BankConnection& bank() override { return *bank_; }
    PracticeState& state() override { return state_; }
    QWidget* dialogParent() override { return this; }
    void runView(const QString& viewMode) override;
    void activated() override;
    void renderCurrentChapter() override;
    void openChapterPart(int part) override;
    void showAllAnswers() override;
    void resetAnswerTools() override;
    void showOtherPage() override;
    void keepPageOnNextActivation() override { skipNextActivation_ = true; }
    void setBadge(Action action, const QString& text) override;
    void setPageStrip(QWidget* strip) override;
    void openChapter(int chapterId) override;
    void drillProgressChanged() override;
    void questionsChanged() override;
    QString updateAddress() override { return updateAddress_; }
    void setPageCommandHandler(std::function<void(const QString& url)> handler) override;
    void addStatusWidget(QWidget* widget) override;

    const QString& viewMode() const { return state_.viewMode; }
    const QVector<int>& nodeIds() const { return nodeIds_; }
    bool pageReady() const { return state_.pageReady(); }
    bool skipNextActivation() const { return skipNextActivation_; }
    const QString& currentChapterId() const { return state_.currentChapterId; }
    const QString& subjectCode() const { return subjectCode_; }
    // The hidden subject label, the subject name of error reports.
    QString subjectLabel() const;
    int zoomLevel() const { return zoomLevel_; }
    bool fullScreenFlag() const { return fullScreen_; }
    bool windowMaximized() const { return maximized_; }
    BankConnection& connection() { return *bank_; }
    QTreeWidget* tree() const { return tree_; }
    // How many chapter pages have been built, for tests.
    int pagesBuilt() const { return pagesBuilt_; }

signals:
    // A chapter page has been built (or its build failed part way).
    void pageBuilt();
    // The tree header's "打印" in a collection view.
    void printCollectionRequested(const QString& viewMode);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildChrome();
    QWidget* buildTitleStrip();
    QWidget* buildToolbar();
    QWidget* buildTreePanel();
    QWidget* buildPageArea();
    void buildStatusBar();
    void showQuestionCount(const StartupValues& values);
    void addPictures(QWidget* parent, int bar);
    void wirePictures();
    void serve(Action action, std::function<void()> run);
    PictureButton* picture(Action action) const;
    void setPictureVisible(Action action, bool visible);
    // "重新答题" and "提交试卷", which only a chapter page has.
    void showGradingTools(bool shown);
    void placeTitlePictures();
    // The page bar's tools as designed where the bar is wide enough, else packed.
    void collectPageBarSlots();
    // The page bar's places on each line at the given width, by index; one empty line
    // where the bar is wide enough for the designed places.
    QList<QList<int>> pageBarLines(int width) const;
    void placePageBarPictures();
    void readStartValues();

    void fillTree(const QVector<ChapterNode>& nodes);
    // Each practised chapter's caption carries its figures of done and right.
    void showChapterProgress();
    void currentNodeChanged(QTreeWidgetItem* previous);
    void collapseOtherBranches();
    bool treeKeyPressed(QKeyEvent* key);
    void renderItem(QTreeWidgetItem* item, int part = 0);
    void showNoQuestions();
    void setViewMode(const QString& mode);
    void enterExerciseView();
    void showCollection(const Collection& collection);
    void applyFontStep(const PageTools::FontStep& step);
    void runPageScript(const QString& script);

    PracticeState state_;
    // Chapter id of every tree node, by absolute index; 0 for roots and sections.
    QVector<int> nodeIds_;
    int zoomLevel_ = 2;
    // The next activation of the window leaves the page as it is.
    bool skipNextActivation_ = false;
    bool fullScreen_ = false;
    std::unique_ptr<BankConnection> bank_;
    PageView* page_ = nullptr;

    QWidget* titleStrip_ = nullptr;
    QWidget* toolbar_ = nullptr;
    QWidget* filler_ = nullptr;
    QLabel* logo_ = nullptr;
    QWidget* treePanel_ = nullptr;
    QWidget* pageBar_ = nullptr;
    QVBoxLayout* pageColumn_ = nullptr;
    QLabel* viewTitle_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* countPanel_ = nullptr;
    QLabel* infoPanel_ = nullptr;
    QLabel* datePanel_ = nullptr;
    SearchField* searchField_ = nullptr;
    QPushButton* printCollection_ = nullptr;
    std::unique_ptr<PracticeSearch> search_;
    QMultiHash<Action, PictureButton*> pictures_;
    // A place of the page bar, in the designed order; pictures that take turns share one.
    struct PageBarSlot {
        int left;
        int width;
        QList<PictureButton*> buttons;
    };
    QList<PageBarSlot> pageBarSlots_;
    QHash<Action, std::function<void()>> handlers_;
    std::function<void(const QString&)> pageCommands_;
    QLabel* subjectLabel_ = nullptr;

    QString subjectCode_;
    QString updateAddress_;
    bool maximized_ = false;
    QRect normalGeometry_;
    int layoutChanges_ = 0;
    int layoutMarker_ = 0;
    int pagesBuilt_ = 0;
    bool clickPending_ = false;
    // Single expand waits while a mouse button is down on the tree: folding under a
    // press moves the rows before the press has selected the node it hit.
    bool treeMouseDown_ = false;
    bool foldPending_ = false;
    QPersistentModelIndex foldFrom_;
    bool activationQueued_ = false;
};
