# wxWidgets 3.2 (GTK 3 port) is found once and offered as one INTERFACE target.
# It carries every wx component the application uses.

find_package(wxWidgets 3.2 REQUIRED COMPONENTS propgrid aui html xrc adv core xml net base)

set(_pelvo2_wx_defs ${wxWidgets_DEFINITIONS})
if(wxWidgets_DEFINITIONS_DEBUG AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  list(APPEND _pelvo2_wx_defs ${wxWidgets_DEFINITIONS_DEBUG})
endif()

add_library(pelvo2_wx INTERFACE)
target_include_directories(pelvo2_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(pelvo2_wx INTERFACE ${_pelvo2_wx_defs})
target_compile_options(pelvo2_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(pelvo2_wx INTERFACE ${wxWidgets_LIBRARIES})
