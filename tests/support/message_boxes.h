#pragma once
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// Closes every real message box of the program with a key press, as a candidate does,
// and keeps what each one showed.
class MessageBoxCloser : public QObject {
public:
    struct Seen {
        QString text;
        QString caption;
        QStringList buttons;
    };

    explicit MessageBoxCloser(Qt::Key key = Qt::Key_Return)
        : key_(key)
    {
        connect(&poll_, &QTimer::timeout, this, [this] { look(); });
        poll_.start(30);
    }

    QList<Seen> seen;
    // Runs on each box after it has been read and before the key goes to it.
    std::function<void(QMessageBox*)> onBox;

    QStringList texts() const
    {
        QStringList out;
        for (const Seen& box : seen)
            out << box.text;
        return out;
    }

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == handled_ || !box->isVisible())
            return;
        handled_ = box;
        QStringList buttons;
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        seen.append({box->text(), box->windowTitle(), buttons});
        if (onBox)
            onBox(box);
        // The key reaches the button that has the focus, as the candidate's does: Space
        // presses it, Enter and Esc reach the box through it.
        auto* button = qobject_cast<QAbstractButton*>(box->focusWidget());
        QTest::keyClick(button ? static_cast<QWidget*>(button) : box, key_);
    }

    Qt::Key key_;
    QTimer poll_;
    QPointer<QMessageBox> handled_;
};
