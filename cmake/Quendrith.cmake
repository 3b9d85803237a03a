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
