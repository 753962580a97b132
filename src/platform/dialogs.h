#pragma once
#include <QPointer>
#include <QString>

class QWidget;

// Every message box goes through this service so that tests can script the answers.
class Dialogs {
public:
    // YesNoSafe: 否 is the default, for a question whose 是 removes something.
    enum class Buttons { Ok, OkCancel, YesNo, YesNoSafe };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Dialogs() = default;
    // A plain message, captioned with the program's title unless a caption is given.
    // Closing it goes back to the window beneath as it was: nothing is rebuilt.
    void inform(const QString& text, const QString& caption = QString());
    // The message of a window that stays open beneath it; the same as inform.
    void informInWindow(const QString& text);
    virtual Answer ask(const QString& text, const QString& caption, Buttons buttons) = 0;

    // File dialogs. The filter is written "label|pattern|label|pattern"; a cancelled
    // dialog answers an empty name. No extension is ever added to the chosen name. They
    // open in the documents folder, unless the proposed name carries a folder.
    virtual QString saveFileName(const QString& proposedName, const QString& filter) = 0;
    virtual QString openFileName(const QString& filter) = 0;
    // The open dialog in folder; an empty folder is the documents folder.
    virtual QString openFileNameIn(const QString& folder, const QString& filter);

    // While an owner lives, every box and file dialog belongs to its window (parent and
    // transient parent) and opens in front of it; otherwise to the active window.
    class Owner {
    public:
        explicit Owner(QWidget* window);
        ~Owner();
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;

    private:
        QPointer<QWidget> previous_;
    };
    static QWidget* owner();

    static Dialogs& instance();
    // Takes no ownership; nullptr puts the standard dialogs back.
    static void install(Dialogs* dialogs);
    // The dialogs used while none is installed: the real message boxes in a program
    // with windows. Without them, messages go to the error output and questions are declined.
    static void setStandard(Dialogs* dialogs);

protected:
    virtual void showMessage(const QString& text, const QString& caption) = 0;
};

class QtDialogs : public Dialogs {
public:
    Answer ask(const QString& text, const QString& caption, Buttons buttons) override;
    QString saveFileName(const QString& proposedName, const QString& filter) override;
    QString openFileName(const QString& filter) override;
    QString openFileNameIn(const QString& folder, const QString& filter) override;

protected:
    void showMessage(const QString& text, const QString& caption) override;
};
