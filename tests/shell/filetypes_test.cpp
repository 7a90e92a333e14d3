/*
 * Pins down the file types used in file dialogs, field by field, along with the filter text built
 * from each. The filter is the name followed by the extensions in brackets, and the types come
 * from one shared object.
 */
#include <gtest/gtest.h>

#include "shell/filetypes.h"

namespace {

TEST(FileTypes, TheSixTypesWithTheirFieldsAndDialogFilters) {
    const shell::Dateitypen& t = shell::fileTypes();
    struct Case {
        // A reference, so the checks run on the shared object's own members and not on copies.
        const shell::FileType& type;
        const char* name;
        const char* extensions;
        const char* macType;
        const char* macCreator;
        const char* mime;
        const char* conformsTo;
        const char* uti;
        const char* filter;
    };
    // The columns follow the order of the fields in Case. Extensions are separated by semicolons
    // and have no dot; "png;jpg;jpeg" becomes "*.png *.jpg *.jpeg" in the filter, and an empty
    // list becomes "*".
    const Case cases[] = {
        {t.Text, "text", "", "text", "R*ch", "", "", "", "text (*)"},
        {t.SQLite, "SQLite", "sqlite", "sqlite", "", "", "Datenbank", "", "SQLite (*.sqlite)"},
        {t.Mb350, "mb350", "mb350", "mb350", "", "", "", "", "mb350 (*.mb350)"},
        {t.IcsDatei, "ICS-Datei", "ics", "ICS-Datei", "", "ICS-Datei", "ICS-Datei", "ICS-Datei", "ICS-Datei (*.ics)"},
        {t.Ini, "INI", "ini", "ini", "", "", "", "", "INI (*.ini)"},
        {t.AlleGrafiken, "alle Grafiken", "png;jpg;jpeg", "png;jpg;jpeg", "", "", "", "",
         "alle Grafiken (*.png *.jpg *.jpeg)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.type.Name, QString::fromUtf8(c.name));
        EXPECT_EQ(c.type.Extensions, QString::fromUtf8(c.extensions));
        EXPECT_EQ(c.type.MacType, QString::fromUtf8(c.macType));
        EXPECT_EQ(c.type.MacCreator, QString::fromUtf8(c.macCreator));
        EXPECT_EQ(c.type.MIMEType, QString::fromUtf8(c.mime));
        EXPECT_EQ(c.type.ConformsTo, QString::fromUtf8(c.conformsTo));
        EXPECT_EQ(c.type.UTI, QString::fromUtf8(c.uti));
        EXPECT_FALSE(c.type.Imported);
        EXPECT_EQ(c.type.filter(), QString::fromUtf8(c.filter));
    }
    // Repeated calls must return the same object, so references to a type stay usable.
    EXPECT_EQ(&shell::fileTypes(), &t);
    EXPECT_EQ(&shell::fileTypes().Mb350, &t.Mb350);
}

}  // namespace
