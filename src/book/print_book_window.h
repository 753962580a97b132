#pragma once
#include "book/question_book.h"
#include <QDialog>
#include <memory>

class BankConnection;
class PageView;
class QRadioButton;

// "打印错题本": the candidate picks the wrong-question book or the favourites and where
// the answers go, then a file for the PDF.
class PrintBookWindow : public QDialog {
    Q_OBJECT
public:
    PrintBookWindow(QuestionBook::Collection collection, QWidget* parent = nullptr);
    ~PrintBookWindow() override;

    // "打印为 PDF…": asks for the file and starts the print, which closes the window once
    // the file is written. A click while a print runs starts none.
    void printClick();
    // The file the last print wrote.
    const QString& written() const { return written_; }

private:
    QRadioButton* radio(const QString& name, const QString& text, bool checked);
    QuestionBook::Options chosen() const;

    std::unique_ptr<BankConnection> bank_;
    PageView* page_ = nullptr;
    QRadioButton* wrong_ = nullptr;
    QRadioButton* atEnd_ = nullptr;
    QString written_;
    bool printing_ = false;
};
