#pragma once
// Fixtures of the map view tests: sheets made in code behind a loader that
// counts what it reads, and a small battle with varied ground.
#include "src/Ai/Control.h"
#include "view/SheetLoader.h"

#include <QColor>
#include <QImage>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace view_testing {

// Holds pictures by path, as a folder holds files; a path it lacks neither
// exists nor loads (a null image, as the file loader gives for a bad file).
class FakeSheetLoader : public SheetLoader {
public:
    std::map<std::string, QImage> files;
    std::vector<std::string> loads;

    bool Exists(const std::string& path) const override { return files.count(path) > 0; }
    QImage Load(const std::string& path) override {
        loads.push_back(path);
        const auto it = files.find(path);
        return it == files.end() ? QImage() : it->second;
    }
};

// The colour of terrain code c in the fixture's ground sheets.
QColor GroundColour(int code);
// A 2D ground sheet: 11 columns of solid cells, 3 variant rows.
QImage SolidGroundSheet(int cell);
// A 3D ground sheet: the mode-4 hex top (scaled by cell / 192) of each code in
// its cell, transparent around it.
QImage HexTopGroundSheet(int cell);
// A loader with the 2D ground at 50 and 100 and the 3D ground at 50 and 100.
std::unique_ptr<FakeSheetLoader> GroundOnlyLoader();

// A 10 x 8 battle: Clear ground, a Forest column 3, Water in row 5, a rise of
// two levels at (6, 3), one level at (6, 2).
std::unique_ptr<Control> SmallViewBattle();

} // namespace view_testing
