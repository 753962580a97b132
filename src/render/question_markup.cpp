#include "render/question_markup.h"
#include "store/picture_folder.h"
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <optional>

namespace {
const QSet<QString> kFormatting = {"b", "i", "u", "sup", "sub", "p"};
// What the bank's own exports and older editors write for bold and italic.
const QHash<QString, QString> kSameAs = {{"strong", "b"}, {"em", "i"}};
// Elements whose content is code, styling or a document of its own: it goes with them.
const QSet<QString> kDroppedWithContent = {"script", "style", "iframe", "frame", "frameset", "object", "embed", "applet", "svg",
                                           "math", "template", "noscript", "noembed", "noframes", "xmp", "textarea", "title",
                                           "head", "plaintext", "select", "video", "audio", "canvas", "portal"};
// Every other element of HTML: the tag goes, its text stays. A name that is none of these
// is not a tag but text, as "<MEC" in "Css<MEC".
const QSet<QString> kOtherElements = {
    "a", "abbr", "acronym", "address", "area", "article", "aside", "base", "basefont", "bdi", "bdo", "big", "blink", "blockquote",
    "body", "button", "caption", "center", "cite", "code", "col", "colgroup", "data", "datalist", "dd", "del", "details", "dfn",
    "dialog", "dir", "div", "dl", "dt", "fieldset", "figcaption", "figure", "font", "footer", "form", "h1", "h2", "h3", "h4", "h5",
    "h6", "header", "hgroup", "hr", "html", "image", "img", "input", "ins", "isindex", "kbd", "keygen", "label", "legend", "li",
    "link", "listing", "main", "map", "mark", "marquee", "menu", "menuitem", "meta", "meter", "nav", "nobr", "ol", "optgroup",
    "option", "output", "param", "picture", "pre", "progress", "q", "rb", "rp", "rt", "rtc", "ruby", "s", "samp", "search",
    "section", "slot", "small", "source", "spacer", "span", "strike", "summary", "table", "tbody", "td", "tfoot", "th", "thead",
    "time", "tr", "track", "tt", "ul", "var", "wbr"};
const QStringList kPictureKinds = {"png", "jpg", "jpeg", "gif", "bmp"};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\f');
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

struct Tag {
    bool closing = false;
    QString name; // lower case
    QHash<QString, QString> attributes;
    int end = 0; // just past the ">"
};

// The tag that starts at "<" at, read as the browser would; none when the "<" opens no tag.
std::optional<Tag> readTag(const QString& text, int at)
{
    Tag tag;
    int i = at + 1;
    if (i < text.size() && text.at(i) == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
    }
    const int nameStart = i;
    if (i >= text.size() || !isAsciiLetter(text.at(i)))
        return std::nullopt;
    while (i < text.size() && (text.at(i).isLetterOrNumber() && text.at(i).unicode() < 128))
        ++i;
    if (i < text.size() && !isBlank(text.at(i)) && text.at(i) != QLatin1Char('/') && text.at(i) != QLatin1Char('>'))
        return std::nullopt;
    tag.name = text.mid(nameStart, i - nameStart).toLower();
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('>')) {
            tag.end = i + 1;
            return tag;
        }
        if (isBlank(c) || c == QLatin1Char('/')) {
            ++i;
            continue;
        }
        const int keyStart = i;
        while (i < text.size() && !isBlank(text.at(i)) && text.at(i) != QLatin1Char('/') && text.at(i) != QLatin1Char('>')
               && text.at(i) != QLatin1Char('='))
            ++i;
        const QString key = text.mid(keyStart, i - keyStart).toLower();
        while (i < text.size() && isBlank(text.at(i)))
            ++i;
        QString value;
        if (i < text.size() && text.at(i) == QLatin1Char('=')) {
            ++i;
            while (i < text.size() && isBlank(text.at(i)))
                ++i;
            if (i < text.size() && (text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\''))) {
                const int close = text.indexOf(text.at(i), i + 1);
                if (close < 0)
                    return std::nullopt;
                value = text.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const int valueStart = i;
                while (i < text.size() && !isBlank(text.at(i)) && text.at(i) != QLatin1Char('>'))
                    ++i;
                value = text.mid(valueStart, i - valueStart);
            }
        }
        if (!tag.attributes.contains(key))
            tag.attributes.insert(key, value);
    }
    return std::nullopt;
}

