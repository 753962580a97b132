// The backup and restore windows on the real bank of a test program folder, with other
// connections to it open.
#include "app/picture_button.h"
#include "app/practice_window.h"
#include "platform/page_view.h"
#include "store/bank_connection.h"
#include "store/part_file.h"
#include "platform/toolkit_language.h"
#include "support/backup_file_window.h"
#include "support/backup_window.h"
#include "support/hostile_banks.h"
#include "support/bank_backup.h"
#include "support/restore_window.h"
#include "support/scripted_dialogs.h"
#include "support/support_room.h"
#include "support/test_folder.h"
#include "support/test_main.h"
#include "synthetic_bank.h"
#include <QDate>
#include <QElapsedTimer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <functional>
#include <unistd.h>

namespace {
const QString kMark = QStringLiteral("Kaivora医药软件数据备份");

// One chapter of three questions; question 1 is a favourite, question 2 a wrong one.
QString bank()
{
    using namespace fixture;
    return types() + node(1, "根", 0, 1) + node(2, "节", 1, 2) + node(3, "章", 2, 3) + group(1, 3, 3)
        + question(1, 1, "题一", "A", "", "1", "") + question(2, 1, "题二", "A", "", "", "1") + question(3, 1, "题三")
        + "insert into kemu (ID, mz) values ('主管药师', 'yx'); insert into geshu values ('3');";
}

// The candidate's data in a bank file: the marks of every question and the subject.
QString marks(const QString& path)
{
    return fixture::valueIn(path, QStringLiteral("select (select group_concat(id || ':' || scbt || ct, ',') from question) "
                                          "|| '/' || (select ID from kemu)"));
}

QPushButton* button(QWidget* window, const QString& text)
{
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    qFatal("no button %s", qPrintable(text));
}

void click(QWidget* window, const QString& text)
{
    QTest::mouseClick(button(window, text), Qt::LeftButton);
}

// Runs steps inside the next modal window of the program, once it is up.
void insideNextModal(std::function<void(QWidget*)> steps)
{
    QTimer::singleShot(0, [steps] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        steps(modal);
    });
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
}

class BackupTest : public QObject {
    Q_OBJECT
private slots:
    void fileDialogSpeaksChinese();
    void backupOverAnExistingFile();
    void cancelKeepsTheTargetAndASecondBackupGoesStraightOn();
    void emptyFieldAsksForAFile_data();
    void emptyFieldAsksForAFile();
    void failedBackupKeepsTheWindowOpen();
    void backupHoldsAWriteStillInTheLog_data();
    void backupHoldsAWriteStillInTheLog();
    void backupToAnotherFileSystem();
    void choosingABackup_data();
    void choosingABackup();
    void rejectedChoiceKeepsTheAcceptedFile();
    void nonBankFilesAreRefused_data();
    void nonBankFilesAreRefused();
    void restoreShowsTheBackupsMarks();
    void restoreKilledHalfway();
    void backupOntoTheBankIsRefused_data();
    void backupOntoTheBankIsRefused();
    void restoreStepFails_data();
    void restoreStepFails();
    void restoreOfFilesFromElsewhere_data();
    void restoreOfFilesFromElsewhere();
    void restoreWhileAnotherProgramReads();
    void partsCarryNoNameUntilDone();
    void restoringTheSafetySnapshotUndoesARestore();
};

