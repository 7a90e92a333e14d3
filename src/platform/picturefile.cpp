#include "platform/picturefile.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform {

namespace {

// Qt's readers refuse to decode a picture whose memory passes their
// allocation limit (128 MB by default, about 32 megapixels of 32-bit colour).
// The limit is raised, never lowered, so that every picture up to the
// program's own size check decodes, at up to 8 bytes a pixel (16-bit
// channels).
void allowDecodingUpTo(std::int64_t maxPixels) {
    const int current = QImageReader::allocationLimit();
    if (current == 0) return;  // no limit at all
    constexpr std::int64_t mebibyte = 1024 * 1024;
    const std::int64_t needed = (maxPixels * 8 + mebibyte - 1) / mebibyte;
    if (current < needed) QImageReader::setAllocationLimit(int(needed));
}

}  // namespace

PictureRead readPicture(const QString& path, std::int64_t maxPixels) {
    PictureRead result;
    if (!QFileInfo(path).isFile()) return result;
    allowDecodingUpTo(maxPixels);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return result;
    result.size = size;
    if (std::int64_t(size.width()) * size.height() > maxPixels) {
        result.status = PictureRead::Status::TooLarge;
        return result;
    }
    QImage image = reader.read();
    if (image.isNull()) return result;
    result.size = image.size();
    // the decoded size counts, should the header have told another
    if (std::int64_t(image.width()) * image.height() > maxPixels) {
        result.status = PictureRead::Status::TooLarge;
        return result;
    }
    result.image = std::move(image);
    result.status = PictureRead::Status::Ok;
    return result;
}

}  // namespace platform

#include <QSaveFile>

namespace platform {

bool writePngAtomically(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace platform
