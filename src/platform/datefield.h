// The date fields of the edit dialogs: a field that selects its whole text
// when it gets the focus or is clicked (typing replaces the date), completes
// a short entry to "dd.MM.yyyy" on Return (an entry that cannot be completed
// becomes the fallback, usually empty) and again when it is left (then the
// text it had when it got the focus comes back). The completion is
// core::completeDate; impossible dates are not completed.
#pragma once

#include <QString>

class QLineEdit;

namespace platform {

class EventBinding;

// Binds the date field's handlers. `focusText` is the window's store of the
// text a date field held when it got the focus (shared by its date fields),
// `fallback` what a rejected entry becomes; both must outlive the field.
void bindDateField(EventBinding& events, QLineEdit* field, QString& focusText, const QString& fallback);

}  // namespace platform
