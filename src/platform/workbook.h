#pragma once
#include <QString>
#include <QStringList>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// An .xlsx workbook written by libxlsxwriter: sheets of text rows. Throws KaivoraError
// naming the file when it cannot be written.
class Workbook {
public:
    explicit Workbook(const QString& path);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // A sheet with a header row and then the rows, each value as text.
    void addSheet(const QString& name, const QStringList& headers, const QList<QStringList>& rows);
    // An empty sheet and a format, for a writer that lays its sheet out itself; the
    // workbook owns both.
    lxw_worksheet* sheet(const QString& name);
    lxw_format* format();
    void close();

private:
    QString path_;
    lxw_workbook* book_ = nullptr;
};
