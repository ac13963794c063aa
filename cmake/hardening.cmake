# The package build: the hardening Debian builds its packages with (stack
# protector, checked string and memory calls, read-only relocations bound
# at start, a position-independent program).
# Only this build has them: they cost the program up to 2% more
# instructions on long expressions and 4% on many small ones, most of it a
# stack check for each expression translated.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong)
add_compile_definitions(_FORTIFY_SOURCE=2)
add_link_options(LINKER:-z,relro LINKER:-z,now)
