#pragma once
// The map snapshot: the whole map plane drawn through the view's layers into
// one picture, saved as PNG or JPEG by the file's extension.
#include <QImage>

#include <string>

class MapDraw;

// The largest picture we make: a 120 x 80 map in mode 4 is about 300 MB.
inline constexpr long long kMaxSnapshotBytes = 1LL << 30;

// A null image when the plane is empty or too large.
QImage RenderPlane(MapDraw& view);
// "PNG" or "JPEG" for a path ending in .png, .jpg or .jpeg (any case); "" else.
const char* SnapshotFormat(const std::string& path);
// False with the reason when the picture cannot be made, encoded or written.
bool SaveMapSnapshot(MapDraw& view, const std::string& path, std::string& error);
// Encodes a picture by the path's extension and saves it; false with the reason.
bool SavePicture(const QImage& picture, const std::string& path, std::string& error);
