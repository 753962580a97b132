// The practice window's frame, title strip, toolbar, tree panel, page bar and status bar.
#include "app/practice_window.h"
#include "app/picture_button.h"
#include "app/picture_table.h"
#include "app/search_field.h"
#include "app/window_drag.h"
#include "practice/chapter_tree.h"
#include "platform/errors.h"
#include "store/view_mode.h"
#include "platform/web_page_view.h"
#include "store/bank_connection.h"
#include "store/program_folder.h"
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include "app/elided_label.h"
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace {
// Width of the coloured border on each side of the window: buildChrome uses it as the layout's
// margins and adds it twice to the window size, paintEvent fills it, and placeTitlePictures takes
// it off twice to find the title strip's width.
constexpr int kFrame = 3;
const QColor kFrameColour(0, 134, 143);
// Size of the content inside the frame at the window's normal size; with the frame added on both
// sides the window starts at 1007 by 551.
constexpr int kClientWidth = 1001;
constexpr int kClientHeight = 545;
// Height of the page bar with a single line of tools; the bar's height rule adds kLineHeight for
// each further line.
constexpr int kPageBarHeight = 31;
// The tree's starting share of the splitter; with the 1-pixel handle set in buildChrome, the
// designed bar width comes to 1001 - 257 - 1 = 743.
constexpr int kTreeWidth = 257;
// The page bar beside the tree and its handle in the window's normal size.
constexpr int kDesignedBarWidth = kClientWidth - kTreeWidth - 1;
// Between the page tools where a narrow bar packs them, and the widest designed gap.
constexpr int kLeastGap = 3;
// Upper bound of the gap clamp in placePageBarPictures, so that a line holding few tools does not
// spread them far apart.
constexpr int kWidestGap = 22;
// A further line of page tools where one is not enough.
constexpr int kLineHeight = 28;

// Creates a label, owned by parent, that shows a file from the program folder stretched over the
// label's whole geometry. The file name is joined directly onto ProgramFolder::path(), so callers
// pass it with a leading slash.
QLabel* backgroundPicture(QWidget* parent, const QString& name, const QString& file)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setPixmap(QPixmap(ProgramFolder::path() + file));
    picture->setScaledContents(true);
    // The picture is disabled so that the mouse reaches the panel under it.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    return picture;
}

// A panel whose stretched background picture follows its size.
class PicturePanel : public QWidget {
public:
    // The background label is built in the initializer list, named after the panel with "Image"
    // appended, and lowered so that every other child of the panel paints over it.
    PicturePanel(QWidget* parent, const QString& name, const QString& background)
        : QWidget(parent)
        , background_(backgroundPicture(this, name + QStringLiteral("Image"), background))
    {
        setObjectName(name);
        background_->lower();
    }

