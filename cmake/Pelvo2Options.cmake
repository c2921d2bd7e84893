# Compiler settings shared by every target of the project.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

find_program(PELVO2_CCACHE ccache)
if(PELVO2_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PELVO2_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${PELVO2_CCACHE})
endif()

add_library(pelvo2_flags INTERFACE)
target_compile_options(pelvo2_flags INTERFACE -Wall -Wextra)
if(PELVO2_SANITIZE)
  target_compile_options(pelvo2_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pelvo2_flags INTERFACE -fsanitize=address,undefined)
endif()
