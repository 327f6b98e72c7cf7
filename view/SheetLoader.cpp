/*
 * Checks for bitmap sheets and loads them through DibImage and XCBitmap; an empty DibImage gives a
 * null QImage.
 */
#include "view/SheetLoader.h"

#include "src/util/Files.h"
#include "xc/XCBitmap.h"
#include "xc/media/DibImage.h"

bool FileSheetLoader::Exists(const std::string& path) const {
    return FileExists(path);
}

QImage FileSheetLoader::Load(const std::string& path) {
    const DibImage dib(HomeFile(path));
    if (dib.IsEmpty())
        return QImage();
    return XCBitmap(dib).Image();
}
