#include "platform/page_view.h"

namespace {
// A JavaScript string literal of the text.
void appendLiteral(QString& out, const QString& text)
{
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case 0x2028: out += QLatin1String("\\u2028"); break;
        case 0x2029: out += QLatin1String("\\u2029"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
}

QString scriptArray(const QStringList& items)
{
    QString out;
    qsizetype size = 2;
    for (const QString& item : items)
        size += item.size() + 3;
    out.reserve(size + size / 8);
    out += QLatin1Char('[');
    for (const QString& item : items) {
        if (out.size() > 1)
            out += QLatin1Char(',');
        appendLiteral(out, item);
    }
    out += QLatin1Char(']');
    return out;
}
}

QString PageView::scriptLiteral(const QString& text)
{
    QString out;
    appendLiteral(out, text);
    return out;
}

QString PageView::scriptLiterals(const QStringList& texts)
{
    return scriptArray(texts);
}

