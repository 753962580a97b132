#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// What liborcus leaves out of a workbook, read from its parts directly: in an .xlsx,
// cells written as inline strings (as pandas, openpyxl and many web exports write them),
// numbers shown as dates and pictures placed over the cells; in an .ods, pictures
// anchored to cells.
namespace WorkbookParts {
struct Cell {
    int row; // from 0, as the sheet reader counts
    int col;
    QString text;
};
struct Sheet {
    std::vector<Cell> inlineStrings;
    std::vector<Cell> dates;    // numbers a date format shows as a date; text empty
    std::vector<Cell> pictures; // the cell each picture's top left corner lies in; text empty
};
// The sheets in the workbook's order. A part that cannot be read adds nothing: liborcus
// has read the workbook already and reports a damaged one.
std::vector<Sheet> readXlsx(const QByteArray& workbook);
std::vector<Sheet> readOds(const QByteArray& workbook);
}
