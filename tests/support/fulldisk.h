// A full disk for print jobs: while it lives, the writes of a PDF's
// temporary file fail once the file would pass `room` bytes; what fits is
// written, as on a disk that fills up.
#pragma once

#include <QIODevice>
#include <algorithm>

#include "platform/printflow.h"

namespace testing_support {

class FullDisk {
public:
    explicit FullDisk(qint64 room) {
        platform::setPdfWrite([room](QIODevice& file, const char* data, qint64 length) -> qint64 {
            const qint64 fits = std::max<qint64>(0, std::min(length, room - file.pos()));
            if (fits > 0) file.write(data, fits);
            return fits == length ? length : -1;
        });
    }
    ~FullDisk() { platform::setPdfWrite({}); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

}  // namespace testing_support
