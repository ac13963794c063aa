#pragma once

// The program's one error, as the code inside the library raises it.

#include "sltranslate/fatal_error.h"

namespace sl {

// The one kind of error the program knows: it ends the program. Its message
// is the exact text reported after "Fail: ", carried unchanged from where
// the error is raised to the single place that reports it. It is the
// library's public error type, so a failing translation reaches a library
// caller as it is.
using sltranslate::FatalError;

}  // namespace sl
