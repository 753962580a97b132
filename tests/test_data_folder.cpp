// Where the candidate's data lives: a built or unpacked program folder keeps it, an
// installed one gives every user a folder of their own with a copy of the shipped bank,
// which no later start, upgrade or removal of the program replaces.
#include "app/program.h"
#include "platform/dialogs.h"
#include "store/bank_connection.h"
#include "store/data_folder.h"
#include "store/error.h"
#include "support/backup_window.h"
#include "support/restore_window.h"
#include "support/scripted_dialogs.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include <QCryptographicHash>
#include <QDate>
#include <QPushButton>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <unistd.h>

class DataFolderTest : public QObject {
    Q_OBJECT
private slots:
    void chooses_data();
    void chooses();
    void providesTheShippedBankOnlyWhereThereIsNone_data();
    void providesTheShippedBankOnlyWhereThereIsNone();
    void installedProgramStartsOnTheUsersOwnBank_data();
    void installedProgramStartsOnTheUsersOwnBank();
    void backupWindowsOpenInTheUsersBackupFolder_data();
    void backupWindowsOpenInTheUsersBackupFolder();
    void fileDialogsOpenWhereTheyAreTold();
};

namespace {
QString bank()
{
    using namespace fixture;
    return types() + node(1, "根", 0, 1) + node(2, "章", 1, 3) + group(1, 2, 3) + question(1, 1, "题一")
        + question(2, 1, "题二") + "insert into kemu values ('药学', '1'); insert into geshu values ('2');";
}

QByteArray checksum(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(none)";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void markInstalled(const QString& programFolder)
{
    writeFile(programFolder + DataFolder::kPerUserMark, "installed\n");
}

QString favourites(const QString& bankPath)
{
    const QString name = "favourites";
    QString found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(bankPath);
        db.open();
        QSqlQuery query("select group_concat(id) from question where scbt='1'", db);
        if (query.next())
            found = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return found;
}
}

void DataFolderTest::chooses_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("withData");
    QTest::addColumn<bool>("dataReadOnly");
    QTest::addColumn<bool>("perUser");
    QTest::newRow("built program folder") << false << true << false << false;
    QTest::newRow("unpacked folder without a Data folder yet") << false << false << false << false;
    QTest::newRow("installed program folder") << true << true << false << true;
    QTest::newRow("Data folder the user cannot write") << false << true << true << true;
}

void DataFolderTest::chooses()
{
    QFETCH(bool, installed);
    QFETCH(bool, withData);
    QFETCH(bool, dataReadOnly);
    QFETCH(bool, perUser);
    if (dataReadOnly && ::geteuid() == 0)
        QSKIP("every folder can be written by root");
    QTemporaryDir program;
    QTemporaryDir user;
    if (withData)
        QVERIFY(QDir(program.path()).mkdir("Data"));
    if (installed)
        markInstalled(program.path() + "/");
    if (dataReadOnly)
        QVERIFY(QFile::setPermissions(program.filePath("Data"), QFile::ReadOwner | QFile::ExeOwner));
    const QString chosen = DataFolder::choose(program.path(), user.path());
    QCOMPARE(chosen, (perUser ? user.path() : program.path()) + "/");
}

void DataFolderTest::providesTheShippedBankOnlyWhereThereIsNone_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<bool>("fails");
    QTest::newRow("first start") << QByteArray() << true << false;
    QTest::newRow("a bank with the candidate's marks") << QByteArray("SQLite format 3\0 marks", 23) << true << false;
    QTest::newRow("nothing shipped") << QByteArray() << false << true;
}

void DataFolderTest::providesTheShippedBankOnlyWhereThereIsNone()
{
    QFETCH(QByteArray, existing);
    QFETCH(bool, shipped);
    QFETCH(bool, fails);
    TestFolder folder(bank());
    folder.db().close();
    QTemporaryDir user;
    QVERIFY(QDir(user.path()).mkdir("Data"));
    const QString userBank = user.filePath("Data/med.db");
    if (!existing.isEmpty())
        writeFile(userBank, existing);
    const QString source = shipped ? folder.bankPath() : folder.path() + "Data/none.db";
    bool threw = false;
    try {
        DataFolder::provideBank(source, userBank);
    } catch (const KaivoraError&) {
        threw = true;
    }
    QCOMPARE(threw, fails);
    QCOMPARE(QDir(user.filePath("Data")).entryList(QDir::Files), fails ? QStringList() : QStringList{"med.db"});
    if (fails)
        return;
    QCOMPARE(checksum(userBank), existing.isEmpty() ? checksum(folder.bankPath()) : QCryptographicHash::hash(existing, QCryptographicHash::Sha256).toHex());
    if (existing.isEmpty())
        QCOMPARE(int(QFile::permissions(userBank) & 0x7077), int(QFile::ReadOwner | QFile::WriteOwner)); // owner, group, other
}

