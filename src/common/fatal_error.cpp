// FatalError's key function, defined here once, so that the error's type
// information lives in the library and a catch in any other module matches it.

#include "common/fatal_error.h"

namespace sltranslate {

FatalError::~FatalError() = default;

}  // namespace sltranslate
