# The two kinds of target that the project is made of.

# hauntdash_precompile(<name> <headers>): the standard headers and these, compiled once for the targets that name it.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/precompiled.cpp" CONTENT "")
function(hauntdash_precompile name)
  add_library(${name} OBJECT "${CMAKE_BINARY_DIR}/precompiled.cpp")
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
  target_compile_definitions(${name} PRIVATE FMT_SHARED)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()

set(PLATFORM_HEADERS <platform/core/Scheduler.h> <platform/core/Timer.h> <platform/core/Value.h>
  <platform/display/Image.h> <platform/display/Juggler.h> <platform/display/Stage.h>)
hauntdash_precompile(precompiled)
hauntdash_precompile(precompiled_platform ${PLATFORM_HEADERS})

function(hauntdash_sources out)
  set(found "")
  foreach(path IN LISTS ARGN)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
      get_filename_component(folder "${path}" ABSOLUTE)
      file(GLOB_RECURSE inside CONFIGURE_DEPENDS "${folder}/*.cpp")
      list(APPEND found ${inside})
    else()
      list(APPEND found "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# hauntdash_library(<name> SOURCES <files and folders> [EXCEPT <files and folders>] [PUBLIC <libs>] [PRIVATE <libs>]
#                   [PRECOMPILED <name>])
function(hauntdash_library name)
  cmake_parse_arguments(ARG "" "PRECOMPILED" "SOURCES;EXCEPT;PUBLIC;PRIVATE" PRECOMPILED precompiled ${ARGN})
  hauntdash_sources(sources ${ARG_SOURCES})
  hauntdash_sources(excepted ${ARG_EXCEPT})
  list(REMOVE_ITEM sources ${excepted} "")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC fmt::fmt ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM ${ARG_PRECOMPILED})
endfunction()

# hauntdash_test(<name> SOURCES <files and folders> LINK <libs>)
function(hauntdash_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  hauntdash_sources(sources ${ARG_SOURCES})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_LINK} foreign_leaks fmt::fmt GTest::gmock GTest::gtest_main)
  target_precompile_headers(${name} REUSE_FROM precompiled_tests)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
