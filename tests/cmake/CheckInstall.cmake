# Installs the game the way a player gets it and plays it from somewhere else.
#   MODE=install  `cmake --install` into a fresh prefix
#   MODE=deb      `cpack -G DEB`, then the package unpacked with `dpkg -x`
# Either way the installed game must run headless from an unrelated folder,
# find its own content (not the source tree's), and ship a desktop entry and
# AppStream data that their validators accept, an icon and the man pages.
#   cmake -DMODE=... -DBUILD_DIR=... -DWORK=... -DAPP_ID=... -P CheckInstall.cmake
macro(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " cmd "${ARGN}")
    message(FATAL_ERROR "${cmd}\n--- exit: ${rc}\n--- stdout:\n${out}\n--- stderr:\n${err}")
  endif()
endmacro()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(MODE STREQUAL "install")
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK}/prefix")
  set(prefix "${WORK}/prefix")
else()
  run(${CMAKE_CPACK_COMMAND} -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}/out")
  file(GLOB debs "${WORK}/out/*.deb")
  list(LENGTH debs count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${WORK}/out, found: ${debs}")
  endif()
  run(dpkg-deb -f ${debs} Depends)
  # The libraries it links, found by dpkg-shlibdeps, and the font it opens.
  foreach(dep libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libepoxy0 libstdc\\+\\+6 fonts-dejavu-core libgl1)
    if(NOT out MATCHES "(^|, )${dep}( |,|$)")
      message(FATAL_ERROR "the package's Depends lack ${dep}: ${out}")
    endif()
  endforeach()
  run(dpkg-deb -f ${debs} Package Version Section)
  if(NOT out MATCHES "Package: commute" OR NOT out MATCHES "Section: games")
    message(FATAL_ERROR "unexpected control fields:\n${out}")
  endif()
  run(dpkg -x ${debs} "${WORK}/root")
  set(prefix "${WORK}/root/usr")
endif()

foreach(f bin/commute bin/commute-solve bin/commute-levelgen share/commute/assets/Settings/Settings\ Facade.json
          share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
          share/icons/hicolor/256x256/apps/${APP_ID}.png share/man/man6/commute.6 share/man/man1/commute-solve.1
          share/man/man1/commute-levelgen.1)
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
run(desktop-file-validate "${prefix}/share/applications/${APP_ID}.desktop")
run(appstreamcli validate --no-net "${prefix}/share/metainfo/${APP_ID}.metainfo.xml")

# Played from an unrelated folder, with the build tree out of reach: the
# content can only come from the install.
file(MAKE_DIRECTORY "${WORK}/elsewhere")
execute_process(COMMAND "${prefix}/bin/commute" --headless --frames 30 --save-dir "${WORK}/save" --dump-state -
  WORKING_DIRECTORY "${WORK}/elsewhere" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"frames\": *30")
  message(FATAL_ERROR "the installed game did not run\n--- exit: ${rc}\n--- stdout:\n${out}\n--- stderr:\n${err}")
endif()
run("${prefix}/bin/commute-solve" "${prefix}/share/commute/assets/Levels/Level_001.json")
file(WRITE "${WORK}/recipe.json" [=[{"board": {"columns": 3, "rows": 3}, "vehicles": {"CAR": 2}, "colors": 2, "band": "easy"}]=])
run("${prefix}/bin/commute-levelgen" --recipe "${WORK}/recipe.json" --seed 1 --out "${WORK}/generated.json")
run("${prefix}/bin/commute-solve" "${WORK}/generated.json")
file(REMOVE_RECURSE "${WORK}")
