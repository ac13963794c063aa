# Linux on s390x, the big-endian target, built with Debian's cross compiler
# (g++-s390x-linux-gnu) and run under qemu-s390x (qemu-user) on the target's
# own libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(SLT_TARGET_TRIPLE s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross_linux.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L ${SLT_SYSROOT})
