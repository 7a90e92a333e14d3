/*
 * Shows a cabinet front with check boxes on it and turns each click into position flags and a
 * count step in the calculator window behind it. A request for a count field ends in show(), which
 * reuses the open window of that kind and role or builds one. Opening loads the ticks from the
 * flags, writes the stored count into the field and places the boxes; deactivation and closing
 * store the field's text as the count again. Painting and layout are linked through the shell
 * globals: drawing fills in the cell extents there, and the next layout pass reads them. The
 * calculator window may close first, so the handlers ask calculator() anew and do nothing once it
 * is gone.
 */
#include "accessories/accessorywindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>

#include "accessories/boxlayout.h"
#include "accessories/boxtable.h"
#include "accessories/counts.h"
#include "core/numbers.h"
#include "platform/controltext.h"
#include "platform/fehler.h"
#include "platform/fonts.h"
#include "platform/ui.h"
#include "shell/globals.h"
#include "shell/menubars.h"
#include "shell/pictures.h"

namespace accessories {

namespace {

// The window's content area and the canvas over it, which reaches one
// pixel past the left edge: a control at content x lies at canvas x + 1.
constexpr int kContentWidth = 738;
constexpr int kContentHeight = 546;
constexpr int kCanvasX = -1;
constexpr int kBoxSize = 15;

// Keyed by window class name, which depends on kind and role. A QPointer turns null when its
// window is deleted, so a stale entry reads as no window.
QHash<QString, QPointer<AccessoryWindow>>& openWindows() {
    static QHash<QString, QPointer<AccessoryWindow>> windows;
    return windows;
}

// The canvas paints through its window.
class Canvas : public QWidget {
public:
    Canvas(AccessoryWindow* window, QWidget* parent) : QWidget(parent), window_(window) {
        setObjectName(QStringLiteral("Canvas1"));
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        window_->Canvas1_Paint(painter);
    }

private:
    AccessoryWindow* window_;
};

void bringToFront(QWidget* window) {
    // Clears the minimized bit alone, so the other window states survive.
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

// ---- Single instances -------------------------------------------------------------

AccessoryWindow* AccessoryWindow::existing(const AccessoryKind& kind, calc::Role role) {
    return openWindows().value(kind.windowClass(role));
}

AccessoryWindow* AccessoryWindow::show(const AccessoryKind& kind, calc::CalculatorWindow& calculator,
                                       bool withinWindow) {
    AccessoryWindow* window = existing(kind, calculator.role());
    if (!window) {
        // The parent decides the lifetime: a child is deleted with the calculator window, a free
        // window has no parent and needs the connection below for that.
        window = new AccessoryWindow(kind, calculator, withinWindow ? &calculator : nullptr);
        openWindows().insert(kind.windowClass(calculator.role()), window);
        // A free window ends with its calculator window as a child window does.
        if (!withinWindow) connect(&calculator, &QObject::destroyed, window, [window] { delete window; });
        // Runs for a new window only, and before it is shown, so the ticks and the count are set
        // first. A window that is already open keeps its state.
        window->Event_Open();
    }
    bringToFront(window);
    return window;
}

// ---- Construction --------------------------------------------------------------------

AccessoryWindow::AccessoryWindow(const AccessoryKind& kind, calc::CalculatorWindow& calculator, QWidget* parent)
    : QMainWindow(parent), kind_(kind), role_(calculator.role()), calculator_(&calculator) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(kind.windowClass(role_));
    setWindowTitle(kind.title());
    // Qt::Window makes it a top-level window even when it has a parent. There is no maximize hint,
    // in line with the fixed size set below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (kind.menuBar) {
        shell::MenuHandlers handlers;
        handlers.insert(QStringLiteral("DateiSchliessen"), [this](int) {
            close();
            return true;
        });
        shell::installMenuBar(this, shell::MenuBarKind::MainMenuBar, handlers);
    }
    auto* content = new QWidget(this);
    content->setFixedSize(kContentWidth, kContentHeight);
    setCentralWidget(content);
    canvas_ = new Canvas(this, content);
    // The width is 738 - (-1) = 739, so the canvas starts one pixel left of the content and still
    // ends at its right edge.
    canvas_->setGeometry(kCanvasX, 0, kContentWidth - kCanvasX, kContentHeight);
    buildControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The layout must be up to date before sizeHint() is asked, as its answer becomes the fixed
    // size.
    layout()->activate();
    setFixedSize(sizeHint());

