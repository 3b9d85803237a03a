# The standard headers that most sources include, precompiled for the libraries, the tools, the
# benchmarks and the fuzzers (the test programs have their own, with GoogleTest's). This saves
# about a seventh of the compile time of a build from scratch, such as CI's (measured on 2 cores).
# Through ccache they are left out: ccache hashes the bytes of a precompiled header, which name its
# build folder, so that every other build folder (another worktree) would miss the cache for every
# source.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(quendrith_pch_default OFF)
else()
  set(quendrith_pch_default ON)
endif()
option(QUENDRITH_PCH "Precompile the standard headers of the libraries, tools, benchmarks and fuzzers"
  ${quendrith_pch_default})
set(QUENDRITH_STD_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <memory> <string>
  <string_view> <utility> <vector>)
# Unity builds: each target's sources compiled sixteen at a time, so the headers they share are
# parsed once a batch and not once a source. A build from scratch such as CI's compiles several
# times less (measured on 2 cores: see the README's test section); the game library still makes
# more than a dozen batches, enough to keep two cores busy. Through ccache they are off, as the
# precompiled headers are: an edit would recompile its whole batch. The rule that lets every source
# join its batches is cmake/unity_alone.cmake's.
option(QUENDRITH_UNITY "Compile each target's sources in batches (unity builds)" ${quendrith_pch_default})
if(QUENDRITH_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
  endif()
endif()

# They are made once by a target with no definitions and no include folders of its own: GCC takes
# a precompiled header only where the macros its headers test are defined as they were when it was
# made, so the targets that reuse it may add definitions of their own but not ones the C library
# tests. Its one source is empty and its object never linked.
if(QUENDRITH_PCH)
  add_library(quendrith_std_headers OBJECT "${PROJECT_SOURCE_DIR}/cmake/std_headers.cpp")
  target_precompile_headers(quendrith_std_headers PRIVATE ${QUENDRITH_STD_HEADERS})
endif()

# quendrith_use_std_headers(<target> [OWN]): <target> compiles with the precompiled standard
# headers; OWN precompiles its own copy, for a target compiled with such a definition (the
# platform library, with SDL's _REENTRANT).
function(quendrith_use_std_headers target)
  cmake_parse_arguments(ARG "OWN" "" "" ${ARGN})
  if(NOT QUENDRITH_PCH)
    return()
  endif()
  if(ARG_OWN)
    target_precompile_headers(${target} PRIVATE ${QUENDRITH_STD_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM quendrith_std_headers)
  endif()
endfunction()

# quendrith_library(<name> FOLDERS <folder>... [DEPS ...]): one static library from every .cpp of
# the given src/ folders.
function(quendrith_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# The folders of src/, bottom first: each includes only itself and the ones below it
# (tests/core/include_order_test.cpp holds the same order). Each builds into a library of its own,
# q<folder>, that links only the one just below it (and through it all the rest); core/ and
# resources/ build as one, qcore.
set(QUENDRITH_LAYERS
  platform resources core model world creatures turn render ui items script magic sound save frontend game)

# quendrith_layer_library(<out> <folder>): the library that holds a folder of src/.
function(quendrith_layer_library out folder)
  if(folder STREQUAL "resources")
    set(folder core)
  endif()
  set(${out} q${folder} PARENT_SCOPE)
endfunction()

# quendrith_layers(): the libraries of the layers above the core, bottom first. Beside each,
# outside the fuzz build, an empty program links the whole of that library and only the ones below
# it (layer_check_q<folder>, never run): a call from a layer into one above it finds no definition
# there, and the build fails at that link, whatever the tests happen to link.
function(quendrith_layers)
  set(below qcore)
  foreach(folder ${QUENDRITH_LAYERS})
    if(folder MATCHES "^(platform|resources|core)$")
      continue()
    endif()
    quendrith_library(q${folder} FOLDERS ${folder} DEPS ${below})
    quendrith_use_std_headers(q${folder})
    quendrith_layer_check(q${folder})
    set(below q${folder})
  endforeach()
endfunction()

# quendrith_layer_check(<library>): the link check of one layer's library (layer_check_<library>).
function(quendrith_layer_check library)
  if(QUENDRITH_FUZZ)
    return()
  endif()
  add_executable(layer_check_${library} "${PROJECT_SOURCE_DIR}/cmake/layer_check.cpp")
  target_link_libraries(layer_check_${library} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
endfunction()

# quendrith_link_layers(<target> <file>... [ROOTS <folder>...]): links <target> with the library
# of the highest layer that its files include, and so with that layer and those below it only.
# The includes of the program's own headers (found beside the including file or under a ROOTS
# folder, such as tests/ for tests/support/) count too. Sets QUENDRITH_LINKED_LAYER in the
# caller to the library linked ("" when the files include no folder of src/). The includes are
# read when the build is configured: a program that comes to include a higher folder links it
# from the next `cmake --preset` on (scripts/test.sh configures each time).
function(quendrith_link_layers target)
  cmake_parse_arguments(ARG "" "" "ROOTS" ${ARGN})
  set(pending ${ARG_UNPARSED_ARGUMENTS})
  set(seen)
  set(top -1)
  while(pending)
    list(POP_FRONT pending file)
    if(file IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${file}")
    get_filename_component(here "${file}" DIRECTORY)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
      if(EXISTS "${PROJECT_SOURCE_DIR}/src/${header}" AND header MATCHES "^([a-z_]+)/")
        list(FIND QUENDRITH_LAYERS "${CMAKE_MATCH_1}" rank)
        if(rank GREATER top)
          set(top ${rank})
        endif()
      endif()
      foreach(root "${here}" ${ARG_ROOTS})
        if(EXISTS "${root}/${header}" AND NOT IS_DIRECTORY "${root}/${header}")
          list(APPEND pending "${root}/${header}")
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(library "")
  if(top GREATER -1)
    list(GET QUENDRITH_LAYERS ${top} folder)
    quendrith_layer_library(library ${folder})
    target_link_libraries(${target} PRIVATE ${library})
  endif()
  set(QUENDRITH_LINKED_LAYER "${library}" PARENT_SCOPE)
endfunction()

# quendrith_layer_reset(<header> <function> <library>): the header and the name of the reset of a
# layer's library (core/core_reset.h): Reset_Core_Layer for qcore, Reset_<Folder>_Layer in
# <folder>/<folder>_reset.h above it, and the game's own, Reset_Game, for qgame.
function(quendrith_layer_reset header function library)
  string(REGEX REPLACE "^q" "" folder "${library}")
  if(folder STREQUAL "game")
    set(${header} game/game_reset.h PARENT_SCOPE)
    set(${function} Reset_Game PARENT_SCOPE)
    return()
  endif()
  if(folder STREQUAL "ui")
    set(name UI)
  else()
    string(SUBSTRING "${folder}" 0 1 first)
    string(TOUPPER "${first}" first)
    string(SUBSTRING "${folder}" 1 -1 rest)
    set(name "${first}${rest}")
  endif()
  set(${header} ${folder}/${folder}_reset.h PARENT_SCOPE)
  set(${function} Reset_${name}_Layer PARENT_SCOPE)
endfunction()

# quendrith_test_layer_reset(<target> <library>): gives a test program whose top layer is
# <library> (above the platform) its Reset_Linked_Layers (tests/support/layer_reset.h), that
# layer's reset, from tests/support/layer_reset.cpp.in: compiled once a layer
# (quendrith_layer_reset_<library>), for all the programs with that top layer.
function(quendrith_test_layer_reset target library)
  if(library MATCHES "^(|qplatform)$")
    return()
  endif()
  set(objects quendrith_layer_reset_${library})
  if(NOT TARGET ${objects})
    quendrith_layer_reset(QUENDRITH_LAYER_RESET_HEADER QUENDRITH_LAYER_RESET ${library})
    set(QUENDRITH_TEST_LAYER ${library})
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${library}_layer_reset.cpp")
    configure_file("${PROJECT_SOURCE_DIR}/tests/support/layer_reset.cpp.in" "${source}" @ONLY)
    add_library(${objects} OBJECT "${source}")
    target_link_libraries(${objects} PRIVATE quendrith_test_main ${library})
  endif()
  target_link_libraries(${target} PRIVATE ${objects})
endfunction()

# quendrith_tests(<folder> [LABELS ...] [SHARDS <n>]): one GoogleTest program from every .cpp of
# tests/<folder>/, linked with the one test main (target quendrith_test_main, which also holds the
# precompiled headers) and with the highest layer its tests and their fixtures include
# (quendrith_link_layers), which it records in its property QUENDRITH_LAYER, and with that layer's
# reset as the one its tests start from (quendrith_test_layer_reset). CTest runs the
# program as a whole, in <n> shards (default 1) that split its tests between processes, so the
# start-up of a sanitized program is paid once per shard, not once per test. GTEST_BRIEF keeps
# CTest's output to the failing tests.
function(quendrith_tests folder)
  cmake_parse_arguments(ARG "" "SHARDS" "LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  quendrith_link_layers(${target} ${sources} ROOTS "${CMAKE_CURRENT_SOURCE_DIR}")
  set_target_properties(${target} PROPERTIES QUENDRITH_LAYER "${QUENDRITH_LINKED_LAYER}")
  quendrith_test_layer_reset(${target} "${QUENDRITH_LINKED_LAYER}")
  target_link_libraries(${target} PRIVATE quendrith_test_main)
  target_precompile_headers(${target} REUSE_FROM quendrith_test_main)
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(name ${target})
    if(ARG_SHARDS GREATER 1)
      math(EXPR number "${shard} + 1")
      set(name ${target}.${number}of${ARG_SHARDS})
    endif()
    add_test(NAME ${name} COMMAND ${target} WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    set_tests_properties(${name} PROPERTIES
      LABELS "${ARG_LABELS}"
      ENVIRONMENT "GTEST_BRIEF=1;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