    // Its height follows from its width, in the same layout pass that gives it the width.
    void setHeightRule(std::function<int(int)> rule)
    {
        // Turning on height-for-width in the size policy is what makes layouts ask heightForWidth,
        // so the bar's height can follow the width it is being given.
        heightRule_ = std::move(rule);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    // Without a rule these fall back to plain QWidget behaviour; -1 tells Qt that the widget has
    // no height preference.
    bool hasHeightForWidth() const override { return bool(heightRule_); }
    int heightForWidth(int width) const override { return heightRule_ ? heightRule_(width) : -1; }
    // The hint's height is taken at the panel's current width, while heightForWidth answers for
    // any width a layout proposes.
    QSize sizeHint() const override { return heightRule_ ? QSize(QWidget::sizeHint().width(), heightRule_(width())) : QWidget::sizeHint(); }

protected:
    // The background is not in a layout, so it is resized by hand on every resize to keep covering
    // the whole panel.
    void resizeEvent(QResizeEvent*) override { background_->setGeometry(rect()); }

private:
    QLabel* background_;
    std::function<int(int)> heightRule_;
};

// Families are tried in the listed order; the size is set in pixels rather than points.
QFont fontOf(const QStringList& families, int pixels, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
}

// Walks the whole picture table and creates a button for each entry on the given bar, taking left
// and width from the entry and top and height from the bar's geometry. Toolbar buttons are fixed
// in size and appended to the parent's layout in table order, so that parent needs a layout before
// this call; buttons on other bars are placed absolutely. Each button is recorded in pictures_
// under its action, and more than one button may share an action.
void PracticeWindow::addPictures(QWidget* parent, int bar)
{
    for (const auto& entry : PictureTable::kEntries) {
        if (int(entry.bar) != bar)
            continue;
        const auto files = PictureTable::files(entry);
        const PictureTable::Geometry place = PictureTable::geometryOf(entry.bar);
        auto* button = new PictureButton(QString::fromLatin1(entry.name),
                                         {QString::fromStdString(files[0]), QString::fromStdString(files[1]), QString::fromStdString(files[2])},
                                         parent);
        button->setGeometry(entry.left, place.top, entry.width, place.height);
        button->setVisible(entry.shown);
        if (entry.bar == PictureTable::Bar::Toolbar) {
            button->setFixedSize(entry.width, place.height);
            parent->layout()->addWidget(button);
        }
        pictures_.insert(entry.action, button);
        connect(button, &PictureButton::clicked, this, [this, action = entry.action] {
            // The handler is looked up at click time, not when the button is made, so rooms
            // plugged in after construction are still reached.
            const auto run = handlers_.value(action);
            // A picture whose room is not plugged in does nothing.
            if (run)
                runReported(run);
        });
    }
}

// QMultiHash::value gives the most recently inserted button for the action, or nullptr when there
// is none; where several buttons share an action, only that one is returned.
PictureButton* PracticeWindow::picture(Action action) const
{
    return pictures_.value(action);
}

// Unlike picture(), this reaches every button recorded for the action.
void PracticeWindow::setPictureVisible(Action action, bool visible)
{
    for (PictureButton* button : pictures_.values(action))
        button->setVisible(visible);
}

// Does nothing when no picture serves the action. The badge is found by name among the button's
// children, made on first use and reused after that; empty text hides it instead of deleting it.
void PracticeWindow::setBadge(Action action, const QString& text)
{
    PictureButton* button = picture(action);
    if (!button)
        return;
    const QString name = button->objectName() + QStringLiteral("Badge");
    auto* badge = button->findChild<QLabel*>(name);
    if (!badge) {
        badge = new QLabel(button);
        badge->setObjectName(name);
        badge->setAlignment(Qt::AlignCenter);
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        badge->setStyleSheet(QStringLiteral("QLabel { background: rgb(214, 64, 52); color: white; border: 1px solid white;"
                                            " border-radius: 8px; font-size: 9px; font-weight: bold; padding: 0 2px; }"));
    }
    badge->setText(text);
    badge->adjustSize();
    // Inside the right end of the picture, which its caption leaves free.
    const int width = std::max(17, badge->width());
    badge->setGeometry(button->width() - width - 2, 4, width, 17);
    badge->setVisible(!text.isEmpty());
}

// Index 0 of the page column is the page bar and the page view follows the strip; each call
// inserts at 1, so a later strip sits above any earlier one.
void PracticeWindow::setPageStrip(QWidget* strip)
{
    // Between the page bar and the page.
    pageColumn_->insertWidget(1, strip);
}

// An action is accepted only if some table entry starts it; Drill is the one exception, since its
// button lives in the tree header rather than in the table.
void PracticeWindow::serve(Action action, std::function<void()> run)
{
    const bool pictured = std::any_of(std::begin(PictureTable::kEntries), std::end(PictureTable::kEntries),
                                      [action](const PictureTable::Entry& entry) { return entry.action == action; });
    // One question at a time starts from the tree header's button.
    if (!pictured && action != Action::Drill)
        throw std::logic_error("no picture starts action " + std::to_string(int(action)));
    // Each action has exactly one handler. wirePictures registers the window's own actions during
    // construction, so a room that also serves one of those makes plug throw.
    if (handlers_.contains(action))
        throw std::logic_error("two rooms serve action " + std::to_string(int(action)));
    handlers_.insert(action, std::move(run));
}

// Registers the room's actions in order; if one of them throws, the ones before it stay
// registered.
void PracticeWindow::plug(Room& room)
{
    for (const RoomAction& served : room.actions())
        serve(served.action, served.run);
}

void PracticeWindow::wirePictures()
{
    // Maximize and RestoreSize both map to toggleMaximized, since the two pictures take turns in
    // one place.
    const std::pair<Action, void (PracticeWindow::*)()> own[] = {
        {Action::Minimize, &PracticeWindow::minimizeWindow},       {Action::Maximize, &PracticeWindow::toggleMaximized},
        {Action::RestoreSize, &PracticeWindow::toggleMaximized},   {Action::Quit, &PracticeWindow::askToQuit},
        {Action::QuestionBank, &PracticeWindow::showQuestionBank}, {Action::Favourites, &PracticeWindow::showFavourites},
        {Action::ShowAnswers, &PracticeWindow::showAllAnswers},    {Action::HideAnswers, &PracticeWindow::hideAllAnswers},
        {Action::EnlargeFont, &PracticeWindow::enlargeFont},       {Action::ReduceFont, &PracticeWindow::reduceFont},
        {Action::FullScreen, &PracticeWindow::enterFullScreen},    {Action::LeaveFullScreen, &PracticeWindow::leaveFullScreen},
    };
    // Each lambda captures its member pointer by value, so it stays valid after the local array
    // goes away.
    for (const auto& [action, method] : own)
        serve(action, [this, m = method] { (this->*m)(); });
}

// The window is frameless, so it draws its own border in paintEvent, carries its own title strip,
// and leaves moving and resizing to WindowDrag.
void PracticeWindow::buildChrome()
{
    setObjectName(QStringLiteral("PracticeWindow"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Kaivora"));
    // 1001 + 6 by 545 + 6, so that the content area gets exactly its designed size.
    resize(kClientWidth + 2 * kFrame, kClientHeight + 2 * kFrame);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kFrame, kFrame, kFrame, kFrame);
    column->setSpacing(0);
    column->addWidget(buildTitleStrip());
    column->addWidget(buildToolbar());

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(1);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(buildTreePanel());
    splitter->addWidget(buildPageArea());
    // Only the page area stretches: when the window is resized the tree keeps its width and the
    // page side takes the difference.
    splitter->setStretchFactor(1, 1);
    // The page side starts at the designed bar width, so the page bar first shows its tools in
    // their table places.
    splitter->setSizes({kTreeWidth, kDesignedBarWidth});
    column->addWidget(splitter, 1);
    buildStatusBar();
    column->addWidget(statusBar_);

    auto* drag = new WindowDrag(this);
    drag->watch(titleStrip_);
    // The bare frame around the content resizes the window by its edges and corners,
    // but not what the content's own widgets leave unhandled.
    drag->watchFrame(kFrame);
    wirePictures();
}

QWidget* PracticeWindow::buildTitleStrip()
{
    // The strip has a fixed height; the window filters its events in eventFilter.
    titleStrip_ = new PicturePanel(this, QStringLiteral("titleStrip"), QStringLiteral("/tp/title-bg.jpg"));
    titleStrip_->setFixedHeight(25);
    titleStrip_->installEventFilter(this);

    titleLabel_ = new QLabel(QStringLiteral("Kaivora 中级职称"), titleStrip_);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setFont(fontOf({QStringLiteral("KaiTi_GB2312"), QStringLiteral("KaiTi"), QStringLiteral("楷体_GB2312"),
                                 QStringLiteral("AR PL UKai CN"), QStringLiteral("WenQuanYi Zen Hei")},
                                17, true));
    titleLabel_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // The caption is placed absolutely, not in a layout. It lets the mouse through so that presses
    // on it still reach the strip underneath.
    titleLabel_->move(15, 5);
    titleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The title strip places its pictures itself; they sit above its layout.
    addPictures(titleStrip_, int(PictureTable::Bar::Title));
    return titleStrip_;
}

QWidget* PracticeWindow::buildToolbar()
{
    toolbar_ = new QWidget(this);
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    toolbar_->setFixedHeight(64);
    auto* row = new QHBoxLayout(toolbar_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The pictures must come before the filler, because the row lays them out in the order they
    // were added.
    addPictures(toolbar_, int(PictureTable::Bar::Toolbar));
    filler_ = new PicturePanel(toolbar_, QStringLiteral("toolbarFiller"), QStringLiteral("/tp/toolbar-bg.jpg"));
    logo_ = backgroundPicture(filler_, QStringLiteral("logo"), QStringLiteral("/tp/logo.jpg"));
    // The logo is a child of the filler, so its leftmost 10 pixels fall outside the filler and are
    // clipped.
    logo_->setGeometry(-10, 4, 206, 56);
    row->addWidget(filler_, 1);

    return toolbar_;
}

QWidget* PracticeWindow::buildTreePanel()
{
    treePanel_ = new QWidget(this);
    treePanel_->setObjectName(QStringLiteral("treePanel"));
    // Because the splitter's children cannot collapse, this is the narrowest the tree can be
    // dragged.
    treePanel_->setMinimumWidth(120);
    auto* column = new QVBoxLayout(treePanel_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new PicturePanel(treePanel_, QStringLiteral("treeHeader"), QStringLiteral("/tp/treehead-bg.jpg"));
    header->setFixedHeight(30);
    // The header starts out titled with the exercise view's name.
    viewTitle_ = new QLabel(ViewMode::kExercise, header);
    viewTitle_->setObjectName(QStringLiteral("viewTitle"));
    viewTitle_->setAlignment(Qt::AlignCenter);
    viewTitle_->setFont(fontOf({QStringLiteral("FangSong_GB2312"), QStringLiteral("FangSong"), QStringLiteral("仿宋_GB2312"),
                                QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")},
                               19, true));
    viewTitle_->setStyleSheet(QStringLiteral("color: #0033cc; background: transparent;"));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->addWidget(viewTitle_);
    // The favourites and the wrong-question view print their collection as a book.
    printCollection_ = new QPushButton(QStringLiteral("打印"), header);
    printCollection_->setObjectName(QStringLiteral("printCollection"));
    printCollection_->setToolTip(QStringLiteral("把本视图的试题连同答案与解析打印为 PDF"));
    printCollection_->setCursor(Qt::PointingHandCursor);
    printCollection_->setFixedSize(44, 22);
    printCollection_->setStyleSheet(QStringLiteral("QPushButton { background: rgb(0, 134, 143); color: white; border: 0; border-radius: 4px; }"
                                                   "QPushButton:hover { background: rgb(0, 160, 170); }"));
    // Hidden at first. The click emits whatever view mode is current at that moment, not the one
    // current when the button was made.
    printCollection_->hide();
    headerRow->addWidget(printCollection_);
    headerRow->addSpacing(4);
    connect(printCollection_, &QPushButton::clicked, this, [this] { emit printCollectionRequested(state_.viewMode); });
    // One question at a time on the chapter selected below, in the view on show.
    auto* drill = new QPushButton(QStringLiteral("逐题练习"), header);
    drill->setObjectName(QStringLiteral("drillButton"));
    drill->setToolTip(QStringLiteral("本章逐题练习：字母键作答，立即判对错并显示解析；回车键或 → 键下一题"));
    drill->setCursor(Qt::PointingHandCursor);
    // Because the button takes no focus, clicking it leaves keyboard focus wherever it was.
    drill->setFocusPolicy(Qt::NoFocus);
    drill->setFixedSize(64, 22);
    // Borrows the print button's style so both header buttons look the same.
    drill->setStyleSheet(printCollection_->styleSheet());
    headerRow->addWidget(drill);
    headerRow->addSpacing(4);
    connect(drill, &QPushButton::clicked, this, [this] {
        // Nothing happens while no room serves it.
        if (const auto run = handlers_.value(Action::Drill))
            runReported(run);
    });
    column->addWidget(header);

    tree_ = new QTreeWidget(treePanel_);
    tree_->setObjectName(QStringLiteral("chapterTree"));
    tree_->header()->hide();
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setIndentation(23);
    // The branch arrows are hidden by the style sheet below and double-click does not expand, so
    // folding is left to the window's own handlers.
    tree_->setRootIsDecorated(false);
    tree_->setItemsExpandable(true);
    tree_->setExpandsOnDoubleClick(false);
    // By the pixel, so that the fold of single expand can be made up for exactly.
    tree_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setIconSize(QSize(16, 24));
    tree_->setFont(fontOf({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("WenQuanYi Zen Hei")}, 14, false));
    tree_->setStyleSheet(QStringLiteral(
        "QTreeWidget { background: rgb(232, 238, 249); color: black; outline: 0; }"
        "QTreeWidget::item { padding: 1px 2px; }"
        "QTreeWidget::item:selected, QTreeWidget::item:selected:!active { background: rgb(0, 134, 143); color: white; }"
        "QTreeWidget::item:hover:!selected { background: rgb(208, 226, 240); }"
        "QTreeView::branch { image: none; border-image: none; }"));
    // Mouse events arrive on the viewport and key events on the tree itself, so both need to be
    // filtered to reach treeKeyPressed and the press tracking of single expand.
    tree_->viewport()->installEventFilter(this);
    tree_->installEventFilter(this);
    // Only the previous item is passed on; currentNodeChanged reads the new one from the tree
    // itself.
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem*, QTreeWidgetItem* previous) { currentNodeChanged(previous); });
    // Expanding or collapsing repaints the whole tree at once.
    connect(tree_, &QTreeWidget::itemExpanded, tree_->viewport(), qOverload<>(&QWidget::repaint));
    connect(tree_, &QTreeWidget::itemCollapsed, tree_->viewport(), qOverload<>(&QWidget::repaint));
    column->addWidget(tree_, 1);
    return treePanel_;
}

QWidget* PracticeWindow::buildPageArea()
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pageColumn_ = column;

    auto* bar = new PicturePanel(area, QStringLiteral("pageBar"), QStringLiteral("/tp/pagebar-bg.jpg"));
    pageBar_ = bar;
    addPictures(bar, int(PictureTable::Bar::PageBar));
    // Must come after addPictures, because the slots are filled through picture(), which finds
    // only buttons that already exist.
    collectPageBarSlots();
    // Bar height is 31 plus 28 for each line after the first: two lines give 59. At or above the
    // designed width pageBarLines returns one empty line, which gives 31.
    bar->setHeightRule([this](int width) { return kPageBarHeight + (int(pageBarLines(width).size()) - 1) * kLineHeight; });
    bar->installEventFilter(this);
    searchField_ = new SearchField(bar);
    connect(searchField_, &SearchField::searchRequested, this, [this](const QString& text) { runReported([&] { searchQuestions(text); }); });
    // The shortcut belongs to the window, so Ctrl+F reaches the search field from anywhere inside
    // it.
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(find, &QShortcut::activated, searchField_, &SearchField::focusForSearch);
    column->addWidget(bar);

    page_ = new WebPageView(area);
    page_->widget()->setCursor(Qt::PointingHandCursor);
    // The page view's widget takes all the height the page bar and any strips leave free.
    column->addWidget(page_->widget(), 1);

    return area;
}

void PracticeWindow::buildStatusBar()
{
    // A status bar of its own at the foot of the column; its height is never below 19 pixels.
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    // Tall enough for its text at any scaling.
    statusBar_->setFixedHeight(std::max(19, statusBar_->fontMetrics().height() + 6));
    statusBar_->setSizeGripEnabled(false);
    statusBar_->setStyleSheet(QStringLiteral("QStatusBar { background: rgb(232, 238, 249); } QStatusBar::item { border: 0; }"
                                             "QLabel { color: #1f3a3d; padding: 0 6px; border-right: 1px solid #b9cfe0; }"));
    countPanel_ = new QLabel(QStringLiteral("试题量：XXX"));
    countPanel_->setObjectName(QStringLiteral("countPanel"));
    // The designed width where there is room; on a narrow window the panels give way
    // and the clock stays whole.
    countPanel_->setMinimumWidth(countPanel_->sizeHint().width());
    countPanel_->setMaximumWidth(255);
    countPanel_->setAlignment(Qt::AlignCenter);
    // The address stays whole; the notice after it gives way first.
    const QString address = QStringLiteral("客服：support@kaivora.com");
    infoPanel_ = new ElidedLabel(address + QStringLiteral("　·　© 2026 Kaivora"), Qt::ElideRight);
    // The minimum keeps the address and an ellipsis visible, plus 14 pixels for the padding and
    // border, so only the notice after the address can be cut.
    infoPanel_->setMinimumWidth(infoPanel_->fontMetrics().horizontalAdvance(address + QStringLiteral("…")) + 14);
    infoPanel_->setObjectName(QStringLiteral("infoPanel"));
    infoPanel_->setAlignment(Qt::AlignCenter);
    // Where the candidate's marks are kept, so that they can find and back up the file.
    const QString bank = BankConnection::bankPath();
    const QString home = QDir::homePath() + QLatin1Char('/');
    // A path under the home folder is shown starting with "~/" and the rest of the path, while the
    // tooltip keeps the full path.
    const QString shown = bank.startsWith(home) ? QStringLiteral("~/") + bank.mid(home.size()) : bank;
    auto* bankPanel = new ElidedLabel(QStringLiteral("题库：") + QDir::toNativeSeparators(shown));
    bankPanel->setObjectName(QStringLiteral("bankPanel"));
    bankPanel->setToolTip(QDir::toNativeSeparators(bank));
    bankPanel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The bank's place takes what the other panels leave.
    bankPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    datePanel_ = new QLabel;
    datePanel_->setObjectName(QStringLiteral("datePanel"));
    // Sized from today's text plus 16 pixels of padding; the text itself is not set here.
    datePanel_->setMinimumWidth(datePanel_->fontMetrics().horizontalAdvance(datePanelText(QDateTime::currentDateTime())) + 16);
    statusBar_->addWidget(countPanel_);
    statusBar_->addWidget(infoPanel_);
    statusBar_->addWidget(bankPanel, 1);
    statusBar_->addWidget(datePanel_);
}

void PracticeWindow::placeTitlePictures()
{
    // From the title strip's right edge leftwards, side by side, whatever the window's width.
    int right = width() - 2 * kFrame;
    const Action fromRight[] = {Action::Quit, Action::Maximize, Action::Minimize};
    // Each picture keeps its y and only moves along the strip. All four actions are used without a
    // null check, so the table must provide every one of them.
    for (Action action : fromRight) {
        PictureButton* button = picture(action);
        right -= button->width();
        button->move(right, button->y());
        // The restore picture takes the maximize picture's place.
        if (action == Action::Maximize)
            picture(Action::RestoreSize)->move(right, button->y());
    }
}

// An entry joins the first slot whose span [left, left + width) overlaps its own; the slot keeps
// the left and width of its first entry. The slots are never cleared, so this is run once, from
// buildPageArea.
void PracticeWindow::collectPageBarSlots()
{
    // Pictures that take turns (显示/隐藏答案, 全屏/退出) overlap by design and share a place.
    for (const auto& entry : PictureTable::kEntries) {
        if (entry.bar != PictureTable::Bar::PageBar)
            continue;
        auto shared = std::find_if(pageBarSlots_.begin(), pageBarSlots_.end(), [&](const PageBarSlot& slot) {
            return entry.left < slot.left + slot.width && slot.left < entry.left + entry.width;
        });
        if (shared == pageBarSlots_.end())
            shared = pageBarSlots_.insert(pageBarSlots_.end(), PageBarSlot{entry.left, entry.width, {}});
        shared->buttons.append(picture(entry.action));
    }
    // Sorting by left puts the slots in the designed left-to-right order that pageBarLines packs.
    std::sort(pageBarSlots_.begin(), pageBarSlots_.end(), [](const PageBarSlot& a, const PageBarSlot& b) { return a.left < b.left; });
}

QList<QList<int>> PracticeWindow::pageBarLines(int width) const
{
    if (width >= kDesignedBarWidth)
        return {{}};
    // Narrower than designed: side by side from the left, clear of the search picture at
    // the right end, on as many lines as they need.
    const int room = width - SearchField::kOpenerRoom;
    QList<QList<int>> lines{{}};
    int used = kLeastGap;
    for (int k = 0; k < pageBarSlots_.size(); ++k) {
        const int slotWidth = pageBarSlots_.at(k).width;
        // A new line starts only when the current one already holds a slot, so a slot wider than
        // the room still gets a line of its own and no line is ever left empty. For example, with
        // room 300 and three slots of 100: used goes 3, 106, 209, and then 209 + 100 + 3 = 312 >
        // 300, giving {{0, 1}, {2}}.
        if (!lines.constLast().isEmpty() && used + slotWidth + kLeastGap > room) {
            lines.append(QList<int>());
            used = kLeastGap;
        }
        lines.last().append(k);
        used += slotWidth + kLeastGap;
    }
    return lines;
}

void PracticeWindow::placePageBarPictures()
{
    const int top = PictureTable::geometryOf(PictureTable::Bar::PageBar).top;
    // At the designed width every page-bar picture, including pictures that share a slot, goes
    // back to its table place.
    if (pageBar_->width() >= kDesignedBarWidth) {
        for (const auto& entry : PictureTable::kEntries)
            if (entry.bar == PictureTable::Bar::PageBar)
                picture(entry.action)->move(entry.left, top);
        return;
    }
    // Each line shares its spare room evenly between its tools, up to the designed gaps.
    const QList<QList<int>> lines = pageBarLines(pageBar_->width());
    const int room = pageBar_->width() - SearchField::kOpenerRoom;
    for (int line = 0; line < lines.size(); ++line) {
        int tools = 0;
        for (int k : lines.at(line))
            tools += pageBarSlots_.at(k).width;
        // One gap before each tool and one after the last. For example, room 300 with tools
        // totalling 200 on two slots gives 100 / 3 = 33, clamped down to 22; a line with no spare
        // room still gets gaps of 3.
        const int gaps = int(lines.at(line).size()) + 1;
        const int gap = std::clamp((room - tools) / gaps, kLeastGap, kWidestGap);
        int x = 0;
        // Every button of a slot goes to the same x, and the next slot starts after the slot's
        // width, not after the widths of its buttons.
        for (int k : lines.at(line)) {
            x += gap;
            for (PictureButton* button : pageBarSlots_.at(k).buttons)
                button->move(x, top + line * kLineHeight);
            x += pageBarSlots_.at(k).width;
        }
    }
}

void PracticeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Skips placing while no picture exists yet, since placeTitlePictures uses the title pictures
    // without checking.
    if (!pictures_.isEmpty())
        placeTitlePictures();
}

void PracticeWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole window is filled with the frame colour; the layout's children cover everything but
    // the kFrame-wide margin, so only the border shows.
    painter.fillRect(rect(), kFrameColour);
}
