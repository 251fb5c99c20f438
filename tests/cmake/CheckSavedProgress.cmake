# Two headless runs on one save folder: the first sets the level index, the
# second reads it back in its state dump. Called as
#   cmake -DCOMMUTE=... -DSAVE_DIR=... -P CheckSavedProgress.cmake
file(REMOVE_RECURSE "${SAVE_DIR}")
execute_process(COMMAND ${COMMUTE} --headless --frames 2 --save-dir ${SAVE_DIR} --start-level 7
  RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the first run failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${COMMUTE} --headless --frames 2 --save-dir ${SAVE_DIR} --dump-state -
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the second run failed (${rc}): ${err}")
endif()
string(JSON level ERROR_VARIABLE jerr GET "${out}" levelIndex)
if(jerr OR NOT level EQUAL 7)
  message(FATAL_ERROR "expected levelIndex 7 in the second run, got '${level}' ${jerr}\n${out}")
endif()
