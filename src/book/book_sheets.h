#pragma once
#include "platform/pdf_printer.h"

// The book's blocks as a document for the PDF printer: its look, its headings that move
// on with the question after them, the key that starts a sheet, and the footer with the
// book's name and the date.
namespace BookSheets {
PdfPrinter::Document document(const QStringList& blocks, const QString& footer);
}
