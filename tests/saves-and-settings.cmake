# The game refuses to start on a broken settings asset, naming the file and
# the field, before it opens a window or touches the save folder.
add_test(NAME commute.BrokenSettingsExitBeforeStarting
  COMMAND ${CMAKE_COMMAND} -DCOMMUTE=$<TARGET_FILE:commute>
          "-DARGS=--headless|--frames|1|--assets|${CMAKE_CURRENT_SOURCE_DIR}/fixtures/broken-settings|--save-dir|${CMAKE_BINARY_DIR}/commute-runs/broken-settings"
          -DEXPECT_EXIT=1 "-DEXPECT_ERROR=Settings Facade.json: _cheatsSettings._handHideEase: expected the name of an ease"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckRun.cmake)

# Saved progress outlives the run that wrote it.
add_test(NAME commute.SavedProgressIsReadByTheNextRun
  COMMAND ${CMAKE_COMMAND} -DCOMMUTE=$<TARGET_FILE:commute> -DSAVE_DIR=${CMAKE_BINARY_DIR}/commute-runs/saved-progress
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckSavedProgress.cmake)
