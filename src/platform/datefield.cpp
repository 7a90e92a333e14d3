/*
 * Ties five events of a field to text selection and date completion. Gaining the focus stores the
 * text in the shared focusText, and leaving hands it to the completion with the fallback, so one
 * store serves fields that hold the focus in turn.
 */
#include "platform/datefield.h"

#include <QDate>
#include <QLineEdit>

#include "core/fieldrules.h"
#include "core/textselection.h"
#include "platform/eventbinding.h"

namespace platform {

void bindDateField(EventBinding& events, QLineEdit* field, QString& focusText, const QString& fallback) {
    // Asked at each completion, not once at binding, so a window left open over New Year uses the
    // new year.
    const auto year = [] { return QDate::currentDate().year(); };
    events.bind(field, Event::GotFocus, [field, &focusText](const QString&) {
        focusText = field->text();
        field->selectAll();
        return false;
    });
    events.bind(field, Event::LostFocus, [field, &focusText, &fallback, year](const QString&) {
        field->setText(core::completeDateOnLeave(field->text(), fallback, focusText, year()));
        return false;
    });
    events.bind(field, Event::MouseDown, [field](const QString&) {
        field->selectAll();
        return false;
    });
    // the field's own handling of the click has placed the caret: the whole
    // text is selected again, so typing replaces it
    events.bind(field, Event::MouseUp, [field](const QString&) {
        field->selectAll();
        return false;
    });
    events.bind(field, Event::KeyDown, [field, &fallback, year](const QString& key) {
        // Return completes against the fallback alone; focusText plays no part until the field is
        // left.
        if (key == core::key::Return) field->setText(core::completeDate(field->text(), fallback, year()));
        return false;
    });
}

}  // namespace platform
