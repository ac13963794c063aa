# Linux on arm64, built with Debian's cross compiler (g++-aarch64-linux-gnu)
# and run under qemu-aarch64 (qemu-user) on the target's own libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(SLT_TARGET_TRIPLE aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross_linux.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${SLT_SYSROOT})
