# SPDX-License-Identifier: MIT
# Fails unless every text the sources mark has its translation in each
# PO_DIR/LANG.po, none of them fuzzy, and PO_DIR/dunrel.pot holds them all.
include(${CMAKE_CURRENT_LIST_DIR}/Extract.cmake)
set(marked ${WORK_DIR}/marked.pot)
extract_texts(${marked})

function(must_pass what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "${what}:\n${out}")
  endif()
endfunction()

must_pass("po/dunrel.pot lacks texts the sources mark; run the update-po target"
          ${MSGCMP} --use-untranslated ${PO_DIR}/dunrel.pot ${marked})
foreach(language ${LANGUAGES})
  set(po ${PO_DIR}/${language}.po)
  must_pass("po/${language}.po lacks translations of texts the sources mark" ${MSGCMP} ${po} ${marked})
  execute_process(COMMAND ${MSGATTRIB} --only-fuzzy --no-obsolete ${po} OUTPUT_VARIABLE fuzzy RESULT_VARIABLE failed)
  if(failed OR NOT fuzzy STREQUAL "")
    message(FATAL_ERROR "po/${language}.po has fuzzy entries:\n${fuzzy}")
  endif()
endforeach()
file(TOUCH ${STAMP})
