# libFuzzer targets of the readers of outside input (PELVO2_FUZZ). A package names
# each of its targets with one line, pelvo2_fuzz_target(NAME DEPENDS libraries): the
# entry point is fuzz/NAME.cpp, the committed corpus fuzz/corpus/NAME/ and the
# dictionary, where there is one, fuzz/NAME.dict, all in the package folder (FOLDER
# names it where one target holds two packages; SOURCES adds sources such as the
# tests' objects). The target pelvo2_fuzz builds them all;
# scripts/fuzz.sh finds them by their sources.

if(PELVO2_FUZZ)
  add_custom_target(pelvo2_fuzz)
  add_library(pelvo2_fuzzsupport STATIC ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzzsupport/src/a2dFuzzSupport.cpp)
  target_include_directories(pelvo2_fuzzsupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzzsupport/include
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/include)
  target_link_libraries(pelvo2_fuzzsupport PUBLIC pelvo2_flags pelvo2_wx ziraderav_general)
  pelvo2_use_pch(pelvo2_fuzzsupport)
endif()

function(pelvo2_fuzz_target name)
  if(NOT PELVO2_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_executable(${name} ${ARG_FOLDER}/fuzz/${name}.cpp ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE pelvo2_fuzzsupport ${ARG_DEPENDS})
  # Whole libraries, so that every class a file may name is registered, as in the
  # application, and every module starts.
  string(REPLACE ";" "," whole "${ARG_DEPENDS}")
  set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${whole}")
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  pelvo2_use_pch(${name})
  # Every program lands in one folder, where scripts/fuzz.sh finds it by name.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  add_dependencies(pelvo2_fuzz ${name})
endfunction()
