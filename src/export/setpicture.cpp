#include "export/setpicture.h"

#include "export/setnamedialog.h"

namespace orderexport {

void writeSetPicture(SetNameDialog&) {}

}  // namespace orderexport
