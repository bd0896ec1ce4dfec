# SPDX-License-Identifier: MIT
# No shared file names a platform: outside the platform table and the
# halves' folders, no source tests a platform's macro or includes one of its
# headers, and no build file tests a platform or names a half's folder.
# Shared are the program's sources, every build file and the tests both
# suites build; the rest of tests/ is the Linux suite, which drives the real
# X11 and FLTK halves.
#   cmake -DROOT=<source tree> -DHALVES=<half folder names, |-list> -P PlatformNames.cmake
string(REPLACE "|" ";" HALVES "${HALVES}")
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/src/*.inc
     ${ROOT}/tests/Geometry/*.cpp ${ROOT}/tests/OpenGL/*.c)
file(GLOB shared_form_tests RELATIVE ${ROOT} ${ROOT}/tests/forms/*.cpp ${ROOT}/tests/forms/*.h)
list(APPEND sources ${shared_form_tests})
file(GLOB_RECURSE builds RELATIVE ${ROOT} ${ROOT}/src/*CMakeLists.txt ${ROOT}/tests/*CMakeLists.txt
     ${ROOT}/tests/*.cmake ${ROOT}/po/CMakeLists.txt ${ROOT}/po/*.cmake)
file(GLOB top RELATIVE ${ROOT} ${ROOT}/CMakeLists.txt ${ROOT}/cmake/*.cmake)
list(APPEND builds ${top})
list(FILTER builds EXCLUDE REGEX "^cmake/Platforms?\\.cmake$")  # the table and its chooser

set(platform_macros "_WIN32|_WIN64|__linux__|__unix__|__APPLE__|__EMSCRIPTEN__|_MSC_VER|__MINGW32__|__MINGW64__")
set(platform_headers "windows\\.h|X11/|FL/|GL/glx|GL/wgl|emscripten")
set(platform_variables "WIN32|UNIX|APPLE|EMSCRIPTEN|MINGW|MSVC|CMAKE_SYSTEM_NAME|CMAKE_HOST_WIN32")
list(JOIN HALVES "|" half_names)

set(faults "")
function(scan files pattern)
  foreach(file IN LISTS files)
    set(in_half FALSE)
    foreach(half IN LISTS HALVES)
      if(file MATCHES "(^|/)${half}/")
        set(in_half TRUE)
      endif()
    endforeach()
    if(in_half)
      continue()
    endif()
    file(STRINGS ${ROOT}/${file} lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      string(APPEND faults "  ${file}: ${line}\n")
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

scan("${sources}" "^[ \t]*#[ \t]*(if|ifdef|ifndef|elif).*(${platform_macros})|^[ \t]*#[ \t]*include[ \t]*[<\"](${platform_headers})")
# In build files: a platform's variable in a condition, or a half's folder by name.
scan("${builds}" "^[^#]*(if|elseif)[ \t]*\\(([^)]*[^A-Za-z0-9_])?(${platform_variables})([^A-Za-z0-9_][^)]*)?\\)|^[^#]*/(${half_names})(/|[ \t\")]|$)")

list(LENGTH sources source_count)
list(LENGTH builds build_count)
if(faults)
  message(FATAL_ERROR "Shared files that name a platform:\n${faults}")
endif()
message(STATUS "${source_count} shared sources and ${build_count} build files name no platform")
