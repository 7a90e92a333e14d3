// The order edit dialog "WindowAuftragsverwaltung" ("Auftragsverwaltung
// bearbeiten"): one article row of an order with its customer's address
// block, opened by a right click in the order list and filled from that
// row. The user edits the article fields and saves them with "OK" (the
// order list reloads) or drops them with "Abbrechen"; exports the delivery
// date to the calendar; holds the mouse one second on the invoice or
// receipt number for a prepared e-mail (the PDF's path on the clipboard) or
// on the furniture number to open the parts-list PDF; right-clicks the
// e-mail field to write to the customer.
//
// At most one dialog is open; it is not modal and ends when it closes. Its
// actions use the row it was filled from last (customer name, furniture
// number), never the order list's current selection, and work while the
// order list is closed.
#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "business/documentmail.h"
#include "db/database.h"
#include "platform/eventbinding.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class PressAndHold;
}

namespace business {

class WindowAuftragsverwaltung : public QMainWindow {
    Q_OBJECT

public:
    // The open dialog, or a new one, built and shown.
    static WindowAuftragsverwaltung* Instanz();
    // The open dialog, or nullptr; never creates one.
    static WindowAuftragsverwaltung* existing();

    // The order list's right click on a row: the dialog (created when none
    // is open) filled from the row's 19 cells and its article ID, shown in
    // front.
    static WindowAuftragsverwaltung* openForRow(const QStringList& cells, std::int64_t articleId);

    ~WindowAuftragsverwaltung() override;

    // ---- Controls, by their names ------------------------------------------
    QWidget* control(const QString& name) const { return byName_.value(name); }
    template <class T>
    T* control(const QString& name) const {
        return qobject_cast<T*>(control(name));
    }
    const QList<QWidget*>& controls() const { return controls_; }
    // The press-and-hold timer of that name ("TimerEMail", "TimerEMailQuittung",
    // "TimerEMail2"), or nullptr.
    platform::PressAndHold* timer(const QString& name) const { return timers_.value(name); }
    QWidget* content() const;
    // The text of a text field, text area (as set, until edited), combo box
    // or label.
    QString fieldText(const QString& name) const;
    void setFieldText(const QString& name, const QString& text);

    // ---- Properties ---------------------------------------------------------
    // The connection of the action that needed the database last.
    db::Database DB;
    // What a date field held when it last got the focus.
    QString TempStandardDate;
    // What a date field's completion falls back to; nothing sets it.
    QString StandardDate;

    // ---- Handlers -----------------------------------------------------------
    void TextFieldLieferdatum_TextChange();
    void TextFieldà_LostFocus();
    void PushButton1_Action();  // OK
    void PushButton2_Action();  // Abbrechen
    void PushButtonKalenderExport_Action();
    bool TextFieldEmail_ConstructContextualMenu();
    void TimerEMail_Action();           // the invoice e-mail
    void TimerEMailQuittung_Action();   // the receipt e-mail
    void TimerEMail2_Action();          // the furniture PDF
    bool _DateiSchliessen_Action();
    void SchriftenAnpassen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    WindowAuftragsverwaltung();

    void applyFrame();
    void buildControls();
    void holdOn(const char* field, const char* timerName, void (WindowAuftragsverwaltung::*action)());
    void bindEvents();
    void bind(const char* controlName, platform::Event event, std::function<void()> handler);
    void chainTabOrder();
    void Event_Open();
    void fill(const QStringList& cells, std::int64_t articleId);
    // Runs a user action: an error is shown, never passed on.
    void handle(const std::function<void()>& action);
    // Opens the customer database as DB; false (after the message) when it
    // cannot be opened.
    bool openCustomerDatabase();
    void raiseOrderListAndThis();
    // The invoice or receipt e-mail of the number in the field; the date
    // found goes into the label.
    void mailDocument(MailDocument document, const QString& numberField, const QString& dateLabel);

    QList<QWidget*> controls_;
    QHash<QString, QWidget*> byName_;
    // The tab index each control's opening handler gave it.
    QHash<QWidget*, int> tabIndex_;
    QHash<QString, platform::PressAndHold*> timers_;
    platform::EventBinding* events_;

    // The row filled in last: its customer cell and furniture number.
    QString rowCustomerName_;
    QString rowFurnitureNumber_;
};

}  // namespace business