void BackupTest::fileDialogSpeaksChinese()
{
    // The program's own start: the toolkit's translation beside the Chinese locale.
    ToolkitLanguage::install(*qApp);
    QTemporaryDir there;
    QVERIFY(QDir(there.path()).mkdir("旧备份"));
    writeFile(there.filePath("Kaivora医药软件数据备份2026-12-01"), QByteArray(5000, 'x'));
    QStringList cells, types, buttons;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* view = dialog->findChild<QTreeView*>("treeView");
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
        for (int row = 0; row < 2; ++row) {
            QStringList line;
            for (int column = 0; column < 4; ++column)
                line << view->model()->index(row, column, view->rootIndex()).data().toString();
            cells << line.join(" | ");
        }
        auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
        for (int k = 0; k < combo->count(); ++k)
            types << combo->itemText(k);
        for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>("buttonBox")->buttons())
            buttons << button->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        closed = !dialog->isVisible();
    });
    QCOMPARE(QtDialogs().openFileNameIn(there.path(), BackupFileWindow::kFilter), QString());
    QVERIFY(closed);
    QCOMPARE(types, (QStringList{"所有文件 (*)", "备份文件 (*.mdb.bak)"}));
    QCOMPARE(buttons.size(), 2);
    QVERIFY2(buttons.contains("取消"), qPrintable(buttons.join(',')));
    QCOMPARE(cells.size(), 2);
    // The folder first, then the file: sizes, types and dates in Chinese.
    const QRegularExpression folder("^旧备份 \\|  \\| 文件夹 \\| \\d{4}/\\d{1,2}/\\d{1,2} \\d{1,2}:\\d{2}$");
    const QRegularExpression file("^Kaivora医药软件数据备份2026-12-01 \\| 4\\.9 KB \\| .+ \\| \\d{4}/\\d{1,2}/\\d{1,2} \\d{1,2}:\\d{2}$");
    QVERIFY2(folder.match(cells.at(0)).hasMatch(), qPrintable(cells.at(0)));
    QVERIFY2(file.match(cells.at(1)).hasMatch(), qPrintable(cells.at(1)));
    for (const char* english : {"Folder", "KiB", "bytes", "Dec", "All files"})
        QVERIFY2(!cells.join('\n').contains(english) && !types.join('\n').contains(english), english);
}

void BackupTest::backupOverAnExistingFile()
{
    TestFolder folder(bank());
    ScriptedDialogs dialogs;
    PracticeWindow window;
    SupportRoom room(window);
    window.plug(room);
    const QString target = folder.path() + kMark + ".mdb.bak";
    writeFile(target, "an older backup");
    dialogs.fileAnswers << target;
    bool shown = false;
    insideNextModal([&](QWidget* modal) {
        shown = modal == room.backupWindow();
        click(modal, "...");
        QCOMPARE(modal->findChild<QLineEdit*>("fileField")->text(), target);
        click(modal, "确定");
    });
    QTest::mouseClick(window.findChild<PictureButton*>("backup"), Qt::LeftButton);
    QVERIFY(shown);
    QVERIFY(!room.backupWindow()->isVisible());
    QCOMPARE(dialogs.texts(), QStringList{"备份成功！"});
    QCOMPARE(dialogs.fileDialogs.size(), 1);
    QVERIFY(dialogs.fileDialogs.first().save);
    QCOMPARE(dialogs.fileDialogs.first().proposedName, kMark + QDate::currentDate().toString("yyyy-MM-dd"));
    QCOMPARE(dialogs.fileDialogs.first().filter, QStringLiteral("所有文件 (*)|*.*|备份文件 (*.mdb.bak)|*.mdb.bak"));
    QCOMPARE(marks(target), QStringLiteral("1:1,2:1,3:/主管药师"));
    QCOMPARE(fixture::valueIn(target, "PRAGMA integrity_check"), QStringLiteral("ok"));
    // A single file, no log beside it, nothing left over in the folder.
    QCOMPARE(fixture::valueIn(target, "PRAGMA journal_mode"), QStringLiteral("delete"));
    QCOMPARE(QDir(folder.path()).entryList({kMark + "*"}, QDir::Files), QStringList{QFileInfo(target).fileName()});
}

void BackupTest::cancelKeepsTheTargetAndASecondBackupGoesStraightOn()
{
    TestFolder folder(bank());
    ScriptedDialogs dialogs;
    BackupWindow backup;
    backup.show();
    const QString target = folder.path() + "第一份" + kMark;
    dialogs.fileAnswers << target << QString();
    click(&backup, "...");
    click(&backup, "...");
    QCOMPARE(backup.edit()->text(), target);
    QCOMPARE(dialogs.fileDialogs.size(), 2);
    QCOMPARE(dialogs.fileDialogs.at(1).proposedName, dialogs.fileDialogs.at(0).proposedName);
    click(&backup, "确定");
    QCOMPARE(marks(target), QStringLiteral("1:1,2:1,3:/主管药师"));

    // The next showing keeps the field and the target.
    folder.exec("update question set scbt='1' where id=3");
    backup.show();
    QCOMPARE(backup.edit()->text(), target);
    click(&backup, "确定");
    QCOMPARE(dialogs.texts(), (QStringList{"备份成功！", "备份成功！"}));
    QCOMPARE(dialogs.fileDialogs.size(), 2);
    QCOMPARE(marks(target), QStringLiteral("1:1,2:1,3:1/主管药师"));
}

