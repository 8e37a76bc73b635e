#pragma once
// The program's run-time error type lives with the platform's services, which raise it
// too (platform/Error.h); the core includes it from here.

#include "platform/Error.h"
