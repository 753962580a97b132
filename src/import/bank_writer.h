#pragma once
#include "import/import_plan.h"
#include <QSqlDatabase>
#include <QStringList>
#include <atomic>
#include <functional>

// What an import wrote.
struct ImportSummary {
    int imported = 0;
    int duplicates = 0; // already in the target chapter with the same stem, options and answer
    int skipped = 0;    // questions of the file with a problem
    int firstChapter = 0; // the chapter of the first question written
};

// Writes a checked import into the bank in one transaction: new chapters, groups,
// questions, options and pictures, the stored question count and the search index.
// Existing rows are never changed, except that a block of single or multiple choice
// questions joins the chapter's block of its type. On failure or cancel the bank is as
// it was and no picture is left behind.
class BankWriter {
public:
    // Called with the questions done and their number; returns at once.
    using Progress = std::function<void(int done, int total)>;

    explicit BankWriter(const QSqlDatabase& db);
    // Questions taken in from another computer of the candidate's are not recorded again.
    void setRecordForSync(bool record) { recordForSync_ = record; }
    ImportSummary write(const ImportPlan& plan, const ImportTarget& target, const Progress& progress = {},
                        const std::atomic_bool* cancel = nullptr);

    // The chapter with this path, created with its root and section when missing.
    int chapterFor(const QString& path);

private:
    QSqlDatabase db_;
    bool recordForSync_ = true;
};
