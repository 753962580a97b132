#include "sync/class_window.h"
#include "platform/background_job.h"
#include "platform/dialogs.h"
#include "store/error.h"
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
void fill(QTableWidget* table, const QStringList& headers, const QList<QStringList>& rows)
{
    table->clear();
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
    table->resizeColumnsToContents();
}

QTableWidget* table(const QString& name, QWidget* parent)
{
    auto* t = new QTableWidget(parent);
    t->setObjectName(name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    return t;
}
}

ClassWindow::ClassWindow(const SyncServer::Settings& settings, const QString& password, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , settings_(settings)
    , password_(password)
    , state_(new QLabel(this))
    , candidates_(table(QStringLiteral("candidates"), this))
    , chapters_(table(QStringLiteral("chapters"), this))
    , exportButton_(new QPushButton(QStringLiteral("导出"), this))
    // The program's end waits for a read on a slow server at most this long.
    , job_(new BackgroundJob(this, 2000))
{
    setObjectName(QStringLiteral("classWindow"));
    setWindowTitle(QStringLiteral("班级"));
    resize(860, 560);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("学员"), this));
    layout->addWidget(candidates_, 3);
    layout->addWidget(new QLabel(QStringLiteral("全班易错章节"), this));
    layout->addWidget(chapters_, 2);
    auto* bar = new QHBoxLayout;
    state_->setObjectName(QStringLiteral("classState"));
    bar->addWidget(state_, 1);
    auto* refreshButton = new QPushButton(QStringLiteral("刷新"), this);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    auto* closeButton = new QPushButton(QStringLiteral("关闭"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    bar->addWidget(refreshButton);
    bar->addWidget(exportButton_);
    bar->addWidget(closeButton);
    layout->addLayout(bar);
    connect(refreshButton, &QPushButton::clicked, this, &ClassWindow::refresh);
    connect(exportButton_, &QPushButton::clicked, this, &ClassWindow::exportWorkbook);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // The column heads are there while the first read runs.
    fill(candidates_, ClassReport::candidateHeaders(), {});
    fill(chapters_, ClassReport::chapterHeaders(), {});
    connect(job_, &BackgroundJob::finished, this, &ClassWindow::read);
    connect(job_, &BackgroundJob::failed, this, &ClassWindow::readFailed);
}

void ClassWindow::refresh()
{
    const SyncServer::Settings settings = settings_;
    const QString password = password_;
    const std::shared_ptr<ClassReport> arrived = arrived_;
    const bool started = job_->start([settings, password, arrived](const BackgroundJob::Control&) {
        SyncServer server(settings, password);
        *arrived = ClassReport::read(server);
    });
    if (!started)
        return;
    state_->setText(QStringLiteral("正在读取班级数据…"));
    exportButton_->setEnabled(false);
}

bool ClassWindow::reading() const
{
    return job_->running();
}

void ClassWindow::read()
{
    report_ = *arrived_;
    state_->setText(QStringLiteral("共 %1 名学员").arg(report_.candidates.size()));
    fill(candidates_, ClassReport::candidateHeaders(), report_.candidates);
    fill(chapters_, ClassReport::chapterHeaders(), report_.chapters);
    exportButton_->setEnabled(true);
}

// The report read before, if any, stays on show and can still be exported.
void ClassWindow::readFailed(const QString& reason)
{
    state_->setText(QStringLiteral("读取失败：") + reason);
    fill(candidates_, ClassReport::candidateHeaders(), report_.candidates);
    fill(chapters_, ClassReport::chapterHeaders(), report_.chapters);
    exportButton_->setEnabled(true);
}

void ClassWindow::exportWorkbook()
{
    Dialogs::Owner owner(this);
    const QString path = Dialogs::instance().saveFileName(QStringLiteral("班级学习情况.xlsx"), QStringLiteral("Excel 工作簿|*.xlsx"));
    if (path.isEmpty())
        return;
    try {
        report_.writeWorkbook(path);
        Dialogs::instance().informInWindow(QStringLiteral("已导出到 %1").arg(path));
    } catch (const KaivoraError& e) {
        Dialogs::instance().informInWindow(e.text());
    }
}

void ClassWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
