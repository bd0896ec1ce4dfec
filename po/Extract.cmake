# SPDX-License-Identifier: MIT
# extract_texts(output): the texts that the sources under SOURCE_DIR/src mark
# with Translate, as a template, written to output.
function(extract_texts output)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.cpp)
  list(SORT sources)
  execute_process(COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword=Translate
                          --add-comments=TRANSLATORS: --add-location=file --no-wrap --package-name=dunrel
                          --output=${output} ${sources}
                  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "xgettext failed")
  endif()
endfunction()
