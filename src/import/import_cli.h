#pragma once

// The import without a window: kaivora --import FILE [--chapter 单元/章/节] [--skip-problems].
namespace ImportCli {
// True when the command line asks for an import.
bool wanted(int argc, char* argv[]);
// Runs it with a progress line on the terminal; 0 only when the import was written.
int run(int argc, char* argv[]);
}
