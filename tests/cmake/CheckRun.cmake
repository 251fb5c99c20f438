# Runs the game once and checks how it ended. Called by the tests in
# tests/commute.cmake as: cmake -DCOMMUTE=... -DARGS=a|b|c [checks] -P CheckRun.cmake
#   EXPECT_EXIT     the exit code
#   EXPECT_FRAMES   standard output is one JSON object with this "frames"
#   EXPECT_SEED     ... and this "seed"
#   EXPECT_ERROR    standard error is exactly one line and contains this text
#   DUMP_FILE       read the JSON from this file instead of standard output
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${COMMUTE} ${args}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)

macro(fail what)
  message(FATAL_ERROR "${what}\n--- exit: ${rc}\n--- stdout:\n${out}\n--- stderr:\n${err}")
endmacro()

if(NOT rc STREQUAL "${EXPECT_EXIT}")
  fail("expected exit code ${EXPECT_EXIT}")
endif()

if(DEFINED EXPECT_FRAMES)
  set(json "${out}")
  if(DEFINED DUMP_FILE)
    if(NOT EXISTS "${DUMP_FILE}")
      fail("no dump written to ${DUMP_FILE}")
    endif()
    file(READ "${DUMP_FILE}" json)
  endif()
  string(STRIP "${json}" json)
  if(NOT json MATCHES "^{.*}$")
    fail("the output is not one JSON object")
  endif()
  string(JSON type ERROR_VARIABLE jerr TYPE "${json}")
  if(jerr OR NOT type STREQUAL "OBJECT")
    fail("the output is not valid JSON: ${jerr}")
  endif()
  string(JSON frames ERROR_VARIABLE jerr GET "${json}" frames)
  if(jerr OR NOT frames STREQUAL "${EXPECT_FRAMES}")
    fail("expected frames ${EXPECT_FRAMES}, got '${frames}' ${jerr}")
  endif()
  string(JSON time ERROR_VARIABLE jerr GET "${json}" time)
  if(jerr)
    fail("the dump has no time")
  endif()
  if(DEFINED EXPECT_SEED)
    string(JSON seed ERROR_VARIABLE jerr GET "${json}" seed)
    if(jerr OR NOT seed STREQUAL "${EXPECT_SEED}")
      fail("expected seed ${EXPECT_SEED}, got '${seed}'")
    endif()
  endif()
endif()

if(DEFINED EXPECT_ERROR)
  string(STRIP "${err}" line)
  if(line STREQUAL "" OR line MATCHES "\n")
    fail("expected exactly one line on standard error")
  endif()
  string(FIND "${line}" "${EXPECT_ERROR}" at)
  if(at EQUAL -1)
    fail("standard error does not mention '${EXPECT_ERROR}'")
  endif()
  if(NOT out STREQUAL "")
    fail("a refused command line prints nothing on standard output")
  endif()
endif()