    connect(&calculator, &calc::CalculatorWindow::cabinetChanged, this, &AccessoryWindow::cabinetChangedOutside);
}

AccessoryWindow::~AccessoryWindow() {
    closing_ = true;
    const QString name = kind_.windowClass(role_);
    // A closed window waits for its deletion, and a new one of the same class may be registered by
    // then. Only the window's own entry may go.
    if (openWindows().value(name) == this) openWindows().remove(name);
}

// Makes a box for every row of the table, whatever the kind. Those outside the family stay hidden
// and get no click handler.
void AccessoryWindow::buildControls() {
    const QFont font = platform::makeFont(platform::kDefaultFontName, 0, false);
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const BoxRow& row : boxTable()) {
        // The part is translated before the name is built: in a shelf window with middle part zt,
        // a table row with part m becomes a zt box and is found under that name only.
        const calc::FlagId id{row.column, row.row, kind_.boxPart(row.part)};
        auto* box = new QCheckBox(canvas_);
        box->setObjectName(boxName(id));
        box->setFont(font);
        // Table positions are content coordinates: a left of 100 becomes canvas x 100 - (-1) =
        // 101.
        box->setGeometry(row.left - kCanvasX, row.top, kBoxSize, kBoxSize);
        box->setChecked(calc::flagInitialValue(id.part));
        box->setFocusPolicy(Qt::StrongFocus);
        box->hide();
        // Only a click of the user runs the handler, never a tick set by code.
        if (kind_.inFamily(id.part))
            connect(box, &QCheckBox::clicked, this, [this, id] { CheckBox_Action(id); });
        // boxes_ and ids_ grow together; the loops elsewhere rely on the same index meaning the
        // same box.
        boxes_.push_back(box);
        ids_.push_back(id);
        byName_.insert(box->objectName(), box);
        tabOrder.emplace_back(row.tabIndex, box);
    }
    ok_ = new QPushButton(QStringLiteral("OK"), canvas_);
    ok_->setObjectName(QStringLiteral("PushButton1"));
    ok_->setFont(font);
    ok_->setGeometry(640 - kCanvasX, 510, 80, 22);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &AccessoryWindow::PushButton1_Action);

    // The focus chain follows the table's tab index, while boxes_ keeps the creation order. OK
    // comes last.
    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QWidget* previous = nullptr;
    for (const auto& [index, widget] : tabOrder) {
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
    setTabOrder(previous, ok_);
}

// ---- Access ----------------------------------------------------------------------------

calc::CalculatorWindow* AccessoryWindow::calculator() const {
    // A closed calculator window is no longer the open one of its role, even
    // before it is deleted.
    if (!calculator_ || calc::CalculatorWindow::existing(role_) != calculator_) return nullptr;
    return calculator_;
}

QCheckBox* AccessoryWindow::box(const calc::FlagId& id) const { return checkBox(boxName(id)); }

// Gives nullptr once the calculator window is closed, so callers check calculator() before they
// use the field.
QLineEdit* AccessoryWindow::countField() const {
    calc::CalculatorWindow* c = calculator();
    return c ? c->textField(kind_.field().name()) : nullptr;
}

drawing::CabinetFront AccessoryWindow::front() const {
    drawing::CabinetFront f;
    if (calc::CalculatorWindow* c = calculator()) {
        f.grid = c->gridTexts();
        f.flags = c->flags();
        f.Füsse = c->Füsse;
    }
    return f;
}

