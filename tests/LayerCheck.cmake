# SPDX-License-Identifier: MIT
# A layer builds on nothing above it: no library it links, no folder on its
# include path and no header its objects were compiled from matches FORBIDDEN.
#   cmake -DNAME=... -DOBJECTS=<its object folder> -DLINKS=<|-list> -DINCLUDES=<|-list>
#         -DFORBIDDEN=<regex> -P LayerCheck.cmake
set(faults "")
string(REPLACE "|" ";" LINKS "${LINKS}")
string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
foreach(link IN LISTS LINKS)
  if(link MATCHES "${FORBIDDEN}")
    string(APPEND faults "  links ${link}\n")
  endif()
endforeach()
foreach(folder IN LISTS INCLUDES)
  if(folder MATCHES "${FORBIDDEN}")
    string(APPEND faults "  includes from ${folder}\n")
  endif()
endforeach()
# The compiler's dependency files list every header each object was built from.
file(GLOB_RECURSE depfiles "${OBJECTS}/*.o.d")
if(NOT depfiles)
  message(FATAL_ERROR "${NAME}: no dependency files under ${OBJECTS}; nothing was checked")
endif()
foreach(depfile IN LISTS depfiles)
  file(READ ${depfile} content)
  string(REGEX MATCHALL "[^ \t\r\n\\]+" paths "${content}")
  foreach(path IN LISTS paths)
    if(path MATCHES "${FORBIDDEN}" AND NOT path MATCHES ":$")
      file(RELATIVE_PATH object ${OBJECTS} ${depfile})
      string(APPEND faults "  ${object} includes ${path}\n")
      break()  # one is enough to name the object
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${NAME} reaches above its layer:\n${faults}")
endif()
list(LENGTH depfiles count)
message(STATUS "${NAME}: ${count} objects, none reaches above its layer")
