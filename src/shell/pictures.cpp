#include "shell/pictures.h"

#include <QFileInfo>
#include <array>
#include <future>
#include <memory>

// The pictures are compiled into the static library; a static library's
// resources must be registered by hand before the first use.
static void registerPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace shell::pictures {

namespace {

constexpr int kCount = 40;

const std::array<const char*, kCount> kFileNames = {
    "Bildschirmfoto 2015-05-05 um 22.28.18.png",
    "folder-icon.png",
    "suchen.png",
    "Export-Icon.png",
    "Export-Icon-gedrueckt.png",
    "InfoIconGedrueckt.png",
    "InfoIcon.png",
    "Logotest6.png",
    "Logotest61.png",
    "TolvanUnterschrift.png",
    "TolvanUnterschrift1.png",
    "StartUp.png",
    "SaveIcon.png",
    "ExitIcon.png",
    "UndoIcon.png",
    "CutIcon.png",
    "CopyIcon.png",
    "PasteIcon.png",
    "DeleteIcon.png",
    "SelectAllIcon.png",
    "InfoIconmenu.png",
    "SettingsIcon.png",
    "ZenrechIstIcon.png",
    "ZenrechIst2Icon.png",
    "ZenrechSollIcon.png",
    "ZenrechSoll2Icon.png",
    "KundenIcon.png",
    "LagerIcon.png",
    "TutorialsIcon.png",
    "AuftragIcon.png",
    "PreislisteIcon.png",
    "DifferenzlisteIcon.png",
    "RechnungenIcon.png",
    "QuittungenIcon.png",
    "ShowIcon.png",
    "Backdrop_Ist.png",
    "Backdrop_Ist2.png",
    "Backdrop_Soll.png",
    "Backdrop_Soll2.png",
    "Backdrop_Black2White.png",
};

std::array<std::unique_ptr<QImage>, kCount>& slots() {
    static std::array<std::unique_ptr<QImage>, kCount> cache;
    return cache;
}

std::array<std::function<void(QImage&)>, kCount>& owedDrawings() {
    static std::array<std::function<void(QImage&)>, kCount> owed;
    return owed;
}

QString& folderOverride() {
    static QString folder;
    return folder;
}

bool& builtInsEnabled() {
    static bool enabled = true;
    return enabled;
}

// Where a picture is read from: the test folder, then the built-in resources.
struct Source {
    QString folder;
    bool builtIns = true;
};

Source currentSource() { return {folderOverride(), builtInsEnabled()}; }

// The pictures painted behind windows: each is shown as it is, often, and
// at the size of its window.
bool isBackdrop(Id id) {
    switch (id) {
    case Id::Backdrop_Ist:
    case Id::Backdrop_Ist2:
    case Id::Backdrop_Soll:
    case Id::Backdrop_Soll2:
    case Id::Backdrop_Black2White:
    case Id::Bildschirmfoto_2015_05_05_um_22_28_18:
    case Id::StartUp: return true;
    default: return false;
    }
}

bool isOpaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    const QImage argb = image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255) return false;
        }
    }
    return true;
}

// Reads and prepares one picture; touches no shared state, so it may run on
// a worker thread.
QImage decode(Id id, const Source& source) {
    QImage image;
    if (!source.folder.isEmpty()) {
        const QString path = source.folder + QLatin1Char('/') + fileName(id);
        if (QFileInfo::exists(path)) image.load(path);
    }
    if (image.isNull() && source.builtIns) image.load(QStringLiteral(":/pictures/") + fileName(id));
    if (image.isNull()) return image;
    // the folder icon is drawn with its white pixels transparent
    if (id == Id::folder_icon) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu) line[x] = qRgba(255, 255, 255, 0);
            }
        }
    }
    // An opaque backdrop is kept without its alpha channel: the same pixels,
    // which a painter copies instead of blending them on every paint.
    // (Converted in place: a decoded picture has no second holder.)
    if (isBackdrop(id) && image.format() != QImage::Format_RGB32 && isOpaque(image))
        image.convertTo(QImage::Format_RGB32);
    return image;
}

std::array<std::future<QImage>, kCount>& aheadDecodes() {
    static std::array<std::future<QImage>, kCount> ahead;
    return ahead;
}

void ensureResources() {
    static const bool registered = (registerPictureResources(), true);
    (void)registered;
}

}  // namespace

QString fileName(Id id) { return QString::fromUtf8(kFileNames[int(id)]); }

void setPictureFolder(const QString& folder) { folderOverride() = folder; }

void setBuiltInPicturesEnabled(bool enabled) { builtInsEnabled() = enabled; }

void forgetLoadedPictures() {
    for (auto& ahead : aheadDecodes()) {
        if (ahead.valid()) ahead.get();
    }
    for (auto& slot : slots()) slot.reset();
    for (auto& owed : owedDrawings()) owed = nullptr;
}

void release(Id id) {
    std::future<QImage>& ahead = aheadDecodes()[int(id)];
    if (ahead.valid()) ahead.get();
    slots()[int(id)].reset();
}

void decodeAhead(Id id) {
    std::future<QImage>& ahead = aheadDecodes()[int(id)];
    if (slots()[int(id)] || ahead.valid()) return;
    ensureResources();
    ahead = std::async(std::launch::async, [id, source = currentSource()] { return decode(id, source); });
}

void oweDrawing(Id id, std::function<void(QImage&)> draw) { owedDrawings()[int(id)] = std::move(draw); }

bool isLoaded(Id id) { return slots()[int(id)] != nullptr; }

QImage* get(Id id) {
    auto& slot = slots()[int(id)];
    if (!slot) {
        ensureResources();
        std::future<QImage>& ahead = aheadDecodes()[int(id)];
        QImage image = ahead.valid() ? ahead.get() : QImage();
        if (image.isNull()) image = decode(id, currentSource());
        if (image.isNull()) return nullptr;
        slot = std::make_unique<QImage>(std::move(image));
    }
    // Taken out before it runs: the drawing may ask for its own picture.
    if (auto& owed = owedDrawings()[int(id)]) {
        const std::function<void(QImage&)> draw = std::move(owed);
        owed = nullptr;
        draw(*slot);
    }
    return slot.get();
}

}  // namespace shell::pictures
