/*
 * Builds the settings window from its rows, connects each control's events to handlers, and keeps
 * the controls and the global settings in step. Construction runs in a fixed order: frame,
 * controls, event bindings, the controls' open handlers, then the window's own opening step.
 * Paths, fonts and colours reach the globals as soon as they are changed, while company fields
 * wait for OK, which also writes the files. Many updates block a control's signals and then call
 * the matching handler by hand, so a handler does not run again from its own changes.
 */
#include "settings/windoweinstellungen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <exception>

#include "calculator/calculatorwindow.h"
#include "core/fieldrules.h"
#include "core/filenames.h"
#include "core/numbers.h"
#include "platform/bevelbutton.h"
#include "platform/canvas.h"
#include "platform/colourswatch.h"
#include "platform/controlbuilder.h"
#include "platform/controltext.h"
#include "platform/fehler.h"
#include "platform/imagebutton.h"
#include "platform/maskedlineedit.h"
#include "platform/picturefile.h"
#include "platform/tabpanel.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "settings/fontrows.h"
#include "settings/nameboxbinding.h"
#include "settings/settingscontrols.h"
#include "settings/settingsfiles.h"
#include "shell/companydata.h"
#include "shell/filetypes.h"
#include "shell/fontadjust.h"
#include "shell/globals.h"
#include "shell/menubars.h"
#include "shell/pictures.h"
#include "shell/settingsfile.h"
#include "shell/storedpictures.h"

namespace settings {

namespace {

using G = shell::Globals;

// Holds the one open window, or null. Instanz fills it and the destructor empties it.
WindowEinstellungen*& openWindow() {
    static WindowEinstellungen* window = nullptr;
    return window;
}

// The content area: the window's backdrop behind every control.
class ContentArea : public QWidget {
public:
    // The image is copied, so the pointer need not outlive the constructor. With a null pointer
    // the area is painted plain white.
    ContentArea(const QImage* backdrop, QWidget* parent)
        : QWidget(parent), backdrop_(backdrop ? *backdrop : QImage()) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!backdrop_.isNull()) painter.drawImage(QPoint(0, 0), backdrop_);
    }

private:
    QImage backdrop_;
};

// The company fields and the strings they show, in the order OK takes them.
struct CompanyFieldBinding {
    // Pairs a field's name with a member of Globals, so that one table serves both directions:
    // showing the data and taking it over on OK.
    const char* field;
    QString G::*member;
};
// The VAT entry takes part in both loops as well; on OK its raw text is replaced afterwards by the
// checked number.
constexpr CompanyFieldBinding kCompanyFields[] = {
    {"TextFieldVorname", &G::FirmaVorname},
    {"TextFieldNachname", &G::FirmaNachname},
    {"TextFieldEmail", &G::FirmaEmail},
    {"TextFieldTelefon", &G::FirmaTelefon},
    {"TextFieldMobile", &G::FirmaMobile},
    {"TextFieldMwStNr", &G::FirmaMwStNr},
    {"TextFieldMwStProzent1", &G::FirmaMwStProzent},
    {"TextFieldIBAN", &G::FirmaIBAN},
    {"TextFieldWebSeite", &G::FirmaWebSeite},
    {"TextFieldFirma", &G::FirmaName},
    {"TextFieldStrasse", &G::FirmaAdresse},
    {"TextFieldPostleitzahl", &G::FirmaPostleitzahl},
    {"TextFieldOrt", &G::FirmaOrt},
};

const QString kVatField = QStringLiteral("TextFieldMwStProzent1");

// The controls that the first two pages show and hide: the path labels, the
// VAT label, the path fields, the VAT field, the choosers. `true`: shown on
// the first page.
struct PathRowControl {
    // These controls are switched by hand in TabPanel1_Change, so a new control that belongs to
    // one of the first two pages in this way needs a row here.
    const char* name;
    bool onFirstPage;
};
constexpr PathRowControl kPathRowControls[] = {
    {"LabelMöbelnummer", true},
    {"LabelRechnungsnummer", true},
    {"LabelQuittungsnummer", true},
    {"LabelAuftragsnummer", true},
    {"LabelKundenDatei", true},
    {"LabelLagerDatei", true},
    {"LabelDokumente", true},
    {"LabelMwStProzent1", false},
    {"TextFieldMöbelnummer", true},
    {"TextFieldRechnungsnummer", true},
    {"TextFieldQuittungsnummer", true},
    {"TextFieldAuftragsnummer", true},
    {"TextFieldKundenDatenbank", true},
    {"TextFieldLagerDatenbank", true},
    {"TextFieldDokumente", true},
    {"TextFieldMwStProzent1", false},
    {"BevelButtonDirectorySearchMöbelnummer", true},
    {"BevelButtonDirectorySearchRechnungsnummer", true},
    {"BevelButtonDirectorySearchQuittungsnummer", true},
    {"BevelButtonDirectorySearchAuftragsnummer", true},
    {"BevelButtonDirectorySearchKundenDatenbank", true},
    {"BevelButtonDirectorySearchLagerDatenbank", true},
    {"BevelButtonDirectorySearchDokumente", true},
};

