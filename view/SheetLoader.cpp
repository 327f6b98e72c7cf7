#include "view/SheetLoader.h"

#include "src/util/Files.h"
#include "xc/DibConversion.h"
#include "xc/media/DibImage.h"

#include <filesystem>

namespace {

// The path as given when it is there, else under the home directory.
std::string Resolve(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) || HomeDirectory().empty())
        return path;
    return (std::filesystem::path(HomeDirectory()) / path).string();
}

} // namespace

bool FileSheetLoader::Exists(const std::string& path) const {
    return FileExists(path);
}

QImage FileSheetLoader::Load(const std::string& path) {
    const DibImage dib(Resolve(path));
    QImage image = DibToQImage(dib);
    if (image.isNull())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == key)
                row[x] = 0;
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
