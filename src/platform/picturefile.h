// Reading a picture file that the user chose: its size comes from the header
// first, so that a file claiming a huge picture is refused before anything is
// decoded.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

namespace platform {

// 40 megapixels: the most a chosen picture may have.
inline constexpr std::int64_t kMaxPicturePixels = 40'000'000;

struct PictureRead {
    enum class Status { Ok, NotAPicture, TooLarge };
    Status status = Status::NotAPicture;
    QSize size;    // from the header (also when too large)
    QImage image;  // only when Ok
};

PictureRead readPicture(const QString& path, std::int64_t maxPixels = kMaxPicturePixels);

}  // namespace platform

namespace platform {

// Writes the picture as a PNG file, whole or not at all: the old file stays
// until the new one is complete.
bool writePngAtomically(const QImage& image, const QString& path);

}  // namespace platform
