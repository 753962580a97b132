#include "exam/paper_preset.h"
#include "store/program_folder.h"
#include <QSettings>
#include <algorithm>

namespace {
void read(const QSettings& ini, const char* key, int& value, int lowest, int highest)
{
    bool ok = false;
    const int read = ini.value(QStringLiteral("paper/") + QLatin1String(key)).toInt(&ok);
    if (ok)
        value = std::clamp(read, lowest, highest);
}
}

PaperPreset PaperPreset::load()
{
    const QSettings ini(ProgramFolder::file(QStringLiteral("kaivora.ini")), QSettings::IniFormat);
    PaperPreset preset;
    read(ini, "questions", preset.questions, 1, 400);
    read(ini, "minutes", preset.minutes, 1, 600);
    read(ini, "A1", preset.a1, 0, 100);
    read(ini, "A2", preset.a2, 0, 100);
    read(ini, "A3A4", preset.a3a4, 0, 100);
    read(ini, "B1", preset.b1, 0, 100);
    read(ini, "X", preset.x, 0, 100);
    return preset;
}

std::array<int, 4> PaperPreset::questionsPerPart() const
{
    const std::array<int, 4> shares{a1 + a2, x, a3a4, b1};
    int sum = 0;
    for (const int share : shares)
        sum += share;
    std::array<int, 4> parts{0, 0, 0, 0};
    if (sum <= 0)
        return parts;
    // Largest remainders, so that shares that do not add up to 100 still give the whole count.
    std::array<int, 4> remainders{};
    int given = 0;
    for (int k = 0; k < 4; ++k) {
        parts[k] = questions * shares[k] / sum;
        remainders[k] = questions * shares[k] % sum;
        given += parts[k];
    }
    for (; given < questions; ++given) {
        const auto most = std::max_element(remainders.begin(), remainders.end());
        ++parts[size_t(most - remainders.begin())];
        *most = -1;
    }
    return parts;
}
