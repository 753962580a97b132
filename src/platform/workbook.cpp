#include "platform/workbook.h"
#include "store/error.h"
#include <QFileInfo>
#include <xlsxwriter.h>

Workbook::Workbook(const QString& path)
    : path_(path)
{
    book_ = workbook_new(path.toLocal8Bit().constData());
    if (!book_)
        throw KaivoraError(QStringLiteral("%1：文件无法写入。").arg(path));
}

Workbook::~Workbook()
{
    if (book_)
        workbook_close(book_);
}

lxw_worksheet* Workbook::sheet(const QString& name)
{
    lxw_worksheet* added = workbook_add_worksheet(book_, name.toUtf8().constData());
    if (!added)
        throw KaivoraError(QStringLiteral("%1：工作表“%2”无法写入。").arg(QFileInfo(path_).fileName(), name));
    return added;
}

lxw_format* Workbook::format()
{
    return workbook_add_format(book_);
}

void Workbook::addSheet(const QString& name, const QStringList& headers, const QList<QStringList>& rows)
{
    lxw_worksheet* sheet = Workbook::sheet(name);
    lxw_format* bold = format();
    format_set_bold(bold);
    for (int col = 0; col < headers.size(); ++col)
        worksheet_write_string(sheet, 0, lxw_col_t(col), headers.at(col).toUtf8().constData(), bold);
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < rows.at(row).size(); ++col)
            worksheet_write_string(sheet, lxw_row_t(row + 1), lxw_col_t(col), rows.at(row).at(col).toUtf8().constData(), nullptr);
}

void Workbook::close()
{
    const lxw_error error = workbook_close(book_);
    book_ = nullptr;
    if (error != LXW_NO_ERROR)
        throw KaivoraError(QStringLiteral("%1：文件无法写入（%2）。").arg(QFileInfo(path_).fileName(), QString::fromUtf8(lxw_strerror(error))));
}
