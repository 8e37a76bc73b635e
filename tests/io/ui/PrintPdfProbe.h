#pragma once
// The PDF measuring helper is shared by every test program; it lives with the other
// shared helpers.
#include "support/ui/PrintPdfProbe.h"
