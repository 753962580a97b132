#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class SyncServer;

// A teacher's view of their classes, read from the server's views: what the server
// lets the teacher's own account see, nothing more.
struct ClassReport {
    static QStringList candidateHeaders();
    static QStringList chapterHeaders();
    // One row per candidate: class, name, account, last study day, answered and reviews
    // in the last 7 days, exams, scores, due now.
    QList<QStringList> candidates;
    // The chapters the class gets wrong most: class, chapter, wrong marks, changes.
    QList<QStringList> chapters;

    static ClassReport read(SyncServer& server);
    // A workbook with a sheet for each list; throws KaivoraError when it cannot be written.
    void writeWorkbook(const QString& path) const;
};
