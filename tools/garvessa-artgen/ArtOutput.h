#pragma once
// Collects the generated pictures: writes each as an uncompressed 24-bit
// ".bmp" under the output folder and keeps a small copy for the contact sheet.
#include <QImage>
#include <QSize>
#include <QString>

#include <filesystem>
#include <vector>

class ArtOutput {
public:
    explicit ArtOutput(std::filesystem::path root) : root_(std::move(root)) {}

    // One picture, named relative to the output folder ("Map/2DSymbols50a.bmp").
    // `cell` is the grid the contact sheet numbers (empty for a single picture);
    // `onSheet` false leaves it off the contact sheet (season variants).
    void Write(const QString& name, const QImage& image, QSize cell = {}, bool onSheet = true);

    bool Failed() const { return failed_; }
    int Count() const { return count_; }

    struct Shown {
        QString name;
        QImage image; // as written
        QSize cell;
        double scale = 1.0; // how big the contact sheet shows it
    };
    const std::vector<Shown>& ShownPictures() const { return shown_; }

private:
    std::filesystem::path root_;
    std::vector<Shown> shown_;
    bool failed_ = false;
    int count_ = 0;
};
