#pragma once
// Where the map view's bitmap sheets come from: files under the home
// directory in the program, pictures made in code in tests.
#include <QImage>

#include <string>

class SheetLoader {
public:
    virtual ~SheetLoader() = default;
    // The file exists under the home directory.
    virtual bool Exists(const std::string& path) const = 0;
    // The sheet as an ARGB picture, transparent where it has its key colour;
    // a null image when it cannot be read (the reader has said why).
    virtual QImage Load(const std::string& path) = 0;
};

// Windows bitmap files keyed by their top-left pixel.
class FileSheetLoader : public SheetLoader {
public:
    bool Exists(const std::string& path) const override;
    QImage Load(const std::string& path) override;
};
