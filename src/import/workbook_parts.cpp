#include "import/workbook_parts.h"
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>

namespace WorkbookParts {
namespace {
class Archive {
public:
    explicit Archive(const QByteArray& bytes)
        : stream_(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), zip_(&stream_)
    {
        zip_.load();
    }
    QByteArray part(const QString& name) const
    {
        std::vector<unsigned char> buffer;
        const QByteArray utf8 = name.toUtf8();
        try {
            if (!zip_.read_file_entry(std::string_view(utf8.constData(), size_t(utf8.size())), buffer))
                return {};
        } catch (const std::exception&) {
            return {}; // A part that is missing or damaged adds nothing.
        }
        return QByteArray(reinterpret_cast<const char*>(buffer.data()), qsizetype(buffer.size()));
    }

private:
    orcus::zip_archive_stream_blob stream_;
    orcus::zip_archive zip_;
};

// The relationship targets of a part by their id, as paths inside the archive.
QHash<QString, QString> relations(const Archive& archive, const QString& part, const QString& type = QString())
{
    const qsizetype slash = part.lastIndexOf(u'/');
    const QString folder = part.left(slash + 1);
    QXmlStreamReader xml(archive.part(folder + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels")));
    QHash<QString, QString> targets;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship"))
            continue;
        const auto attributes = xml.attributes();
        if (!type.isEmpty() && !attributes.value(QLatin1String("Type")).endsWith(type))
            continue;
        const QString target = attributes.value(QLatin1String("Target")).toString();
        targets.insert(attributes.value(QLatin1String("Id")).toString(),
                       target.startsWith(u'/') ? target.mid(1) : QDir::cleanPath(folder + target));
    }
    return targets;
}

// A sheet's size as Excel allows it; places beyond it are not taken from a file.
constexpr int kRows = 1048576;
constexpr int kColumns = 16384;

bool inSheet(int row, int col)
{
    return row >= 0 && row < kRows && col >= 0 && col < kColumns;
}

// "C12" → row 11, column 2; false when the reference is missing or out of the sheet.
bool position(QStringView ref, int& row, int& col)
{
    qint64 c = 0, r = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref.at(i).toUpper() >= u'A' && ref.at(i).toUpper() <= u'Z' && c <= kColumns; ++i)
        c = c * 26 + (ref.at(i).toUpper().unicode() - 'A' + 1);
    for (; i < ref.size() && ref.at(i) >= u'0' && ref.at(i) <= u'9' && r <= kRows; ++i)
        r = r * 10 + (ref.at(i).unicode() - '0');
    if (c == 0 || r == 0 || !inSheet(int(r - 1), int(c - 1)))
        return false;
    row = int(r - 1);
    col = int(c - 1);
    return true;
}

// The text of an <is> element: its <t> and rich-text runs, phonetic guides left out.
QString inlineText(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    bool phonetic = false;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("rPh"))
                phonetic = true;
            else if (xml.name() == QLatin1String("t") && !phonetic)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements), --depth;
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                phonetic = false;
        }
    }
    return text;
}

// Excel's own number formats that show a date or a time.
bool builtInDate(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// A format code that shows a date or a time: y, d, h or s (or 年 月 日 时) outside quotes,
// brackets and escapes.
bool dateCode(const QString& code)
{
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i;
        else if (c == u'[')
            ++bracket;
        else if (c == u']')
            --bracket;
        else if (bracket == 0 && QStringLiteral("yYdDhHsS年月日时").contains(c))
            return true;
    }
    return false;
}

// The cell formats (xf indexes) of the workbook that show numbers as dates.
QSet<int> dateStyles(const QByteArray& styles)
{
    QSet<int> dates;
    QSet<int> customDates;
    QXmlStreamReader xml(styles);
    bool inCellXfs = false;
    int xf = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        if (!xml.isStartElement())
            continue;
        const auto attributes = xml.attributes();
        const int id = attributes.value(QLatin1String("numFmtId")).toInt();
        if (xml.name() == QLatin1String("numFmt") && dateCode(attributes.value(QLatin1String("formatCode")).toString()))
            customDates.insert(id);
        else if (xml.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (inCellXfs && xml.name() == QLatin1String("xf") && (builtInDate(id) || customDates.contains(id)) && ++xf)
            dates.insert(xf - 1);
        else if (inCellXfs && xml.name() == QLatin1String("xf"))
            ++xf;
    }
    return dates;
}

