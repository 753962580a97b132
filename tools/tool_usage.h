#pragma once
#include <cstdio>
#include <cstring>
#include <initializer_list>

// The command line every tool of the project shares: "--help" (or "-h") prints the
// usage and ends the tool; any other argument starting with "-" that the tool does
// not name is refused, so that an option is never taken for a file name.
namespace ToolUsage {
inline bool asksForHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

// The first argument that looks like an option the tool does not know, or null.
inline const char* unknownOption(int argc, char** argv, std::initializer_list<const char*> known)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-' || argv[i][1] == '\0')
            continue;
        // "--name=value" is the option "--name".
        const char* equals = std::strchr(argv[i], '=');
        const std::size_t length = equals ? std::size_t(equals - argv[i]) : std::strlen(argv[i]);
        bool named = false;
        for (const char* option : known)
            named = named || (std::strlen(option) == length && std::strncmp(argv[i], option, length) == 0);
        if (!named)
            return argv[i];
    }
    return nullptr;
}

// -1 to go on; otherwise the tool ends with the status returned: 0 after the usage
// asked for, 2 after an unknown option.
inline int check(int argc, char** argv, const char* usage, std::initializer_list<const char*> known = {})
{
    if (asksForHelp(argc, argv)) {
        std::printf("%s", usage);
        return 0;
    }
    if (const char* option = unknownOption(argc, argv, known)) {
        std::fprintf(stderr, "%s: unknown option %s\n%s", argv[0], option, usage);
        return 2;
    }
    return -1;
}
}
