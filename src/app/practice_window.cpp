#include "app/practice_window.h"
#include "platform/app_config.h"
#include "app/chapter_note_delegate.h"
#include "app/startup_values.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/freed_memory.h"
#include "platform/page_guard.h"
#include "platform/page_view.h"
#include "platform/screen_fit.h"
#include "practice/chapter_page.h"
#include "practice/chapter_tree.h"
#include "practice/practice_search.h"
#include "store/bank_connection.h"
#include "store/drill_progress.h"
#include "store/view_mode.h"
#include "store/program_folder.h"
#include <QStatusBar>
#include <QPushButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

namespace {
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;
constexpr int kNoteRole = Qt::UserRole + 3;
constexpr int kFirstPageIndex = 2;

int depthOf(const QTreeWidgetItem* item)
{
    int depth = 0;
    for (auto* up = item->parent(); up; up = up->parent())
        ++depth;
    return depth;
}

bool isAncestorOrSelf(const QTreeWidgetItem* item, const QTreeWidgetItem* of)
{
    for (auto* at = of; at; at = at->parent())
        if (at == item)
            return true;
    return false;
}
}

PracticeWindow::PracticeWindow(QWidget* parent)
    : QWidget(parent)
    , bank_(std::make_unique<BankConnection>(QStringLiteral("PracticeWindow")))
    , search_(std::make_unique<PracticeSearch>(*this))
{
    buildChrome();
    tree_->setItemDelegate(new ChapterNoteDelegate(kNameRole, kNoteRole, tree_));
    // A 1024 × 768 box centred on the screen, kept inside the screen's available area:
    // on a small or scaled screen the title strip and its close picture stay in reach.
    const QRect screenBox = screen()->geometry();
    const QRect wanted(QPoint(screenBox.width() / 2 - 512, screenBox.height() / 2 - 384), size());
    setGeometry(ScreenFit::inside(wanted, screen()->availableGeometry()));
    skipNextActivation_ = false;
    state_.page = PageMode::NotBuilt;
    readStartValues();
    page_->setNavigationHook([this](const QString& url) { return cancelsNavigation(url); });
    subjectLabel_ = new QLabel(QStringLiteral("职业病"), this);
    subjectLabel_->setObjectName(QStringLiteral("subjectLabel"));
    subjectLabel_->hide();
    // The status bar's clock ticks.
    auto* clock = new QTimer(this);
    clock->setObjectName(QStringLiteral("dateClock"));
    connect(clock, &QTimer::timeout, this, [this] { datePanel_->setText(datePanelText(QDateTime::currentDateTime())); });
    clock->start(1000);
    datePanel_->setText(datePanelText(QDateTime::currentDateTime()));
}

PracticeWindow::~PracticeWindow() = default;

bool PracticeWindow::cancelsNavigation(const QString& url)
{
    // The program's own loading of the shell and of its pages gets through.
    if (!state_.pageReady())
        return false;
    // Never inside the engine's callback: a command shows message boxes and builds pages.
    QMetaObject::invokeMethod(
        this,
        [this, url] {
            // The button gives up the keyboard focus, so that an Enter meant for the
            // message that follows does not run the command once more. A page that
            // died has no button left to hold the focus.
            runSilently([this] { page_->runScript(QStringLiteral("if (document.activeElement) document.activeElement.blur();")); });
            if (pageCommands_)
                runReported([&] { pageCommands_(url); });
        },
        Qt::QueuedConnection);
    return true;
}

void PracticeWindow::setPageCommandHandler(std::function<void(const QString& url)> handler)
{
    pageCommands_ = std::move(handler);
}

void PracticeWindow::addStatusWidget(QWidget* widget)
{
    statusBar_->addPermanentWidget(widget);
}

QString PracticeWindow::subjectLabel() const
{
    return subjectLabel_->text();
}

