#pragma once
#include "platform/pdf_printer.h"
#include "store/study_record.h"
#include <QDateTime>

// The study record as a document for the PDF printer: the totals, the exams' trend, the
// chapter table and the list of exams.
namespace RecordReport {
PdfPrinter::Document document(const StudyRecord::Overview& overview, const QDateTime& madeAt);
}
