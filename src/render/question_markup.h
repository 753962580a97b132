#pragma once
#include <QString>

// The bank's texts come from files anyone may pass on and from restored backups, so what
// a page or a PDF shows of them can format and nothing else. Kept: sup, sub, b, i, u,
// br, p without attributes (strong and em read as b and i), and img of a picture in the
// bank's pic/ folder (its src and numeric width and height only). Other tags go, with
// the content of those whose content is code or styling (script, style, frames, svg);
// the text of the others stays. A "<" that opens no tag is text, and so is an "&" that
// starts no entity. Every text closes the tags it opened, so no text can make the rest
// of a page bold.
class QuestionMarkup {
public:
    static QString safe(const QString& text);
};
