#include "tools/garvessa-artgen/ArtOutput.h"

#include "xc/DibConversion.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace {

// The contact sheet shows cells at most this big, and no picture wider than this.
constexpr int kShownCell = 32;
constexpr int kShownWidth = 1152;

// Uncompressed 24-bit, the form every reader of ours takes.
bool SaveBmp(const QImage& image, const std::filesystem::path& path) {
    const DibImage dib = DibFromQImage(image);
    return !dib.IsEmpty() && dib.Save(path);
}

} // namespace

void ArtOutput::Write(const QString& name, const QImage& image, QSize cell, bool onSheet) {
    const std::filesystem::path path = root_ / name.toStdString();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec || !SaveBmp(image, path)) {
        std::fprintf(stderr, "garvessa-artgen: cannot write %s\n", path.string().c_str());
        failed_ = true;
        return;
    }
    ++count_;
    if (!onSheet)
        return;
    double scale = std::min(1.0, double(kShownWidth) / image.width());
    if (cell.isValid() && cell.width() > kShownCell)
        scale = std::min(scale, double(kShownCell) / cell.width());
    Shown shown{name, image, cell, scale};
    shown_.push_back(std::move(shown));
}
