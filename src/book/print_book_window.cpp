#include "book/print_book_window.h"
#include "book/book_sheets.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/page_view.h"
#include "platform/pdf_target.h"
#include "store/bank_connection.h"
#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 380;

QGroupBox* choice(const QString& title, QRadioButton* first, QRadioButton* second)
{
    auto* box = new QGroupBox(title);
    auto* column = new QVBoxLayout(box);
    column->addWidget(first);
    column->addWidget(second);
    auto* group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    return box;
}
}

PrintBookWindow::PrintBookWindow(QuestionBook::Collection collection, QWidget* parent)
    : QDialog(parent)
    , bank_(std::make_unique<BankConnection>(QStringLiteral("printbook")))
{
    using QuestionBook::Collection;
    setWindowTitle(QStringLiteral("打印错题本与收藏"));
    setObjectName(QStringLiteral("PrintBookWindow"));
    setMinimumWidth(kWidth);
    const QSqlDatabase db = bank_->open();
    const int wrongCount = QuestionBook::questionCount(db, Collection::Wrong);
    const int favouriteCount = QuestionBook::questionCount(db, Collection::Favourites);
    bank_->close();
    wrong_ = radio(QStringLiteral("wrongBook"), QStringLiteral("错题本（%1 道）").arg(wrongCount), collection == Collection::Wrong);
    auto* favourites = radio(QStringLiteral("favouritesBook"), QStringLiteral("我的收藏（%1 道）").arg(favouriteCount),
                             collection == Collection::Favourites);
    auto* afterEach = radio(QStringLiteral("answersAfterEach"), QStringLiteral("附在每题之后"), true);
    atEnd_ = radio(QStringLiteral("answersAtEnd"), QStringLiteral("全部附在书末，便于先做后对"), false);

    auto* print = new QPushButton(QStringLiteral("打印为 PDF…"));
    print->setObjectName(QStringLiteral("printButton"));
    print->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(cancel);

    auto* column = new QVBoxLayout(this);
    column->addWidget(choice(QStringLiteral("打印内容"), wrong_, favourites));
    column->addWidget(choice(QStringLiteral("答案与解析"), afterEach, atEnd_));
    column->addLayout(buttons);

    // The book is laid out in a page view of its own that is never shown.
    page_ = new PageView(this);
    page_->widget()->hide();
    page_->widget()->resize(800, 1100);

    connect(print, &QPushButton::clicked, this, [this] { runReported([this] { printClick(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

PrintBookWindow::~PrintBookWindow() = default;

QRadioButton* PrintBookWindow::radio(const QString& name, const QString& text, bool checked)
{
    auto* button = new QRadioButton(text);
    button->setObjectName(name);
    button->setChecked(checked);
    return button;
}

QuestionBook::Options PrintBookWindow::chosen() const
{
    QuestionBook::Options options;
    options.collection = wrong_->isChecked() ? QuestionBook::Collection::Wrong : QuestionBook::Collection::Favourites;
    options.answers = atEnd_->isChecked() ? QuestionBook::Answers::AtEnd : QuestionBook::Answers::AfterEach;
    options.date = QDate::currentDate();
    return options;
}

void PrintBookWindow::printClick()
{
    if (printing_)
        return;
    const QuestionBook::Options options = chosen();
    const QString title = QuestionBook::title(options.collection);
    QStringList blocks;
    {
        const QSqlDatabase db = bank_->open();
        if (QuestionBook::questionCount(db, options.collection) == 0) {
            bank_->close();
            Dialogs::instance().informInWindow(QuestionBook::emptyMessage(options.collection));
            return;
        }
        blocks = QuestionBook::fragments(db, options);
        bank_->close();
    }
    const QString path = PdfTarget::choose(QStringLiteral("%1-%2.pdf").arg(title, options.date.toString(QStringLiteral("yyyyMMdd"))),
                                           QStringLiteral("这份") + title);
    if (path.isEmpty())
        return;
    const QString footer = QStringLiteral("Kaivora %1 · 打印日期 %2").arg(title, options.date.toString(QStringLiteral("yyyy-MM-dd")));
    printing_ = true;
    BookSheets::print(*page_, blocks, footer, path, [this, title, path](int sheets) {
        printing_ = false;
        if (sheets == 0)
            return;
        written_ = path;
        Dialogs::instance().informInWindow(QStringLiteral("%1已保存为 PDF：\n%2").arg(title, QDir::toNativeSeparators(path)));
        accept();
    });
}
