# SPDX-License-Identifier: MIT
# The shipped program carries no debug sections; its symbols lie in
# PROGRAM.debug, which it names in its debug link.
#   cmake -DOBJDUMP=... -DPROGRAM=... -P NoDebugSections.cmake
execute_process(COMMAND ${OBJDUMP} -h ${PROGRAM} OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
if(sections MATCHES "\\.debug_[a-z]+")
  message(FATAL_ERROR "${PROGRAM} has debug sections (${CMAKE_MATCH_0})")
endif()
if(NOT sections MATCHES "\\.gnu_debuglink")
  message(FATAL_ERROR "${PROGRAM} names no file of its symbols")
endif()
execute_process(COMMAND ${OBJDUMP} -h ${PROGRAM}.debug OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
if(NOT symbols MATCHES "\\.debug_info")
  message(FATAL_ERROR "${PROGRAM}.debug holds no debug information")
endif()
