# The package build's documentation files, laid out as Debian wants them:
# the manual page compressed, and in /usr/share/doc/<package>/ of each
# package its copyright, in Debian's machine-readable format, and its
# changelog compressed. gzip -9n stores no name and no time, so the same
# sources give the same bytes.
set(SLT_PROGRAM_PACKAGE sltranslate)
set(SLT_DEV_PACKAGE libsltranslate-dev)
set(SLT_CONTACT "The sltranslate authors <sltranslate@example.org>")
set(SLT_DOCS ${PROJECT_BINARY_DIR}/debian-docs)

# The changelog's latest entry is the release being packaged.
file(STRINGS packaging/changelog slt_changelog_head LIMIT_COUNT 1)
if(NOT slt_changelog_head MATCHES "^sltranslate \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with \"${slt_changelog_head}\": "
                      "its latest entry must be for version ${PROJECT_VERSION}.")
endif()

# The copyright file carries LICENSE's notice and text: the text as one
# field, each line indented and each empty line a lone dot.
file(READ LICENSE slt_license)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)\n\n(.*)" slt_license "${slt_license}")
set(SLT_COPYRIGHT "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" slt_license)
string(REPLACE "\n\n" "\n.\n" slt_license "${slt_license}")
string(REPLACE "\n" "\n " slt_license "${slt_license}")
set(SLT_LICENSE_TEXT " ${slt_license}")
configure_file(packaging/copyright.in ${SLT_DOCS}/copyright @ONLY)

# Compresses SOURCE into the build tree as NAME.gz, as part of the build.
function(slt_gzip source name)
  set(copy ${SLT_DOCS}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  add_custom_target(slt_gzip_${name} ALL DEPENDS ${copy}.gz)
endfunction()
slt_gzip(${PROJECT_SOURCE_DIR}/sltranslate.1 sltranslate.1)
slt_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog changelog)

if(SLT_PROGRAM)
  install(FILES ${SLT_DOCS}/sltranslate.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT program)
  install(FILES ${SLT_DOCS}/copyright ${SLT_DOCS}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${SLT_PROGRAM_PACKAGE} COMPONENT program)
endif()
set(SLT_LICENSE_FILE ${CMAKE_INSTALL_DATAROOTDIR}/doc/${SLT_DEV_PACKAGE}/copyright)
install(FILES ${SLT_DOCS}/copyright ${SLT_DOCS}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${SLT_DEV_PACKAGE} COMPONENT dev)
