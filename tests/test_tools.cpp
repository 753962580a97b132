// Every tool of the project answers --help with its usage and refuses an option it does
// not know, writing nothing in either case.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class ToolsTest : public QObject {
    Q_OBJECT
private slots:
    void helpAndUnknownOptions_data();
    void helpAndUnknownOptions();
};

void ToolsTest::helpAndUnknownOptions_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("usage");
    const std::pair<const char*, const char*> tools[] = {
        {"make_bank", TOOL_MAKE_BANK}, {"gen_bank", TOOL_GEN_BANK}, {"add_record", TOOL_ADD_RECORD},
        {"make_artwork", TOOL_MAKE_ARTWORK}, {"make_figures", TOOL_MAKE_FIGURES}, {"make_exam_artwork", TOOL_MAKE_EXAM_ARTWORK},
        {"calc", TOOL_CALC}, {"app_upd", TOOL_APP_UPD},
    };
    for (const auto& [name, path] : tools) {
        const QString usage = QStringLiteral("usage: ") + name;
        QTest::newRow(QByteArray(name) + " --help") << path << QStringList{"--help"} << 0 << usage;
        QTest::newRow(QByteArray(name) + " -h") << path << QStringList{"-h"} << 0 << usage;
        // An option in the place of a file name: nothing may be written under that name.
        QTest::newRow(QByteArray(name) + " unknown option") << path << QStringList{"--verbose", "out.db"} << 2 << usage;
    }
    QTest::newRow("make_bank --replace with an unknown option") << TOOL_MAKE_BANK << QStringList{"--replace", "--force", "out.db", "a.sql"} << 2
                                                                  << "usage: make_bank";
}

void ToolsTest::helpAndUnknownOptions()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, usage);
    QTemporaryDir folder;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(tool, arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QString out = QString::fromUtf8(status == 0 ? process.readAllStandardOutput() : process.readAllStandardError());
    QVERIFY2(out.contains(usage), qPrintable(out));
    // A refusal names the option it refused.
    if (status != 0)
        QVERIFY2(out.contains("unknown option " + arguments.at(arguments.size() == 2 ? 0 : 1)), qPrintable(out));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(ToolsTest)
#include "test_tools.moc"