void BackupTest::emptyFieldAsksForAFile_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<QString>("message");
    QTest::newRow("backup") << false << "请选择备份路径！";
    QTest::newRow("restore") << true << "请选择恢复路径！";
}

void BackupTest::emptyFieldAsksForAFile()
{
    QFETCH(bool, restore);
    QFETCH(QString, message);
    TestFolder folder(bank());
    folder.exec("update question set scbt=''");
    ScriptedDialogs dialogs;
    std::unique_ptr<BackupFileWindow> window;
    if (restore)
        window = std::make_unique<RestoreWindow>();
    else
        window = std::make_unique<BackupWindow>();
    window->show();
    if (restore)
        QTest::keyClicks(window->edit(), "   ");
    QCOMPARE(window->edit()->isReadOnly(), !restore);
    click(window.get(), "确定");
    QCOMPARE(dialogs.texts(), QStringList{message});
    QVERIFY(window->isVisible());
    QCOMPARE(marks(folder.bankPath()), QStringLiteral("1:,2:1,3:/主管药师"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).filter(kMark), QStringList());
}

void BackupTest::failedBackupKeepsTheWindowOpen()
{
    TestFolder folder(bank());
    ScriptedDialogs dialogs;
    BackupWindow backup;
    backup.show();
    const QString target = folder.path() + "no such folder/" + kMark;
    dialogs.fileAnswers << target;
    click(&backup, "...");
    click(&backup, "确定");
    QCOMPARE(dialogs.texts(), QStringList{"备份失败，请重试！"});
    QVERIFY(backup.isVisible());
    QCOMPARE(backup.edit()->text(), target);
    QVERIFY(!QFileInfo::exists(target));
}

void BackupTest::backupHoldsAWriteStillInTheLog_data()
{
    QTest::addColumn<bool>("olderReader");
    QTest::newRow("log alone") << false;
    // A reader that started before the write keeps it out of the bank file.
    QTest::newRow("older reader holds the log") << true;
}

void BackupTest::backupHoldsAWriteStillInTheLog()
{
    QFETCH(bool, olderReader);
    TestFolder folder(bank());
    BankConnection other(QStringLiteral("other"));
    QSqlDatabase db = other.open();
    QSqlQuery query(db);
    QVERIFY(query.exec("PRAGMA wal_autocheckpoint=0"));
    BankConnection reader(QStringLiteral("reader"));
    QSqlQuery read(reader.open());
    if (olderReader) {
        QVERIFY(read.exec("begin"));
        QVERIFY(read.exec("select count(*) from question") && read.next());
    }
    QVERIFY(query.exec("update question set scbt='1' where id=3"));
    // The write is in the log only: a copy of the bank file alone misses it.
    QVERIFY(QFileInfo(folder.bankPath() + "-wal").size() > 0);
    const QString rawCopy = folder.path() + "raw.db";
    QVERIFY(QFile::copy(folder.bankPath(), rawCopy));
    QCOMPARE(marks(rawCopy), QStringLiteral("1:1,2:1,3:/主管药师"));

    ScriptedDialogs dialogs;
    BackupWindow backup;
    backup.show();
    const QString target = folder.path() + kMark + ".db";
    dialogs.fileAnswers << target;
    click(&backup, "...");
    click(&backup, "确定");
    QCOMPARE(dialogs.texts(), QStringList{"备份成功！"});
    QCOMPARE(marks(target), QStringLiteral("1:1,2:1,3:1/主管药师"));
    QCOMPARE(fixture::valueIn(target, "PRAGMA integrity_check"), QStringLiteral("ok"));
    // A single file that opens without a log beside it.
    QCOMPARE(fixture::valueIn(target, "PRAGMA journal_mode"), QStringLiteral("delete"));
    // The other connections go on working.
    if (olderReader)
        QVERIFY(read.exec("commit"));
    QVERIFY(query.exec("update question set ct='1' where id=3"));
}

