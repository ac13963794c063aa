# cmake -DSOURCE_DIR=... -P output_decides_no_pieces.cmake
#
# What each form becomes is decided by the translation loop, beside its
# grammar rule (src/translator/translation.h); the output lays out the pieces
# it is handed. So no file of src/output/ names a group of fixed pieces,
# except layout.h, which lays every group out and bounds the room they take.
file(GLOB output_files ${SOURCE_DIR}/src/output/*.h ${SOURCE_DIR}/src/output/*.cpp)
set(naming "")
foreach(file IN LISTS output_files)
  get_filename_component(name ${file} NAME)
  if(name STREQUAL "layout.h")
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "FixedPieces::k")
  if(lines)
    string(APPEND naming "\n  ${name}: ${lines}")
  endif()
endforeach()
if(naming)
  message(FATAL_ERROR "The output decides pieces of its own:${naming}")
endif()
