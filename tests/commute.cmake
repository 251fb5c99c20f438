# Runs of the real `commute` program: the command line, the headless runner
# and the state dump, as QA and CI use them.
set(COMMUTE_CHECK ${CMAKE_COMMAND} -DCOMMUTE=$<TARGET_FILE:commute>)
set(COMMUTE_RUN_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/cmake/CheckRun.cmake)
set(COMMUTE_RUN_DIR ${CMAKE_BINARY_DIR}/commute-runs)

add_test(NAME commute.HeadlessDumpsStateToStandardOutput
  COMMAND ${COMMUTE_CHECK} "-DARGS=--headless|--frames|60|--dump-state|-"
          -DEXPECT_EXIT=0 -DEXPECT_FRAMES=60 -P ${COMMUTE_RUN_SCRIPT})
# Its default save folder lives under XDG_DATA_HOME: one of its own, so that
# it never meets a game that is running on the same account.
set_tests_properties(commute.HeadlessDumpsStateToStandardOutput PROPERTIES
  ENVIRONMENT "XDG_DATA_HOME=${COMMUTE_RUN_DIR}/default-home")

add_test(NAME commute.HeadlessDumpsStateToAFileWithTheSeed
  COMMAND ${COMMUTE_CHECK}
          "-DARGS=--headless|--frames|5|--seed|31337|--save-dir|${COMMUTE_RUN_DIR}/seed-save|--dump-state|${COMMUTE_RUN_DIR}/dump.json"
          -DDUMP_FILE=${COMMUTE_RUN_DIR}/dump.json -DEXPECT_EXIT=0 -DEXPECT_FRAMES=5 -DEXPECT_SEED=31337
          -P ${COMMUTE_RUN_SCRIPT})

add_test(NAME commute.UnknownOptionExitsTwoNamingIt
  COMMAND ${COMMUTE_CHECK} "-DARGS=--no-such-option" -DEXPECT_EXIT=2 -DEXPECT_ERROR=--no-such-option
          -P ${COMMUTE_RUN_SCRIPT})

add_test(NAME commute.BadWindowSizeExitsTwoNamingIt
  COMMAND ${COMMUTE_CHECK} "-DARGS=--headless|--window|540by960" -DEXPECT_EXIT=2 -DEXPECT_ERROR=--window
          -P ${COMMUTE_RUN_SCRIPT})

# The window with its GL context; scripts/test provides a display (Xvfb).
add_test(NAME commute.WindowedRunOpensAndDraws
  COMMAND ${COMMUTE_CHECK} "-DARGS=--frames|10|--window|270x480|--save-dir|${COMMUTE_RUN_DIR}/window-save|--dump-state|-"
          -DEXPECT_EXIT=0 -DEXPECT_FRAMES=10 -P ${COMMUTE_RUN_SCRIPT})
if(COMMUTE_SANITIZE)
  # The GL driver keeps a few allocations until the process ends and unloads
  # itself before the leak check, so its leaks cannot even be named; ours are
  # checked by every other test.
  set_tests_properties(commute.WindowedRunOpensAndDraws PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()

# Scripts: a headless run lasts as long as its script (here: 60 frames of
# waiting, the tap's two frames, the frame that finds nothing left, and the
# two settling frames), unless --frames says otherwise.
set(COMMUTE_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/fixtures/scripts)
add_test(NAME commute.HeadlessRunEndsWithItsScript
  COMMAND ${COMMUTE_CHECK}
          "-DARGS=--headless|--script|${COMMUTE_SCRIPTS}/wait-and-tap.script|--save-dir|${COMMUTE_RUN_DIR}/script-save|--dump-state|-"
          -DEXPECT_EXIT=0 -DEXPECT_FRAMES=65 -P ${COMMUTE_RUN_SCRIPT})
add_test(NAME commute.FramesOptionCutsAScriptShort
  COMMAND ${COMMUTE_CHECK}
          "-DARGS=--headless|--frames|10|--script|${COMMUTE_SCRIPTS}/wait-and-tap.script|--save-dir|${COMMUTE_RUN_DIR}/frames-save|--dump-state|-"
          -DEXPECT_EXIT=0 -DEXPECT_FRAMES=10 -P ${COMMUTE_RUN_SCRIPT})
add_test(NAME commute.BadScriptLineExitsTwoNamingFileAndLine
  COMMAND ${COMMUTE_CHECK}
          "-DARGS=--headless|--script|${COMMUTE_SCRIPTS}/bad-line.script|--save-dir|${COMMUTE_RUN_DIR}/bad-save|--dump-state|-"
          "-DEXPECT_EXIT=2" "-DEXPECT_ERROR=bad-line.script:3: unknown command 'tapp'" -P ${COMMUTE_RUN_SCRIPT})
add_test(NAME commute.MissingScriptExitsTwoNamingIt
  COMMAND ${COMMUTE_CHECK} "-DARGS=--headless|--script|${COMMUTE_RUN_DIR}/no-such.script"
          -DEXPECT_EXIT=2 "-DEXPECT_ERROR=no-such.script: cannot read the script" -P ${COMMUTE_RUN_SCRIPT})

# `screenshot FILE` in a script saves the frame presented last (a path
# relative to where the game runs); a headless run has none and stops there.
add_test(NAME commute.ScriptScreenshotSavesAPng
  COMMAND ${COMMUTE_CHECK}
          "-DARGS=--frames|6|--window|270x480|--script|${COMMUTE_SCRIPTS}/screenshot.script|--save-dir|${COMMUTE_RUN_DIR}/shot-save"
          -DWORKING_DIR=${COMMUTE_RUN_DIR}/shot -DEXPECT_PNG=${COMMUTE_RUN_DIR}/shot/screenshot-from-script.png
          -DEXPECT_EXIT=0 -P ${COMMUTE_RUN_SCRIPT})
add_test(NAME commute.HeadlessScriptScreenshotStopsTheRun
  COMMAND ${COMMUTE_CHECK}
          "-DARGS=--headless|--script|${COMMUTE_SCRIPTS}/screenshot.script|--save-dir|${COMMUTE_RUN_DIR}/headless-shot-save"
          -DWORKING_DIR=${COMMUTE_RUN_DIR}/headless-shot -DEXPECT_EXIT=2
          "-DEXPECT_ERROR=screenshot.script:3: screenshot: a headless run draws nothing" -P ${COMMUTE_RUN_SCRIPT})
if(COMMUTE_SANITIZE)
  set_tests_properties(commute.ScriptScreenshotSavesAPng PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()