void BackupTest::backupToAnotherFileSystem()
{
    // A backup on a stick or another disk cannot be copied inside one file system.
    const QString shm = QStringLiteral("/dev/shm");
    TestFolder folder(bank());
    if (!QFileInfo(shm).isDir() || QStorageInfo(shm).device() == QStorageInfo(folder.path()).device())
        QSKIP("no second file system to back up to");
    folder.exec("update question set scbt='1' where id=3");
    const QString target = shm + "/" + kMark + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".db";
    BankBackup::backup(folder.bankPath(), target);
    const QString content = marks(target);
    QFile::remove(target);
    QCOMPARE(content, QStringLiteral("1:1,2:1,3:1/主管药师"));
}

void BackupTest::choosingABackup_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("name with the mark") << kMark + "2026-12-11" << true;
    QTest::newRow("folder with the mark") << kMark + "/随便.db" << true;
    QTest::newRow("mark split by a folder") << "Kaivora医药软件/数据备份.db" << false;
    QTest::newRow("no mark") << "med.db" << false;
}

void BackupTest::choosingABackup()
{
    QFETCH(QString, relative);
    QFETCH(bool, accepted);
    TestFolder folder(bank());
    ScriptedDialogs dialogs;
    RestoreWindow restore;
    restore.show();
    const QString chosen = folder.path() + relative;
    dialogs.fileAnswers << chosen;
    click(&restore, "...");
    QCOMPARE(dialogs.fileDialogs.size(), 1);
    QVERIFY(!dialogs.fileDialogs.first().save);
    QCOMPARE(dialogs.fileDialogs.first().filter, QStringLiteral("所有文件 (*)|*.*|备份文件 (*.mdb.bak)|*.mdb.bak"));
    QCOMPARE(restore.edit()->text(), accepted ? chosen : QString());
    QCOMPARE(dialogs.texts(), accepted ? QStringList() : QStringList{"请恢复您备份的文件！"});
}

void BackupTest::rejectedChoiceKeepsTheAcceptedFile()
{
    TestFolder folder(bank());
    const QString backupFile = folder.path() + kMark + ".mdb.bak";
    BankBackup::backup(folder.bankPath(), backupFile);
    const QString other = folder.path() + "other.db";
    QVERIFY(QFile::copy(backupFile, other));
    folder.exec("update question set scbt='', ct=''");

    ScriptedDialogs dialogs;
    RestoreWindow restore;
    restore.show();
    dialogs.fileAnswers << backupFile << other;
    click(&restore, "...");
    click(&restore, "...");
    QCOMPARE(restore.edit()->text(), backupFile);
    // Whatever is typed into the field, the accepted file is the one restored.
    QTest::keyClicks(restore.edit(), "/typed-over.db");
    click(&restore, "确定");
    QCOMPARE(dialogs.texts(), (QStringList{"请恢复您备份的文件！", "成功恢复数据！"}));
    QVERIFY(!restore.isVisible());
    QCOMPARE(marks(folder.bankPath()), QStringLiteral("1:1,2:1,3:/主管药师"));
    // The bank as it was before is kept under a name the restore window accepts.
    const QString safety = BankBackup::safetySnapshotPath(folder.bankPath());
    QVERIFY(safety.contains(kMark));
    QCOMPARE(marks(safety), QStringLiteral("1:,2:,3:/主管药师"));
}

void BackupTest::nonBankFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text") << "text";
    QTest::newRow("unrelated database") << "unrelated";
    QTest::newRow("bank without a table") << "table";
    QTest::newRow("truncated bank") << "truncated";
    QTest::newRow("index that disagrees with its table") << "index";
    QTest::newRow("missing file") << "missing";
}

