#pragma once

// The JavaScript module's calls into the translator, as C++ declares them.

#include <cstddef>

#include "record.h"

// The library and the console dialogue as the JavaScript module calls them:
// bytes in, a Record out. Each returns a Record the caller releases with
// slt_release, or null when memory could not hold even the report that it
// ran out. The records read:
//
//   slt_translate        0, the translation                  the text translated
//                        1, offset, message                  it failed
//   slt_translate_session  entries, the last of kind 1, 2 or 3:
//                        0, start, end, translation          an expression
//                        1                                   an empty expression ended it
//                        2, offset, message                  the input ended inside one
//                        3, offset, message                  an expression failed
//   slt_run_console      standard output, standard error, exit status
//
// Offsets are byte offsets into the text or input given. Running out of
// memory is the failure "out of memory", found at the end of the text (in a
// session, at the end of the expression, or of the input while reading).
extern "C" {
sl::web::Record* slt_translate(const char* text, std::size_t size);
sl::web::Record* slt_translate_session(const char* input, std::size_t size);
sl::web::Record* slt_run_console(const char* input, std::size_t size);
const char* slt_record_data(const sl::web::Record* record);
std::size_t slt_record_size(const sl::web::Record* record);
void slt_release(sl::web::Record* record);
}
