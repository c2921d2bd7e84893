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
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8")
endfunction()
