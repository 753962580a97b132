#include "import/sheet_reader.h"
#include "import/source_file.h"
#include "import/text_encoding.h"
#include "import/workbook_parts.h"
#include <orcus/format_detection.hpp>
#include <orcus/orcus_csv.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <memory>

namespace ss = orcus::spreadsheet;

namespace {
// A cell's text as it stands; numbers without a needless fraction.
QString numberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

QString fromView(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

class Strings : public ss::iface::import_shared_strings {
public:
    std::vector<QString> values;
    size_t append(std::string_view s) override
    {
        values.push_back(fromView(s));
        return values.size() - 1;
    }
    size_t add(std::string_view s) override { return append(s); }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void append_segment(std::string_view s) override { segments_ += fromView(s); }
    size_t commit_segments() override
    {
        values.push_back(segments_);
        segments_.clear();
        return values.size() - 1;
    }

private:
    QString segments_;
};

class Sheet;

// A formula's cached result stands for the cell; without one the row is reported.
class Formula : public ss::iface::import_formula {
public:
    explicit Formula(Sheet& sheet) : sheet_(sheet) {}
    void set_position(ss::row_t row, ss::col_t col) override
    {
        row_ = row;
        col_ = col;
        hasResult_ = false;
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view value) override { result(fromView(value)); }
    // A formula never calculated comes with no value, or with "not a number".
    void set_result_value(double value) override
    {
        if (std::isfinite(value))
            result(numberText(value));
    }
    void set_result_bool(bool value) override { result(value ? QStringLiteral("TRUE") : QStringLiteral("FALSE")); }
    void set_result_empty() override { result(QString()); }
    void commit() override;

private:
    void result(const QString& text)
    {
        text_ = text;
        hasResult_ = true;
    }
    Sheet& sheet_;
    ss::row_t row_ = 0;
    ss::col_t col_ = 0;
    QString text_;
    bool hasResult_ = false;
};

class Merges : public ss::iface::import_sheet_properties {
public:
    std::vector<ss::range_t> ranges;
    void set_column_width(ss::col_t, double, orcus::length_unit_t) override {}
    void set_column_hidden(ss::col_t, bool) override {}
    void set_row_height(ss::row_t, double, orcus::length_unit_t) override {}
    void set_row_hidden(ss::row_t, bool) override {}
    void set_merge_cell_range(const ss::range_t& range) override { ranges.push_back(range); }
};

class Sheet : public ss::iface::import_sheet {
public:
    Sheet(const Strings& strings, const std::atomic_bool* cancel) : strings_(strings), cancel_(cancel), formula_(*this) {}
    RawSheet raw;
    Merges merges;

    ss::iface::import_sheet_properties* get_sheet_properties() override { return &merges; }
    ss::iface::import_formula* get_formula() override { return &formula_; }
    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override { set(row, col, fromView(s)); }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t index) override
    {
        set(row, col, index < strings_.values.size() ? strings_.values[index] : QString());
    }
    void set_value(ss::row_t row, ss::col_t col, double value) override
    {
        if (std::isfinite(value))
            set(row, col, numberText(value));
        else
            noResult(row, col);
    }
    void set_bool(ss::row_t row, ss::col_t col, bool value) override { set(row, col, value ? QStringLiteral("TRUE") : QStringLiteral("FALSE")); }
    void set_date_time(ss::row_t row, ss::col_t col, int, int, int, int, int, double) override { date(row, col); }
    void set_format(ss::row_t, ss::col_t, size_t) override { checkCancel(); }
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override { checkCancel(); }
    void fill_down_cells(ss::row_t row, ss::col_t col, ss::row_t size) override
    {
        const QString text = cell(row, col);
        for (ss::row_t r = row + 1; r <= row + size; ++r)
            set(r, col, text);
    }
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

    void set(ss::row_t row, ss::col_t col, const QString& text)
    {
        checkCancel();
        QStringList& cells = raw.rows[row + 1];
        while (cells.size() <= col)
            cells.append(QString());
        if (text.size() > kMaxTextLength) {
            problem(row, col, tooLong(QStringLiteral("第 %1 列的内容").arg(col + 1), text.size()));
            return;
        }
        cells[col] = text;
    }
    void noResult(ss::row_t row, ss::col_t col)
    {
        problem(row, col, QStringLiteral("第 %1 列是没有计算结果的公式，请在表格软件中打开并保存一次，或改为文字").arg(col + 1));
    }
    // A date's text is the way the sheet shows it, which the file does not hold.
    void date(ss::row_t row, ss::col_t col)
    {
        problem(row, col, QStringLiteral("第 %1 列是日期格式的单元格，无法照原样导入，请把它设为文本格式后重新填写").arg(col + 1));
    }
    void picture(ss::row_t row, ss::col_t col)
    {
        raw.rows[row + 1];
        raw.rowProblems.emplace(row + 1, QStringLiteral("第 %1 列有粘贴在表格中的图片，导入时不会带入；请把图片文件放在本文件旁，在“图片”列写文件名")
                                             .arg(col + 1));
    }
    // The cell stays empty and its row carries why.
    void problem(ss::row_t row, ss::col_t col, const QString& reason)
    {
        QStringList& cells = raw.rows[row + 1];
        if (col < cells.size())
            cells[col] = QString();
        raw.cellProblems[row + 1].emplace(col, reason);
    }
    void add(const WorkbookParts::Sheet& parts)
    {
        for (const WorkbookParts::Cell& cell : parts.inlineStrings)
            set(cell.row, cell.col, cell.text);
        for (const WorkbookParts::Cell& cell : parts.dates)
            date(cell.row, cell.col);
        for (const WorkbookParts::Cell& cell : parts.pictures)
            picture(cell.row, cell.col);
    }
    QString cell(ss::row_t row, ss::col_t col) const
    {
        const auto it = raw.rows.find(row + 1);
        return it == raw.rows.end() || col >= it->second.size() ? QString() : it->second.at(col);
    }

    // A merged range shows its first cell's text on every row of it that holds cells
    // of its own; rows that are only part of a merge stay empty.
    void spreadMerges()
    {
        for (const ss::range_t& range : merges.ranges) {
            const QString text = cell(range.first.row, range.first.column);
            for (auto it = raw.rows.lower_bound(range.first.row + 2); it != raw.rows.end() && it->first <= range.last.row + 1; ++it)
                for (ss::col_t col = range.first.column; col <= range.last.column; ++col)
                    if (cell(it->first - 1, col).isEmpty())
                        set(it->first - 1, col, text);
        }
    }

private:
    void checkCancel()
    {
        if (cancel_ && cancel_->load(std::memory_order_relaxed))
            throw ImportCancelled();
    }
    const Strings& strings_;
    const std::atomic_bool* cancel_;
    Formula formula_;
};

void Formula::commit()
{
    if (hasResult_)
        sheet_.set(row_, col_, text_);
    else
        sheet_.noResult(row_, col_);
}

// Cell references in A1 style ("B7", "$C$2", "A1:C3"), as the workbook's merges and sizes give them.
class References : public ss::iface::import_reference_resolver {
public:
    ss::src_address_t resolve_address(std::string_view address) override
    {
        ss::src_address_t at{0, 0, 0};
        size_t i = 0;
        if (const size_t bang = address.rfind('!'); bang != std::string_view::npos)
            i = bang + 1;
        int col = 0;
        int row = 0;
        for (; i < address.size(); ++i) {
            const char c = address[i];
            if (c >= 'A' && c <= 'Z')
                col = col * 26 + (c - 'A' + 1);
            else if (c >= 'a' && c <= 'z')
                col = col * 26 + (c - 'a' + 1);
            else if (c >= '0' && c <= '9')
                row = row * 10 + (c - '0');
            else if (c != '$')
                throw std::invalid_argument("cell reference");
        }
        at.row = row - 1;
        at.column = col - 1;
        return at;
    }
    ss::src_range_t resolve_range(std::string_view range) override
    {
        const size_t colon = range.find(':');
        const ss::src_address_t first = resolve_address(range.substr(0, colon));
        return {first, colon == std::string_view::npos ? first : resolve_address(range.substr(colon + 1))};
    }
};

class Factory : public ss::iface::import_factory {
public:
    explicit Factory(const std::atomic_bool* cancel) : cancel_(cancel) {}
    std::vector<std::unique_ptr<Sheet>> sheets;
    ss::iface::import_shared_strings* get_shared_strings() override { return &strings_; }
    ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override { return &references_; }
    ss::iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override
    {
        sheets.push_back(std::make_unique<Sheet>(strings_, cancel_));
        sheets.back()->raw.name = fromView(name);
        return sheets.back().get();
    }
    ss::iface::import_sheet* get_sheet(std::string_view name) override
    {
        for (auto& sheet : sheets)
            if (sheet->raw.name == fromView(name))
                return sheet.get();
        return nullptr;
    }
    ss::iface::import_sheet* get_sheet(ss::sheet_t index) override
    {
        return index >= 0 && size_t(index) < sheets.size() ? sheets[size_t(index)].get() : nullptr;
    }
    void finalize() override {}
    // What liborcus left out, sheet by sheet in the workbook's order.
    void add(const std::vector<WorkbookParts::Sheet>& parts)
    {
        for (size_t i = 0; i < parts.size() && i < sheets.size(); ++i)
            sheets[i]->add(parts[i]);
    }

private:
    const std::atomic_bool* cancel_;
    Strings strings_;
    References references_;
};

QByteArray contentOf(const QString& path, const QString& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("%1：文件无法打开（%2）。").arg(name, file.errorString()));
    return file.readAll();
}

