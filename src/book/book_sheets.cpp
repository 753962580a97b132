#include "book/book_sheets.h"

namespace {
// The book's own look; the sheets, their foot and the font are the printer's.
const QString kStyle = QStringLiteral(R"(<style>
.cover { margin: 0 0 6mm; padding-bottom: 3mm; border-bottom: 0.6mm solid #00868f; }
.booktitle { font-size: 20pt; font-weight: bold; color: #00616a; }
.bookline { font-size: 9.5pt; color: #456; margin-top: 1mm; }
.chapter, .keychapter { font-size: 13pt; font-weight: bold; color: #00616a; margin: 5mm 0 2mm; padding: 1mm 0 1mm 3mm;
  border-left: 1.2mm solid #00868f; background: #eef7f7; }
.type { font-weight: bold; margin: 3mm 0 1.5mm; color: #333; }
.keytitle { font-size: 16pt; font-weight: bold; color: #00616a; text-align: center; margin: 0 0 4mm; break-before: page; }
.shared { margin: 2mm 0 1mm; padding: 1.5mm 2.5mm; background: #f6f8f8; border: 0.2mm solid #d5e0e1; }
.q { margin: 0 0 2.5mm; padding-bottom: 2mm; border-bottom: 0.2mm dashed #c7d6d7; }
.stem { font-weight: 600; }
.num { font-weight: bold; color: #00616a; margin-right: 1.5mm; }
.opt { margin-left: 6mm; }
.ans, .key { margin: 1mm 0 0; padding: 1mm 2.5mm; background: #fff8e6; border-left: 0.8mm solid #e0a526; color: #4a3606; }
.key { margin: 0 0 1.5mm; }
.pic img { max-width: 100%; max-height: 90mm; }
b { color: inherit; }
</style>)");

}

namespace BookSheets {
PdfPrinter::Document document(const QStringList& blocks, const QString& footer)
{
    PdfPrinter::Document book;
    book.style = kStyle;
    book.blocks = blocks;
    book.footer = footer;
    book.headingClasses = {QStringLiteral("chapter"), QStringLiteral("keychapter"), QStringLiteral("type"), QStringLiteral("keytitle")};
    book.sheetStartClass = QStringLiteral("keytitle");
    return book;
}
}
