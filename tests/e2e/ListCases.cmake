# SPDX-License-Identifier: MIT
# e2e_case_ids(out python module_dir module...): the ids (module.Class.test) of
# the end-to-end cases in the modules, read at configure time, so that each
# case gets a ctest entry of its own.
function(e2e_case_ids out python module_dir)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${module_dir} PYTHONDONTWRITEBYTECODE=1
                          ${python} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/list_cases.py ${ARGN}
                  OUTPUT_VARIABLE ids RESULT_VARIABLE failed)
  string(REGEX MATCHALL "[^\n]+" ids "${ids}")
  if(failed OR NOT ids)
    message(FATAL_ERROR "no end-to-end cases found in ${ARGN} (${module_dir})")
  endif()
  set(${out} ${ids} PARENT_SCOPE)
endfunction()
