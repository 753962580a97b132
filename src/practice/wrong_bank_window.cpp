#include "practice/wrong_bank_window.h"
#include "platform/errors.h"
#include "practice/markup_delegate.h"
#include "practice/wrong_bank.h"
#include "render/question_markup.h"
#include "store/plain_text.h"
#include "store/bank_connection.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QPushButton* stripButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFixedSize(63, 25);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
}

WrongBankWindow::WrongBankWindow(QWidget* parent)
    : QDialog(parent)
    , bank_(std::make_unique<BankConnection>(QStringLiteral("WrongBankWindow")))
{
    setObjectName(QStringLiteral("WrongBankWindow"));
    setWindowTitle(QStringLiteral("错题题库"));
    setModal(true);
    resize(1022, 563);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstDetail"));
    list_->setColumnCount(2);
    list_->setHeaderLabels({QStringLiteral("选题"), QStringLiteral("错题内容")});
    list_->setRootIsDecorated(false);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformRowHeights(true);
    list_->header()->resizeSection(1, 900);
    list_->setItemDelegateForColumn(1, new MarkupDelegate(list_));
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("WenQuanYi Zen Hei")});
    font.setPixelSize(16);
    list_->setFont(font);
    list_->setStyleSheet(QStringLiteral("QTreeWidget { background: rgb(233, 245, 250); gridline-color: #b9cfe0; }"
                                        "QTreeWidget::item { border-bottom: 1px solid #c9dbe6; padding: 2px; }"
                                        "QTreeWidget::item:selected { background: rgb(0, 134, 143); color: white; }"));

    auto* strip = new QWidget(this);
    strip->setFixedHeight(38);
    strip->setStyleSheet(QStringLiteral("QPushButton { background: rgb(0, 134, 143); color: white; border: 0; border-radius: 4px; }"
                                        "QPushButton:hover { background: rgb(0, 160, 170); }"
                                        "QPushButton:pressed { background: rgb(0, 100, 108); }"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(17, 6, 17, 7);
    auto* selectAll = stripButton(strip, QStringLiteral("checkAllButton"), QStringLiteral("全选"));
    auto* invert = stripButton(strip, QStringLiteral("invertButton"), QStringLiteral("反选"));
    auto* print = stripButton(strip, QStringLiteral("printButton"), QStringLiteral("打印"));
    print->setToolTip(QStringLiteral("把错题本连同答案与解析打印为 PDF"));
    auto* remove = stripButton(strip, QStringLiteral("removeButton"), QStringLiteral("删除"));
    auto* confirm = stripButton(strip, QStringLiteral("confirmButton"), QStringLiteral("确定"));
    row->addWidget(selectAll);
    row->addSpacing(13);
    row->addWidget(invert);
    row->addSpacing(13);
    row->addWidget(print);
    row->addStretch(1);
    row->addWidget(remove);
    row->addSpacing(25);
    row->addWidget(confirm);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(list_, 1);
    column->addWidget(strip);

    connect(selectAll, &QPushButton::clicked, this, &WrongBankWindow::checkAll);
    connect(invert, &QPushButton::clicked, this, &WrongBankWindow::invertChecks);
    connect(print, &QPushButton::clicked, this, &WrongBankWindow::printRequested);
    connect(remove, &QPushButton::clicked, this, [this] { runReported([this] { removeChecked(); }); });
    connect(confirm, &QPushButton::clicked, this, &WrongBankWindow::confirmAndClose);
}

WrongBankWindow::~WrongBankWindow() = default;

void WrongBankWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    runReported([this] { fillList(); });
    // The list starts without a current row; the keyboard starts on "确定".
    findChild<QPushButton*>(QStringLiteral("confirmButton"))->setFocus();
}

void WrongBankWindow::fillList()
{
    list_->clear();
    const QStringList contents = WrongBank::contents(bank_->reopen());
    for (const QString& content : contents) {
        auto* item = new QTreeWidgetItem(list_);
        item->setCheckState(0, Qt::Unchecked);
        // The list shows the formatting a page shows; the item's text is what a reader reads.
        const QString shown = QuestionMarkup::safe(content);
        item->setText(1, PlainText::of(shown));
        item->setData(1, MarkupDelegate::kMarkupRole, shown);
    }
}

QVector<bool> WrongBankWindow::checkedRows() const
{
    QVector<bool> checked;
    for (int row = 0; row < list_->topLevelItemCount(); ++row)
        checked.append(list_->topLevelItem(row)->checkState(0) == Qt::Checked);
    return checked;
}

void WrongBankWindow::setAllChecks(const std::function<bool(bool)>& next)
{
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        auto* item = list_->topLevelItem(row);
        item->setCheckState(0, next(item->checkState(0) == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
    }
}

void WrongBankWindow::checkAll()
{
    setAllChecks([](bool) { return true; });
}

void WrongBankWindow::invertChecks()
{
    setAllChecks([](bool checked) { return !checked; });
}

void WrongBankWindow::removeChecked()
{
    WrongBank::removeChecked(bank_->open(), checkedRows());
    fillList();
}

void WrongBankWindow::confirmAndClose()
{
    accept();
}

void WrongBankWindow::done(int result)
{
    bank_->close();
    QDialog::done(result);
}
