# The browser build played in headless chromium (tests/web/BrowserTest.mjs).
# It plays the build in COMMUTE_WEB_BUILD_DIR, which scripts/test makes with
# scripts/build-web; where chromium, emscripten, node or that build is
# missing, the test says so in one line and counts as skipped.
set(COMMUTE_WEB_BUILD_DIR ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "The browser build that the browser test plays")
find_program(COMMUTE_NODE node)
if(COMMUTE_NODE)
  add_test(NAME web.BrowserWinsTheFirstTutorialAndKeepsProgress
    COMMAND ${COMMUTE_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/BrowserTest.mjs ${COMMUTE_WEB_BUILD_DIR}
            ${CMAKE_BINARY_DIR}/web-test)
else()
  add_test(NAME web.BrowserWinsTheFirstTutorialAndKeepsProgress
    COMMAND sh -c "echo 'skipped: no node on this machine (scripts/install-deps.sh installs it)'; exit 77")
endif()
set_tests_properties(web.BrowserWinsTheFirstTutorialAndKeepsProgress PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
