#pragma once
#include <QString>

// Where the program writes: the candidate's bank Data/med.db, the release descriptor it
// fetched and the safety snapshot of a restore. A program folder the candidate may write
// (built or unpacked) keeps them itself; an installed one leaves each user a folder of
// their own, so that every user has their own marks and no upgrade of the package
// touches them.
namespace DataFolder {
// A file in an installed program folder: its data belongs in each user's own folder.
inline constexpr char kPerUserMark[] = "per-user-data";

// Ends in a separator; the program folder until another folder is chosen.
QString path();
QString file(const QString& relative);
// True while the data lives apart from the program folder.
bool perUser();
// An empty folder goes back to the program folder.
void use(const QString& folder);

// The program folder itself when it and its Data folder can be written and it does not
// carry the per-user mark; otherwise userFolder.
QString choose(const QString& programFolder, const QString& userFolder);
// Where backups go by default while the data lives apart from the program: the folder
// "数据备份" in the data folder, made when missing. Empty otherwise, and when it cannot
// be made: the file dialogs' own folder then.
QString backupFolder();

// Chooses between the program folder and userFolder, creates the chosen Data folder
// and uses it. Throws KaivoraError when that folder cannot be made.
void resolve(const QString& userFolder);
// resolve() with this user's own data folder of the program (the application's name set).
void resolveForThisUser();
// Where the data lives apart from the program, the program folder's shipped bank is
// copied to bank at the first start (provideBank).
void provideShippedBank(const QString& bank);
// Copies the shipped bank to bank where bank does not exist yet, whole or not at all.
// An existing bank is never replaced. Throws KaivoraError when the copy fails.
void provideBank(const QString& shipped, const QString& bank);
}
