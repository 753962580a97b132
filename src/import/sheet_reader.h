#pragma once
#include <QString>
#include <QStringList>
#include <atomic>
#include <map>
#include <vector>

// The cells of one sheet as text, read through liborcus.
struct RawSheet {
    QString name;
    QString encoding; // of a CSV file; empty for a workbook
    // Rows that hold at least one cell, by their number from 1; cells by column from 0.
    std::map<int, QStringList> rows;
    // Cells whose text the file does not give (a formula never calculated), by row.
    std::map<int, QString> problems;
};

// Reads every sheet of an .xlsx, .ods or .csv file. The format is taken from the
// file's content and must agree with its extension. Throws ImportError naming the
// file when it cannot be read, and ImportCancelled when cancel is set meanwhile.
namespace SheetReader {
std::vector<RawSheet> read(const QString& path, const std::atomic_bool* cancel = nullptr);
// The longest cell text kept; longer cells are reported on their row.
constexpr int kMaxCell = 20000;
}
