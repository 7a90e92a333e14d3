/*
 * Loads pictures on first request and keeps them for later calls. An Id is the index into both the
 * file names and the cache. get looks in the override folder first, then in the built-in
 * resources, and returns a pointer that the cache still owns. The folder and the built-in switch
 * are read only when a picture is loaded, so changing them leaves cached pictures as they are
 * until forgetLoadedPictures empties the cache.
 */
#include "app/pictures.h"

#include <QFileInfo>
#include <array>
#include <memory>

// The pictures are compiled into the static library; a static library's
// resources must be registered by hand before the first use.
static void registerPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace app::pictures {

namespace {

constexpr int kCount = 40;

// The position is the key: the entries must stand in the order of the Id values. A name too many
// does not compile, but one too few leaves a null pointer at the end.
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

QString& folderOverride() {
    static QString folder;
    return folder;
}

bool& builtInsEnabled() {
    static bool enabled = true;
    return enabled;
}

}  // namespace

QString fileName(Id id) { return QString::fromUtf8(kFileNames[int(id)]); }

void setPictureFolder(const QString& folder) { folderOverride() = folder; }

void setBuiltInPicturesEnabled(bool enabled) { builtInsEnabled() = enabled; }

// Deletes the images themselves, so pointers handed out by get earlier must not be used
// afterwards.
void forgetLoadedPictures() {
    for (auto& slot : slots()) slot.reset();
}

QImage* get(Id id) {
    auto& slot = slots()[int(id)];
    if (slot) return slot.get();
    // A static local is initialised once, so the resources are registered on the first load and
    // not again.
    static const bool registered = (registerPictureResources(), true);
    (void)registered;
    QImage image;
    if (!folderOverride().isEmpty()) {
        const QString path = folderOverride() + QLatin1Char('/') + fileName(id);
        // A file that is missing or cannot be read leaves the image null, which lets the built-in
        // picture step in below.
        if (QFileInfo::exists(path)) image.load(path);
    }
    if (image.isNull() && builtInsEnabled()) image.load(QStringLiteral(":/pictures/") + fileName(id));
    // A failure is not cached: the slot stays empty and the next call tries again.
    if (image.isNull()) return nullptr;
    // the folder icon is drawn with its white pixels transparent
    if (id == Id::folder_icon) {
        // The loop below reads pixels as 32-bit QRgb values and writes alpha, so the image must
        // have this format first.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // The mask ignores alpha: 0xFFFFFFFF becomes 0x00FFFFFF, while the near-white
                // 0xFFFEFFFF stays as it is.
                if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu) line[x] = qRgba(255, 255, 255, 0);
            }
        }
    }
    slot = std::make_unique<QImage>(std::move(image));
    return slot.get();
}

}  // namespace app::pictures
