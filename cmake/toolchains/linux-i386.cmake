# 32-bit Linux on x86, built with Debian's i686 cross compiler
# (g++-i686-linux-gnu; g++-multilib would remove the other cross compilers).
# The programs run natively: each names the target's own loader and
# libraries, so that the machine needs no 32-bit libraries of its own.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(SLT_TARGET_TRIPLE i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross_linux.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-Wl,--dynamic-linker=${SLT_SYSROOT}/lib/ld-linux.so.2 -Wl,-rpath,${SLT_SYSROOT}/lib")
