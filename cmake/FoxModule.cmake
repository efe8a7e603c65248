# fox_module(<folder> [DEPS <targets...>] [PACKAGES <targets...>])
# Builds every .cpp under <folder> (but tests/ and fuzz/) into the static library fox_<name>,
# and every .cpp under <folder>/tests into fox_<name>_tests, registered with ctest under the
# folder's name as label. Tests that count the process's allocations replace the global operator
# new, so those under <folder>/tests/memory form a program of their own, fox_<name>_memory_tests.
function(fox_module folder)
  cmake_parse_arguments(FM "" "" "DEPS" ${ARGN})
  string(REPLACE "-" "_" name ${folder})
  set(lib fox_${name})
  set(dir ${CMAKE_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "^${dir}/(tests|fuzz)/")
  if(srcs)
    add_library(${lib} STATIC ${srcs})
    target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${lib} PUBLIC ${FM_DEPS})
  else()
    add_library(${lib} INTERFACE)
    target_include_directories(${lib} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${lib} INTERFACE ${FM_DEPS})
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  file(GLOB_RECURSE memory_tests CONFIGURE_DEPENDS ${dir}/tests/memory/*.cpp)
  if(memory_tests)
    list(REMOVE_ITEM tests ${memory_tests})
  endif()
  foreach(kind IN ITEMS tests memory_tests)
    if(${kind})
      set(exe ${lib}_${kind})
      add_executable(${exe} ${${kind}})
      target_link_libraries(${exe} PRIVATE ${lib} GTest::gtest GTest::gmock GTest::gtest_main)
      target_compile_definitions(${exe} PRIVATE
        FOX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" FOX_TEST_FIXTURES="${dir}/tests/fixtures")
      gtest_discover_tests(${exe}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES LABELS ${folder})
    endif()
  endforeach()
endfunction()
