// The program's built-in pictures. Each accessor decodes its picture on
// first use and then hands out the same shared picture for the rest of the
// run; drawing into it (letterhead, signature) is seen by every later user.
// When the file cannot be loaded the accessor returns nullptr and tries again
// on the next call.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace shell::pictures {

enum class Id {
    Bildschirmfoto_2015_05_05_um_22_28_18,
    folder_icon,
    suchen,
    Export_Icon,
    Export_Icon_gedrueckt,
    InfoIconGedrueckt,
    InfoIcon,
    Logotest6,
    Logotest61,
    TolvanUnterschrift,
    TolvanUnterschrift1,
    StartUp,
    SaveIcon,
    ExitIcon,
    UndoIcon,
    CutIcon,
    CopyIcon,
    PasteIcon,
    DeleteIcon,
    SelectAllIcon,
    InfoIconmenu,
    SettingsIcon,
    ZenrechIstIcon,
    ZenrechIst2Icon,
    ZenrechSollIcon,
    ZenrechSoll2Icon,
    KundenIcon,
    LagerIcon,
    TutorialsIcon,
    AuftragIcon,
    PreislisteIcon,
    DifferenzlisteIcon,
    RechnungenIcon,
    QuittungenIcon,
    ShowIcon,
    Backdrop_Ist,
    Backdrop_Ist2,
    Backdrop_Soll,
    Backdrop_Soll2,
    Backdrop_Black2White,
};

// The file name the picture is delivered under.
QString fileName(Id id);

// The shared picture, or nullptr when it cannot be loaded. A backdrop
// (Backdrop_*, the edit dialogs' picture, StartUp) without a transparent
// pixel comes without an alpha channel (RGB32), which paints the same and
// faster.
QImage* get(Id id);

// A drawing the picture still owes: it runs once, inside the next get() of
// the picture that has the picture loaded, before the picture is handed out
// (so a picture that nobody asks for is neither decoded nor drawn). A second
// one replaces one that has not run yet; an empty one drops it.
void oweDrawing(Id id, std::function<void(QImage&)> draw);

// Starts decoding the picture on a worker thread, for a picture that a
// window will surely show next (the "Ist" window's backdrop while the splash
// window waits); the next get() takes the result, waiting for it when it is
// not ready yet. Nothing when the picture is loaded or on its way already.
void decodeAhead(Id id);

// Drops the decoded picture of one that nothing shows any more (the splash
// window's, once it is hidden); the next get() decodes it again. Pointers
// handed out before become invalid.
void release(Id id);

// Whether the picture has been decoded in this run (for tests and
// measurements: nothing else may depend on it).
bool isLoaded(Id id);

// Where pictures are looked for before the built-in resources (tests point
// it at a folder of their own). Empty: the built-in resources only.
void setPictureFolder(const QString& folder);

// For tests: whether the built-in resources are looked at after the picture
// folder (default true), and dropping every loaded picture and every owed
// drawing so that the next call loads again. Pointers handed out before
// become invalid.
void setBuiltInPicturesEnabled(bool enabled);
void forgetLoadedPictures();

inline QImage* Bildschirmfoto_2015_05_05_um_22_28_18() { return get(Id::Bildschirmfoto_2015_05_05_um_22_28_18); }
inline QImage* folder_icon() { return get(Id::folder_icon); }
inline QImage* suchen() { return get(Id::suchen); }
inline QImage* Export_Icon() { return get(Id::Export_Icon); }
inline QImage* Export_Icon_gedrueckt() { return get(Id::Export_Icon_gedrueckt); }
inline QImage* InfoIconGedrueckt() { return get(Id::InfoIconGedrueckt); }
inline QImage* InfoIcon() { return get(Id::InfoIcon); }
inline QImage* Logotest6() { return get(Id::Logotest6); }
inline QImage* Logotest61() { return get(Id::Logotest61); }
inline QImage* TolvanUnterschrift() { return get(Id::TolvanUnterschrift); }
inline QImage* TolvanUnterschrift1() { return get(Id::TolvanUnterschrift1); }
inline QImage* StartUp() { return get(Id::StartUp); }
inline QImage* SaveIcon() { return get(Id::SaveIcon); }
inline QImage* ExitIcon() { return get(Id::ExitIcon); }
inline QImage* UndoIcon() { return get(Id::UndoIcon); }
inline QImage* CutIcon() { return get(Id::CutIcon); }
inline QImage* CopyIcon() { return get(Id::CopyIcon); }
inline QImage* PasteIcon() { return get(Id::PasteIcon); }
inline QImage* DeleteIcon() { return get(Id::DeleteIcon); }
inline QImage* SelectAllIcon() { return get(Id::SelectAllIcon); }
inline QImage* InfoIconmenu() { return get(Id::InfoIconmenu); }
inline QImage* SettingsIcon() { return get(Id::SettingsIcon); }
inline QImage* ZenrechIstIcon() { return get(Id::ZenrechIstIcon); }
inline QImage* ZenrechIst2Icon() { return get(Id::ZenrechIst2Icon); }
inline QImage* ZenrechSollIcon() { return get(Id::ZenrechSollIcon); }
inline QImage* ZenrechSoll2Icon() { return get(Id::ZenrechSoll2Icon); }
inline QImage* KundenIcon() { return get(Id::KundenIcon); }
inline QImage* LagerIcon() { return get(Id::LagerIcon); }
inline QImage* TutorialsIcon() { return get(Id::TutorialsIcon); }
inline QImage* AuftragIcon() { return get(Id::AuftragIcon); }
inline QImage* PreislisteIcon() { return get(Id::PreislisteIcon); }
inline QImage* DifferenzlisteIcon() { return get(Id::DifferenzlisteIcon); }
inline QImage* RechnungenIcon() { return get(Id::RechnungenIcon); }
inline QImage* QuittungenIcon() { return get(Id::QuittungenIcon); }
inline QImage* ShowIcon() { return get(Id::ShowIcon); }
inline QImage* Backdrop_Ist() { return get(Id::Backdrop_Ist); }
inline QImage* Backdrop_Ist2() { return get(Id::Backdrop_Ist2); }
inline QImage* Backdrop_Soll() { return get(Id::Backdrop_Soll); }
inline QImage* Backdrop_Soll2() { return get(Id::Backdrop_Soll2); }
inline QImage* Backdrop_Black2White() { return get(Id::Backdrop_Black2White); }

}  // namespace shell::pictures
