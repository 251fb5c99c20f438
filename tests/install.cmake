# The game as a player installs it: from `cmake --install` and from the
# Debian package (tests/cmake/CheckInstall.cmake).
set(COMMUTE_INSTALL_CHECK ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DAPP_ID=${COMMUTE_APP_ID}
    -P ${CMAKE_CURRENT_LIST_DIR}/cmake/CheckInstall.cmake)
add_test(NAME install.IntoAPrefixRunsFromAnotherFolder
  COMMAND ${CMAKE_COMMAND} -DMODE=install -DWORK=${CMAKE_BINARY_DIR}/install-check ${COMMUTE_INSTALL_CHECK})
add_test(NAME install.DebianPackageUnpackedRunsFromAnotherFolder
  COMMAND ${CMAKE_COMMAND} -DMODE=deb -DWORK=${CMAKE_BINARY_DIR}/deb-check ${COMMUTE_INSTALL_CHECK})

add_test(NAME commute.VersionNamesTheBuild COMMAND commute --version)
set_tests_properties(commute.VersionNamesTheBuild PROPERTIES
  PASS_REGULAR_EXPRESSION "^commute [0-9]+\\.[0-9]+ \\([^)\n]+\\)\n$")
