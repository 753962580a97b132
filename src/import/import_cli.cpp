#include "import/import_cli.h"
#include "import/bank_writer.h"
#include "import/import_plan.h"
#include "import/import_source.h"
#include "platform/single_program.h"
#include "store/bank_connection.h"
#include "store/data_folder.h"
#include "store/error.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <cstdio>

namespace ImportCli {
namespace {
enum Status { Written = 0, NotWritten = 1, Unreadable = 2, Failed = 3, Busy = 4, AllPresent = 5, Usage = 64 };

const char* const kUsage =
    "用法：kaivora --import 文件 [--chapter 单元/章/节] [--skip-problems]\n"
    "退出码：0 已导入；1 有问题的题或没有可导入的题，未写入；2 文件无法读取；3 写入失败，题库保持原样；\n"
    "        4 Kaivora 正在使用题库；5 文件中的题都已在题库中，没有新题；64 参数有误";

void say(const QString& text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

void progress(int done, int total)
{
    std::fprintf(stdout, "\r写入 %d/%d 题", done, total);
    if (done >= total)
        std::fprintf(stdout, "\n");
    std::fflush(stdout);
}

struct Arguments {
    QString file;
    ImportTarget target;
    bool skipProblems = false;
    bool help = false;
    QString error;
};

Arguments parse(const QStringList& args)
{
    Arguments parsed;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--import") && i + 1 < args.size() && args.at(i + 1) != QLatin1String("--help"))
            parsed.file = args.at(++i);
        else if (arg == QLatin1String("--chapter") && i + 1 < args.size())
            parsed.target.path = args.at(++i);
        else if (arg == QLatin1String("--skip-problems"))
            parsed.skipProblems = true;
        else if (arg == QLatin1String("--help"))
            parsed.help = true;
        else
            parsed.error = QStringLiteral("不认识的参数：%1").arg(arg);
    }
    if (parsed.file.isEmpty())
        parsed.error = QStringLiteral("缺少要导入的文件");
    if (!parsed.target.path.isEmpty()) {
        const QString path = ImportCheck::chapterPath(parsed.target.path);
        if (path.isEmpty())
            parsed.error = QStringLiteral("--chapter 应写成 单元/章/节：%1").arg(parsed.target.path);
        parsed.target.path = path;
    }
    return parsed;
}

void listProblems(const SourceFile& source, const ImportPlan& plan)
{
    for (int i = 0; i < plan.problems.size(); ++i)
        if (!plan.problems.at(i).isEmpty())
            say(QStringLiteral("%1 第 %2 行：%3").arg(QFileInfo(source.path).fileName()).arg(source.questions.at(i).line).arg(plan.problems.at(i)));
}
}

bool wanted(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--import") == 0)
            return true;
    return false;
}

int run(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The same bank as the program's: the user's own where the program folder is installed.
    app.setApplicationName(QStringLiteral("Kaivora"));
    const Arguments args = parse(app.arguments());
    if (args.help) {
        say(QString::fromUtf8(kUsage));
        return Written;
    }
    if (!args.error.isEmpty()) {
        say(args.error);
        say(QString::fromUtf8(kUsage));
        return Usage;
    }
    try {
        DataFolder::resolveForThisUser();
        DataFolder::provideShippedBank(BankConnection::bankPath());
        // The bank is written by one program at a time: never beside a running Kaivora.
        QLockFile lock(SingleProgram::lockFile(BankConnection::bankPath()));
        lock.setStaleLockTime(SingleProgram::kStaleLockTime);
        if (!lock.tryLock(0)) {
            say(QStringLiteral("题库正由 Kaivora 使用，未写入任何试题。请先关闭 Kaivora 再导入：%1").arg(BankConnection::bankPath()));
            return Busy;
        }
        BankConnection bank(QStringLiteral("import-cli"));
        // Opening takes a bank of an earlier release through today's steps, as the
        // program's start does, and refuses one of a newer release.
        const QSqlDatabase db = bank.open();
        const QuestionTypes::Catalog types(db);
        say(QStringLiteral("读取 %1").arg(args.file));
        const SourceFile source = ImportSource::read(args.file, types);
        const ImportPlan plan = ImportCheck::check(source, types, args.target);
        listProblems(source, plan);
        const int problems = plan.problemCount();
        if (problems > 0 && !args.skipProblems) {
            say(QStringLiteral("有 %1 题存在问题，未写入任何试题。改正后重新导入，或加上 --skip-problems 跳过这些题。").arg(problems));
            return NotWritten;
        }
        if (plan.questionCount == 0) {
            say(QStringLiteral("没有可导入的试题，未写入任何试题。"));
            return NotWritten;
        }
        const ImportSummary summary = BankWriter(db).write(plan, args.target, progress);
        if (summary.imported == 0) {
            say(QStringLiteral("文件中的 %1 题都已在题库中，没有导入新题。").arg(summary.duplicates));
            return AllPresent;
        }
        say(QStringLiteral("已导入 %1 题；已在题库中的重复题 %2 题未导入；跳过有问题的 %3 题。")
                .arg(summary.imported)
                .arg(summary.duplicates)
                .arg(summary.skipped));
        return Written;
    } catch (const ImportError& e) {
        say(e.text());
        return Unreadable;
    } catch (const KaivoraError& e) {
        say(QStringLiteral("导入失败，题库保持原样：%1").arg(e.text()));
        return Failed;
    }
}
}
