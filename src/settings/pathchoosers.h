// The seven paths of the settings window's first page and the dialogs of
// their chooser buttons.
#pragma once

#include <QString>
#include <span>

#include "platform/ui.h"
#include "shell/globals.h"

namespace settings {

struct PathChooser {
    const char* field;   // "TextFieldMöbelnummer"
    const char* button;  // "BevelButtonDirectorySearchMöbelnummer"
    QString shell::Globals::*setting;
    const char* title;   // the counter files' dialogs only
    const char* prompt;  // "Möbelnummer auswählen"
    bool database;       // lists only SQLite files
    bool folder;         // chooses a folder (the documents folder)
    int dropped;         // characters cut from the end of the field text for the start folder
};

// In the order of the page, from top to bottom.
std::span<const PathChooser> pathChoosers();

// The folder a chooser starts in: the field text less the last `dropped`
// characters (the default file name, counted in characters), when that names
// a folder; otherwise none, and the dialog opens where it likes.
QString chooserStartFolder(const QString& fieldText, int dropped);

// The dialog of the chooser for the field's current text.
platform::FileDialogRequest chooserRequest(const PathChooser& chooser, const QString& fieldText);

// The VAT field when it is left: every "," becomes ".".
QString vatTextOnLeave(const QString& text);

}  // namespace settings
