# What the Linux cross toolchains share: Debian's cross compiler for
# SLT_TARGET_TRIPLE, and its libraries under /usr/<triple>, where the
# target's programs find their loader and libraries.
set(SLT_SYSROOT /usr/${SLT_TARGET_TRIPLE})
set(CMAKE_C_COMPILER ${SLT_TARGET_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${SLT_TARGET_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH ${SLT_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
