# Every shipped level must be winnable: the solver proves each one.
file(GLOB SHIPPED_LEVELS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Levels/*.json)
list(FILTER SHIPPED_LEVELS EXCLUDE REGEX "catalogue\\.json$")
if(SHIPPED_LEVELS)
  add_test(NAME ShippedLevelsAreWinnable COMMAND commute-solve ${SHIPPED_LEVELS})
endif()
