// File names built from customer data.
#pragma once

#include <QString>
#include <QStringList>

namespace core {

// One part of a file name taken from user data: "/", "\", NUL, CR and LF
// become "_", so the part can never name another folder.
QString safeNamePart(const QString& part);

// The parts, each made safe, joined by the separator; empty parts are left
// out. ("Müller Möbel AG", "42") with " " -> "Müller Möbel AG 42".
QString joinNameParts(const QStringList& parts, const QString& separator);

// Whether the path, once made absolute and cleaned (".." resolved), lies
// inside the folder.
bool isInsideFolder(const QString& path, const QString& folder);

// A path as a message shows it: at most 200 characters, a longer one cut with
// "…" at its end, so that no message box has to lay out a huge path.
constexpr int kShownPathMaxChars = 200;
QString shownPath(const QString& path);

}  // namespace core