// The inline-string cells of a sheet, and its numbers in a date format.
void readCells(const QByteArray& part, const QSet<int>& dateXfs, Sheet& sheet)
{
    if (!part.contains("inlineStr") && dateXfs.isEmpty())
        return;
    QXmlStreamReader xml(part);
    int row = -1, col = -1;
    bool isInline = false;
    bool isDate = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("row")) {
            const int r = attributes.value(QLatin1String("r")).toInt();
            row = r > 0 ? r - 1 : row + 1;
            col = -1;
        } else if (xml.name() == QLatin1String("c")) {
            // A cell without its reference follows the one before it.
            int r = row, c = col + 1;
            position(attributes.value(QLatin1String("r")), r, c);
            row = r;
            col = c;
            const auto type = attributes.value(QLatin1String("t"));
            isInline = type == QLatin1String("inlineStr");
            isDate = (type.isEmpty() || type == QLatin1String("n")) && dateXfs.contains(attributes.value(QLatin1String("s")).toInt())
                     && attributes.hasAttribute(QLatin1String("s"));
        } else if (!inSheet(row, col)) {
            continue;
        } else if (xml.name() == QLatin1String("is") && isInline) {
            sheet.inlineStrings.push_back({row, col, inlineText(xml)});
        } else if (xml.name() == QLatin1String("v") && isDate) {
            sheet.dates.push_back({row, col, QString()});
        }
    }
}

// The top left cells of the pictures a drawing places.
std::vector<Cell> pictures(const QByteArray& drawing)
{
    std::vector<Cell> cells;
    QXmlStreamReader xml(drawing);
    int row = -1, col = -1;
    bool inFrom = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("from"))
            inFrom = false;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("twoCellAnchor") || xml.name() == QLatin1String("oneCellAnchor")
            || xml.name() == QLatin1String("absoluteAnchor")) {
            row = 0;
            col = 0;
        } else if (xml.name() == QLatin1String("from")) {
            inFrom = true;
        } else if (inFrom && xml.name() == QLatin1String("row")) {
            row = xml.readElementText().toInt();
        } else if (inFrom && xml.name() == QLatin1String("col")) {
            col = xml.readElementText().toInt();
        } else if (xml.name() == QLatin1String("pic") && inSheet(row, col)) {
            cells.push_back({row, col, QString()});
        }
    }
    return cells;
}
}

std::vector<Sheet> readXlsx(const QByteArray& workbook)
{
    std::vector<Sheet> sheets;
    try {
        const Archive archive(workbook);
        // The package's own relations ("_rels/.rels") name the workbook part.
        const QHash<QString, QString> root = relations(archive, QString(), QStringLiteral("/officeDocument"));
        const QString book = root.isEmpty() ? QStringLiteral("xl/workbook.xml") : root.cbegin().value();
        const QHash<QString, QString> parts = relations(archive, book);
        QSet<int> dateXfs;
        for (const QString& styles : relations(archive, book, QStringLiteral("/styles")))
            dateXfs = dateStyles(archive.part(styles));
        QXmlStreamReader xml(archive.part(book));
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("sheet"))
                continue;
            Sheet sheet;
            QString id;
            for (const QXmlStreamAttribute& a : xml.attributes())
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
            const QString part = parts.value(id);
            if (!part.isEmpty()) {
                readCells(archive.part(part), dateXfs, sheet);
                for (const QString& drawing : relations(archive, part, QStringLiteral("/drawing")))
                    for (const Cell& cell : pictures(archive.part(drawing)))
                        sheet.pictures.push_back(cell);
            }
            sheets.push_back(std::move(sheet));
        }
    } catch (const std::exception&) {
        // A workbook whose archive liborcus read but this cannot adds nothing.
    }
    return sheets;
}

std::vector<Sheet> readOds(const QByteArray& workbook)
{
    std::vector<Sheet> sheets;
    try {
        const Archive archive(workbook);
        QXmlStreamReader xml(archive.part(QStringLiteral("content.xml")));
        int row = 0, col = 0, cellCol = -1;
        int rowRepeat = 1, colRepeat = 1;
        bool inFrame = false;
        const auto repeated = [&xml](const char* attribute) {
            const int n = xml.attributes().value(QLatin1String(attribute)).toInt();
            return n > 0 ? std::min(n, kRows) : 1;
        };
        while (!xml.atEnd()) {
            xml.readNext();
            const auto name = xml.name();
            const bool cell = name == QLatin1String("table-cell") || name == QLatin1String("covered-table-cell");
            if (xml.isStartElement()) {
                if (name == QLatin1String("table") && xml.namespaceUri().endsWith(QLatin1String(":table:1.0"))) {
                    sheets.emplace_back();
                    row = 0;
                } else if (name == QLatin1String("table-row")) {
                    col = 0;
                    rowRepeat = repeated("table:number-rows-repeated");
                } else if (cell) {
                    cellCol = col;
                    colRepeat = repeated("table:number-columns-repeated");
                } else if (name == QLatin1String("frame")) {
                    inFrame = true;
                } else if (name == QLatin1String("image") && inFrame && inSheet(row, cellCol) && !sheets.empty()) {
                    sheets.back().pictures.push_back({row, cellCol, QString()});
                    inFrame = false;
                }
            } else if (xml.isEndElement()) {
                if (name == QLatin1String("table-row"))
                    row = std::min(row + rowRepeat, kRows);
                else if (cell)
                    col = std::min(col + colRepeat, kColumns), cellCol = -1;
                else if (name == QLatin1String("frame"))
                    inFrame = false;
            }
        }
    } catch (const std::exception&) {
        // A workbook whose archive liborcus read but this cannot adds nothing.
    }
    return sheets;
}
}
