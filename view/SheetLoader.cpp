#include "view/SheetLoader.h"

#include "src/util/Files.h"
#include "xc/XCBitmap.h"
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
    if (dib.IsEmpty())
        return QImage();
    return XCBitmap(dib).Image();
}
