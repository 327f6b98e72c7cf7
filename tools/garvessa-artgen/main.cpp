// garvessa-artgen OUTDIR [--contact-sheet FILE.png]: draws every bitmap of the
// map view, the panel, the screens and the shell into OUTDIR.
#include "tools/garvessa-artgen/ArtOutput.h"
#include "tools/garvessa-artgen/ContactSheet.h"
#include "tools/garvessa-artgen/Families.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: garvessa-artgen OUTDIR [--contact-sheet FILE.png]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string outDir, sheet;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc)
            sheet = argv[++i];
        else if (argv[i][0] != '-' && outDir.empty())
            outDir = argv[i];
        else
            return Usage();
    }
    if (outDir.empty())
        return Usage();

    // It draws off screen whatever display there is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    ArtOutput out{std::filesystem::path(outDir)};
    WriteSymbolSheets(out);
    WriteBridgeSheets(out);
    WriteTerrain2D(out);
    WriteTerrain3D(out);
    WriteUnits3D(out);
    WriteInfoBoxes(out);
    WriteInfoPictures(out);
    WriteScreens(out);
    WriteToolbars(out);
    WriteShellIcons(out);
    if (out.Failed())
        return 1;
    if (!sheet.empty() && !WriteContactSheet(out, sheet)) {
        std::fprintf(stderr, "garvessa-artgen: cannot write %s\n", sheet.c_str());
        return 1;
    }
    return 0;
}
