# SPDX-License-Identifier: MIT
# The optimised Linux builds take Debian's build flags (dpkg-buildflags, with
# whatever DEB_*_MAINT_* or DEB_BUILD_OPTIONS a packager sets) and on top the
# hardening that hardening-check looks for, so the installed binary has it
# whoever builds it. Debug builds (the sanitizers') stay as they are:
# _FORTIFY_SOURCE needs optimisation.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

# dpkg-buildflags run in the source tree maps its path away, so builds from
# different folders give the same binary; in the debug information only
# (-fdebug-prefix-map for its -ffile-prefix-map), since the tests find their
# helpers by __FILE__. Its -O level gives way to the build type's.
find_program(DUNREL_DPKG_BUILDFLAGS dpkg-buildflags)
if(DUNREL_DPKG_BUILDFLAGS)
  foreach(variable CPPFLAGS CXXFLAGS CFLAGS LDFLAGS)
    execute_process(COMMAND ${DUNREL_DPKG_BUILDFLAGS} --get ${variable}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-O")
    list(TRANSFORM flags REPLACE "^-ffile-prefix-map=" "-fdebug-prefix-map=")
    set(dpkg_${variable} "${flags}")
  endforeach()
  add_compile_options("$<${optimised}:${dpkg_CPPFLAGS}>" "$<$<AND:${optimised},$<COMPILE_LANGUAGE:CXX>>:${dpkg_CXXFLAGS}>"
                      "$<$<AND:${optimised},$<COMPILE_LANGUAGE:C>>:${dpkg_CFLAGS}>")
  add_link_options("$<${optimised}:${dpkg_LDFLAGS}>")
endif()

# Level 3 where compiler and C library have it (GCC 12, glibc 2.34), else 2;
# whatever level the packager's flags named gives way.
check_cxx_source_compiles("
#include <cstddef>
#include <features.h>
#if !__GLIBC_PREREQ(2, 34)
#error no _FORTIFY_SOURCE=3 in this C library
#endif
int main() { char b[4]; return static_cast<int>(__builtin_dynamic_object_size(b, 0)); }" DUNREL_HAVE_FORTIFY_3)
if(DUNREL_HAVE_FORTIFY_3)
  set(fortify 3)
else()
  set(fortify 2)
endif()
set(hardening -fstack-protector-strong -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${fortify})
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "DUNREL_HAVE${flag}" have)
  check_cxx_compiler_flag(${flag} ${have})
  if(${have})
    list(APPEND hardening ${flag})
  endif()
endforeach()
add_compile_options("$<${optimised}:${hardening}>")
add_link_options("$<${optimised}:LINKER:-z,relro;LINKER:-z,now>")

check_pie_supported(LANGUAGES C CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