// ---- Boxes -------------------------------------------------------------------------------

void AccessoryWindow::loadBoxes() {
    calc::CalculatorWindow* c = calculator();
    if (!c) return;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (!kind_.inFamily(ids_[i].part)) continue;
        boxes_[i]->setChecked(c->flag(ids_[i]));
    }
}

void AccessoryWindow::layOutBoxes() {
    if (!calculator()) return;
    const shell::Globals& g = shell::globals();
    // The two extents are those left by the latest painting, since Canvas1_Paint hands the same
    // globals to the drawing.
    const std::vector<PlacedBox> placed = layoutBoxes(kind_, front(), g.LetzteZellenBreite, g.LetzteZellenHöhe);
    // Hiding a box that is shown again at once would take the focus away.
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (!kind_.inFamily(ids_[i].part)) continue;
        const bool stays = std::any_of(placed.begin(), placed.end(), [&](const PlacedBox& p) { return p.box == ids_[i]; });
        if (!stays) boxes_[i]->hide();
    }
    for (const PlacedBox& p : placed) {
        // The result is used unchecked: every box that layoutBoxes() places must have a row in
        // boxTable().
        QCheckBox* b = box(p.box);
        b->move(p.left - kCanvasX, p.top);
        b->show();
    }
}

void AccessoryWindow::cabinetChangedOutside() {
    // While CheckBox_Action writes two or three flags, a reload after the first would see a
    // half-written state.
    if (writing_ || closing_) return;
    loadBoxes();
    layOutBoxes();
    canvas_->update();
}

// ---- Handlers ---------------------------------------------------------------------------

void AccessoryWindow::PushButton1_Action() { close(); }

void AccessoryWindow::CheckBox_Action(const calc::FlagId& id) {
    calc::CalculatorWindow* c = calculator();
    QCheckBox* own = box(id);
    if (!c || !own) return;
    // Qt has already switched the box when clicked arrives, so this is the new state.
    const bool ticked = own->isChecked();
    // One box can stand for several flags: in a 350 panel window, the o box of column 2, row 3
    // also writes u of column 2, row 4.
    const std::vector<calc::FlagId> flags = kind_.tickFlags(id, c->gridTexts());
    if (flags.empty()) return;
    writing_ = true;
    for (const calc::FlagId& flag : flags) c->setFlag(flag, ticked);
    writing_ = false;
    QLineEdit* field = countField();
    // The count steps once per click, however many flags were written. With a step of -1 a tick
    // lowers the count by 1 and an untick raises it by 1; with slotted tubes it is 2 up and 2
    // down.
    platform::setFieldText(*field, steppedCount(field->text(), ticked ? kind_.tickStep : -kind_.tickStep));
    if (kind_.repaintsOnTick) {
        layOutBoxes();
        canvas_->update();
    }
}

void AccessoryWindow::Event_Open() {
    calc::CalculatorWindow* c = calculator();
    if (!c) return;
    loadBoxes();
    // From here on the field's text is the working count: clicks step it, and deactivating or
    // closing reads it back.
    platform::setFieldText(*countField(), core::formatCount(c->accessoryCount(kind_.field())));
    layOutBoxes();
}

void AccessoryWindow::Event_Deactivate() {
    calc::CalculatorWindow* c = calculator();
    if (!c || closing_) return;
    // Only the stored count changes here; the field keeps its text, unlike on closing.
    c->setAccessoryCount(kind_.field(), deactivationCount(countField()->text()));
}

void AccessoryWindow::Event_Close() {
    // Set first, because the steps below can move the focus or change the cabinet, and the
    // handlers for both must then return early.
    closing_ = true;
    calc::CalculatorWindow* c = calculator();
    if (!c) return;
    QLineEdit* field = countField();
    const ClosingCount closing = closingCount(field->text());
    c->setAccessoryCount(kind_.field(), closing.count);
    // Without a replacement text the field stays as the user left it.
    if (closing.fieldText) platform::setFieldText(*field, *closing.fieldText);
    field->setFocus();
    // Comes last, when the count and the field text are both in place.
    c->Push();
}

