#include "platform/dialogs.h"
#include <cstdio>

// The service's side that needs no windows: which dialogs answer, and the listener.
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
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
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

struct Listener {
    QObject* owner = nullptr;
    std::function<void()> run;
};

Listener& listener()
{
    static Listener current;
    return current;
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
    if (listener().run)
        listener().run();
}

void Dialogs::informInWindow(const QString& text)
{
    showMessage(text, QString());
}

void Dialogs::setInformClosedListener(QObject* owner, std::function<void()> run)
{
    if (!run && listener().owner != owner)
        return;
    listener() = {run ? owner : nullptr, std::move(run)};
}
