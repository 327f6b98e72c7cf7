/*
 * Renders the whole map plane into one image and writes it as PNG or JPEG. SaveMapSnapshot checks
 * the name, has the view render itself through RenderMapPlane, which hides the cursor and calls
 * back into RenderPlane, and passes the image to SavePicture. Failures come back as a null image
 * or as false with a text in error.
 */
#include "view/MapSnapshot.h"

#include "src/util/SaveFile.h"
#include "view/MapDraw.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cctype>

QImage RenderPlane(MapDraw& view) {
    const int width = view.MapPixelWidth();
    const int height = view.MapPixelHeight();
    // The 4LL makes the product 64 bits wide: 30000 x 30000 pixels need 3.6 billion bytes, which
    // would overflow an int, and are refused here.
    if (width <= 0 || height <= 0 || 4LL * width * height > kMaxSnapshotBytes)
        return {};
    QImage plane(width, height, QImage::Format_RGB32);
    if (plane.isNull())
        return {};
    // Where no sheet paints (missing art), black as outside the map, not
    // whatever the memory held.
    plane.fill(Qt::black);
    QPainter painter(&plane);
    const QRect all(0, 0, width, height);
    view.DrawArea(painter, all);
    view.DrawLabels(painter, all);
    return plane;
}

const char* SnapshotFormat(const std::string& path) {
    const auto dot = path.find_last_of('.');
    // A slash after the last dot means the dot belongs to a folder, as in "maps.png/field", so
    // there is no extension.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return "";
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "png")
        return "PNG";
    if (ext == "jpg" || ext == "jpeg")
        return "JPEG";
    return "";
}

bool SaveMapSnapshot(MapDraw& view, const std::string& path, std::string& error) {
    const char* format = SnapshotFormat(path);
    // Tested before rendering, so a bad name costs no large image.
    if (*format == '\0') {
        error = "A snapshot is saved as a .png or .jpg file: " + path;
        return false;
    }
    const QImage plane = view.RenderMapPlane();
    if (plane.isNull()) {
        error = "The map is too large for a snapshot (" + std::to_string(view.MapPixelWidth()) +
                " x " + std::to_string(view.MapPixelHeight()) + " pixels)";
        return false;
    }
    return SavePicture(plane, path, error);
}

bool SavePicture(const QImage& picture, const std::string& path, std::string& error) {
    const char* format = SnapshotFormat(path);
    if (*format == '\0') {
        error = "A snapshot is saved as a .png or .jpg file: " + path;
        return false;
    }
    // Encoded in memory first, so an encoding failure never reaches the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (std::string(format) == "JPEG")
        writer.setQuality(90);
    if (!writer.write(picture)) {
        error = "Cannot encode the snapshot: " + writer.errorString().toStdString();
        return false;
    }
    std::string why;
    if (!SaveFile(path, std::string_view(bytes.constData(), bytes.size()), &why)) {
        error = why; // it names the file and the reason
        return false;
    }
    return true;
}
