// The events of a window's controls bound to its handlers by control and
// event, the way the program's windows are written: Open, Action, Change,
// SelectionChange, TextChanged, GotFocus, LostFocus, KeyDown, KeyUp,
// MouseDown, MouseUp, MouseEnter, MouseExit (the pointer comes onto the
// control and leaves it).
//
// Focus rules: opening a control's own popup, or switching to another
// window and back, is neither a loss nor a gain of the focus; the first
// activation of the window is a gain. A control that lost the focus before
// its gain was handled runs no focus-loss handler. The control handles a
// focus change itself first, then the handler runs.
//
// A handler that throws shows " Fehler " with the error text in a message
// box over the window; the program goes on.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace platform {

enum class Event { Open, Action, Change, SelectionChange, TextChanged, GotFocus, LostFocus, KeyDown, KeyUp,
                   MouseDown, MouseUp, MouseEnter, MouseExit };

// A handler gets the key (KeyDown, KeyUp: as MaskedLineEdit::keyText gives
// it) and tells whether it consumed the event. A consumed KeyDown or
// MouseDown does not reach the control.
using Handler = std::function<bool(const QString& key)>;

class EventBinding : public QObject {
public:
    // `window` is the parent of the error messages.
    explicit EventBinding(QWidget* window);

    // Action: a button's click; Change: a combo box's activated entry;
    // SelectionChange: its current index; TextChanged: the text of a combo
    // box, line edit or text area. The others come through an event filter.
    void bind(QWidget* control, Event event, Handler handler);

    // Runs the Open handlers of the controls in the given (creation) order.
    // An error here is not caught: it ends the window's construction.
    void runOpenHandlers(const QList<QWidget*>& controls) const;

    // Runs the handlers of the control for the event; true when one consumed it.
    bool dispatch(QWidget* control, Event event, const QString& key = QString());

    // The modifiers of the key event being handled last.
    Qt::KeyboardModifiers lastKeyModifiers() const { return lastKeyModifiers_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        Event event;
        Handler handler;
    };
    void connectSignal(QWidget* control, Event event, const Handler& handler);

    QWidget* window_;
    QHash<QWidget*, QList<Binding>> filtered_;  // events that arrive through the event filter
    QPointer<QWidget> focused_;                 // the control whose focus gain was handled last
    Qt::KeyboardModifiers lastKeyModifiers_ = Qt::NoModifier;
};

}  // namespace platform
