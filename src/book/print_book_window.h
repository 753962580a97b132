#pragma once
#include "book/question_book.h"
#include <QDialog>
#include <memory>

class BankConnection;
class PdfPrinter;
class QRadioButton;

// "打印错题本": the candidate picks the wrong-question book or the favourites and where
// the answers go, then a file for the PDF.
class PrintBookWindow : public QDialog {
    Q_OBJECT
public:
    PrintBookWindow(QuestionBook::Collection collection, QWidget* parent = nullptr);
    ~PrintBookWindow() override;

    // "打印为 PDF…": starts printing the chosen book; the window closes once the file
    // is written. Returns the file chosen, or empty when nothing is printed.
    QString printClick();
    // The file the last print wrote.
    const QString& written() const { return written_; }

private:
    QRadioButton* radio(const QString& name, const QString& text, bool checked);
    QuestionBook::Options chosen() const;
    void printed(const QString& title, const QString& path);

    std::unique_ptr<BankConnection> bank_;
    PdfPrinter* printer_ = nullptr;
    QRadioButton* wrong_ = nullptr;
    QRadioButton* atEnd_ = nullptr;
    QString written_;
};
