#pragma once
#include <QList>
#include <QLocalSocket>
#include <QObject>
#include <QRect>
#include <QStringList>

class CalcWindow;

// The calculator's side of the exam that started it: the window opens where the exam's
// "--beside X,Y,W,H [--clear X,Y,W,H;...]" say, comes back to the front where the
// candidate left it on each "front" line of the local link "--link NAME", and ended()
// follows when the link closes with the exam.
class CalcLink : public QObject {
    Q_OBJECT
public:
    // The options as the exam gives them (the program's own arguments, the program first).
    CalcLink(CalcWindow& window, const QStringList& arguments);
    // Started by an exam: closing the window then only hides it.
    bool linked() const { return !link_.isEmpty(); }

signals:
    void ended();

private:
    CalcWindow& window_;
    QString link_;
    QLocalSocket exam_;
};