void BackupTest::nonBankFilesAreRefused()
{
    QFETCH(QString, kind);
    TestFolder folder(bank());
    const QString chosen = folder.path() + kMark + ".mdb.bak";
    if (kind == "text") {
        writeFile(chosen, "SQLite format 3 is what this text says, and nothing else.\n");
    } else if (kind == "unrelated") {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "unrelated");
        db.setDatabaseName(chosen);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("create table notes (id integer primary key, body text)"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("unrelated");
    } else if (kind == "table" || kind == "truncated" || kind == "index") {
        BankBackup::backup(folder.bankPath(), chosen);
        if (kind == "table" || kind == "index") {
            // Each step on a connection of its own, so that it reads the schema the step before left.
            const auto damage = [&](const QStringList& statements) {
                {
                    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damaged");
                    db.setDatabaseName(chosen);
                    QVERIFY(db.open());
                    QSqlQuery query(db);
                    for (const QString& statement : statements)
                        QVERIFY2(query.exec(statement), qPrintable(statement));
                    query.finish();
                    db.close();
                }
                QSqlDatabase::removeDatabase("damaged");
            };
            if (kind == "table") {
                damage({"drop table fenshu"});
            } else {
                // The favourites index is rebuilt from another column and then claims its
                // own again: its entries no longer match the rows, while every page is
                // well formed and the schema is the bank's own.
                const QString own = fixture::valueIn(chosen, "select sql from sqlite_master where name='question_scbt'");
                damage({"PRAGMA writable_schema=ON", "update sqlite_master set sql='CREATE INDEX question_scbt ON question(ct)' where name='question_scbt'"});
                damage({"REINDEX question_scbt"});
                damage({"PRAGMA writable_schema=ON", "update sqlite_master set sql='" + own + "' where name='question_scbt'"});
                QCOMPARE(fixture::valueIn(chosen, "select sql from sqlite_master where name='question_scbt'"), own);
            }
            if (kind == "index")
                QCOMPARE(fixture::valueIn(chosen, "PRAGMA quick_check"), QStringLiteral("ok"));
        } else {
            QFile file(chosen);
            QVERIFY(file.size() > 16 * 4096);
            QVERIFY(file.resize(file.size() / 2));
        }
    }
    folder.exec("update question set scbt='1' where id=3");
    const QString before = marks(folder.bankPath());

    ScriptedDialogs dialogs;
    RestoreWindow restore;
    restore.show();
    dialogs.fileAnswers << chosen;
    click(&restore, "...");
    QCOMPARE(restore.edit()->text(), chosen);
    click(&restore, "确定");
    QCOMPARE(dialogs.texts(), QStringList{"恢复失败，请重试!"});
    QVERIFY(restore.isVisible());
    QCOMPARE(marks(folder.bankPath()), before);
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    // Nothing was replaced, so no snapshot of the bank was kept either.
    QCOMPARE(QDir(folder.path() + "Data").entryList(QDir::Files).filter(kMark), QStringList());
}

void BackupTest::restoreShowsTheBackupsMarks()
{
    TestFolder folder(bank());
    const QString backupFile = folder.path() + kMark + ".mdb.bak";
    BankBackup::backup(folder.bankPath(), backupFile);
    folder.exec("update question set scbt='', ct=''");

    ScriptedDialogs dialogs;
    PracticeWindow window;
    SupportRoom room(window);
    window.plug(room);
    window.buildTree();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openFirstChapter();
    QVERIFY(!window.page().fragmentLog().join("").contains("取消收藏"));
    const int pages = window.pagesBuilt();

    dialogs.fileAnswers << backupFile;
    insideNextModal([&](QWidget* modal) {
        QCOMPARE(modal, room.restoreWindow());
        click(modal, "...");
        click(modal, "确定");
    });
    QSignalSpy built(&window, &PracticeWindow::pageBuilt);
    QTest::mouseClick(window.findChild<PictureButton*>("restore"), Qt::LeftButton);
    QCOMPARE(dialogs.texts(), QStringList{"成功恢复数据！"});
    // The practice window is active again: its first chapter is built anew from the
    // restored bank, once.
    QVERIFY(built.wait());
    QTest::qWait(50);
    QCOMPARE(window.pagesBuilt(), pages + 1);
    const QString page = window.page().fragmentLog().join("");
    QCOMPARE(page.count("取消收藏"), 1);
    QVERIFY(page.contains("题一"));
}

