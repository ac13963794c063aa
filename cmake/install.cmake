# cmake --install, in two components, one for each Debian package:
#   program  the program and its manual page;
#   dev      the library, its header, a CMake package (find_package(sltranslate)
#            gives sltranslate::sltranslate), a pkg-config file (pkg-config
#            sltranslate) and the licence.
include(CMakePackageConfigHelpers)

set(SLT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/sltranslate)

# The program holds the translation code itself, so it needs no library at
# run time, and no RUNPATH to find one.
if(SLT_PROGRAM)
  install(TARGETS sltranslate RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
endif()

# Each kind of file names its component: one COMPONENT after all the kinds
# would take in the run-time files alone.
install(TARGETS sltranslate_library EXPORT sltranslateTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT dev)
install(FILES include/sltranslate/translate.h include/sltranslate/fatal_error.h
              ${PROJECT_BINARY_DIR}/include/sltranslate/version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/sltranslate COMPONENT dev)
install(EXPORT sltranslateTargets NAMESPACE sltranslate:: DESTINATION ${SLT_CMAKE_DIR}
        COMPONENT dev)

# The manual page, the licence and, for the packages, the changelog: as
# they are, or as Debian wants them in the package build.
if(SLT_PACKAGE)
  include(cmake/debian_docs.cmake)
else()
  if(SLT_PROGRAM)
    install(FILES sltranslate.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
  endif()
  set(SLT_LICENSE_FILE ${CMAKE_INSTALL_DOCDIR}/LICENSE)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT dev)
endif()

# SLT_LICENSE_FILE, where the licence is installed, goes into the package's
# opening comment.
configure_package_config_file(cmake/sltranslateConfig.cmake.in
  ${PROJECT_BINARY_DIR}/sltranslateConfig.cmake INSTALL_DESTINATION ${SLT_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/sltranslateConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/sltranslateConfig.cmake
              ${PROJECT_BINARY_DIR}/sltranslateConfigVersion.cmake
        DESTINATION ${SLT_CMAKE_DIR} COMPONENT dev)

# The pkg-config file finds the prefix from its own place, so the install
# can go to any --prefix.
file(RELATIVE_PATH SLT_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" SLT_PC_TO_PREFIX "${SLT_PC_TO_PREFIX}")
set(SLT_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
set(SLT_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(SLT_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(SLT_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(cmake/sltranslate.pc.in ${PROJECT_BINARY_DIR}/sltranslate.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/sltranslate.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT dev)
