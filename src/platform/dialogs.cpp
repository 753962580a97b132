#include "platform/dialogs.h"
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStandardPaths>

namespace {
QPointer<QWidget>& explicitOwner()
{
    static QPointer<QWidget> window;
    return window;
}

// Runs a box in front of its owner; an explicit owner gets the keyboard back afterwards
// (other windows are left to the window system: some act on being activated).
int runBox(QMessageBox& box)
{
    QPointer<QWidget> parent = box.parentWidget();
    const bool explicitlyOwned = parent && parent == explicitOwner();
    const int result = box.exec();
    if (explicitlyOwned && parent && parent->isVisible())
        parent->activateWindow();
    return result;
}

// Wide enough that the window manager shows the caption whole beside its buttons. A
// strut under the text, not a minimum width on the text's label: the box lays a long
// text out by that label's own width, and a fixed minimum cut it to one clipped line.
void widenForCaption(QMessageBox& box)
{
    constexpr int kMinWidth = 240;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(kMinWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1, grid->columnCount());
}

// "label|pattern" pairs become entries that show the label alone and list by the
// pattern: "All files (*.mdb.bak)|*.*" lists every file under "All files (*.mdb.bak)".
QStringList nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts.at(i + 1);
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*")).replace(QLatin1Char(';'), QLatin1Char(' '));
        entries.append(parts.at(i) + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return entries;
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// A proposal or folder without a folder of its own starts in the documents folder.
QString runFileDialog(QFileDialog::AcceptMode mode, const QString& proposal, const QString& filter)
{
    QFileDialog dialog(Dialogs::owner(), QString(), QDir(documentsFolder()).filePath(proposal));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The labels carry their own pattern text; the dialog must not add the real one again.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails
                      | QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(nameFilters(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}
}

Dialogs::Owner::Owner(QWidget* window)
    : previous_(explicitOwner())
{
    explicitOwner() = window;
}

Dialogs::Owner::~Owner()
{
    explicitOwner() = previous_;
}

QWidget* Dialogs::owner()
{
    return explicitOwner() ? explicitOwner().data() : QApplication::activeWindow();
}

void QtDialogs::showMessage(const QString& text, const QString& caption)
{
    // A plain message carries the program's title, never an empty title bar.
    QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? QStringLiteral("Kaivora") : caption, text,
                    QMessageBox::Ok, owner());
    widenForCaption(box);
    runBox(box);
}

Dialogs::Answer QtDialogs::ask(const QString& text, const QString& caption, Buttons buttons)
{
    QMessageBox::StandardButtons set = QMessageBox::Ok | QMessageBox::Cancel;
    if (buttons == Buttons::YesNo || buttons == Buttons::YesNoSafe)
        set = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == Buttons::Ok)
        set = QMessageBox::Ok;
    QMessageBox box(QMessageBox::Question, caption, text, set, owner());
    if (buttons == Buttons::YesNoSafe)
        box.setDefaultButton(QMessageBox::No);
    widenForCaption(box);
    switch (runBox(box)) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

QString QtDialogs::saveFileName(const QString& proposedName, const QString& filter)
{
    return runFileDialog(QFileDialog::AcceptSave, proposedName, filter);
}

QString QtDialogs::openFileName(const QString& filter)
{
    return runFileDialog(QFileDialog::AcceptOpen, QString(), filter);
}

QString QtDialogs::openFileNameIn(const QString& folder, const QString& filter)
{
    return runFileDialog(QFileDialog::AcceptOpen, folder, filter);
}
