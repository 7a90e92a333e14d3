#include "platform/eventbinding.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "platform/fehler.h"
#include "platform/maskedlineedit.h"
#include "platform/ui.h"

namespace platform {

EventBinding::EventBinding(QWidget* window) : QObject(window), window_(window) {}

void EventBinding::bind(QWidget* control, Event event, Handler handler) {
    if (!control) return;
    switch (event) {
    case Event::GotFocus:
    case Event::LostFocus:
    case Event::KeyDown:
    case Event::KeyUp:
    case Event::MouseDown:
    case Event::MouseUp:
    case Event::MouseEnter:
    case Event::MouseExit:
    case Event::Open:
        if (event != Event::Open) control->installEventFilter(this);  // once per control, however often called
        filtered_[control].append({event, std::move(handler)});
        break;
    case Event::Action:
    case Event::Change:
    case Event::SelectionChange:
    case Event::TextChanged: connectSignal(control, event, handler); break;
    }
}

void EventBinding::connectSignal(QWidget* widget, Event event, const Handler& handler) {
    auto run = [this, handler] {
        try {
            handler(QString());
        } catch (const std::exception& e) {
            messageBox(window_, errorText(e));
        }
    };
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, run);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (event == Event::Change) connect(combo, &QComboBox::activated, this, run);
        if (event == Event::SelectionChange) connect(combo, &QComboBox::currentIndexChanged, this, run);
        if (event == Event::TextChanged) connect(combo, &QComboBox::currentTextChanged, this, run);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this, run);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(area, &QPlainTextEdit::textChanged, this, run);
    }
}

void EventBinding::runOpenHandlers(const QList<QWidget*>& controls) const {
    // In creation order. An error here ends the window's construction and
    // goes to whoever asked for the window.
    for (QWidget* widget : controls) {
        const auto it = filtered_.constFind(widget);
        if (it == filtered_.constEnd()) continue;
        for (const Binding& binding : *it) {
            if (binding.event == Event::Open) binding.handler(QString());
        }
    }
}

bool EventBinding::dispatch(QWidget* widget, Event event, const QString& key) {
    const auto it = filtered_.constFind(widget);
    if (it == filtered_.constEnd()) return false;
    bool consumed = false;
    const QList<Binding> bindings = *it;  // a handler may rebind nothing, but stay safe
    for (const Binding& binding : bindings) {
        if (binding.event != event) continue;
        try {
            consumed = binding.handler(key) || consumed;
        } catch (const std::exception& e) {
            messageBox(window_, errorText(e));
        }
    }
    return consumed;
}

bool EventBinding::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !filtered_.contains(widget)) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Coming back from a popup or from another window is no new focus
        // gain; the first activation of the window is one.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason) return false;
        if (reason == Qt::ActiveWindowFocusReason && focused_ == widget) return false;
        // The field's own focus handling first, then the handler.
        watched->event(event);
        focused_ = widget;
        dispatch(widget, Event::GotFocus);
        return true;
    }
    case QEvent::FocusOut: {
        // Opening a popup or switching to another window keeps the focus;
        // so does the focus going into a combo box's own open list.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->view() && combo->view()->isVisible())
            return false;
        watched->event(event);
        // A control that lost the focus before its gain was handled (the
        // focus moved on at once) runs no focus-loss handler.
        if (focused_ != widget) return true;
        focused_ = nullptr;
        dispatch(widget, Event::LostFocus);
        return true;
    }
    case QEvent::KeyPress: {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        lastKeyModifiers_ = keyEvent->modifiers();
        return dispatch(widget, Event::KeyDown, MaskedLineEdit::keyText(keyEvent));
    }
    case QEvent::KeyRelease: {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        lastKeyModifiers_ = keyEvent->modifiers();
        dispatch(widget, Event::KeyUp, MaskedLineEdit::keyText(keyEvent));
        return false;
    }
    case QEvent::Enter: dispatch(widget, Event::MouseEnter); return false;
    case QEvent::Leave: dispatch(widget, Event::MouseExit); return false;
    case QEvent::MouseButtonPress: return dispatch(widget, Event::MouseDown);
    case QEvent::MouseButtonRelease:
        watched->event(event);
        dispatch(widget, Event::MouseUp);
        return true;
    default: break;
    }
    return false;
}

}  // namespace platform
