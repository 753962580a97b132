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

// The first argument that looks like an option the tool does not know, or null. A known
// option written with a final "=" ("--link=") takes a value: "--link NAME" or "--link=NAME".
inline const char* unknownOption(int argc, char** argv, std::initializer_list<const char*> known)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-' || argv[i][1] == '\0')
            continue;
        const char* equals = std::strchr(argv[i], '=');
        const std::size_t length = equals ? std::size_t(equals - argv[i]) : std::strlen(argv[i]);
        bool named = false;
        for (const char* option : known) {
            std::size_t nameLength = std::strlen(option);
            const bool takesValue = nameLength > 0 && option[nameLength - 1] == '=';
            nameLength -= takesValue ? 1 : 0;
            if (nameLength != length || std::strncmp(argv[i], option, length) != 0)
                continue;
            named = true;
            // The value that follows is the option's, whatever it looks like.
            if (takesValue && !equals)
                ++i;
        }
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