void BackupTest::restoreKilledHalfway()
{
    // A bank large enough that a restore takes a while; two backups that differ.
    TestFolder folder;
    SyntheticBank().generate(folder.db());
    folder.exec("insert into kemu (ID, mz) values ('旧', 'yx')");
    const QString oldFile = folder.path() + kMark + "-旧.db";
    BankBackup::backup(folder.bankPath(), oldFile);
    folder.exec("update kemu set ID='新'");
    folder.exec("update question set scbt='1', ct='1' where id % 3 = 0");
    const QString newFile = folder.path() + kMark + "-新.db";
    BankBackup::backup(folder.bankPath(), newFile);
    const QString newMarks = fixture::valueIn(newFile, "select count(*) || (select ID from kemu) from question where scbt='1'");
    const QString oldMarks = fixture::valueIn(oldFile, "select count(*) || (select ID from kemu) from question where scbt='1'");
    QVERIFY(newMarks != oldMarks);
    // Other connections stay open throughout.
    BankConnection other(QStringLiteral("other"));
    other.open();

    const auto fingerprint = [&] {
        return fixture::valueIn(folder.bankPath(), "select count(*) || (select ID from kemu) from question where scbt='1'");
    };
    // One whole restore first, to spread the kills over its whole length.
    QProcess whole;
    QElapsedTimer clock;
    whole.start(QStringLiteral(RESTORE_WORKER), {folder.bankPath(), oldFile});
    QVERIFY(whole.waitForReadyRead(30000));
    clock.start();
    QVERIFY(whole.waitForFinished(60000));
    const qint64 lengthMs = clock.elapsed();
    QCOMPARE(whole.exitCode(), 0);
    QCOMPARE(fingerprint(), oldMarks);

    int completed = 0;
    int interrupted = 0;
    for (int tenth = 1; tenth <= 12; ++tenth) {
        const QString before = fingerprint();
        const QString from = before == newMarks ? oldFile : newFile;
        const QString target = from == newFile ? newMarks : oldMarks;
        QProcess worker;
        worker.start(QStringLiteral(RESTORE_WORKER), {folder.bankPath(), from});
        QVERIFY(worker.waitForReadyRead(30000));
        QThread::msleep(lengthMs * tenth / 10);
        worker.kill();
        QVERIFY(worker.waitForFinished(30000));
        const bool done = worker.readAllStandardOutput().contains("done");
        (done ? completed : interrupted) += 1;
        QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA integrity_check"), QStringLiteral("ok"));
        const QString after = fingerprint();
        QVERIFY2(after == before || after == target, qPrintable(QString("after %1/10: %2").arg(tenth).arg(after)));
        if (done)
            QCOMPARE(after, target);
        qInfo("%d/10: %s, %s", tenth, done ? "done" : "killed", after == target ? "new content" : "old content");
    }
    qInfo("a restore takes %lld ms; %d restores killed, %d completed", lengthMs, interrupted, completed);
    QVERIFY(interrupted > 0);
}

void BackupTest::backupOntoTheBankIsRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("the bank") << "Data/med.db";
    QTest::newRow("its log") << "Data/med.db-wal";
    QTest::newRow("its shared memory") << "Data/med.db-shm";
    QTest::newRow("its journal") << "Data/med.db-journal";
    QTest::newRow("other letter case") << "Data/MED.DB";
    QTest::newRow("another spelling of the folder") << "Data/../Data/med.db";
    QTest::newRow("a link to the bank") << "link.db";
    QTest::newRow("a linked folder") << "linked/med.db-wal";
}

void BackupTest::backupOntoTheBankIsRefused()
{
    QFETCH(QString, target);
    TestFolder folder(bank());
    QVERIFY(QFile::link(folder.bankPath(), folder.path() + "link.db"));
    QVERIFY(QFile::link(folder.path() + "Data", folder.path() + "linked"));
    // Another window's connection, open before the backup.
    BankConnection other(QStringLiteral("other"));
    QSqlDatabase db = other.open();
    QVERIFY(QSqlQuery(db).exec("select count(*) from question"));
    const QStringList files = QDir(folder.path() + "Data").entryList(QDir::Files | QDir::Hidden);

    ScriptedDialogs dialogs;
    BackupWindow backup;
    backup.show();
    dialogs.fileAnswers << folder.path() + target;
    click(&backup, "...");
    click(&backup, "确定");
    QCOMPARE(dialogs.texts(), QStringList{"备份失败，请重试！"});
    QVERIFY(backup.isVisible());
    // A mark written afterwards through that connection outlives every connection.
    QVERIFY(QSqlQuery(db).exec("update question set scbt='1' where id=3"));
    db = QSqlDatabase();
    other.close();
    folder.db().close();
    QCOMPARE(marks(folder.bankPath()), QStringLiteral("1:1,2:1,3:1/主管药师"));
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    QCOMPARE(QDir(folder.path() + "Data").entryList(QDir::Files | QDir::Hidden), files);
}