// A tooltip on two lines: the program writes its line breaks as carriage
// returns, Qt shows line feeds.
QString shownText(QString text) {
    // The pair must go first: replacing single carriage returns first would turn "\r\n" into two
    // line feeds and show an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The start is the selection's first character, or the caret when nothing is selected, since
// selectionStart() gives -1 then. A masked field keeps its own state and is asked for it.
core::TextSelection stateOf(QLineEdit* field) {
    if (auto* masked = dynamic_cast<platform::MaskedLineEdit*>(field)) return masked->state();
    core::TextSelection s;
    s.text = field->text();
    s.start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    s.length = int(field->selectedText().size());
    return s;
}

// The text is set only when it differs, because setText moves the caret and drops the undo
// history. The selection or caret follows last, once the text it refers to is in place.
void setStateOf(QLineEdit* field, const core::TextSelection& s) {
    if (auto* masked = dynamic_cast<platform::MaskedLineEdit*>(field)) {
        masked->setState(s);
        return;
    }
    if (field->text() != s.text) field->setText(s.text);
    if (s.length > 0) field->setSelection(s.start, s.length);
    else field->setCursorPosition(s.start);
}

// A combo box shows the text; the first row of exactly that text is
// selected, otherwise the selection stays (or, `noneWhenMissing`, no row is
// selected). No handler runs.
void showInBox(QComboBox* box, const QString& text, bool noneWhenMissing = false) {
    // Selecting a row also replaces the edit text, so the wanted text is set after it. The blocker
    // covers both steps.
    const QSignalBlocker blocker(box);
    const int row = box->findText(text, Qt::MatchExactly);
    if (row >= 0 || noneWhenMissing) box->setCurrentIndex(row);
    box->setEditText(text);
}

// Stands in whenever a name box is left empty or holds a name that is not in its list.
const QString kDefaultFont = QStringLiteral("Frutiger LT 45 Light");

// The font name for the preview of a row.
void setPreviewFamily(QWidget* preview, const QString& family) {
    // Starting from the preview's present font keeps its size and weight.
    QFont font = preview->font();
    font.setFamily(family);
    preview->setFont(font);
}

// The slash marks a folder, so that a file name can be appended directly: "/daten/dokumente"
// becomes "/daten/dokumente/".
QString absoluteChoice(const QString& chosen, bool folder) {
    QString path = QFileInfo(chosen).absoluteFilePath();
    if (folder && !path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

// " Fehler " and one line for each reason.
QString errorLines(const QStringList& reasons) {
    QStringList lines = {QStringLiteral(" Fehler ")};
    for (const QString& reason : reasons) lines << QLatin1Char(' ') + reason + QLatin1Char(' ');
    return platform::joinMessageLines(lines);
}

}  // namespace

// ---- Single instance ---------------------------------------------------------

WindowEinstellungen* WindowEinstellungen::Instanz() {
    // The slot is filled after the constructor has returned, so existing() still gives null while
    // the window is being built. Closing deletes the window, and the next call builds a new one.
    if (!openWindow()) openWindow() = new WindowEinstellungen();
    return openWindow();
}

WindowEinstellungen* WindowEinstellungen::existing() { return openWindow(); }

WindowEinstellungen::WindowEinstellungen() : events_(new platform::EventBinding(this)) {
    // The printouts keep the letterhead and signature the run started with
    // until OK: they are drawn before this window may write the files.
    shell::settleStoredPictures();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WindowEinstellungen"));
    // The order matters: the controls need the central widget as parent, the bindings look
    // controls up by name, and the open handlers run through those bindings. Event_Open comes last
    // and finds the controls filled.
    applyFrame();
    buildControls();
    bindEvents();
    events_->runOpenHandlers(controls_);
    Event_Open();
}

WindowEinstellungen::~WindowEinstellungen() {
    // The comparison keeps a window that is not the registered one from clearing the slot.
    if (openWindow() == this) openWindow() = nullptr;
}

// Fixes the window to its content: the central widget gets the size of the layout coordinates, and
// the outer size follows from it.
void WindowEinstellungen::applyFrame() {
    setCentralWidget(new ContentArea(shell::pictures::Backdrop_Black2White(), this));
    shell::installMenuBar(this, shell::MenuBarKind::MinMenuBar,
                        {{QStringLiteral("DateiSchliessen"), [this](int) { return _DateiSchliessen_Action(); }}});
    setWindowTitle(QStringLiteral("Einstellungen"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    centralWidget()->setFixedSize(737, 382);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The layout is brought up to date before sizeHint() is read, so that the hint covers the menu
    // bar as well as the 737 × 382 content.
    layout()->activate();
    setFixedSize(sizeHint());
}

void WindowEinstellungen::buildControls() {
    const auto folderIcon = [] {
        const QImage* icon = shell::pictures::folder_icon();
        return icon ? *icon : QImage();
    };
    const auto imagePictures = [&](platform::ImageButton& button, const platform::ControlRow&) {
        button.setImageNormal(folderIcon());
    };
    // Set when the loop meets the tab panel. A page control listed before the panel would end up
    // on the window itself, so the panel's row has to come first.
    platform::TabPanel* panel = nullptr;
    for (const SettingsControl& c : settingsControls()) {
        QWidget* parent = centralWidget();
        if (c.page != Page::Window && panel) parent = panel->page(int(c.page));
        QWidget* widget = platform::createControl(c.row, parent, imagePictures);
        // Rows give window coordinates, but a child is placed relative to its page, so the
        // position is converted.
        if (c.page != Page::Window && panel) widget->move(panel->pagePosition(QPoint(c.row.left, c.row.top)));
        if (auto* tabs = qobject_cast<platform::TabPanel*>(widget)) panel = tabs;
        if (auto* bevel = dynamic_cast<platform::BevelButton*>(widget)) {
            bevel->setIconImage(folderIcon());
            bevel->setIconOffset(QPoint(-2, 0));
        }
        // The handler looks the picture up by name at each painting. Storing a new image in
        // backdrops_ and calling update() is therefore enough; without an entry the canvas paints
        // nothing.
        if (auto* canvas = dynamic_cast<platform::Canvas*>(widget)) {
            const QString name = c.row.objectName();
            canvas->setAttribute(Qt::WA_TranslucentBackground);
            canvas->setPaintHandler([this, name](QPainter& painter, const QRect&) {
                const QImage picture = backdrops_.value(name);
                if (!picture.isNull()) painter.drawImage(QPoint(0, 0), picture);
            });
        }
        // The list serves the steps that go over all controls, such as the open handlers and the
        // font adjustment; the map serves lookups by name.
        controls_.append(widget);
        byName_.insert(c.row.objectName(), widget);
    }
    platform::setUpTabOrder(settingsRows(), byName_);

    // The font name boxes start without rows, the size boxes on "12".
    for (const FontRow& row : fontRows()) {
        // No handler is bound yet, so clearing the boxes and choosing rows here does not touch the
        // global settings. The names arrive later through FontName_Open.
        QComboBox* names = comboBox(QString::fromUtf8(row.nameBox));
        names->clear();
        makeNameBox(*names);
        comboBox(QString::fromUtf8(row.sizeBox))->setCurrentIndex(kSizeRowOf12);
    }
    // The swatches' border: white at the top and left, light grey at the
    // bottom and right.
    for (const char* swatch : {"FontColorTextfield", "FontColorLabel"}) {
        // The cast is unchecked: both names must belong to colour swatches in the control rows.
        auto* s = static_cast<platform::ColourSwatch*>(control(QString::fromUtf8(swatch)));
        s->setTopLeftColour(Qt::white);
        s->setBottomRightColour(QColor(0xC0, 0xC0, 0xC0));
    }
}

// The cast gives null when the control has another type, and callers use the result without
// asking, so a name passed here must match a control row of the right type.
QLineEdit* WindowEinstellungen::textField(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }
QComboBox* WindowEinstellungen::comboBox(const QString& name) const { return qobject_cast<QComboBox*>(control(name)); }
QCheckBox* WindowEinstellungen::checkBox(const QString& name) const { return qobject_cast<QCheckBox*>(control(name)); }
platform::TabPanel* WindowEinstellungen::tabPanel() const {
    return qobject_cast<platform::TabPanel*>(control(QStringLiteral("TabPanel1")));
}

// ---- Event bindings ------------------------------------------------------------

void WindowEinstellungen::bind(const QString& controlName, Event event, Handler handler) {
    // A name without a control stops a debug build; a release build leaves the event unbound.
    QWidget* widget = control(controlName);
    Q_ASSERT(widget);
    if (widget) events_->bind(widget, event, std::move(handler));
}

// The tooltip exists while the mouse is over the control: entering sets it, leaving clears it.
void WindowEinstellungen::setToolTipOnEnter(const QString& controlName, const QString& text) {
    QWidget* widget = control(controlName);
    bind(controlName, Event::MouseEnter, [widget, text](const QString&) {
        widget->setToolTip(shownText(text));
        return false;
    });
    bind(controlName, Event::MouseExit, [widget](const QString&) {
        widget->setToolTip(QString());
        return false;
    });
}

void WindowEinstellungen::bindEvents() {
    // Adapts a handler without parameters or result to the Handler signature; the event's text is
    // dropped and the answer is false. keyUp below does the same but passes the key on.
    const auto run = [](std::function<void()> f) {
        return [f = std::move(f)](const QString&) {
            f();
            return false;
        };
    };
    const auto keyUp = [](std::function<void(const QString&)> f) {
        return [f = std::move(f)](const QString& key) {
            f(key);
            return false;
        };
    };

    bind(QStringLiteral("PushButton1"), Event::Action, run([this] { PushButton1_Action(); }));
    bind(QStringLiteral("TabPanel1"), Event::Open, run([this] { TabPanel1_Change(); }));
    // This signal comes straight from Qt and not through events_. The exception is caught here
    // because none may travel through Qt's event code.
    connect(tabPanel(), &QTabWidget::currentChanged, this, [this] {
        try {
            TabPanel1_Change();
        } catch (const std::exception& e) {
            platform::messageBox(this, platform::errorText(e));
        }
    });

    // The lambdas hold a reference to the table entry itself, so the entries of pathChoosers()
    // must live as long as the window.
    for (const PathChooser& path : pathChoosers()) {
        bind(QString::fromUtf8(path.field), Event::Open, run([this, &path] { PathField_Open(path); }));
        bind(QString::fromUtf8(path.button), Event::Action, run([this, &path] { PathChooser_Action(path); }));
    }

    for (PictureKind kind : {PictureKind::Signature, PictureKind::Letterhead}) {
        bind(pictureSpec(kind).button, Event::Action, run([this, kind] { PictureChooser_Action(kind); }));
    }
    setToolTipOnEnter(QStringLiteral("BevelButtonSignature"), QStringLiteral("Unterschrift laden"));
    setToolTipOnEnter(QStringLiteral("BevelButtonPageHeader"), QStringLiteral("Briefkopf laden"));
    setToolTipOnEnter(QStringLiteral("CanvasPageHeader"),
                      QStringLiteral("Briefkopf Format:\r\rDatei: Name.PNG oder Name.JPG\r"
                                     "Dimensionen: 2120 x 420 Pixel, 1200 dpi"));
    setToolTipOnEnter(QStringLiteral("TextFieldIBAN"),
                      QStringLiteral("Diese Daten erhalten Sie bei Ihrer Bank.\r"
                                     "Bestellen Sie einen Einzahlungsschein mit QR-Code."));
    setToolTipOnEnter(QStringLiteral("PushButtonIniLaden"),
                      QStringLiteral("Gespeicherte Initialisierungsdaten wie\rFormatierungen ,E-Mailtexte usw. laden."));

    const QString iban = QStringLiteral("TextFieldIBAN");
    // Bound without an adapter because this handler gives its own answer to the event.
    bind(iban, Event::KeyDown, [this](const QString& key) { return TextFieldIBAN_KeyDown(key); });
    bind(iban, Event::GotFocus, run([this] { TextFieldIBAN_GotFocus(); }));
    bind(iban, Event::KeyUp, keyUp([this](const QString& key) { TextFieldIBAN_KeyUp(key); }));
    bind(kVatField, Event::LostFocus, run([this] { TextFieldMwStProzent1_LostFocus(); }));

    // Both phone fields share their handlers, and the captured name tells them which field to work
    // on.
    for (const char* name : {"TextFieldTelefon", "TextFieldMobile"}) {
        const QString phone = QString::fromUtf8(name);
        bind(phone, Event::GotFocus, run([this, phone] { PhoneField_GotFocus(phone); }));
        bind(phone, Event::LostFocus, run([this, phone] { PhoneField_LostFocus(phone); }));
        bind(phone, Event::KeyDown, [this, phone](const QString& key) { return PhoneField_KeyDown(phone, key); });
        bind(phone, Event::KeyUp, keyUp([this, phone](const QString& key) { PhoneField_KeyUp(phone, key); }));
    }

    // The references must point at the table's own entries: sizeRowOf and nameRowOf work out the
    // row number from the address, so binding a copy of a row would break them.
    for (const FontRow& row : fontRows()) {
        const QString name = QString::fromUtf8(row.nameBox);
        bind(name, Event::Open, run([this, &row] { FontName_Open(row); }));
        bind(name, Event::TextChanged, run([this, &row] { FontName_TextChanged(row); }));
        bind(name, Event::KeyUp, keyUp([this, &row](const QString& key) { FontName_KeyUp(row, key); }));
        bind(name, Event::Change, run([this, &row] { FontName_Change(row); }));
        bind(name, Event::LostFocus, run([this, &row] { FontName_LostFocus(row); }));
        bind(name, Event::GotFocus, run([this, &row] { FontName_GotFocus(row); }));

        const QString size = QString::fromUtf8(row.sizeBox);
        bind(size, Event::TextChanged, run([this, &row] { FontSize_TextChanged(row); }));
        bind(size, Event::Open, run([this, &row] { FontSize_Open(row); }));
        bind(size, Event::KeyUp, keyUp([this, &row](const QString& key) { FontSize_KeyUp(row, key); }));
        bind(size, Event::KeyDown, [this, &row](const QString& key) { return FontSize_KeyDown(row, key); });

        // Rows without a colour setting have no swatch to bind.
        if (row.hasColour()) {
            const QString swatch = QString::fromUtf8(row.swatch);
            bind(swatch, Event::MouseDown, [this, &row](const QString&) { return FontColour_MouseDown(row); });
            bind(swatch, Event::Open, run([this, &row] { FontColour_Open(row); }));
        }
        const QString bold = QString::fromUtf8(row.boldBox);
        bind(bold, Event::Action, run([this, &row] { Bold_Action(row); }));
        bind(bold, Event::Open, run([this, &row] { Bold_Open(row); }));
    }
    bind(QStringLiteral("ComboBoxPreview"), Event::Open, run([this] { ComboBoxPreview_Open(); }));

    bind(QStringLiteral("PushButton2"), Event::Action, run([this] { PushButton2_Action(); }));
    bind(QStringLiteral("PushButtonIniLaden"), Event::Action, run([this] { PushButtonIniLaden_Action(); }));
}

// ---- Pages -----------------------------------------------------------------------

void WindowEinstellungen::TabPanel1_Change() {
    const int value = tabPanel()->value();
    if (value != 0 && value != 1) return;
    for (const PathRowControl& c : kPathRowControls) {
        control(QString::fromUtf8(c.name))->setVisible(c.onFirstPage == (value == 0));
    }
}

// ---- Paths ---------------------------------------------------------------------

void WindowEinstellungen::PathField_Open(const PathChooser& path) {
    QLineEdit* field = textField(QString::fromUtf8(path.field));
    platform::setFieldText(*field, shell::globals().*path.setting);
    // Of the path fields, this one takes the focus when the window opens.
    if (path.setting == &G::MoebelnummerPfad) field->setFocus();
}

// A choice goes into the global settings at once, without waiting for OK; the settings file
// follows when OK writes it. A cancelled dialog gives an empty string and changes nothing, but the
// focus goes back to the field either way.
void WindowEinstellungen::PathChooser_Action(const PathChooser& path) {
    QLineEdit* field = textField(QString::fromUtf8(path.field));
    const QString chosen = platform::ui().fileDialog(chooserRequest(path, field->text()));
    if (!chosen.isEmpty()) {
        // The settings file keeps one value per line, so a line break in a path must not get into
        // the setting.
        const QString absolute = core::oneLine(absoluteChoice(chosen, path.folder));
        platform::setFieldText(*field, absolute);
        shell::globals().*path.setting = absolute;
    }
    field->setFocus();
}

// Brings the path fields back in line with the globals after a reset has replaced them.
void WindowEinstellungen::showPaths() {
    for (const PathChooser& path : pathChoosers())
        platform::setFieldText(*textField(QString::fromUtf8(path.field)), shell::globals().*path.setting);
}

// ---- Pictures --------------------------------------------------------------------

void WindowEinstellungen::showPreview(PictureKind kind, const QImage& preview) {
    const PictureSpec& picture = pictureSpec(kind);
    for (const QString& canvas : {picture.hiddenCanvas, picture.canvas}) {
        backdrops_.insert(canvas, preview);
        control(canvas)->update();
    }
}

// Without a stored file or a stand-by picture the canvas stays empty.
void WindowEinstellungen::showOpeningPreview(PictureKind kind) {
    const QString folder = shell::pictureFolder();
    const std::optional<OpeningSource> source = openingSource(folder, kind);
    if (!source) return;
    const platform::PictureRead read = platform::readPicture(source->path);
    if (read.status == platform::PictureRead::Status::Ok) showPreview(kind, openingPreview(read.image, kind));
    // The copy is made even if the stand-by picture could not be read for the preview. It goes to
    // the name openingSource looks for first, so the next opening finds it as the stored file.
    if (source->standBy) QFile::copy(source->path, folder + pictureSpec(kind).fileName);
}

// The picture file is replaced as soon as a picture is chosen, not on OK. What waits for OK is the
// redrawing of the stored pictures for the printouts.
void WindowEinstellungen::PictureChooser_Action(PictureKind kind) {
    const PictureSpec& picture = pictureSpec(kind);
    const QString folder = shell::pictureFolder();
    platform::FileDialogRequest request;
    request.title = picture.dialogTitle;
    request.cancelCaption = QStringLiteral("Abbrechen");
    request.folder = folder + picture.startSubfolder;
    request.filter = shell::fileTypes().AlleGrafiken.filter();
    const QString chosen = platform::ui().fileDialog(request);
    if (chosen.isEmpty()) return;

    // The chosen file is read whole before anything is touched.
    const platform::PictureRead read = platform::readPicture(chosen);
    // Both refusals return before the stored file or the preview is touched. The size of a picture
    // that is too large is known from the read result and goes into the message.
    if (read.status == platform::PictureRead::Status::NotAPicture) {
        platform::messageBox(this, platform::fehler(
                                       QStringLiteral("Die Datei \"%1\" kann nicht als Bild gelesen werden.").arg(core::shownPath(chosen))));
        return;
    }
    if (read.status == platform::PictureRead::Status::TooLarge) {
        platform::messageBox(this, platform::fehler(QStringLiteral("Das Bild \"%1\" ist zu gross (%2 x %3 Pixel, "
                                                                   "höchstens 40 Megapixel).")
                                                        .arg(core::shownPath(chosen))
                                                        .arg(read.size.width())
                                                        .arg(read.size.height())));
        return;
    }
    // The fitted picture replaces the stored one whole, also when the chosen
    // file is the stored one itself.
    const QString target = folder + picture.fileName;
    if (!platform::writePngAtomically(storedPicture(read.image, kind), target)) {
        platform::messageBox(
            this, platform::fehler(QStringLiteral("Das Bild kann nicht unter \"%1\" gespeichert werden.").arg(core::shownPath(target))));
        return;
    }
    // Comes after the successful write, so the window does not show a picture that was not stored.
    // The preview is drawn from the chosen image and not from the reduced stored one.
    showPreview(kind, choicePreview(read.image, kind));
}

// ---- Company fields ------------------------------------------------------------------

void WindowEinstellungen::showCompanyData() {
    for (const CompanyFieldBinding& c : kCompanyFields)
        platform::setFieldText(*textField(QString::fromUtf8(c.field)), shell::globals().*c.member);
}

// Carries a field's text, caret and selection through a rule that knows nothing of widgets: read
// the state, let the rule change it, write it back. The IBAN and phone handlers all go this way,
// for masked and plain fields alike.
void WindowEinstellungen::applyFieldRule(const QString& name, const std::function<void(core::TextSelection&)>& rule) {
    QLineEdit* field = textField(name);
    core::TextSelection s = stateOf(field);
    rule(s);
    setStateOf(field, s);
}

// Uses the modifiers that events_ noted for the last key, since key handlers are given the key's
// text alone. Both must be held.
bool WindowEinstellungen::shiftAndControlHeld() const {
    const Qt::KeyboardModifiers mods = events_->lastKeyModifiers();
    return mods.testFlag(Qt::ShiftModifier) && mods.testFlag(Qt::ControlModifier);
}

void WindowEinstellungen::TextFieldIBAN_GotFocus() {
    applyFieldRule(QStringLiteral("TextFieldIBAN"), [](core::TextSelection& s) { core::ibanFocusGained(s); });
}

// The rule may change the text, caret or selection before the key takes effect, and the answer
// stays false whatever it did. The key-up rule is handed the same global LöschTaste, which the
// phone fields use too.
bool WindowEinstellungen::TextFieldIBAN_KeyDown(const QString& key) {
    applyFieldRule(QStringLiteral("TextFieldIBAN"),
                   [&](core::TextSelection& s) { core::ibanKeyDown(s, key, shell::globals().LöschTaste); });
    return false;
}

void WindowEinstellungen::TextFieldIBAN_KeyUp(const QString& key) {
    applyFieldRule(QStringLiteral("TextFieldIBAN"), [&](core::TextSelection& s) {
        core::ibanKeyUp(s, key, shiftAndControlHeld(), shell::globals().LöschTaste);
    });
}

// Only the field's text is rewritten; the global VAT value waits for checkedVat and a button.
void WindowEinstellungen::TextFieldMwStProzent1_LostFocus() {
    QLineEdit* field = textField(kVatField);
    field->setText(vatTextOnLeave(field->text()));
}

void WindowEinstellungen::PhoneField_GotFocus(const QString& name) {
    applyFieldRule(name, [](core::TextSelection& s) { core::phoneFocusGained(s); });
}

void WindowEinstellungen::PhoneField_LostFocus(const QString& name) {
    applyFieldRule(name, [](core::TextSelection& s) { core::phoneFocusLost(s); });
}

bool WindowEinstellungen::PhoneField_KeyDown(const QString& name, const QString& key) {
    applyFieldRule(name, [&](core::TextSelection& s) { core::phoneKeyDown(s, key, shell::globals().LöschTaste); });
    return false;
}

// Unlike the key-down rule, this one is also told whether Shift and Control are held.
void WindowEinstellungen::PhoneField_KeyUp(const QString& name, const QString& key) {
    applyFieldRule(name, [&](core::TextSelection& s) {
        core::phoneKeyUp(s, key, shiftAndControlHeld(), shell::globals().LöschTaste);
    });
}

// ---- Font controls ---------------------------------------------------------------------

std::int64_t& WindowEinstellungen::sizeRowOf(const FontRow& row) {
    // The entries must stand in the order of fontRows(). The address difference gives the index,
    // so the third row, index 2, yields TempIndexFontSizeCombobox.
    std::int64_t* rows[] = {&TempIndexFontSizeTextfield, &TempIndexFontSizeLabel, &TempIndexFontSizeCombobox,
                            &TempIndexFontSizePushButton};
    return *rows[&row - fontRows().data()];
}

std::int64_t& WindowEinstellungen::nameRowOf(const FontRow& row) {
    // Same order and same condition as in sizeRowOf: the row must be an element of fontRows()
    // itself.
    std::int64_t* rows[] = {&TempIndexFontNameTextField, &TempIndexFontNameLabel, &TempIndexFontNameCombobox,
                            &TempIndexFontNamePushButton};
    return *rows[&row - fontRows().data()];
}

// Connects to the customer database and lists its fonts. The connection stays in DB after the call
// because FontName_KeyUp searches through it.
void WindowEinstellungen::fillNameBox(QComboBox* box) {
    const QString path = shell::globals().KundenDatenbankPfad;
    if (path.trimmed().isEmpty()) return;  // no file to connect to
    try {
        DB = db::Database::openExisting(path);
    } catch (const db::Error&) {
        // A fresh, unconnected object replaces the old connection, so later lookups do not go to a
        // database opened from an earlier path.
        DB = db::Database();  // the list stays as it was, without a message
        return;
    }
    completion.TempLastSelectionLength = 0;
    // The names are collected first and reach the box after the last row, so a query that fails
    // halfway leaves the previous list whole.
    QStringList names;
    try {
        db::Statement query = DB.prepare(QStringLiteral("SELECT name FROM Fonts ORDER BY lower(name) asc;"));
        while (query.step()) names << query.text(0);
    } catch (const db::Error&) {
        return;
    }
    setRows(*box, names);
}

// Chooses the row of a name and marks all its text, without running handlers; callers compare the
// box before and after to decide what to run. When it returns false, the box and the completion
// state are unchanged.
bool WindowEinstellungen::selectName(QComboBox* box, const QString& name) {
    const int row = box->findText(name, Qt::MatchFixedString);  // letter case aside
    if (row < 0) return false;
    {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(row);
        // The row is found regardless of letter case, but the box shows the name as passed in, so
        // the setting's own spelling is kept.
        box->setEditText(name);
        box->lineEdit()->selectAll();
    }
    // The completion must not go on from characters typed for an earlier name.
    completion.TempSearch.clear();
    completion.TempLastSelectionLength = 0;
    return true;
}

// Puts a finished state into the box and then runs what depends on it: the text handler if the
// text differs, the change handler if another row was chosen. Losing the selection, row -1, does
// not count as a choice.
void WindowEinstellungen::applyNameBox(const FontRow& row, const NameBox& before, const NameBox& after) {
    writeNameBox(*comboBox(QString::fromUtf8(row.nameBox)), after);
    if (after.text != before.text) FontName_TextChanged(row);
    if (after.selectedRow != before.selectedRow && after.selectedRow >= 0) FontName_Change(row);
}

void WindowEinstellungen::FontName_Open(const FontRow& row) {
    QComboBox* box = comboBox(QString::fromUtf8(row.nameBox));
    fillNameBox(box);
    // A name that is not in the list leaves no row selected; otherwise a row could stay chosen
    // that does not match the text.
    showInBox(box, shell::globals().*row.name, true);
}

// Runs for each change of text, so a half-typed name is already in the global setting.
// FontName_LostFocus replaces it if it turns out to be no row.
void WindowEinstellungen::FontName_TextChanged(const FontRow& row) {
    QComboBox* box = comboBox(QString::fromUtf8(row.nameBox));
    const QString text = box->currentText();
    nameRowOf(row) = box->currentIndex();
    setPreviewFamily(control(QString::fromUtf8(row.preview)), text);
    shell::globals().*row.name = text;
}

// Updates just the preview; storing the name is the task of FontName_TextChanged.
void WindowEinstellungen::FontName_Change(const FontRow& row) {
    setPreviewFamily(control(QString::fromUtf8(row.preview)),
                     comboBox(QString::fromUtf8(row.nameBox))->currentText());
}

void WindowEinstellungen::FontName_GotFocus(const FontRow& row) {
    QComboBox* box = comboBox(QString::fromUtf8(row.nameBox));
    // Kept for comparison at the end: the selection below runs with signals blocked, so the text
    // handler has to be called by hand if the text changed.
    const NameBox before = readNameBox(*box);
    // A reference into the globals: assigning the default font below changes the stored setting
    // itself.
    QString& setting = shell::globals().*row.name;
    if (!selectName(box, setting)) {
        setting = kDefaultFont;
        if (!selectName(box, setting)) {
            // The default font is no row either: the box shows its name.
            NameBox shown = before;
            // The state from before is reused with no row selected and the caret behind the last
            // character of the default name.
            shown.selectedRow = -1;
            shown.setText(setting);
            shown.setStart(int(setting.size()));
            writeNameBox(*box, shown);
            completion.TempSearch.clear();
            completion.TempLastSelectionLength = 0;
        }
    }
    const NameBox after = readNameBox(*box);
    if (after.text != before.text) FontName_TextChanged(row);
}

// Settles the box on a usable name when it is left. An empty box gets the default, an unknown name
// is replaced by it, and a known one is kept; then the preview and the fonts of the window follow.
void WindowEinstellungen::FontName_LostFocus(const FontRow& row) {
    QComboBox* box = comboBox(QString::fromUtf8(row.nameBox));
    QString& setting = shell::globals().*row.name;
    const NameBox before = readNameBox(*box);
    // The focus is asked for again with a zero timer, so that the present focus change can finish
    // first. The box is the timer's context, so nothing runs if it has been destroyed by then.
    if (box->currentText().trimmed().isEmpty()) {
        if (!selectName(box, kDefaultFont)) showInBox(box, kDefaultFont, true);
        // The user stays in the box, now holding the default.
        QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
    }
    setting = box->currentText();
    // The list is refilled before the search, so that a name newly read from the database is found
    // and not replaced by the default.
    if (box->count() != TempFontCount) fillNameBox(box);
    if (!selectName(box, setting)) {
        // A name that is no row falls back to the default, which is no row
        // either: the box shows its name with no row selected.
        setting = kDefaultFont;
        if (!selectName(box, setting)) showInBox(box, setting, true);
        completion.TempSearch.clear();
        completion.TempLastSelectionLength = 0;
    }
    // selectName marks the whole text, which should not stay marked in a box the user has left.
    box->lineEdit()->deselect();
    const NameBox after = readNameBox(*box);
    if (after.text != before.text) FontName_TextChanged(row);
    // Called even when the name is unchanged, as the default may have been put in place of an
    // empty text.
    SchriftenAnpassen();
}

// The completion works on a copy of the box's state and looks names up in the database.
// applyNameBox then writes the result back and runs the handlers for what differs.
void WindowEinstellungen::FontName_KeyUp(const FontRow& row, const QString& key) {
    QComboBox* box = comboBox(QString::fromUtf8(row.nameBox));
    const NameBox before = readNameBox(*box);
    NameBox value = before;
    DatabaseFontNames names(DB);
    completion.keyUp(value, key, names);
    applyNameBox(row, before, value);
}

// For a size that is no row, the selected row stays and the edit text alone shows the number.
void WindowEinstellungen::FontSize_Open(const FontRow& row) {
    showInBox(comboBox(QString::fromUtf8(row.sizeBox)), QString::number(shell::globals().*row.size));
}

// Matches the typed text with the size list while the user is still typing. Take size 12 and a
// typed "1" that is no row: row "12" stays selected under the text "1". A row with
// sizeOnlyFromList keeps size 12, another takes 1 at once. When the text becomes "14" and that is
// a row, it is selected and the size is 14 in both cases.
void WindowEinstellungen::FontSize_TextChanged(const FontRow& row) {
    QComboBox* box = comboBox(QString::fromUtf8(row.sizeBox));
    std::int64_t& size = shell::globals().*row.size;
    const QString text = box->currentText();
    // Taken before the box is touched, because setting the row and the text moves the caret.
    const CaretState caret = caretOf(*box);
    // Selecting a row leaves the typed text as it is.
    const auto selectKeepingText = [&](int index) {
        // Without the blocker, changing the row and the text would call this handler again from
        // within itself.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
        box->setEditText(text);
        restoreCaret(*box, caret);
    };
    const int matching = box->findText(text, Qt::MatchExactly);
    if (matching >= 0) {
        selectKeepingText(matching);
        sizeRowOf(row) = matching;
        size = core::truncToCount(core::Val(text));
    } else if (const int current = box->findText(QString::number(size), Qt::MatchExactly); current >= 0) {
        selectKeepingText(current);
    }
    if (!row.sizeOnlyFromList) size = core::truncToCount(core::Val(text));
    QWidget* preview = control(QString::fromUtf8(row.preview));
    QFont font = preview->font();
    // Qt accepts only pixel sizes above 0, so until a usable number stands in the box the preview
    // keeps its last size.
    if (size > 0) font.setPixelSize(int(size));
    preview->setFont(font);
    // The box is passed along so that its caret survives the font change and typing can go on.
    SchriftenAnpassen(box);
}

bool WindowEinstellungen::FontSize_KeyDown(const FontRow&, const QString&) { return false; }

void WindowEinstellungen::FontSize_KeyUp(const FontRow& row, const QString& key) {
    // Control, Shift and Space insert a no-break space at the caret; other keys need no work here.
    if (key != core::key::Space || !shiftAndControlHeld()) return;
    QComboBox* box = comboBox(QString::fromUtf8(row.sizeBox));
    const QString text = box->currentText();
    // The position is read first because setEditText moves the caret. With "12" and the caret at
    // 1, the new character stands between the digits and the caret goes to 2, just behind it.
    const int p = box->lineEdit()->cursorPosition();
    box->setEditText(text.left(p) + QChar(0x00A0) + text.mid(p));
    box->lineEdit()->setCursorPosition(p + 1);
}

void WindowEinstellungen::FontColour_Open(const FontRow& row) {
    // The pointer is null for a row without a colour, which leaves nothing to show.
    if (const QColor* setting = row.colourIn(shell::globals()))
        static_cast<platform::ColourSwatch*>(control(QString::fromUtf8(row.swatch)))->setFillColour(*setting);
}

bool WindowEinstellungen::FontColour_MouseDown(const FontRow& row) {
    QColor* setting = row.colourIn(shell::globals());
    if (!setting) return false;
    auto* swatch = static_cast<platform::ColourSwatch*>(control(QString::fromUtf8(row.swatch)));
    // The picker starts from the swatch's colour and changes this local copy, which then goes to
    // the swatch, the preview and the setting, so the three agree.
    QColor colour = swatch->fillColour();
    platform::ui().selectColour(this, colour, QStringLiteral("Farbe für den Text auswählen"));
    // Confirmed or not: the colour the picker leaves.
    swatch->setFillColour(colour);
    QWidget* preview = control(QString::fromUtf8(row.preview));
    QPalette palette = preview->palette();
    // A line edit draws its text in the Text colour, a label in WindowText; setting the other role
    // would have no visible effect.
    palette.setColor(qobject_cast<QLineEdit*>(preview) ? QPalette::Text : QPalette::WindowText, colour);
    preview->setPalette(palette);
    *setting = colour;
    SchriftenAnpassen();
    return false;
}

void WindowEinstellungen::Bold_Open(const FontRow& row) {
    checkBox(QString::fromUtf8(row.boldBox))->setChecked(shell::globals().*row.bold);
}

// The setting must be stored before the fonts are adjusted, since SchriftenAnpassen reads it from
// the globals.
void WindowEinstellungen::Bold_Action(const FontRow& row) {
    shell::globals().*row.bold = checkBox(QString::fromUtf8(row.boldBox))->isChecked();
    SchriftenAnpassen();
}

void WindowEinstellungen::ComboBoxPreview_Open() {
    QComboBox* preview = comboBox(QStringLiteral("ComboBoxPreview"));
    const QSignalBlocker blocker(preview);
    // Adding rows to an empty combo box makes Qt select the first one, which also changes the edit
    // text. Both are noted here and put back after the rows are in.
    const int current = preview->currentIndex();
    const QString text = preview->currentText();
    preview->addItems(previewRows());
    preview->setCurrentIndex(current);
    preview->setEditText(text);
}

// Shows the globals in the font controls without running handlers, so nothing is written back. The
// parameter decides about a font name that is not in the list: true leaves no row selected, false
// keeps the previous row.
void WindowEinstellungen::showFontSettings(bool selectRows) {
    const G& g = shell::globals();
    for (const FontRow& row : fontRows()) {
        showInBox(comboBox(QString::fromUtf8(row.nameBox)), g.*row.name, selectRows);
        showInBox(comboBox(QString::fromUtf8(row.sizeBox)), QString::number(g.*row.size));
        // setChecked would otherwise announce the change as if the user had made it.
        const QSignalBlocker blocker(control(QString::fromUtf8(row.boldBox)));
        checkBox(QString::fromUtf8(row.boldBox))->setChecked(g.*row.bold);
        if (const QColor* setting = row.colourIn(g))
            static_cast<platform::ColourSwatch*>(control(QString::fromUtf8(row.swatch)))->setFillColour(*setting);
    }
}

// ---- Buttons -------------------------------------------------------------------------

std::optional<QString> WindowEinstellungen::checkedVat() {
    QLineEdit* field = textField(kVatField);
    const std::optional<QString> vat = vatPercent(field->text());
    if (vat) return vat;
    platform::beep();
    platform::messageBox(this, platform::fehler(kVatRefused));
    // The rejected entry is dropped in favour of the last accepted value, so pressing the button
    // again works with that one.
    field->setText(shell::globals().FirmaMwStProzent);  // the value it had
    return std::nullopt;
}

// Writes both files even if the first fails, collecting the reasons so the user sees them in one
// message. A failure does not undo what was already taken over; the window stays open and OK can
// be pressed again.
void WindowEinstellungen::PushButton1_Action() {
    shell::Globals& g = shell::globals();
    const std::optional<QString> checked = checkedVat();
    if (!checked) return;
    const QString vat = *checked;
    QStringList problems;
    const QString settingsPath = shell::settingsFolder() + shell::kSettingsFileName;
    // The VAT is passed separately because the globals still hold the old value at this point.
    if (!shell::writeSettingsFile(settingsPath, settingsLinesWithVat(g, vat)).ok)
        problems << QStringLiteral("Die Einstellungsdatei \"%1\" kann nicht geschrieben werden.").arg(core::shownPath(settingsPath));
    // From here on the printouts use pictures chosen in this window; until now they kept those
    // settled in the constructor.
    shell::drawStoredPictures(shell::pictureFolder());
    // Every field is kept on one line of its file.
    for (const CompanyFieldBinding& c : kCompanyFields)
        g.*c.member = core::oneLine(textField(QString::fromUtf8(c.field))->text());
    // Replaces the raw field text the loop has just stored, so "12,5" is kept as "12.5". Both VAT
    // values are set before the company file is written from these globals.
    g.FirmaMwStProzent = vat;
    g.MwStProzent = vat;
    const shell::CompanyDataResult company = shell::writeCompanyData(shell::companyDataPath(), g);
    if (!company.ok) problems << company.error;
    // What could not be kept is told; the window stays open with it.
    if (!problems.isEmpty()) {
        platform::messageBox(this, errorLines(problems));
        return;
    }
    close();
}

void WindowEinstellungen::PushButton2_Action() {
    shell::Globals& g = shell::globals();
    const std::optional<QString> vat = checkedVat();
    if (!vat) return;
    // The globals are replaced inside this call, and only when all its files are written. After an
    // error the controls therefore still match the settings and need no refresh.
    const FileStep step = resetSettingsFiles(g, *vat, shell::settingsFolder(),
                                             shell::documentsFolderDefault(), now());
    if (!step.ok) {
        platform::messageBox(this, platform::fehler(step.error));
        return;
    }
    // The controls do not follow the globals by themselves, so each group is read again. Company
    // entries not yet confirmed with OK give way to the stored ones.
    showPaths();
    showCompanyData();
    showFontSettings(true);
}

void WindowEinstellungen::PushButtonIniLaden_Action() {
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Initialisierung laden");
    request.actionCaption = QStringLiteral("Öffnen");
    request.cancelCaption = QStringLiteral("Abbrechen");
    request.folder = shell::settingsFolder();
    request.filter = shell::fileTypes().Ini.filter();
    const QString chosen = platform::ui().fileDialog(request);
    if (chosen.isEmpty()) return;
    // Changes the settings in memory; the settings file itself is written when OK is pressed. A
    // refused file leaves the globals as they were and brings its own complete message.
    const LoadResult loaded = loadSettingsFile(chosen, shell::globals());
    if (!loaded.ok) {
        platform::messageBox(this, loaded.message);
        return;
    }
    if (loaded.fontsRead) showFontSettings(false);
    platform::setFieldText(*textField(QStringLiteral("TextFieldKundenDatenbank")), shell::globals().KundenDatenbankPfad);
    SchriftenAnpassen();
}

// ---- Window events and menu ------------------------------------------------------------

void WindowEinstellungen::Event_Open() {
    // The wait cursor lasts until the end of this method, covering the reading and scaling of the
    // pictures.
    const platform::WaitCursor wait;
    showOpeningPreview(PictureKind::Letterhead);
    showOpeningPreview(PictureKind::Signature);
    showCompanyData();
    SchriftenAnpassen();
}

// Closing leads back to the calculator window, which is shown if hidden and then takes over the
// font settings changed here.
void WindowEinstellungen::Event_Close() {
    calc::CalculatorWindow* ist = calc::CalculatorWindow::instance(calc::Role::Ist);
    if (!ist->isVisible()) ist->show();
    ist->SchriftenAnpassen();
}

bool WindowEinstellungen::_DateiSchliessen_Action() {
    // Goes through close() so that the menu entry takes the same path as the window's close
    // button, including Event_Close.
    close();
    return true;
}

void WindowEinstellungen::closeEvent(QCloseEvent* event) {
    // The flag is set before the call, so a further close event arriving meanwhile does not run
    // Event_Close a second time.
    if (!closing_) {
        closing_ = true;
        try {
            Event_Close();
        } catch (const std::exception& e) {
            // An error in the closing step is reported but does not hold the window open. The base
            // class accepts the event, and the window is then deleted because of WA_DeleteOnClose.
            platform::messageBox(this, platform::errorText(e));
        }
    }
    QMainWindow::closeEvent(event);
}

// Applies the global font settings to the controls of this window. A caller whose box is being
// typed into passes it, and its caret is put back afterwards; without a box there is nothing to
// restore.
void WindowEinstellungen::SchriftenAnpassen(QComboBox* typedInto) {
    const CaretState caret = typedInto ? caretOf(*typedInto) : CaretState();
    shell::adjustFonts(controls_, shell::globals());
    if (typedInto) restoreCaret(*typedInto, caret);
}

}  // namespace settings
