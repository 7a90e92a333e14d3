// The PDF reader of the printing tests lives in the shared test support.
#pragma once

#include "support/pdftext.h"
