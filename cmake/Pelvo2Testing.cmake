# GoogleTest through CTest. A test program links one of the two test mains:
#   BASE: wxBase only (wxInitializer), runs anywhere;
#   GUI:  a wxApp, needs an X display (the test script runs ctest under xvfb-run).
find_package(GTest REQUIRED)
include(GoogleTest)

function(pelvo2_add_test target)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${target} PRIVATE pelvo2_testmain_gui)
  else()
    target_link_libraries(${target} PRIVATE pelvo2_testmain_base)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} GTest::gtest)
  pelvo2_use_pch(${target})
  # One process per test program: starting the toolkit (and the sanitizers) per
  # single test would cost more than the tests themselves.
  add_test(NAME ${target} COMMAND ${target} --gtest_color=no)
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 900)
endfunction()