void DataFolderTest::installedProgramStartsOnTheUsersOwnBank_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("userMarks");
    QTest::newRow("built program folder") << false << QString();
    QTest::newRow("installed, first start") << true << QString();
    QTest::newRow("installed, later start") << true << QString("2");
}

void DataFolderTest::installedProgramStartsOnTheUsersOwnBank()
{
    QFETCH(bool, installed);
    QFETCH(QString, userMarks);
    TestFolder folder(bank());
    folder.db().close();
    if (installed)
        markInstalled(folder.path());
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const QString userFolder = home.filePath("Kaivora/");
    const QString userBank = userFolder + "Data/med.db";
    if (!userMarks.isEmpty()) {
        // The user's bank from an earlier start, with a favourite of their own.
        QVERIFY(QDir().mkpath(userFolder + "Data"));
        QVERIFY(QFile::copy(folder.bankPath(), userBank));
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "marks");
        db.setDatabaseName(userBank);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("update question set scbt='1' where id=" + userMarks));
        db.close();
    }
    QSqlDatabase::removeDatabase("marks");
    const QByteArray shipped = checksum(folder.bankPath());

    ScriptedDialogs dialogs;
    QString shown;
    QString tip;
    QTimer::singleShot(0, [&shown, &tip] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "PracticeWindow") {
                shown = window->findChild<QLabel*>("bankPanel")->text();
                tip = window->findChild<QLabel*>("bankPanel")->toolTip();
                window->close();
            }
    });
    QCOMPARE(Program::run(*qApp), 0);
    qunsetenv("XDG_DATA_HOME");
    QVERIFY(dialogs.shown.isEmpty());

    const QString used = installed ? userBank : folder.bankPath();
    // The temporary folders lie outside the home folder, so the path is shown whole.
    // A path longer than the panel loses its middle, never its ends.
    const QString whole = "题库：" + QDir::toNativeSeparators(used);
    const QStringList ends = shown.split(QChar(0x2026));
    QVERIFY2(ends.size() <= 2 && whole.startsWith(ends.first()) && whole.endsWith(ends.last()) && shown.startsWith("题库：") && shown.endsWith(".db"), qPrintable(shown));
    QCOMPARE(tip, QDir::toNativeSeparators(used));
    QCOMPARE(QFile::exists(userBank), installed);
    if (installed) {
        // The installed folder's bank is the shipped one and stays as it was.
        QCOMPARE(checksum(folder.bankPath()), shipped);
        QCOMPARE(favourites(userBank), userMarks);
    }
    DataFolder::use(QString());
}

void DataFolderTest::backupWindowsOpenInTheUsersBackupFolder_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("built program folder") << false;
    QTest::newRow("installed program folder") << true;
}

void DataFolderTest::backupWindowsOpenInTheUsersBackupFolder()
{
    QFETCH(bool, installed);
    TestFolder folder(bank());
    QTemporaryDir user;
    if (installed)
        DataFolder::use(user.path());
    const QString backups = installed ? user.filePath("数据备份") : QString();
    ScriptedDialogs dialogs;
    BackupWindow backup;
    RestoreWindow restore;
    QTest::mouseClick(backup.findChild<QPushButton*>("chooseButton"), Qt::LeftButton);
    QTest::mouseClick(restore.findChild<QPushButton*>("chooseButton"), Qt::LeftButton);
    QCOMPARE(dialogs.fileDialogs.size(), 2);
    const QString name = "Kaivora医药软件数据备份" + QDate::currentDate().toString("yyyy-MM-dd");
    QCOMPARE(dialogs.fileDialogs.at(0).proposedName, installed ? backups + "/" + name : name);
    QCOMPARE(dialogs.fileDialogs.at(1).folder, backups);
    QCOMPARE(QFileInfo(user.filePath("数据备份")).isDir(), installed);
    DataFolder::use(QString());
}

void DataFolderTest::fileDialogsOpenWhereTheyAreTold()
{
    QTemporaryDir there;
    QString opened;
    auto readDialog = [&opened] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(window)) {
                opened = dialog->directory().absolutePath();
                dialog->reject();
            }
    };
    QTimer::singleShot(200, readDialog);
    QtDialogs().saveFileName(there.filePath("Kaivora医药软件数据备份2026-01-01"), "All files (*.mdb.bak)|*.*");
    QCOMPARE(opened, there.path());
    opened.clear();
    QTimer::singleShot(200, readDialog);
    QtDialogs().openFileNameIn(there.path(), "All files (*.mdb.bak)|*.*");
    QCOMPARE(opened, there.path());
    // Without a folder, the documents folder.
    opened.clear();
    QTimer::singleShot(200, readDialog);
    QtDialogs().openFileName("All files (*.mdb.bak)|*.*");
    QVERIFY(!opened.isEmpty());
    QVERIFY(opened != there.path());
}

KAIVORA_TEST_MAIN(DataFolderTest)
#include "test_data_folder.moc"