// ---- Painting -----------------------------------------------------------------------------

void AccessoryWindow::Canvas1_Paint(QPainter& painter) {
    // Without a backdrop picture the front is still drawn; without a calculator window only the
    // backdrop is.
    if (const QImage* backdrop = shell::pictures::get(calc::windowFrame(role_).backdrop))
        painter.drawImage(QRectF(canvas_->rect()), *backdrop, QRectF(backdrop->rect()));
    if (!calculator()) return;
    const drawing::CabinetFront f = front();
    shell::Globals& g = shell::globals();
    // Holds references, so the drawing writes the extents straight into the globals for the next
    // layout pass.
    const drawing::ExtentsRef extents{g.SummeBreite, g.SummeHöhe, g.LetzteZellenBreite, g.LetzteZellenHöhe};
    // The fixed offset of the accessory pictures, which the boxes are laid
    // out for, also while a set name dialog is open.
    drawing::drawFront(painter, drawing::Medium::Screen, f, drawing::Placement{}, accessoryColumnTop(f.grid), extents);
}

// ---- Window events ------------------------------------------------------------------------

void AccessoryWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The event comes on gaining and on losing activation; only the loss stores the count.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        try {
            Event_Deactivate();
        } catch (const std::exception& e) {
            platform::messageBox(this, platform::errorText(e));
        }
    }
}

void AccessoryWindow::keyPressEvent(QKeyEvent* event) {
    // Return and Enter press OK, wherever the focus is; Escape does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A QMainWindow does not press its default button on Return as a QDialog does, so it is
        // done by hand.
        ok_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void AccessoryWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // A refused close leaves the window registered and working, and a repeated close event does
    // not store the count twice.
    if (!event->isAccepted() || closing_) return;
    const QString name = kind_.windowClass(role_);
    // Removed before Event_Close and the later deletion, so a request arriving in between makes a
    // new window instead of reviving this one.
    if (openWindows().value(name) == this) openWindows().remove(name);
    try {
        Event_Close();
    } catch (const std::exception& e) {
        platform::messageBox(this, platform::errorText(e));
    }
}

// ---- Requests of the calculator windows ----------------------------------------------------

AccessoryWindow* openFromField(calc::CalculatorWindow& calculator, const QString& fieldName, bool withinWindow) {
    const AccessoryKind* kind = kindForField(fieldName);
    if (!kind) return nullptr;
    // Exceptions must not pass through Qt's signal delivery, so a failure ends here as a message
    // and a nullptr.
    try {
        return AccessoryWindow::show(*kind, calculator, withinWindow);
    } catch (const std::exception& e) {
        platform::messageBox(&calculator, platform::errorText(e));
    }
    return nullptr;
}

void connectCalculatorRequests() {
    static bool connected = false;
    // A second set of connections would run openFromField twice for each request.
    if (connected) return;
    connected = true;
    const auto connectWindow = [](calc::CalculatorWindow& window) {
        // The calculator window is sender and context at once, so the connection ends with it and
        // the captured reference is not used afterwards.
        QObject::connect(&window, &calc::CalculatorWindow::accessoryWindowRequested, &window,
                         [&window](const QString& fieldName, bool withinWindow) {
                             openFromField(window, fieldName, withinWindow);
                         });
    };
    for (calc::Role role : calc::kRoles) {
        if (calc::CalculatorWindow* window = calc::CalculatorWindow::existing(role)) connectWindow(*window);
    }
    // Covers windows made later; the loop above has covered those already open.
    QObject::connect(&calc::CalculatorWindow::announcer(), &calc::CalculatorWindowAnnouncer::created,
                     [connectWindow](calc::CalculatorWindow* window) { connectWindow(*window); });
}

}  // namespace accessories
