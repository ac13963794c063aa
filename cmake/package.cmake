# cpack, in the package build (SLT_PACKAGE, preset "package"): a Debian
# package of each install component, sltranslate (the program) and
# libsltranslate-dev (the library), and one tarball of both.
set(CPACK_PACKAGE_NAME sltranslate)
set(CPACK_PACKAGE_VENDOR "The sltranslate authors")
set(CPACK_PACKAGE_CONTACT "${SLT_CONTACT}")
# Each package's description opens with its own summary line; a summary set
# here would be put in front of both.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_FILE_NAME
    ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
# Written into CPackConfig.cmake as they are, quotes included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR DEB TGZ)
# Stripped as Debian strips: the symbols of the program (cpack), and the
# compiler's version banner of every object, which the program's start-up
# files bring too.
set(CPACK_STRIP_FILES ON)
foreach(target sltranslate sltranslate_library)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:${target}>
    VERBATIM)
endforeach()
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME ${SLT_PROGRAM_PACKAGE})
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION devel)
# The libraries the program needs, with the versions its symbols ask for.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION [[
translator of Small Lisp expressions into a second notation
sltranslate is an interactive console translator. It reads Small Lisp
expressions in the bracketed notation, such as f[x; 2] or
[p --> e; q --> r], at its prompt or from a pipe, and answers each one
with its translation into the second notation, which spells out calls,
conditionals (if p then e), lists, numerals and string literals. Forms
nest to any depth. Any bytes are accepted as input; a text that is no
expression ends the program with a message and exit status 1.]])

set(CPACK_DEBIAN_DEV_PACKAGE_NAME ${SLT_DEV_PACKAGE})
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# A static library and a header: nothing is needed to install them.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "")
set(CPACK_DEBIAN_DEV_DESCRIPTION [[
library translating Small Lisp expressions (development files)
The library behind the sltranslate program: a text in the bracketed
notation of Small Lisp goes in, its translation into the second notation
comes out, as a string or a chunk at a time, or an error with the message
the program would print. It does no I/O and keeps no state.
This package holds the C++17 header <sltranslate/translate.h>, the static
library, a CMake package (find_package(sltranslate)) and a pkg-config
file (pkg-config sltranslate).]])

include(CPack)
