#include "platform/picturefile.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform {

PictureRead readPicture(const QString& path, std::int64_t maxPixels) {
    PictureRead result;
    if (!QFileInfo(path).isFile()) return result;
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
