# Compiles two one-line files with only the engine's include directories: a
# header of the engine must be found, one of the game must not. Called by
# tests/layers.cmake as: cmake -DCOMPILER=... -DINCLUDES=a|b -DWORK=dir -P CheckIncludeRoot.cmake
string(REPLACE "|" ";" includes "${INCLUDES}")
set(flags -std=c++20 -fsyntax-only)
foreach(dir ${includes})
  list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY "${WORK}")

function(compile header result output)
  string(MAKE_C_IDENTIFIER "${header}" name)
  file(WRITE "${WORK}/${name}.cpp" "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} ${flags} "${WORK}/${name}.cpp"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} "${rc}" PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

compile("Engine/Prefs/PrefsStore.h" rc out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the engine's include directories (${includes}) do not reach its own headers:\n${out}")
endif()
compile("Game/App/GameApp.h" rc out)
if(rc EQUAL 0)
  message(FATAL_ERROR "the engine's include directories (${includes}) reach Game/: Game/App/GameApp.h compiled")
endif()
if(NOT out MATCHES "Game/App/GameApp.h")
  message(FATAL_ERROR "the probe failed for another reason than a missing Game/App/GameApp.h:\n${out}")
endif()
