#include "platform/dialogs.h"
#include <QTest>

// The dialogs service of a program without windows: no real message boxes were set.
class DialogsServiceTest : public QObject {
    Q_OBJECT
private slots:
    void questionsAreDeclined_data();
    void questionsAreDeclined();
    void installedDialogsAnswerUntilRemoved();
    void fileDialogsAnswerNoName();
};

// A stand-in that answers Yes, so that the test sees which dialogs answered.
class YesDialogs : public Dialogs {
public:
    Answer ask(const QString&, const QString&, Buttons) override { return Answer::Yes; }
    QString saveFileName(const QString&, const QString&) override { return QStringLiteral("chosen"); }
    QString openFileName(const QString&) override { return QStringLiteral("chosen"); }

protected:
    void showMessage(const QString&, const QString&) override {}
};

void DialogsServiceTest::questionsAreDeclined_data()
{
    QTest::addColumn<Dialogs::Buttons>("buttons");
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::newRow("ok") << Dialogs::Buttons::Ok << Dialogs::Answer::Ok;
    QTest::newRow("ok or cancel") << Dialogs::Buttons::OkCancel << Dialogs::Answer::Cancel;
    QTest::newRow("yes or no") << Dialogs::Buttons::YesNo << Dialogs::Answer::No;
}

void DialogsServiceTest::questionsAreDeclined()
{
    QFETCH(Dialogs::Buttons, buttons);
    QFETCH(Dialogs::Answer, answer);
    QCOMPARE(Dialogs::instance().ask(QStringLiteral("确定交卷吗？"), QStringLiteral("提示"), buttons), answer);
}

void DialogsServiceTest::installedDialogsAnswerUntilRemoved()
{
    YesDialogs yes;
    Dialogs::install(&yes);
    QCOMPARE(Dialogs::instance().ask(QStringLiteral("?"), QString(), Dialogs::Buttons::YesNo), Dialogs::Answer::Yes);
    Dialogs::install(nullptr);
    QCOMPARE(Dialogs::instance().ask(QStringLiteral("?"), QString(), Dialogs::Buttons::YesNo), Dialogs::Answer::No);
}

void DialogsServiceTest::fileDialogsAnswerNoName()
{
    QCOMPARE(Dialogs::instance().saveFileName(QStringLiteral("报告.pdf"), QStringLiteral("PDF|*.pdf")), QString());
    QCOMPARE(Dialogs::instance().openFileNameIn(QStringLiteral("/tmp"), QStringLiteral("PDF|*.pdf")), QString());
}

QTEST_GUILESS_MAIN(DialogsServiceTest)
#include "test_dialogs_service.moc"
