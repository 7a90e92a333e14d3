// The article edit dialog "Artikel bearbeiten" (WindowArtikel): one row of
// table "Artikel", opened and filled by a right click in the customer
// articles list. Its date fields complete short entries, leaving the unit
// price computes the price, "OK" writes the thirteen columns back by the
// row's ID and reloads the articles list, "Abbrechen" (Escape) writes
// nothing. A mouse press held for one second on the furniture number opens
// the cabinet's parts-list PDF; on the invoice or receipt number it starts
// that document's e-mail (business/documentmail.h).
//
// One dialog at a time, not modal, fixed at 511 × 436 with the minimal menu
// bar. ArtikelBearbeitenOffen is true while it is open. The customer name
// and e-mail come from the edited article's customer, read at every fill;
// no customer file is consulted.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "business/articleedit.h"
#include "shell/listwindow.h"

namespace platform {
class PressAndHold;
}

namespace business {

class WindowArtikel final : public shell::ListWindow {
    Q_OBJECT

public:
    // The open dialog, or a new one, shown.
    static WindowArtikel* Instanz();
    // The open dialog, or nullptr; never creates one.
    static WindowArtikel* existing();

    WindowArtikel();
    ~WindowArtikel() override;

    // The text of a field, text area, label or the combo box's text; a text
    // area gives exactly the text it was given until the user edits it.
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text);

    // The customer of the article being filled in: TextFieldKunde takes the
    // first line of its name, TextFieldEmail its address.
    void setCustomer(const ArticleCustomer& customer);

    // The timer of a press-and-hold field, by the timer's name
    // ("TimerEMail2", "TimerEMail", "TimerEMailQuittung").
    platform::PressAndHold* timer(const QString& name) const;

    // ---- Properties
    // The text a date field held when it got the focus last.
    QString TempStandardDate;
    // The fallback of the date completion; nothing assigns it.
    QString StandardDate;
    // The customer of the edited article (its row in "Kundenkartei").
    std::int64_t KundenkarteiID = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void bindHandlers();
    void Event_Open();

    // Open handlers: tab positions and help tags.
    void setTabPosition(const QString& name, int position);
    void applyTabPositions();
    void TextFieldRechnungsnr_Open();
    void TextFieldQuittungsnr_Open();


    void TextFieldà_LostFocus();
    void PushButton1_Action();
    void PushButton2_Action();

    // Press and hold.
    void TimerEMail2_Action();
    void TimerEMail_Action();
    void TimerEMailQuittung_Action();

    QHash<QString, int> tabPositions_;
    QHash<QString, platform::PressAndHold*> timers_;
};

}  // namespace business