// A picture of the bank's pic/ folder, named relative to it: no scheme, no way up or out.
QString pictureSource(const QString& src)
{
    QString name = src.trimmed();
    if (name.startsWith(QLatin1String("./")))
        name = name.mid(2);
    static const QRegularExpression safeName(QStringLiteral("^pic/[^\\\\:?#%&<>\"'\\x00-\\x1f]+$"));
    if (!safeName.match(name).hasMatch() || name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    if (!kPictureKinds.contains(name.section(QLatin1Char('.'), -1).toLower()))
        return QString();
    return PictureFolder::pageSource(name);
}

QString picture(const Tag& tag)
{
    const QString source = pictureSource(tag.attributes.value(QStringLiteral("src")));
    if (source.isEmpty())
        return QString();
    QString html = QStringLiteral("<img src=\"") + source.toHtmlEscaped() + QLatin1Char('"');
    static const QRegularExpression size(QStringLiteral("^[0-9]{1,4}$"));
    for (const char* key : {"width", "height"}) {
        const QString value = tag.attributes.value(QLatin1String(key)).trimmed();
        if (size.match(value).hasMatch())
            html += QLatin1Char(' ') + QLatin1String(key) + QStringLiteral("=\"") + value + QLatin1Char('"');
    }
    return html + QLatin1Char('>');
}

// The length of the entity that starts at "&" at, or 0 when it starts none.
int entityLength(const QString& text, int at)
{
    static const QRegularExpression entity(QStringLiteral("&(?:#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));
    const auto match = entity.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch() ? int(match.capturedLength()) : 0;
}

// Where the content of a dropped element ends: just past its closing tag, or the end.
int pastClosing(const QString& text, int from, const QString& name)
{
    for (int at = text.indexOf(QLatin1String("</"), from); at >= 0; at = text.indexOf(QLatin1String("</"), at + 2)) {
        const auto tag = readTag(text, at);
        if (tag && tag->name == name)
            return tag->end;
    }
    return text.size();
}

class Cleaner {
public:
    explicit Cleaner(const QString& text)
        : text_(text)
    {
        out_.reserve(text.size());
    }

    QString run()
    {
        int i = 0;
        while (i < text_.size()) {
            const QChar c = text_.at(i);
            if (c == QLatin1Char('<'))
                i = markup(i);
            else if (c == QLatin1Char('&'))
                i = ampersand(i);
            else {
                out_ += c;
                ++i;
            }
        }
        while (!open_.isEmpty())
            out_ += QStringLiteral("</") + open_.takeLast() + QLatin1Char('>');
        return out_;
    }

private:
    int ampersand(int at)
    {
        const int length = entityLength(text_, at);
        if (length == 0) {
            out_ += QStringLiteral("&amp;");
            return at + 1;
        }
        out_ += QStringView(text_).mid(at, length);
        return at + length;
    }

    int markup(int at)
    {
        if (QStringView(text_).mid(at).startsWith(QLatin1String("<!--"))) {
            const int close = text_.indexOf(QLatin1String("-->"), at + 4);
            if (close >= 0)
                return close + 3;
        }
        const auto tag = readTag(text_, at);
        if (!tag || !known(tag->name)) {
            out_ += QStringLiteral("&lt;");
            return at + 1;
        }
        const QString name = kSameAs.value(tag->name, tag->name);
        if (name == QLatin1String("br"))
            out_ += QStringLiteral("<br>");
        else if (name == QLatin1String("img") && !tag->closing)
            out_ += picture(*tag);
        else if (kFormatting.contains(name))
            tag->closing ? close(name) : open(name);
        else if (kDroppedWithContent.contains(name) && !tag->closing)
            return pastClosing(text_, tag->end, name);
        return tag->end;
    }

    static bool known(const QString& name)
    {
        return name == QLatin1String("br") || kFormatting.contains(name) || kSameAs.contains(name) || kDroppedWithContent.contains(name)
            || kOtherElements.contains(name);
    }

    void open(const QString& name)
    {
        // A paragraph ends the one before it, as in the browser.
        if (name == QLatin1String("p") && open_.contains(name))
            close(name);
        open_.append(name);
        out_ += QLatin1Char('<') + name + QLatin1Char('>');
    }

    // Closes the tag and whatever opened inside it; a closing tag of nothing open goes.
    void close(const QString& name)
    {
        if (!open_.contains(name))
            return;
        QString last;
        do {
            last = open_.takeLast();
            out_ += QStringLiteral("</") + last + QLatin1Char('>');
        } while (last != name);
    }

    const QString& text_;
    QString out_;
    QStringList open_;
};
}

QString QuestionMarkup::safe(const QString& text)
{
    return Cleaner(text).run();
}
