# Headers that nearly every source of a target reads (the standard library's
# containers, the JSON library, the test framework) are parsed once per target
# instead of once per file, which takes about a third off a clean build. A
# build through a compiler cache goes without them by default: the cache
# cannot reuse a precompiled header, and missing includes still show there.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(commute_pch_default OFF)
else()
  set(commute_pch_default ON)
endif()
option(COMMUTE_PCH "Precompile the headers most sources read" ${commute_pch_default})

set(COMMUTE_PCH_COMMON
  <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional>
  <string> <string_view> <vector> <nlohmann/json.hpp> <glm/glm.hpp>)

function(commute_precompile target)
  if(COMMUTE_PCH)
    target_precompile_headers(${target} PRIVATE ${COMMUTE_PCH_COMMON} ${ARGN})
  endif()
endfunction()