void PracticeWindow::readStartValues()
{
    StartupValues values;
    // A bank that cannot be opened shows up at the first tree build instead.
    runSilently([&] { values = readStartupValues(bank_->open()); });
    bank_->close();
    if (values.haveSubject) {
        titleLabel_->setText(titleLabel_->text() + QStringLiteral("  ") + values.subjectName);
        titleLabel_->adjustSize();
        subjectCode_ = values.subjectCode;
        updateAddress_ = StartupValues::updateAddress(AppConfig::load().updateHost, subjectCode_);
    }
    showQuestionCount(values);
}

void PracticeWindow::showQuestionCount(const StartupValues& values)
{
    if (values.haveCount)
        countPanel_->setText(QStringLiteral("试题量：") + values.questionCount);
}

void PracticeWindow::questionsChanged()
{
    showQuestionCount(readStartupValues(bank_->open()));
    bank_->close();
}

void PracticeWindow::buildTree()
{
    fullScreen_ = false;
    layoutMarker_ = layoutChanges_;
    datePanel_->setText(datePanelText(QDateTime::currentDateTime()));
    tree_->clear();
    const QVector<ChapterNode> nodes = readChapterTree(bank_->reopen(), state_.viewMode);
    bank_->close();
    fillTree(nodes);
    showChapterProgress();
}

void PracticeWindow::fillTree(const QVector<ChapterNode>& nodes)
{
    const QIcon icon(ProgramFolder::path() + QStringLiteral("/tp/node.bmp"));
    nodeIds_.resize(nodes.size());
    QTreeWidgetItem* parents[2] = {nullptr, nullptr};
    for (int index = 0; index < nodes.size(); ++index) {
        const ChapterNode& node = nodes.at(index);
        auto* item = node.level == 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parents[node.level - 1]);
        item->setText(0, node.caption);
        item->setIcon(0, icon);
        item->setData(0, kIndexRole, index);
        item->setData(0, kNameRole, node.caption);
        if (node.level < 2)
            parents[node.level] = item;
        nodeIds_[index] = node.chapterId;
    }
}

void PracticeWindow::showChapterProgress()
{
    QHash<int, DrillProgress::Chapter> practised;
    // The figures are a help only: a bank that cannot read them shows the bare names.
    runSilently([&] { practised = DrillProgress::practisedChapters(bank_->open(), ViewMode::markColumn(state_.viewMode)); });
    bank_->close();
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        const int chapter = nodeIds_.value((*it)->data(0, kIndexRole).toInt());
        if (chapter == 0)
            continue;
        const QString name = (*it)->data(0, kNameRole).toString();
        const auto found = practised.constFind(chapter);
        if (found == practised.constEnd()) {
            (*it)->setText(0, name);
            (*it)->setData(0, kNoteRole, QString());
            (*it)->setToolTip(0, QString());
            continue;
        }
        const QString note = DrillProgress::note(*found);
        (*it)->setText(0, name + QStringLiteral(" (") + note + QLatin1Char(')'));
        (*it)->setData(0, kNoteRole, note);
        (*it)->setToolTip(0, QStringLiteral("逐题练习：已做 %1 题，答对 %2 题，共 %3 题").arg(found->done).arg(found->right).arg(found->total));
    }
}

void PracticeWindow::drillProgressChanged()
{
    showChapterProgress();
}

void PracticeWindow::currentNodeChanged(QTreeWidgetItem* previous)
{
    // Several changes under one press fold the branch selected before the first.
    if (!foldPending_) {
        foldFrom_ = previous ? QPersistentModelIndex(tree_->indexFromItem(previous)) : QPersistentModelIndex();
        foldPending_ = true;
    }
    if (!treeMouseDown_)
        collapseOtherBranches();
}

