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

}  // namespace core
