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

# quendrith_tests(<folder> DEPS ... [LABELS ...] [SHARDS <n>]): one GoogleTest program from every
# .cpp of tests/<folder>/, linked with the one test main (target quendrith_test_main, which also
# holds the precompiled headers). CTest runs the program as a whole, in <n> shards (default 1)
# that split its tests between processes, so the start-up of a sanitized program is paid once per
# shard, not once per test. GTEST_BRIEF keeps CTest's output to the failing tests.
function(quendrith_tests folder)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} quendrith_test_main)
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
