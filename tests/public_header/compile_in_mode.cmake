# cmake -DCOMPILER=... -DINCLUDE_DIR=... -DSTANDARD=14 -DWORK_DIR=... -P compile_in_mode.cmake
#
# Compiles a file that includes <sltranslate/translate.h> in the language
# mode C++STANDARD. From C++17 on it must compile without a word; before,
# it must fail with exactly one error, the header's own, naming the
# standard it needs.
file(WRITE ${WORK_DIR}/includes_header.cpp "#include <sltranslate/translate.h>\n")
execute_process(
  COMMAND ${COMPILER} -std=c++${STANDARD} -fsyntax-only -Wall -Wextra -Wpedantic
          -I${INCLUDE_DIR} ${WORK_DIR}/includes_header.cpp
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
message("${output}")

if(STANDARD GREATER_EQUAL 17)
  if(NOT status EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "The header does not compile cleanly as C++${STANDARD}.")
  endif()
  return()
endif()
string(REGEX MATCHALL ": error:" errors "${output}")
list(LENGTH errors error_count)
if(status EQUAL 0 OR NOT error_count EQUAL 1 OR
   NOT output MATCHES "sltranslate/translate.h needs C\\+\\+17 or later \\(e.g. -std=c\\+\\+17\\)")
  message(FATAL_ERROR "As C++${STANDARD}, the header must fail with its one error naming C++17.")
endif()
