#pragma once
#include "platform/pdf_printer.h"
#include "record/review_chart.h"
#include "store/study_record.h"
#include <QDateTime>

// The study record as a document for the PDF printer: the totals, the exams' trend, the
// chapter table, the list of exams and the daily review.
namespace RecordReport {
PdfPrinter::Document document(const StudyRecord::Overview& overview, const ReviewChart::Figures& review, const QDateTime& madeAt);
}
