/*
 * Shared helpers for the picture tools: they pick the offscreen platform when none is set, check
 * the OUTDIR argument and create its subfolder, make the drawing font available, build fonts and
 * write finished images. A tool calls prepareHeadless before building its QGuiApplication, then
 * outputFolder and ensureFont, then font and write while drawing.
 */
#include "picture_tool.h"
#include "tool_usage.h"
#include <QDir>
#include <QFontDatabase>
#include <cstdio>
#include <string>

namespace PictureTool {
void prepareHeadless()
{
    // An explicit platform setting is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int outputFolder(int argc, char** argv, const char* tool, const char* sub, QString& folder)
{
    const std::string usage = std::string("usage: ") + tool + " OUTDIR\nDraws the program's pictures into OUTDIR/" + sub
        + ", creating the folder.\n";
    if (const int status = ToolUsage::check(argc, argv, usage.c_str()); status >= 0)
        return status;
    if (argc != 2) {
        std::fprintf(stderr, "%s", usage.c_str());
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder + QLatin1Char('/') + QString::fromLatin1(sub))) {
        std::fprintf(stderr, "%s: cannot create %s/%s\n", tool, qPrintable(folder), sub);
        return 1;
    }
    // -1 tells the caller to go on; any other value is an exit status.
    return -1;
}

void ensureFont(const char* tool)
{
    // An installed family is used as is; otherwise two fixed font files are tried in turn, and a
    // missing font is only a warning.
    if (QFontDatabase::families().contains(QString::fromLatin1(kFamily)))
        return;
    for (const char* path : {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "/usr/share/fonts/wqy-zenhei/wqy-zenhei.ttc"})
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(path)) >= 0)
            return;
    std::fprintf(stderr, "%s: warning: font \"%s\" not found, using a fallback\n", tool, kFamily);
}

QFont font(int pixelSize, bool bold)
{
    QFont f{QString::fromLatin1(kFamily)};
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

bool write(const QImage& image, const QString& path, const char* tool, int jpegQuality)
{
    // Opaque RGB, so that no writer has to deal with alpha.
    const QImage flat = image.convertToFormat(QImage::Format_RGB32);
    // The format follows the case-sensitive suffix: .jpg uses jpegQuality, .png is lossless,
    // anything else is written as BMP.
    const bool ok = path.endsWith(QLatin1String(".jpg"))   ? flat.save(path, "JPEG", jpegQuality)
                    : path.endsWith(QLatin1String(".png")) ? flat.save(path, "PNG")
                                                           : flat.save(path, "BMP");
    if (!ok)
        std::fprintf(stderr, "%s: cannot write %s\n", tool, qPrintable(path));
    return ok;
}
}
