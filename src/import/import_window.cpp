#include "import/import_window.h"
#include "import/bank_export.h"
#include "import/import_source.h"
#include "import/preview_detail.h"
#include "import/preview_model.h"
#include "import/question_sheet.h"
#include "platform/background_job.h"
#include "platform/dialogs.h"
#include "store/bank_connection.h"
#include "store/error.h"
#include "store/sql.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kChapterLevel = 3;

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QString joined(const QMap<QString, int>& counts, const QString& empty)
{
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1 %2 题").arg(it.key().isEmpty() ? empty : it.key()).arg(it.value());
    return parts.join(QStringLiteral("，"));
}
}

ImportWindow::ImportWindow(QWidget* parent)
    : QDialog(parent), bank_(std::make_unique<BankConnection>(QStringLiteral("import-window"))), types_(bank_->open()),
      job_(new BackgroundJob(this)), model_(new PreviewModel(this))
{
    setObjectName(QStringLiteral("ImportWindow"));
    setWindowTitle(QStringLiteral("导入试题"));
    buildWidgets();
    fillTree();
    updateButtons();
}

ImportWindow::~ImportWindow()
{
    // The job's thread ends before the file and plan it reads go away.
    delete job_;
}

void ImportWindow::buildWidgets()
{
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    chooseButton_ = button(QStringLiteral("ChooseButton"), QStringLiteral("选择文件…"), this);
    fileLabel_ = new QLabel(QStringLiteral("可导入 .xlsx、.ods、.csv 表格和 .txt 文本。表格请按模板填写。"), this);
    fileLabel_->setObjectName(QStringLiteral("FileLabel"));
    templateButton_ = button(QStringLiteral("TemplateButton"), QStringLiteral("保存模板…"), this);
    exportButton_ = button(QStringLiteral("ExportButton"), QStringLiteral("导出题库…"), this);
    exportButton_->setToolTip(QStringLiteral("把右侧选定的单元、章或节导出为表格；没有选定时导出整个题库"));
    top->addWidget(chooseButton_);
    top->addWidget(fileLabel_, 1);
    top->addWidget(templateButton_);
    top->addWidget(exportButton_);
    column->addLayout(top);

    auto* split = new QSplitter(this);
    auto* previewSplit = new QSplitter(Qt::Vertical, split);
    table_ = new QTableView(previewSplit);
    table_->setObjectName(QStringLiteral("PreviewTable"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    detail_ = new PreviewDetail(previewSplit);
    previewSplit->setStretchFactor(0, 3);
    previewSplit->setStretchFactor(1, 2);
    auto* where = new QGroupBox(QStringLiteral("导入到"), split);
    auto* whereColumn = new QVBoxLayout(where);
    fromFile_ = new QRadioButton(QStringLiteral("文件中写明的章节（没有的单元、章、节会新建）"), where);
    fromFile_->setObjectName(QStringLiteral("FromFileRadio"));
    toChapter_ = new QRadioButton(QStringLiteral("下面选定的节"), where);
    toChapter_->setObjectName(QStringLiteral("ToChapterRadio"));
    fromFile_->setChecked(true);
    chapterTree_ = new QTreeWidget(where);
    chapterTree_->setObjectName(QStringLiteral("ChapterTree"));
    chapterTree_->setHeaderHidden(true);
    whereColumn->addWidget(fromFile_);
    whereColumn->addWidget(toChapter_);
    whereColumn->addWidget(chapterTree_, 1);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    column->addWidget(split, 1);

    countsLabel_ = new QLabel(this);
    countsLabel_->setObjectName(QStringLiteral("CountsLabel"));
    countsLabel_->setWordWrap(true);
    problemsLabel_ = new QLabel(this);
    problemsLabel_->setObjectName(QStringLiteral("ProblemsLabel"));
    problemsLabel_->setWordWrap(true);
    problemsLabel_->setStyleSheet(QStringLiteral("color: rgb(190, 20, 20);"));
    skipBox_ = new QCheckBox(this);
    skipBox_->setObjectName(QStringLiteral("SkipBox"));
    skipBox_->hide();
    column->addWidget(countsLabel_);
    column->addWidget(problemsLabel_);
    column->addWidget(skipBox_);

    auto* bottom = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ImportProgress"));
    progress_->hide();
    cancelButton_ = button(QStringLiteral("CancelButton"), QStringLiteral("取消"), this);
    cancelButton_->hide();
    importButton_ = button(QStringLiteral("ImportButton"), QStringLiteral("导入"), this);
    closeButton_ = button(QStringLiteral("CloseButton"), QStringLiteral("关闭"), this);
    bottom->addWidget(progress_, 1);
    bottom->addWidget(cancelButton_);
    bottom->addStretch();
    bottom->addWidget(importButton_);
    bottom->addWidget(closeButton_);
    column->addLayout(bottom);
    resize(980, 620);

    connect(chooseButton_, &QPushButton::clicked, this, &ImportWindow::chooseFile);
    connect(templateButton_, &QPushButton::clicked, this, &ImportWindow::saveTemplate);
    connect(exportButton_, &QPushButton::clicked, this, &ImportWindow::exportBank);
    connect(importButton_, &QPushButton::clicked, this, &ImportWindow::startImport);
    connect(closeButton_, &QPushButton::clicked, this, &ImportWindow::reject);
    connect(cancelButton_, &QPushButton::clicked, job_, &BackgroundJob::cancel);
    connect(fromFile_, &QRadioButton::toggled, this, &ImportWindow::recheck);
    connect(chapterTree_, &QTreeWidget::currentItemChanged, this, [this] {
        if (toChapter_->isChecked())
            recheck();
        else
            updateButtons();
    });
    connect(skipBox_, &QCheckBox::toggled, this, &ImportWindow::updateButtons);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { detail_->show(source_.get(), &plan_, current.isValid() ? current.row() : -1); });
    connect(job_, &BackgroundJob::progressed, this, [this](int done, int total) {
        progress_->setRange(0, total);
        progress_->setValue(done);
    });
}

void ImportWindow::fillTree()
{
    chapterTree_->clear();
    const QSqlDatabase db = bank_->open();
    std::function<void(QTreeWidgetItem*, int, int)> children = [&](QTreeWidgetItem* parent, int id, int level) {
        for (const QSqlRecord& row : sql::select(db, QStringLiteral("select id, nodename from tree where parentid=? order by id"), {id})) {
            auto* item = new QTreeWidgetItem(parent, {sql::text(row, QStringLiteral("nodename"))});
            item->setData(0, Qt::UserRole, sql::integer(row, QStringLiteral("id")));
            item->setData(0, Qt::UserRole + 1, level);
            if (level < kChapterLevel)
                children(item, sql::integer(row, QStringLiteral("id")), level + 1);
        }
    };
    for (const QSqlRecord& row : sql::select(db, QStringLiteral("select id, nodename from tree where code=1 order by id"))) {
        auto* root = new QTreeWidgetItem(chapterTree_, {sql::text(row, QStringLiteral("nodename"))});
        root->setData(0, Qt::UserRole, sql::integer(row, QStringLiteral("id")));
        root->setData(0, Qt::UserRole + 1, 1);
        children(root, sql::integer(row, QStringLiteral("id")), 2);
    }
}

ImportTarget ImportWindow::target() const
{
    ImportTarget target;
    const QTreeWidgetItem* item = chapterTree_->currentItem();
    if (toChapter_->isChecked())
        target.chapterId = item && item->data(0, Qt::UserRole + 1).toInt() == kChapterLevel ? item->data(0, Qt::UserRole).toInt() : -1;
    return target;
}

void ImportWindow::chooseFile()
{
    const QString path = Dialogs::instance().openFileName(ImportSource::filter());
    if (!path.isEmpty())
        openFile(path);
}

void ImportWindow::openFile(const QString& path)
{
    if (job_->running())
        return;
    read(path);
}

void ImportWindow::read(const QString& path)
{
    model_->show(nullptr, nullptr);
    detail_->show(nullptr, nullptr, -1);
    source_.reset();
    plan_ = ImportPlan();
    written_ = false;
    countsLabel_->clear();
    problemsLabel_->clear();
    skipBox_->hide();
    fileLabel_->setText(QStringLiteral("正在读取 %1 …").arg(QFileInfo(path).fileName()));
    auto source = std::make_shared<SourceFile>();
    const QuestionTypes::Catalog types = types_;
    onJobEnd([this, source](const QString& error, bool cancelled) {
        if (error.isEmpty() && !cancelled)
            source_ = source;
        readEnded(error, cancelled);
    });
    job_->start([source, types, path](const BackgroundJob::Control& job) { *source = ImportSource::read(path, types, job.cancelFlag()); });
    setBusy(true, QString());
}

void ImportWindow::readEnded(const QString& error, bool cancelled)
{
    setBusy(false, QString());
    if (!source_) {
        fileLabel_->setText(cancelled ? QStringLiteral("已取消读取。") : error);
        updateButtons();
        emit previewShown();
        emit jobEnded();
        if (!cancelled)
            Dialogs::instance().informInWindow(error);
        return;
    }
    const QString encoding = source_->encoding.isEmpty() ? QString() : QStringLiteral("（%1 编码）").arg(source_->encoding);
    fileLabel_->setText(QStringLiteral("%1%2：读出 %3 题").arg(QFileInfo(source_->path).fileName(), encoding).arg(source_->questions.size()));
    recheck();
    table_->resizeColumnToContents(PreviewModel::Line);
    for (const auto& [column, width] : {std::pair{PreviewModel::Chapter, 150}, {PreviewModel::Type, 80}, {PreviewModel::Stem, 220},
                                        {PreviewModel::Answer, 50}})
        table_->setColumnWidth(column, width);
    emit previewShown();
    emit jobEnded();
}

void ImportWindow::recheck()
{
    if (!source_ || job_->running()) {
        updateButtons();
        return;
    }
    plan_ = ImportCheck::check(*source_, types_, target());
    model_->show(source_.get(), &plan_);
    detail_->show(nullptr, nullptr, -1);
    showCounts();
    updateButtons();
}

void ImportWindow::showCounts()
{
    if (plan_.questionCount == 0 && plan_.problemCount() == 0) {
        countsLabel_->setText(QStringLiteral("文件中没有试题。"));
        return;
    }
    countsLabel_->setText(QStringLiteral("可导入 %1 题。按题型：%2。按章节：%3。")
                              .arg(plan_.questionCount)
                              .arg(joined(plan_.perType, QString()), joined(plan_.perChapter, QStringLiteral("选定的节"))));
    const int problems = plan_.problemCount();
    problemsLabel_->setText(problems == 0 ? QString()
                                          : QStringLiteral("有 %1 题存在问题（表中红色的行，原因见“问题”列）。改正文件后重新选择，或勾选下面一项跳过这些题。")
                                                .arg(problems));
    skipBox_->setText(QStringLiteral("跳过这 %1 道有问题的题，只导入其余 %2 题").arg(problems).arg(plan_.questionCount));
    skipBox_->setChecked(false);
    skipBox_->setVisible(problems > 0);
}

void ImportWindow::updateButtons()
{
    const bool idle = !job_->running();
    const bool agreed = plan_.problemCount() == 0 || skipBox_->isChecked();
    importButton_->setEnabled(idle && source_ && !written_ && plan_.questionCount > 0 && agreed && target().chapterId >= 0);
    chooseButton_->setEnabled(idle);
    templateButton_->setEnabled(idle);
    exportButton_->setEnabled(idle);
    fromFile_->setEnabled(idle);
    toChapter_->setEnabled(idle);
}

void ImportWindow::setBusy(bool busy, const QString& text)
{
    progress_->setVisible(busy);
    cancelButton_->setVisible(busy);
    progress_->setRange(0, 0);
    progress_->setFormat(text.isEmpty() ? QStringLiteral("%v/%m") : text);
    updateButtons();
}

void ImportWindow::onJobEnd(const std::function<void(const QString& error, bool cancelled)>& ended)
{
    disconnect(job_, &BackgroundJob::finished, this, nullptr);
    disconnect(job_, &BackgroundJob::cancelled, this, nullptr);
    disconnect(job_, &BackgroundJob::failed, this, nullptr);
    connect(job_, &BackgroundJob::finished, this, [ended] { ended(QString(), false); });
    connect(job_, &BackgroundJob::cancelled, this, [ended] { ended(QString(), true); });
    connect(job_, &BackgroundJob::failed, this, [ended](const QString& error) { ended(error, false); });
}

void ImportWindow::startImport()
{
    if (job_->running() || !source_)
        return;
    const ImportTarget where = target();
    const ImportPlan plan = plan_;
    const QString bankOwner = QStringLiteral("import-writer");
    auto summary = std::make_shared<ImportSummary>();
    onJobEnd([this, summary](const QString& error, bool cancelled) {
        summary_ = *summary;
        importEnded(error, cancelled);
    });
    job_->start([plan, where, summary, bankOwner](const BackgroundJob::Control& job) {
        // The writing thread has a connection of its own.
        BankConnection bank(bankOwner);
        *summary = BankWriter(bank.open()).write(plan, where, [&job](int done, int total) { job.progress(done, total); }, job.cancelFlag());
    });
    setBusy(true, QStringLiteral("写入 %v/%m 题"));
}

void ImportWindow::importEnded(const QString& error, bool cancelled)
{
    setBusy(false, QString());
    QString text;
    if (cancelled) {
        text = QStringLiteral("已取消导入，题库没有改变。");
    } else if (!error.isEmpty()) {
        text = QStringLiteral("导入失败，题库没有改变：%1").arg(error);
    } else if (summary_.imported == 0) {
        written_ = true;
        text = QStringLiteral("文件中的 %1 题都已在题库中，没有导入新题。").arg(summary_.duplicates);
    } else {
        written_ = true;
        text = QStringLiteral("导入完成：已导入 %1 题；题库中已有的重复题 %2 题未导入；跳过有问题的 %3 题。")
                   .arg(summary_.imported)
                   .arg(summary_.duplicates)
                   .arg(summary_.skipped);
        fillTree();
    }
    countsLabel_->setText(text);
    problemsLabel_->clear();
    skipBox_->hide();
    updateButtons();
    emit jobEnded();
    if (written_ && error.isEmpty() && !cancelled)
        emit imported(summary_);
    Dialogs::instance().informInWindow(text);
}

void ImportWindow::saveTemplate()
{
    const QString path = Dialogs::instance().saveFileName(QStringLiteral("试题导入模板.xlsx"), QStringLiteral("Excel 工作簿 (*.xlsx)|*.xlsx"));
    if (path.isEmpty())
        return;
    try {
        QuestionSheet::write(path, QuestionSheet::exampleRows(), true);
        Dialogs::instance().informInWindow(QStringLiteral("模板已保存：%1\n每种题型有一行示例，照着填写后选择该文件导入。").arg(path));
    } catch (const KaivoraError& e) {
        Dialogs::instance().informInWindow(e.text());
    }
}

void ImportWindow::exportBank()
{
    const QTreeWidgetItem* item = chapterTree_->currentItem();
    const int node = item ? item->data(0, Qt::UserRole).toInt() : 0;
    const QString name = item ? item->text(0) : QStringLiteral("全部试题");
    QString path = Dialogs::instance().saveFileName(name + QStringLiteral(".xlsx"), QStringLiteral("Excel 工作簿 (*.xlsx)|*.xlsx"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx");
    try {
        const int count = BankExport::write(bank_->open(), path, node);
        Dialogs::instance().informInWindow(QStringLiteral("已导出 %1 题：%2").arg(count).arg(path));
    } catch (const KaivoraError& e) {
        Dialogs::instance().informInWindow(e.text());
    }
}

void ImportWindow::closeEvent(QCloseEvent* event)
{
    reject();
    event->ignore();
}

void ImportWindow::reject()
{
    // Closing while a job runs cancels it; the bank stays as it was.
    if (job_->running()) {
        job_->cancel();
        job_->wait();
        QCoreApplication::sendPostedEvents(job_);
    }
    QDialog::reject();
}
