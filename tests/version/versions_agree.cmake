# cmake -DVERSION=... -DSOURCE_DIR=... -DHEADER=... -P versions_agree.cmake
#
# Every place that names the release names the project's version: the
# version header made from it, the user's changelog and Debian's, the
# manual page, and the JavaScript module's package and its lockfile.
set(found "")

# Appends "<where>: <what it names>" to `found` for the first match of REGEX.
function(named_in where file regex)
  file(READ ${SOURCE_DIR}/${file} contents)
  if(NOT contents MATCHES "${regex}")
    message(FATAL_ERROR "${file} names no version where ${where} should be")
  endif()
  set(found "${found};${where}=${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

file(READ ${HEADER} header)
string(REGEX MATCH "#define SLTRANSLATE_VERSION \"([^\"]*)\"" _ "${header}")
set(found "header=${CMAKE_MATCH_1}")
foreach(part MAJOR MINOR PATCH)
  string(REGEX MATCH "#define SLTRANSLATE_VERSION_${part} ([0-9]+)" _ "${header}")
  list(APPEND numbers ${CMAKE_MATCH_1})
endforeach()
list(JOIN numbers "." joined)
list(APPEND found "header's numbers=${joined}")
named_in("CHANGELOG.md's latest release" CHANGELOG.md "\n## ([0-9][^ \n]*)")
named_in("Debian's latest entry" packaging/changelog "^sltranslate \\(([^)]*)\\)")
named_in("the manual page's title" sltranslate.1 "\\.TH [^\n]*\"sltranslate ([^\"]*)\"")
named_in("the module's package" web/module/package.json "\"version\": \"([^\"]*)\"")
named_in("the module's lockfile" web/module/package-lock.json "\"version\": \"([^\"]*)\"")

set(wrong "")
foreach(entry IN LISTS found)
  if(entry MATCHES "^(.*)=(.*)$" AND NOT CMAKE_MATCH_2 STREQUAL VERSION)
    string(APPEND wrong "\n  ${CMAKE_MATCH_1} names ${CMAKE_MATCH_2}")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "The project's version is ${VERSION}, but:${wrong}")
endif()
