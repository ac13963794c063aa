#pragma once

// How far past a token's start the text may be read.

#include <cstddef>

namespace sl {

// How many bytes may be read from a token's start where the translation
// says so (translator/translation.h): as many as the layout copies a short
// token with (output/layout.h), and no more than a padded text has readable
// after it (output/translate_in_place.h).
inline constexpr std::size_t kReadableFromToken = 16;

}  // namespace sl
