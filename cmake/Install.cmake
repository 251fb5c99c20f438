# What `cmake --install` puts where, and the Debian package CPack makes of it
# (`cpack -G DEB` in the build folder). The game finds its content from its
# own folder (Game/App/AssetLocation.h), so any prefix works.
install(TARGETS commute commute-solve commute-levelgen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/commute/assets)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${COMMUTE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${COMMUTE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/docs/man/commute.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/docs/man/commute-solve.1 ${CMAKE_SOURCE_DIR}/docs/man/commute-levelgen.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The icons are painted by the build: Tools/appicon.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME commute)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour-matching puzzle game: tap the vehicles out, fill them with passengers")
set(CPACK_PACKAGE_DESCRIPTION "Commute is a puzzle game played in a portrait window with the mouse, a finger, the keyboard or a gamepad. Vehicles of fourteen colours stand on a small board; tapped, one drives out to a parking tray, passengers of its colour board it, and full vehicles leave. Clear the board to win the level.")
set(CPACK_PACKAGE_CONTACT "Commute developers <developers@commutegame.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the programs link come from dpkg-shlibdeps; what they open at
# run time (the font, OpenGL) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
