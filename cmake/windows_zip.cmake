# The Windows download, sltranslate-<version>-win64.zip (target win64_zip,
# preset windows-zip): the program, stripped and linked statically, so that
# it needs no DLL beyond Windows' own; the README and the licence; and the
# notices of the MinGW-w64 runtime and of GCC's libraries linked into it,
# from the Debian packages the program was built with.
set(SLT_ZIP_NAME sltranslate-${PROJECT_VERSION}-win64)
set(slt_zip_stage ${PROJECT_BINARY_DIR}/${SLT_ZIP_NAME})
add_custom_target(win64_zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${slt_zip_stage} ${SLT_ZIP_NAME}.zip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${slt_zip_stage}/licenses
  COMMAND ${CMAKE_STRIP} -o ${slt_zip_stage}/sltranslate.exe $<TARGET_FILE:sltranslate>
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
          ${slt_zip_stage}
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/mingw-w64-x86-64-dev/copyright
          ${slt_zip_stage}/licenses/mingw-w64-runtime.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/gcc-mingw-w64-base/copyright
          ${slt_zip_stage}/licenses/gcc-runtime-libraries.txt
  COMMAND ${CMAKE_COMMAND} -E tar cf ${SLT_ZIP_NAME}.zip --format=zip ${SLT_ZIP_NAME}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  BYPRODUCTS ${PROJECT_BINARY_DIR}/${SLT_ZIP_NAME}.zip
  DEPENDS sltranslate
  VERBATIM)
