#pragma once
#include "sync/class_report.h"
#include "sync/sync_server.h"
#include <QWidget>

class QLabel;
class QTableWidget;

// 班级: a teacher's classes, each candidate's recent study and the chapters the class
// gets wrong most, read from the server and exported as a workbook.
class ClassWindow : public QWidget {
    Q_OBJECT
public:
    ClassWindow(const SyncServer::Settings& settings, const QString& password, QWidget* parent);
    // Reads the report again; a failure is said in the window.
    void refresh();
    void exportWorkbook();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    SyncServer::Settings settings_;
    QString password_;
    ClassReport report_;
    QLabel* state_;
    QTableWidget* candidates_;
    QTableWidget* chapters_;
};
