# Read by ctest (never by a configure): one ctest test per GoogleTest suite of one test program. A
# program started per test paid its sanitizer start-up and exit scan once for each of thousands of
# tests; per suite it is paid a few hundred times, and a failure still names its suite. The list is
# made again whenever the program is newer than it.
# In: FOX_SUITES_EXE, FOX_SUITES_LIST, FOX_SUITES_LABEL, FOX_SUITES_COST, FOX_SUITES_DIR.
if(NOT EXISTS "${FOX_SUITES_EXE}")
  add_test("${FOX_SUITES_LABEL}.NOT_BUILT" "${FOX_SUITES_EXE}")
  set_tests_properties("${FOX_SUITES_LABEL}.NOT_BUILT" PROPERTIES LABELS "${FOX_SUITES_LABEL}")
  return()
endif()
if(NOT EXISTS "${FOX_SUITES_LIST}" OR "${FOX_SUITES_EXE}" IS_NEWER_THAN "${FOX_SUITES_LIST}")
  execute_process(COMMAND "${FOX_SUITES_EXE}" --gtest_list_tests WORKING_DIRECTORY "${FOX_SUITES_DIR}"
                  OUTPUT_VARIABLE listed ERROR_VARIABLE listed_error RESULT_VARIABLE listed_rc)
  set(content "")
  if(NOT listed_rc EQUAL 0)
    # A program that cannot list its tests fails as one test, with its own output.
    set(name "${FOX_SUITES_LABEL}.LIST_FAILED")
    string(APPEND content "add_test([==[${name}]==] [==[${FOX_SUITES_EXE}]==] --gtest_list_tests)\n"
           "set_tests_properties([==[${name}]==] PROPERTIES LABELS ${FOX_SUITES_LABEL})\n")
  else()
    string(REPLACE "\n" ";" lines "${listed}")
    foreach(line IN LISTS lines)
      # Suites start in the first column and end with a dot; tests are indented.
      if(line MATCHES "^([A-Za-z0-9_/]+)\\.( |$)")
        set(suite "${CMAKE_MATCH_1}")
        set(name "${FOX_SUITES_LABEL}.${suite}")
        string(APPEND content
               "add_test([==[${name}]==] [==[${FOX_SUITES_EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
               "set_tests_properties([==[${name}]==] PROPERTIES LABELS ${FOX_SUITES_LABEL} "
               "COST ${FOX_SUITES_COST} WORKING_DIRECTORY [==[${FOX_SUITES_DIR}]==])\n")
      endif()
    endforeach()
  endif()
  file(WRITE "${FOX_SUITES_LIST}" "${content}")
endif()
include("${FOX_SUITES_LIST}")
