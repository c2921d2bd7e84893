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
if(PELVO2_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PELVO2_FUZZ needs clang (configure with CC=clang CXX=clang++)")
  endif()
  # The libraries are instrumented for coverage; only the fuzz programs link libFuzzer.
  target_compile_options(pelvo2_flags INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pelvo2_flags INTERFACE -fsanitize=address,undefined)
  # ccache takes a clang precompiled header only without its timestamp.
  target_compile_options(pelvo2_flags INTERFACE -Xclang -fno-pch-timestamp)
  # The kit's Load and Save overloads hide the object's by design.
  target_compile_options(pelvo2_flags INTERFACE -Wno-overloaded-virtual)
elseif(PELVO2_SANITIZE)
  target_compile_options(pelvo2_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pelvo2_flags INTERFACE -fsanitize=address,undefined)
endif()