bool isCompoundFile(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

void checkWorkbook(const QByteArray& bytes, orcus::format_t expected, const QString& name, const QString& ext)
{
    if (isCompoundFile(bytes))
        throw ImportError(QStringLiteral("%1：这是加密的工作簿或旧的 .xls 文件，无法读取。请在表格软件中取消密码，另存为 .xlsx 后再导入。").arg(name));
    if (!bytes.startsWith("PK"))
        throw ImportError(QStringLiteral("%1：文件内容不是 .%2 工作簿，可能只是改了扩展名。").arg(name, ext));
    orcus::format_t found = orcus::format_t::unknown;
    try {
        found = orcus::detect(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()));
    } catch (const std::exception&) {
        // A zip archive orcus cannot look into is reported as damaged below.
    }
    if (found != expected)
        throw ImportError(QStringLiteral("%1：工作簿已损坏，或内容不是 .%2 工作簿。").arg(name, ext));
}
}

namespace SheetReader {
std::vector<RawSheet> read(const QString& path, const std::atomic_bool* cancel)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString ext = info.suffix().toLower();
    const QByteArray bytes = contentOf(path, name);
    Factory factory(cancel);
    QString encoding;
    try {
        if (ext == QLatin1String("csv")) {
            if (bytes.startsWith("PK") || isCompoundFile(bytes))
                throw ImportError(QStringLiteral("%1：文件内容是工作簿而不是 CSV 文本，请把扩展名改为 .xlsx 或 .ods。").arg(name));
            const TextEncoding::Decoded decoded = TextEncoding::decode(bytes, name);
            encoding = decoded.encoding;
            const QByteArray utf8 = decoded.text.toUtf8();
            orcus::orcus_csv reader(&factory);
            reader.read_stream(std::string_view(utf8.constData(), size_t(utf8.size())));
        } else if (ext == QLatin1String("xlsx")) {
            checkWorkbook(bytes, orcus::format_t::xlsx, name, ext);
            orcus::orcus_xlsx reader(&factory);
            reader.read_stream(std::string_view(bytes.constData(), size_t(bytes.size())));
            factory.add(WorkbookParts::readXlsx(bytes));
        } else if (ext == QLatin1String("ods")) {
            checkWorkbook(bytes, orcus::format_t::ods, name, ext);
            orcus::orcus_ods reader(&factory);
            reader.read_stream(std::string_view(bytes.constData(), size_t(bytes.size())));
            factory.add(WorkbookParts::readOds(bytes));
        } else {
            throw ImportError(QStringLiteral("%1：不认识的文件类型，可导入 .xlsx、.ods、.csv 和 .txt 文件。").arg(name));
        }
    } catch (const ImportError&) {
        throw;
    } catch (const ImportCancelled&) {
        throw;
    } catch (const std::exception& e) {
        throw ImportError(QStringLiteral("%1：工作簿已损坏，无法读取（%2）。").arg(name, QString::fromUtf8(e.what())));
    } catch (...) {
        throw ImportError(QStringLiteral("%1：工作簿已损坏，无法读取。").arg(name));
    }
    std::vector<RawSheet> sheets;
    for (auto& sheet : factory.sheets) {
        sheet->spreadMerges();
        sheet->raw.encoding = encoding;
        sheets.push_back(std::move(sheet->raw));
    }
    return sheets;
}
}
