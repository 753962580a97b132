#pragma once
#include <QString>
#include <QStringList>

class PageView;

// Lays a book's blocks out on A4 sheets in the page view, with margins, the book's
// name, the date and "第 n 页 / 共 m 页" in the footer of each sheet, and prints the
// sheets to a PDF file. A failed print leaves any file of that name as it was.
namespace BookSheets {
// Returns the number of sheets. Throws KaivoraError when the file cannot be written and
// PageError when the page does not answer.
int print(PageView& page, const QStringList& blocks, const QString& footer, const QString& path);
}
