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
    // Cells whose text the file does not give as written (a formula never calculated, a
    // date, a text too long), by row and column.
    std::map<int, std::map<int, QString>> cellProblems;
    // Rows with pictures placed over them, which the import does not bring in.
    std::map<int, QString> rowProblems;
};

// Reads every sheet of an .xlsx, .ods or .csv file. The format is taken from the
// file's content and must agree with its extension. Throws ImportError naming the
// file when it cannot be read, and ImportCancelled when cancel is set meanwhile.
namespace SheetReader {
std::vector<RawSheet> read(const QString& path, const std::atomic_bool* cancel = nullptr);
}
