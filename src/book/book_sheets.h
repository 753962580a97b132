#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class PageView;

// Lays a book's blocks out on A4 sheets in the page view, with margins, the book's
// name, the date and "第 n 页 / 共 m 页" in the footer of each sheet, and prints the
// sheets to a PDF file. A failed print leaves any file of that name as it was.
namespace BookSheets {
// Gets the number of sheets once the file is written, or 0 after an error (a file that
// cannot be written, a page that does not answer) has been shown.
using Done = std::function<void(int sheets)>;
// Returns at once; the print goes on from the event loop and ends with done, unless the
// page goes first.
void print(PageView& page, const QStringList& blocks, const QString& footer, const QString& path, const Done& done);
}