void PracticeWindow::collapseOtherBranches()
{
    if (!foldPending_)
        return;
    foldPending_ = false;
    QTreeWidgetItem* current = tree_->currentItem();
    QTreeWidgetItem* previous = foldFrom_.isValid() ? tree_->itemFromIndex(foldFrom_) : nullptr;
    const int topBefore = current ? tree_->visualItemRect(current).top() : 0;
    // Single expand: the branch of the previous selection folds away.
    for (auto* at = previous; at; at = at->parent())
        if (!isAncestorOrSelf(at, current))
            at->setExpanded(false);
    if (!current)
        return;
    current->setExpanded(true);
    // The row clicked stays under the pointer: the rows folded above it are scrolled
    // away as far as the tree can scroll.
    QScrollBar* bar = tree_->verticalScrollBar();
    bar->setValue(bar->value() + tree_->visualItemRect(current).top() - topBefore);
}

void PracticeWindow::openFirstChapter()
{
    if (skipNextActivation_) {
        skipNextActivation_ = false;
        return;
    }
    if (layoutMarker_ != layoutChanges_ || state_.pageBusy())
        return;
    // A tree with fewer than three nodes shows no page and no message.
    runSilently([this] {
        tree_->expandAll();
        QTreeWidgetItemIterator it(tree_);
        for (int index = 0; *it && index < kFirstPageIndex; ++index)
            ++it;
        if (!*it)
            throw KaivoraError(QStringLiteral("no first page"));
        tree_->setCurrentItem(*it);
        openSelectedChapter();
        // Only the font tools' step starts again; the page keeps its text zoom.
        zoomLevel_ = 2;
    });
    skipNextActivation_ = false;
}

void PracticeWindow::activated()
{
    // Runs from the event loop, once the closing window is gone; while a modal
    // window of the program is still up, the practice window is not active yet.
    // A window and its last message closing together make one activation.
    if (activationQueued_)
        return;
    activationQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            activationQueued_ = false;
            if (isVisible() && !QApplication::activeModalWidget())
                openFirstChapter();
        },
        Qt::QueuedConnection);
}

void PracticeWindow::showQuestionBank()
{
    enterExerciseView();
    openFirstChapter();
    tree_->expandAll();
}

void PracticeWindow::enterExerciseView()
{
    skipNextActivation_ = false;
    resetAnswerTools();
    showGradingTools(true);
    treePanel_->show();
    setViewMode(ViewMode::kExercise);
    buildTree();
}

void PracticeWindow::openChapter(int chapterId)
{
    if (!ViewMode::markColumn(state_.viewMode).isEmpty()) {
        enterExerciseView();
        tree_->expandAll();
    }
    const int index = chapterId > 0 ? int(nodeIds_.indexOf(chapterId)) : -1;
    QTreeWidgetItem* item = nullptr;
    for (QTreeWidgetItemIterator it(tree_); *it && !item; ++it)
        if (index >= 0 && (*it)->data(0, kIndexRole).toInt() == index)
            item = *it;
    if (!item)
        throw KaivoraError(QStringLiteral("题库中没有这个章节了。"));
    tree_->setCurrentItem(item);
    tree_->scrollToItem(item);
    openSelectedChapter();
}

void PracticeWindow::setViewMode(const QString& mode)
{
    state_.viewMode = mode;
    viewTitle_->setText(mode);
    printCollection_->setVisible(mode == ViewMode::kFavourites || mode == ViewMode::kWrong);
}

void PracticeWindow::resetAnswerTools()
{
    setPictureVisible(Action::HideAnswers, false);
    setPictureVisible(Action::ShowAnswers, true);
}

void PracticeWindow::showGradingTools(bool shown)
{
    setPictureVisible(Action::AnswerAgain, shown);
    setPictureVisible(Action::GradePage, shown);
}

void PracticeWindow::showOtherPage()
{
    resetAnswerTools();
    showGradingTools(false);
    state_.content = PageContent::Other;
}

void PracticeWindow::openSelectedChapter()
{
    if (state_.pageBusy()) {
        // A click that arrives while a page is built is served once the build is done.
        clickPending_ = true;
        return;
    }
    renderItem(tree_->currentItem());
}

