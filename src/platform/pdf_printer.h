#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>

class PageView;
class QWidget;

// Every PDF the program makes: HTML blocks laid out on A4 sheets in a page view that is
// never shown, in one font, and printed to a file. A failed print leaves any file of
// that name as it was.
class PdfPrinter : public QObject {
    Q_OBJECT
public:
    struct Document {
        // The document's own CSS; the sheets and the font are the printer's.
        QString style;
        // Laid down the sheets in order: a block that does not fit starts the next
        // sheet; a block taller than a sheet is split between its child elements.
        QStringList blocks;
        // Left in each sheet's foot, with "第 n 页 / 共 m 页" at its right; empty: no foot.
        QString footer;
        // Classes of headings that move on with the block after them.
        QStringList headingClasses;
        // The class of a block that always starts a sheet.
        QString sheetStartClass;
    };

    // The page view is made on the first print, as a hidden child of window.
    explicit PdfPrinter(QWidget* window);
    ~PdfPrinter() override;

    // Starts printing and returns at once; written or failed follows once. Refused
    // (false) while a print runs.
    bool print(const Document& document, const QString& path);
    bool busy() const { return !path_.isEmpty(); }

signals:
    void written(const QString& path, int sheets);
    // The text for the candidate.
    void failed(const QString& error);

private:
    void waitForPictures();
    void finish();

    QWidget* window_;
    QPointer<PageView> page_;
    QString path_;
    QString footer_;
    QStringList headingClasses_;
    QString sheetStartClass_;
    int pictureWaits_ = 0;
};
