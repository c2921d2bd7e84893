# One precompiled header of the wx headers, built once and reused by every target
# (all targets share the same compile flags, which REUSE_FROM needs).

add_library(pelvo2_pch STATIC ${CMAKE_CURRENT_SOURCE_DIR}/pch/pelvo2_pch.cpp)
target_link_libraries(pelvo2_pch PUBLIC pelvo2_flags pelvo2_wx)
target_precompile_headers(pelvo2_pch PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/pch/pelvo2_pch.h)

function(pelvo2_use_pch target)
  target_precompile_headers(${target} REUSE_FROM pelvo2_pch)
endfunction()

# A static library for one package folder: sources from src/, headers from include/.
function(pelvo2_add_package target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${target} PUBLIC pelvo2_flags pelvo2_wx ${ARG_DEPENDS})
  pelvo2_use_pch(${target})
endfunction()

# The usual package folder: its library from src/*.cpp, its tests from tests/*.cpp
# (wxBase test main) and tests/gui/*.cpp (GUI test main). A package without sources
# yet defines nothing.
function(pelvo2_package target)
  cmake_parse_arguments(ARG "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(NOT sources)
    return()
  endif()
  pelvo2_add_package(${target} SOURCES ${sources} DEPENDS ${ARG_DEPENDS})
  if(PELVO2_TESTS)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(tests)
      pelvo2_add_test(${target}_tests SOURCES ${tests} DEPENDS ${target} ${ARG_TEST_DEPENDS})
    endif()
    file(GLOB gui_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/gui/*.cpp)
    if(gui_tests)
      pelvo2_add_test(${target}_guitests GUI SOURCES ${gui_tests} DEPENDS ${target} ${ARG_TEST_DEPENDS})
    endif()
  endif()
endfunction()