void PracticeWindow::renderCurrentChapter()
{
    renderItem(tree_->currentItem(), state_.chapterPart);
}

void PracticeWindow::openChapterPart(int part)
{
    renderItem(tree_->currentItem(), part);
}

void PracticeWindow::renderItem(QTreeWidgetItem* item, int part)
{
    if (!item || state_.pageBusy())
        return;
    const int level = depthOf(item);
    const bool hasChildren = item->childCount() > 0;
    if (!hasChildren && level == 1) {
        showNoQuestions();
        return;
    }
    PageGuard guard(state_);
    resetAnswerTools();
    if (hasChildren || level != 2)
        return;
    if (state_.content == PageContent::Other) {
        state_.content = PageContent::Chapter;
        showGradingTools(true);
    }
    ++pagesBuilt_;
    // A page that fails halfway stays as far as it was built.
    runSilently([&] {
        const int index = item->data(0, kIndexRole).toInt();
        // From the moment its build starts, the page on show is this chapter's.
        state_.currentChapterId = QString::number(nodeIds_.value(index));
        state_.chapterPart = part;
        ChapterPage chapterPage(bank_->open(), *page_, state_.viewMode);
        state_.currentChapterId = chapterPage.render(nodeIds_.value(index), part);
        state_.chapterPart = chapterPage.part();
        bank_->close();
        page_->setTextZoom(1);
    });
    FreedMemory::giveBack();
    emit pageBuilt();
    if (clickPending_) {
        clickPending_ = false;
        QMetaObject::invokeMethod(this, [this] { runReported([this] { openSelectedChapter(); }); }, Qt::QueuedConnection);
    }
}

void PracticeWindow::showNoQuestions()
{
    Dialogs::instance().inform(QStringLiteral("本章节无试题!"));
}

bool PracticeWindow::treeKeyPressed(QKeyEvent* key)
{
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter && key->key() != Qt::Key_Space)
        return false;
    // Enter or Space opens the highlighted chapter as a click does.
    runReported([this] { openSelectedChapter(); });
    return true;
}

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pageBar_ && event->type() == QEvent::Resize)
        placePageBarPictures();
    if (tree_ && watched == tree_->viewport() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        treeMouseDown_ = event->type() == QEvent::MouseButtonPress;
        if (treeMouseDown_)
            return false;
        collapseOtherBranches();
        // The tree still sees the release; only this filter serves the click.
        runReported([this] { openSelectedChapter(); });
        return false;
    }
    if (tree_ && watched == tree_ && event->type() == QEvent::KeyPress && treeKeyPressed(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == titleStrip_ && event->type() == QEvent::MouseButtonDblClick) {
        toggleMaximized();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PracticeWindow::toggleMaximized()
{
    const int w0 = width();
    if (maximized_) {
        setPictureVisible(Action::Maximize, true);
        setPictureVisible(Action::RestoreSize, false);
        maximized_ = false;
        setGeometry(normalGeometry_);
        logo_->move(-10, logo_->y());
    } else {
        setPictureVisible(Action::Maximize, false);
        setPictureVisible(Action::RestoreSize, true);
        normalGeometry_ = geometry();
        maximized_ = true;
        setGeometry(screen()->availableGeometry());
        logo_->move(width() - w0 - 10, logo_->y());
    }
    placeTitlePictures();
    ++layoutChanges_;
}

void PracticeWindow::minimizeWindow()
{
    showMinimized();
}

void PracticeWindow::askToQuit()
{
    if (Dialogs::instance().ask(QStringLiteral("确定退出系统？"), QStringLiteral("提示"), Dialogs::Buttons::OkCancel)
        != Dialogs::Answer::Ok)
        return;
    close();
}

void PracticeWindow::closeEvent(QCloseEvent* event)
{
    bank_->close();
    event->accept();
    QCoreApplication::quit();
}
