#include "shell/customernames.h"

#include "db/database.h"

namespace shell {

void repairCustomerNameLineBreaks(db::Database& database) {
    static const char* const statements[] = {
        "UPDATE Kundenkartei SET Kundenname = REPLACE(Kundenname,CHAR(10),CHAR(13));",
        "UPDATE Kundenkartei SET Kundenname = REPLACE(Kundenname,CHAR(11),CHAR(13));",
        "UPDATE Kundenkartei SET Kundenname = REPLACE(Kundenname,CHAR(8232),CHAR(13));",
    };
    for (const char* sql : statements) {
        try {
            database.exec(QString::fromLatin1(sql));
        } catch (const db::Error&) {
            // A damaged or foreign table: leave the names as they are.
        }
    }
}

}  // namespace shell
