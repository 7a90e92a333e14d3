// The module-wide settings, flags and hand-over values that more than one
// window uses. One instance per process (globals()); every field starts at
// its default before any window exists. Windows read and assign them
// directly; nothing is notified when one changes.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <cstdint>

#include "cabinet/role.h"

class QWidget;

namespace calc {
struct CabinetDescription;
}

namespace shell {

struct Globals {
    // Settings from the settings file (empty until it is read).
    QString MoebelnummerPfad;
    QString RechnungsnummerPfad;
    QString QuittungsnummerPfad;
    QString KundenDatenbankPfad;
    QString PreislistePfad;
    QString DokumentePfad;  // ends with "/"
    QString AuftragsnummerPfad;
    QString MwStProzent;

    // Font settings of the four control kinds.
    QColor SchriftfarbeTextField = QColor(0, 0, 0);
    QString SchriftartTextField = QStringLiteral("Frutiger LT 45 Light");
    std::int64_t SchriftgrösseTextField = 12;
    bool FettTextField = true;
    QColor SchriftfarbeLabel = QColor(0, 0, 0);
    QString SchriftartLabel = QStringLiteral("Frutiger LT 45 Light");
    std::int64_t SchriftgrösseLabel = 12;
    bool FettLabel = false;
    QString SchriftartComboBox = QStringLiteral("Frutiger LT 45 Light");
    std::int64_t SchriftgrösseComboBox = 12;
    bool FettComboBox = true;
    QString SchriftartPushButton = QStringLiteral("Frutiger LT 45 Light");
    std::int64_t SchriftgrössePushButton = 12;
    bool FettPushButton = false;

    // Company data (kept across runs in "Firmendaten.ini" of the settings folder).
    QString FirmaName;
    QString FirmaVorname;
    QString FirmaNachname;
    QString FirmaAdresse;
    QString FirmaPostleitzahl;
    QString FirmaOrt;
    QString FirmaTelefon;
    QString FirmaMobile;
    QString FirmaEmail;
    QString FirmaWebSeite;
    QString FirmaMwStNr;
    QString FirmaMwStProzent;
    QString FirmaIBAN;

    // Window state and hand-over between windows.
    bool IstOffen = false;
    bool SollOffen = false;
    bool Ist2Offen = false;
    bool Soll2Offen = false;
    bool DifferenzlisteOffen = false;
    bool ArtikelBearbeitenOffen = false;
    QString AktivesFenster = QStringLiteral("Orvik_Zenrech_350");
    QString AufrufendesFenster;
    QPointer<QWidget> SplashFenster;
    bool DokumentenOrdnerBestätigt = true;
    bool LöschenAktiv = false;
    bool LöschTaste = false;
    bool SetNameBildAktiv = false;

    // Cabinet description, drawing and export hand-over.
    std::int64_t MöbelSpaltenAnzahl = 0;
    std::int64_t MöbelZeilenAnzahl = 0;
    QString MöbelBreitenText;
    QString MöbelHöhenText;
    QString MöbelInhaltText;
    std::int64_t ZeichenZusatzY = 0;
    std::int64_t LetzteZellenBreite = 0;
    std::int64_t SummeBreite = 0;
    std::int64_t LetzteZellenHöhe = 0;
    std::int64_t SummeHöhe = 0;
    QString ExportGesicherterText;
    QString SetNameRest;
    QString SetNameFehlt;
    bool SetNameAbgebrochen = false;
    bool ExportRest = true;
    bool ExportFehlt = true;
    std::int64_t RestPlus = 1;
    std::int64_t FehltPlus = 1;

    // State kept for a single subsystem.
    QString GewählterKunde;
    QString GewählterKundeText;
    // An adjusted customer waits for its hand-over: until then the customer
    // file keeps "Anpassen" and "Löschen" disabled. Kept in memory only.
    bool KundeAngepasst = false;
    bool KundeBearbeitenAktiv = false;
    QString ErfassteMöbelnummer;
    QString KundennameAlt;
    std::int64_t PreislisteZeile = 0;
    QString PreislisteArtikelnummer;
    QString PreislisteArtikel;
    QString PreislistePreisOhneMwSt;
    QString PreislistePreisMitMwSt;
    bool NeuerArtikelPruefen = false;
    bool NeuerArtikelLager = false;
    // The price list's new article while NeuerArtikelPruefen holds: the ID of
    // its row, which the checks and the stock rows follow.
    std::int64_t NeuerArtikelID = 0;

    // Address of the tutorials page opened from the help menu.
    QString TutorialsAdresse = QStringLiteral("https://www.orvik.ch/tutorials");
};

Globals& globals();

// What a calculation that reached its end leaves in the module values:
// ErfassteMöbelnummer emptied (the cabinet may be recorded again), then the
// five description values.
void applyDescription(const calc::CabinetDescription& description, Globals& globals);

// The open flag of the role (IstOffen, SollOffen, Ist2Offen, Soll2Offen).
bool& openFlag(Globals& globals, calc::Role role);

// Makes the splash window (SplashFenster) invisible; it is not closed. The
// "Ist" calculator window calls this as the last step of opening; calling it
// again is harmless.
void hideSplashWindow();

// Back to the defaults (tests start every case from a fresh state).
void resetGlobals();

}  // namespace shell
