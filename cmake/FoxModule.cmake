# fox_module(<folder> [DEPS <targets...>] [PACKAGES <targets...>])
# Builds every .cpp under <folder> (but tests/ and fuzz/) into the static library fox_<name>,
# and every .cpp under <folder>/tests into fox_<name>_tests, registered with ctest under the
# folder's name as label.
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
  if(tests)
    add_executable(${lib}_tests ${tests})
    target_link_libraries(${lib}_tests PRIVATE ${lib} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${lib}_tests PRIVATE
      FOX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" FOX_TEST_FIXTURES="${dir}/tests/fixtures")
    gtest_discover_tests(${lib}_tests
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES LABELS ${folder})
  endif()
endfunction()
