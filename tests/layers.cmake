# The layers of the code (tests/layers/include-rules.txt): the checker on the
# repository, and on small trees of its own so that it cannot pass by finding
# nothing.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layers.Includes
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-includes
          --root ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR}/layers/include-rules.txt)
add_test(NAME layers.CheckIncludesSelfTest
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/layers/check-includes-test.py)
# What the compiler sees: the engine's own include directories reach Engine/
# but not Game/.
add_test(NAME layers.EngineIncludeRoot
  COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER}
          "-DINCLUDES=$<JOIN:$<TARGET_PROPERTY:engine,INCLUDE_DIRECTORIES>,|>"
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/layers
          -P ${CMAKE_CURRENT_LIST_DIR}/cmake/CheckIncludeRoot.cmake)