void BackupTest::restoreStepFails_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("the safety snapshot cannot take its name") << "snapshot";
    QTest::newRow("another program keeps the bank from being written") << "copy";
    QTest::newRow("the chosen file fails its check") << "check";
}

void BackupTest::restoreStepFails()
{
    QFETCH(QString, step);
    TestFolder folder(bank());
    const QString chosen = folder.path() + kMark + ".db";
    BankBackup::backup(folder.bankPath(), chosen);
    folder.exec("update question set scbt='', ct='1'");
    folder.exec("update kemu set ID='现在'");
    const QString before = marks(folder.bankPath());
    const QString safety = BankBackup::safetySnapshotPath(folder.bankPath());
    QSqlDatabase holder;
    if (step == "snapshot") {
        QVERIFY(QDir().mkpath(safety));
    } else if (step == "copy") {
        holder = folder.db();
        QVERIFY(QSqlQuery(holder).exec("begin exclusive"));
    } else {
        QFile file(chosen);
        QVERIFY(file.resize(file.size() - 4096));
    }
    ScriptedDialogs dialogs;
    RestoreWindow restore;
    restore.show();
    dialogs.fileAnswers << chosen;
    click(&restore, "...");
    click(&restore, "确定");
    if (holder.isValid())
        QVERIFY(QSqlQuery(holder).exec("rollback"));
    QCOMPARE(dialogs.texts(), QStringList{"恢复失败，请重试!"});
    QVERIFY(restore.isVisible());
    QCOMPARE(marks(folder.bankPath()), before);
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    QCOMPARE(QFileInfo(safety).isDir(), step == "snapshot");
}

void BackupTest::restoreOfFilesFromElsewhere_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : hostile::kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

