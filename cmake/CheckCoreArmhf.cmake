# Compiles every source of the core for 32-bit ARM (armhf), where long double
# has the double's 53 bits, int and size_t 32: with the definitions and include
# folders of the build in BINARY_DIR (its compile_commands.json), through clang's
# armv7a target and the armhf C and C++ headers (libc6-dev-armhf-cross,
# libstdc++-12-dev-armhf-cross), syntax and templates only. Qt's headers are
# the build's own: they take the architecture from the compiler. Run with
#   cmake -DBINARY_DIR=<build> -P CheckCoreArmhf.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT BINARY_DIR)
  message(FATAL_ERROR "usage: cmake -DBINARY_DIR=<build> -P CheckCoreArmhf.cmake")
endif()
set(database "${BINARY_DIR}/compile_commands.json")
if(NOT EXISTS "${database}")
  message(FATAL_ERROR "${database} is missing; configure the build first")
endif()
find_program(CLANGXX clang++ REQUIRED)
set(target armv7a-linux-gnueabihf)
get_filename_component(core_dir "${CMAKE_CURRENT_LIST_DIR}/../src/core" ABSOLUTE)

file(READ "${database}" json)
string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")
set(checked "")
set(failures "")
foreach(i RANGE ${last})
  string(JSON file GET "${json}" ${i} file)
  # Once a source: a test program may build one of them again.
  string(FIND "${file}" "${core_dir}/" at)
  if(NOT at EQUAL 0 OR NOT file MATCHES "\\.cpp$" OR file IN_LIST checked)
    continue()
  endif()
  string(JSON command GET "${json}" ${i} command)
  separate_arguments(words UNIX_COMMAND "${command}")
  # The build's definitions, include folders and language standard; neither
  # its compiler, nor its host-only flags, nor its output.
  set(flags "")
  set(take_next OFF)
  foreach(word IN LISTS words)
    if(take_next)
      list(APPEND flags "${word}")
      set(take_next OFF)
    elseif(word MATCHES "^-(D|I|std=)")
      list(APPEND flags "${word}")
    elseif(word STREQUAL "-isystem")
      list(APPEND flags "${word}")
      set(take_next ON)
    endif()
  endforeach()
  execute_process(COMMAND "${CLANGXX}" --target=${target} -fsyntax-only ${flags} "${file}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND failures "${file}:\n${out}${err}\n")
  endif()
  list(APPEND checked "${file}")
endforeach()

list(LENGTH checked sources)
if(sources EQUAL 0)
  message(FATAL_ERROR "no source of ${core_dir} in ${database}")
endif()
if(failures)
  message(FATAL_ERROR "the core does not compile for ${target}:\n${failures}")
endif()
message(STATUS "the core's ${sources} sources compile for ${target}")
