# The libraries of the browser build. SDL2, SDL2_mixer, SDL2_ttf and FreeType
# are static WebAssembly builds in the prefix that scripts/build-web makes
# (CMAKE_PREFIX_PATH and CMAKE_FIND_ROOT_PATH point there). glm, nlohmann-json,
# CLI11 and stb are headers: the game reaches them through a folder of links
# to just those, as the system include folder as a whole holds headers of the
# desktop's own C library that must not be seen by the WebAssembly compiler.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
foreach(lib SDL2_mixer SDL2_ttf)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

set(COMMUTE_WEB_HEADERS ${CMAKE_BINARY_DIR}/header-links)
file(MAKE_DIRECTORY ${COMMUTE_WEB_HEADERS})
foreach(link nlohmann glm CLI stb)
  if(NOT EXISTS /usr/include/${link})
    message(FATAL_ERROR "/usr/include/${link} is missing: scripts/install-deps.sh installs it")
  endif()
  file(CREATE_LINK /usr/include/${link} ${COMMUTE_WEB_HEADERS}/${link} SYMBOLIC)
endforeach()
foreach(target nlohmann_json::nlohmann_json glm::glm CLI11::CLI11 PkgConfig::STB)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE ${COMMUTE_WEB_HEADERS})
endforeach()
target_include_directories(PkgConfig::STB SYSTEM INTERFACE ${COMMUTE_WEB_HEADERS}/stb)

# Exceptions are caught (content errors), which this compiler leaves off
# unless asked. Its C++ library has coroutines only under std::experimental;
# web/include/coroutine brings them into std (and the compiler's note that
# later versions drop them is no news here).
add_compile_options(-fcoroutines-ts -fexceptions $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
