// The material and difference list "Material-/ Differenzliste": for each of
// 59 articles the counts of the four calculator windows, what is left over
// ("Rest") and what is missing ("Fehlt") when the existing cabinets are
// rebuilt into the wanted ones, their value, the customer header, printing
// and clearing.
//
// One window at a time, destroyed when it closes. A new window takes a
// snapshot of the calculator windows when it is built (rowengine.h); nothing
// recomputes the counts while it stays open, and every count field takes
// whatever the user types.
#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QSet>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class ColourSwatch;
class EventBinding;
}  // namespace platform

namespace diff {

class Differenzliste;

// Tells whoever serves the difference list's requests (the export) that a
// window was built, so that they can connect to it.
class DifferenzlisteAnnouncer : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void created(diff::Differenzliste* window);
};

class Differenzliste : public QMainWindow {
    Q_OBJECT
public:
    // The open difference list, or a new one (not shown). Building one
    // creates every calculator window that is not open.
    static Differenzliste* instance();
    // The open difference list, or nullptr.
    static Differenzliste* existing();
    // Announces every new window once it is built.
    static DifferenzlisteAnnouncer& announcer();

    ~Differenzliste() override;

    // ---- Controls, by their names ------------------------------------------
    QWidget* control(const QString& name) const;
    QLabel* label(const QString& name) const;
    QLineEdit* textField(const QString& name) const;
    QPlainTextEdit* textArea(const QString& name) const;  // TextFieldKundenname
    QComboBox* comboBox(const QString& name) const;       // ComboBoxFarbe
    QPushButton* pushButton(const QString& name) const;
    platform::ColourSwatch* rectangle(const QString& name) const;  // RectangleFarbe
    // All controls in creation order.
    const QList<QWidget*>& controls() const { return controls_; }
    // The backdrop that holds the controls, 1523 by 697 (inside a scroll
    // area where the screen is smaller).
    QWidget* content() const { return content_; }

    // The text of a label, field, text area or combo box ("" for the others).
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text);

    // ---- Properties ------------------------------------------------------------
    QString TempStandardDate;  // the date field's text at its last focus gain
    QString StandardDate;      // never assigned: the date completion's fallback
    bool isFehlt = false;      // the focus left the last Fehlt field since the first Rest field
    bool isLoadet = false;     // the first activation has been handled

    // ---- Control handlers --------------------------------------------------------
    void PushButtonAusrechnen_Action();
    void TextFieldProzenteingabe_LostFocus();  // both percent fields
    void PushButton1_Action();
    void PushButtonLöschen_Action();
    void PushButtonLöschen_LostFocus();
    void TextFieldAnzahl750erRest_LostFocus();
    void TextFieldAnzahlEinschubtürZubehörsetFehlt_LostFocus();

    // The customer header, copied from the "Ist" calculator window when the
    // list opens; its fields are read-only, yet their handlers run.
    void TextFieldDatum_Open();
    void TextFieldDatum_GotFocus();
    void TextFieldDatum_LostFocus();
    bool TextFieldDatum_KeyDown(const QString& key);
    bool TextFieldDatum_MouseDown();
    void TextFieldKundenname_Open();
    void ComboBoxFarbe_Open();
    void ComboBoxFarbe_TextChanged();
    void TextFieldTelefon_GotFocus();
    void TextFieldTelefon_LostFocus();
    bool TextFieldTelefon_KeyDown(const QString& key);
    void TextFieldTelefon_KeyUp(const QString& key);

    // ---- Window events ---------------------------------------------------------
    void Event_Open();
    void Event_Activate();
    void Event_Close();  // also the deactivation

    bool _DateiSchliessen_Action();

    void SchriftenAnpassen();

Q_SIGNALS:
    // The export button asks for the export of the Rest and Fehlt sets.
    void exportRequested();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Differenzliste();

    void applyFrame();
    void bindEvents();
    void fillCounts();
    void placeBesideIst();
    // Shows a database message unless this window has shown it already.
    void reportOnce(const QString& message);

    QWidget* content_ = nullptr;
    QList<QWidget*> controls_;
    QHash<QString, QWidget*> byName_;
    platform::EventBinding* events_;
    QPushButton* cancelButton_ = nullptr;  // Escape presses it
    QSet<QString> reported_;     // the database messages shown while the window is open
    bool activating_ = false;   // the first activation is running
};

}  // namespace diff
