#include "platform/dialogs.h"
#include <cstdio>

// The service's side that needs no windows: which dialogs answer.
namespace {
Dialogs*& installed()
{
    static Dialogs* dialogs = nullptr;
    return dialogs;
}

// A program without windows: messages go to the error output, questions are declined.
class TextDialogs : public Dialogs {
public:
    Answer ask(const QString& text, const QString& caption, Buttons buttons) override
    {
        showMessage(text, caption);
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        return buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
    }
    QString saveFileName(const QString&, const QString&) override { return QString(); }
    QString openFileName(const QString&) override { return QString(); }

protected:
    void showMessage(const QString& text, const QString& caption) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(caption.isEmpty() ? text : caption + QStringLiteral(": ") + text));
    }
};

Dialogs*& standard()
{
    static TextDialogs text;
    static Dialogs* dialogs = &text;
    return dialogs;
}
}

QString Dialogs::openFileNameIn(const QString& folder, const QString& filter)
{
    Q_UNUSED(folder);
    return openFileName(filter);
}

Dialogs& Dialogs::instance()
{
    return installed() ? *installed() : *standard();
}

void Dialogs::setStandard(Dialogs* dialogs)
{
    standard() = dialogs;
}

void Dialogs::install(Dialogs* dialogs)
{
    installed() = dialogs;
}

void Dialogs::inform(const QString& text, const QString& caption)
{
    showMessage(text, caption);
}

void Dialogs::informInWindow(const QString& text)
{
    inform(text);
}
