# fox_module(<folder> [DEPS <targets...>])
# Builds every .cpp under <folder> (but tests/, fuzz/ and the parts carved out with fox_part) into the
# static library fox_<name>, and every .cpp under <folder>/tests into fox_<name>_tests, registered with
# ctest under the folder's name as label, one ctest test per GoogleTest suite. Tests that count the
# process's allocations replace the global operator new, so those under <folder>/tests/memory form a
# program of their own, fox_<name>_memory_tests.
# The long runs (seeded sessions, whole-match plays) under <folder>/tests/long form fox_<name>_long_tests;
# ctest starts them and the memory tests first, so that a parallel run is not left waiting on one of them.
function(fox_module folder)
  cmake_parse_arguments(FM "" "" "DEPS" ${ARGN})
  string(REPLACE "-" "_" name ${folder})
  set(lib fox_${name})
  set(dir ${CMAKE_SOURCE_DIR}/${folder})
  fox_library_sources(srcs ${folder})
  get_property(carved GLOBAL PROPERTY FOX_CARVED_${name})
  if(carved)
    list(REMOVE_ITEM srcs ${carved})
  endif()
  fox_library(${lib} "${srcs}" "${FM_DEPS}")
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  file(GLOB_RECURSE memory_tests CONFIGURE_DEPENDS ${dir}/tests/memory/*.cpp)
  file(GLOB_RECURSE long_tests CONFIGURE_DEPENDS ${dir}/tests/long/*.cpp)
  foreach(kind IN ITEMS memory_tests long_tests)
    if(${kind})
      list(REMOVE_ITEM tests ${${kind}})
    endif()
  endforeach()
  foreach(kind IN ITEMS tests memory_tests long_tests)
    if(${kind})
      # Without timings from an earlier run, ctest starts tests of higher cost first.
      set(cost 0)
      if(NOT kind STREQUAL "tests")
        set(cost 1000)
      endif()
      set(exe ${lib}_${kind})
      add_executable(${exe} ${${kind}})
      target_link_libraries(${exe} PRIVATE ${lib} GTest::gtest GTest::gmock GTest::gtest_main)
      fox_test_paths(${exe} ${dir}/tests/fixtures)
      fox_test_pch(${exe})
      if(kind STREQUAL "tests")
        fox_test_suites(${exe} ${folder} ${cost})
      else()
        # Each long or memory test is a second or more: one ctest test each keeps them in parallel.
        gtest_discover_tests(${exe}
          DISCOVERY_MODE PRE_TEST
          WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
          PROPERTIES LABELS ${folder} COST ${cost})
      endif()
    endif()
  endforeach()
endfunction()

# fox_part(<name> <folder> FILES <patterns...> [EXCEPT <patterns...>] [DEPS <targets...>])
# Carves the static library fox_<name> out of <folder>, before its fox_module: the .cpp files whose path
# under <folder> matches a FILES pattern and no EXCEPT pattern ("*" stays within a name, "**" spans
# folders). The patterns name the part's headers too: scripts/check-layers reads them from here.
function(fox_part name folder)
  cmake_parse_arguments(FP "" "" "FILES;EXCEPT;DEPS" ${ARGN})
  fox_library_sources(all ${folder})
  set(srcs)
  foreach(src IN LISTS all)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/${folder} ${src})
    fox_glob_match(taken ${rel} ${FP_FILES})
    fox_glob_match(left ${rel} ${FP_EXCEPT})
    if(taken AND NOT left)
      list(APPEND srcs ${src})
    endif()
  endforeach()
  string(REPLACE "-" "_" module ${folder})
  set_property(GLOBAL APPEND PROPERTY FOX_CARVED_${module} ${srcs})
  fox_library(fox_${name} "${srcs}" "${FP_DEPS}")
endfunction()

function(fox_library_sources out folder)
  set(dir ${CMAKE_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "^${dir}/(tests|fuzz)/")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# A static library of the sources, or an interface target while there are none.
function(fox_library lib srcs deps)
  if(srcs)
    add_library(${lib} STATIC ${srcs})
    target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${lib} PUBLIC ${deps})
  else()
    add_library(${lib} INTERFACE)
    target_include_directories(${lib} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${lib} INTERFACE ${deps})
  endif()
endfunction()

# Whether the path matches one of the glob patterns.
function(fox_glob_match out path)
  foreach(glob IN LISTS ARGN)
    string(REPLACE "." "\\." re "${glob}")
    string(REPLACE "**/" "<dirs>" re "${re}")
    string(REPLACE "**" "<any>" re "${re}")
    string(REPLACE "*" "[^/]*" re "${re}")
    string(REPLACE "<dirs>" "(.*/)?" re "${re}")
    string(REPLACE "<any>" ".*" re "${re}")
    if(path MATCHES "^${re}$")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Gives the test program the paths cmake/TestPaths.h declares (the tree, <fixtures>, the programs named
# by ARGN as NAME=target, e.g. FoxgloveRoom=foxglove-room) in a source of its own, generated here: with
# the paths in no test file's flags, the compiler cache serves a test object to every work tree and clone
# (under its base folder). The source stays out of the batches and the precompiled header, so that only
# it differs from one tree to another.
function(fox_test_paths exe fixtures)
  set(src ${CMAKE_CURRENT_BINARY_DIR}/${exe}_paths.cpp)
  set(programs "")
  foreach(program IN LISTS ARGN)
    string(REPLACE "=" ";" pair ${program})
    list(GET pair 0 function)
    list(GET pair 1 target)
    string(APPEND programs
      "const char* fox::test_paths::${function}() { return R\"fox($<TARGET_FILE:${target}>)fox\"; }\n")
  endforeach()
  file(GENERATE OUTPUT ${src} CONTENT
"// Generated by fox_test_paths (cmake/FoxModule.cmake) for ${exe}.
#include \"cmake/TestPaths.h\"

const char* fox::test_paths::SourceDir() { return R\"fox(${CMAKE_SOURCE_DIR})fox\"; }
const char* fox::test_paths::Fixtures() { return R\"fox(${fixtures})fox\"; }
${programs}")
  target_sources(${exe} PRIVATE ${src})
  set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Registers the test program's GoogleTest suites with ctest, one test each, labelled <label> and named
# <label>.<suite> (cmake/FoxSuites.cmake lists them when ctest starts).
function(fox_test_suites exe label cost)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${exe}_suites_include.cmake)
  file(GENERATE OUTPUT ${script} CONTENT
"set(FOX_SUITES_EXE [==[$<TARGET_FILE:${exe}>]==])
set(FOX_SUITES_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${exe}_suites.cmake]==])
set(FOX_SUITES_LABEL [==[${label}]==])
set(FOX_SUITES_COST ${cost})
set(FOX_SUITES_DIR [==[${CMAKE_BINARY_DIR}]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/FoxSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# Gives the test program the precompiled header that every test program shares (FOX_PCH): GoogleTest,
# GoogleMock, JSON and the standard headers most tests include, parsed once per build rather than once per
# test file. Only headers from outside the tree go in, so that a change to one of ours does not rebuild it
# and every test object after it; the JSON one goes in through runtime/Json.h, which only declares its
# document types compiled elsewhere.
function(fox_test_pch exe)
  if(NOT FOX_PCH)
    return()
  endif()
  if(NOT TARGET fox_test_pch)
    add_library(fox_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/TestPch.cpp)
    target_link_libraries(fox_test_pch PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(fox_test_pch PRIVATE
      <gtest/gtest.h> <gmock/gmock.h> ${CMAKE_SOURCE_DIR}/runtime/Json.h
      <algorithm> <cstdint> <filesystem> <functional> <map> <memory> <optional> <stdexcept> <string>
      <vector>)
    fox_pch_cache(fox_test_pch)
  endif()
  target_precompile_headers(${exe} REUSE_FROM fox_test_pch)
  # GCC 12 loses the system-header mark of the precompiled standard headers' code inlined into a test,
  # so its optimiser's bounds and overflow warnings report their known false positives inside
  # std::string there.
  target_compile_options(${exe} PRIVATE
    $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict>)
  fox_pch_cache(${exe})
endfunction()

# ccache takes a GCC precompiled header's users only when they are compiled with -fpch-preprocess (and
# with its pch sloppiness, which scripts/build sets).
function(fox_pch_cache target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()
