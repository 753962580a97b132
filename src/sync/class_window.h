#pragma once
#include "sync/class_report.h"
#include "sync/sync_server.h"
#include <QWidget>
#include <memory>

class BackgroundJob;
class QLabel;
class QPushButton;
class QTableWidget;

// 班级: a teacher's classes, each candidate's recent study and the chapters the class
// gets wrong most, read from the server and exported as a workbook. The read runs on a
// thread of its own: a slow server leaves the window usable meanwhile.
class ClassWindow : public QWidget {
    Q_OBJECT
public:
    ClassWindow(const SyncServer::Settings& settings, const QString& password, QWidget* parent);
    // Reads the report again, unless a read runs; the tables fill when it ends, and a
    // failure is said in the window.
    void refresh();
    bool reading() const;
    void exportWorkbook();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void read();
    void readFailed(const QString& reason);

    SyncServer::Settings settings_;
    QString password_;
    ClassReport report_;
    QLabel* state_;
    QTableWidget* candidates_;
    QTableWidget* chapters_;
    QPushButton* exportButton_;
    BackgroundJob* job_;
    // Written by the read's thread, taken once the read has ended.
    std::shared_ptr<ClassReport> arrived_ = std::make_shared<ClassReport>();
};
