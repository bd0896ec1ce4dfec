# SPDX-License-Identifier: MIT
# Writes PO_DIR/dunrel.pot from the texts the sources mark and merges it into
# each PO_DIR/LANG.po, whose new or changed entries then await a translator.
include(${CMAKE_CURRENT_LIST_DIR}/Extract.cmake)
set(template ${PO_DIR}/dunrel.pot)
extract_texts(${template}.new)
# xgettext's own header comments give way to the licence line.
file(READ ${template}.new text)
string(FIND "${text}" "#, fuzzy\nmsgid \"\"" header)
string(SUBSTRING "${text}" ${header} -1 text)
file(WRITE ${template} "# SPDX-License-Identifier: MIT\n# The program's texts to translate, from the sources.\n#\n${text}")
file(REMOVE ${template}.new)
foreach(language ${LANGUAGES})
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file --no-wrap
                          ${PO_DIR}/${language}.po ${template} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "msgmerge failed for ${language}.po")
  endif()
endforeach()