void BackupTest::restoreOfFilesFromElsewhere()
{
    QFETCH(QString, kind);
    TestFolder folder(bank());
    const QString sound = folder.path() + "sound.db";
    folder.exec("update question set scbt='1' where id=3");
    BankBackup::backup(folder.bankPath(), sound);
    const QString backupMarks = marks(sound);
    folder.exec("update question set scbt='', ct='' where id<3");
    const QString before = marks(folder.bankPath());
    QVERIFY(before != backupMarks);
    const QString chosen = folder.path() + "from elsewhere/" + kMark + ".db";
    QVERIFY(QDir().mkpath(folder.path() + "from elsewhere"));
    hostile::make(kind, sound, chosen);
    const QByteArray chosenBytes = hostile::digest(chosen);
    // Another window's connection stays open throughout.
    BankConnection other(QStringLiteral("other"));
    QSqlDatabase db = other.open();

    ScriptedDialogs dialogs;
    RestoreWindow restore;
    restore.show();
    dialogs.fileAnswers << chosen;
    click(&restore, "...");
    click(&restore, "确定");
    const QString safety = BankBackup::safetySnapshotPath(folder.bankPath());
    if (hostile::sound(kind)) {
        QCOMPARE(dialogs.texts(), QStringList{"成功恢复数据！"});
        QCOMPARE(marks(folder.bankPath()), backupMarks);
        QCOMPARE(marks(safety), before);
        QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA page_size"), QStringLiteral("4096"));
    } else {
        QCOMPARE(dialogs.texts(), QStringList{"恢复失败，请重试!"});
        QCOMPARE(marks(folder.bankPath()), before);
        QVERIFY(!QFile::exists(safety));
    }
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    // The next mark is stored as made; nothing of the file runs.
    QVERIFY(QSqlQuery(db).exec("update question set scbt='1' where id=2"));
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select scbt from question where id=2"), QStringLiteral("1"));
    QCOMPARE(fixture::valueIn(folder.bankPath(), "select ID from kemu"), QStringLiteral("主管药师"));
    // The chosen file was only read, and nothing was left beside it or the bank.
    QCOMPARE(hostile::digest(chosen), chosenBytes);
    QCOMPARE(QDir(folder.path() + "from elsewhere").entryList(QDir::Files | QDir::Hidden), QStringList{kMark + ".db"});
    for (const QString& name : QDir(folder.path() + "Data").entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(QStringList({"med.db", "med.db-wal", "med.db-shm", QFileInfo(safety).fileName()}).contains(name), qPrintable(name));
}

void BackupTest::restoreWhileAnotherProgramReads()
{
    TestFolder folder;
    SyntheticBank().generate(folder.db());
    folder.exec("insert into kemu (ID, mz) values ('旧', 'yx')");
    const QString oldFile = folder.path() + kMark + "-旧.db";
    BankBackup::backup(folder.bankPath(), oldFile);
    folder.exec("update kemu set ID='新'");
    folder.exec("update question set scbt='1', ct='1' where id % 3 = 0");
    const QString newFile = folder.path() + kMark + "-新.db";
    BankBackup::backup(folder.bankPath(), newFile);
    folder.db().close();
    const auto fingerprint = [&](const QString& path) {
        return fixture::valueIn(path, "select count(*) || (select ID from kemu) from question where scbt='1'");
    };
    // Another program opens the bank, reads and closes it, over and over.
    QProcess reader;
    reader.start(QStringLiteral(RESTORE_WORKER), {"--read", folder.bankPath()});
    QVERIFY(reader.waitForReadyRead(30000));
    int restores = 0;
    for (int round = 0; round < 8; ++round) {
        const QString from = round % 2 ? newFile : oldFile;
        ScriptedDialogs dialogs;
        RestoreWindow restore;
        restore.show();
        dialogs.fileAnswers << from;
        click(&restore, "...");
        click(&restore, "确定");
        // Whatever the candidate is told is what the bank holds.
        const QString now = fingerprint(folder.bankPath());
        if (dialogs.texts() == QStringList{"成功恢复数据！"}) {
            ++restores;
            QCOMPARE(now, fingerprint(from));
        } else {
            QCOMPARE(dialogs.texts(), QStringList{"恢复失败，请重试!"});
        }
        QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    }
    QCOMPARE(reader.state(), QProcess::Running);
    reader.kill();
    reader.waitForFinished();
    QCOMPARE(restores, 8);
    QCOMPARE(fingerprint(folder.bankPath()), fingerprint(newFile));
}

void BackupTest::partsCarryNoNameUntilDone()
{
    TestFolder folder(bank());
    const QString target = folder.path() + kMark + ".db";
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    {
        PartFile part(target);
        QVERIFY(::write(part.handle(), "part", 4) == 4);
        // Until it is done, no name in the folder, least of all one a restore would offer.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);
    // A named part, where one is needed, carries no backup mark.
    const QString named = PartFile::namedPart(folder.path());
    QVERIFY(!named.contains(kMark));
    QVERIFY(QFile::remove(named));
    PartFile part(target);
    QVERIFY(::write(part.handle(), "done", 4) == 4);
    part.commit();
    QStringList after = QStringList(before) << kMark + ".db";
    after.sort();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), after);
}

void BackupTest::restoringTheSafetySnapshotUndoesARestore()
{
    TestFolder folder(bank());
    const QString chosen = folder.path() + kMark + ".db";
    BankBackup::backup(folder.bankPath(), chosen);
    const QString backupMarks = marks(chosen);
    folder.exec("update question set scbt='1', ct='1'");
    folder.exec("update kemu set ID='撤销前'");
    const QString before = marks(folder.bankPath());
    const QString safety = BankBackup::safetySnapshotPath(folder.bankPath());
    const auto restoreThrough = [&](const QString& file) {
        ScriptedDialogs dialogs;
        RestoreWindow restore;
        restore.show();
        dialogs.fileAnswers << file;
        click(&restore, "...");
        click(&restore, "确定");
        QCOMPARE(dialogs.texts(), QStringList{"成功恢复数据！"});
    };
    restoreThrough(chosen);
    QCOMPARE(marks(folder.bankPath()), backupMarks);
    // The snapshot kept before is read whole before the new snapshot takes its name.
    restoreThrough(safety);
    QCOMPARE(marks(folder.bankPath()), before);
    QCOMPARE(marks(safety), backupMarks);
    QCOMPARE(fixture::valueIn(folder.bankPath(), "PRAGMA integrity_check"), QStringLiteral("ok"));
}

KAIVORA_TEST_MAIN(BackupTest)
#include "test_backup.moc"
