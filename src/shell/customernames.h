// The clean-up of the stored customer names when the program starts.
#pragma once

namespace db {
class Database;
}

namespace shell {

// Turns every line feed, vertical tab and line separator (U+2028) in the
// customer names of table "Kundenkartei" into a carriage return, the line
// break the customer windows expect. Characters are replaced one by one;
// nothing is merged. A statement that fails is skipped: the names stay as
// they were, and the program starts as usual.
void repairCustomerNameLineBreaks(db::Database& database);

}  // namespace shell
