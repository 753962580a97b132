#pragma once
#include "import/bank_writer.h"
#include "import/import_plan.h"
#include "import/question_types.h"
#include <QDialog>
#include <functional>
#include <memory>

class BackgroundJob;
class BankConnection;
class PreviewDetail;
class PreviewModel;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QTreeWidget;

// The import window: choose a file, see what it holds and what is wrong with it,
// choose where it goes, and import it; also the template and the export.
class ImportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ImportWindow(QWidget* parent = nullptr);
    ~ImportWindow() override;

    // Reads a file into the preview, as the choose button does after its dialog.
    void openFile(const QString& path);

signals:
    // The preview of a file is on show, or its error.
    void previewShown();
    // An import was written.
    void imported(const ImportSummary& summary);
    // A reading or writing job has ended.
    void jobEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildWidgets();
    void fillTree();
    void chooseFile();
    void saveTemplate();
    void exportBank();
    void read(const QString& path);
    void readEnded(const QString& error, bool cancelled);
    void recheck();
    void showCounts();
    void startImport();
    void importEnded(const QString& error, bool cancelled);
    void updateButtons();
    ImportTarget target() const;
    void setBusy(bool busy, const QString& text);
    // What the next job's end (success, failure or cancel) calls.
    void onJobEnd(const std::function<void(const QString& error, bool cancelled)>& ended);

    std::unique_ptr<BankConnection> bank_;
    QuestionTypes::Catalog types_;
    std::shared_ptr<SourceFile> source_;
    ImportPlan plan_;
    ImportSummary summary_;
    bool written_ = false;

    BackgroundJob* job_;
    PreviewModel* model_;
    QPushButton* chooseButton_;
    QPushButton* templateButton_;
    QPushButton* exportButton_;
    QLabel* fileLabel_;
    QTableView* table_;
    PreviewDetail* detail_;
    QRadioButton* fromFile_;
    QRadioButton* toChapter_;
    QTreeWidget* chapterTree_;
    QLabel* countsLabel_;
    QLabel* problemsLabel_;
    QCheckBox* skipBox_;
    QProgressBar* progress_;
    QPushButton* cancelButton_;
    QPushButton* importButton_;
    QPushButton* closeButton_;
};
