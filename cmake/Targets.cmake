include(GoogleTest)

# The precompiled header holds third-party headers only, so that editing our own never rebuilds it.
set(PLAYNEST_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/core.h> <glm/vec2.hpp> <glm/vec3.hpp>
    <glm/common.hpp> <glm/geometric.hpp>)

function(playnest_precompiled name)
    cmake_parse_arguments(ARG "" "" "HEADERS;OPTIONS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/${name}.cpp)
    target_link_libraries(${name} PRIVATE playnest_options fmt::fmt glm::glm ${ARG_LINKS})
    target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
    target_precompile_headers(${name} PRIVATE ${PLAYNEST_COMMON_HEADERS} ${ARG_HEADERS})
endfunction()

playnest_precompiled(pch_code)
# GCC cannot share one between optimisation levels.
playnest_precompiled(pch_fast OPTIONS -O2)
playnest_precompiled(pch_tests HEADERS <gtest/gtest.h> <gmock/gmock.h> OPTIONS -O0 LINKS GTest::gmock)

# playnest_library(<name> [SOURCES files...] [PUBLIC libraries...] [PRIVATE libraries...])
# A static library of the given sources, or of every source below the current folder.
function(playnest_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS *.cpp)
    endif()
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES ${PROJECT_BINARY_DIR}/generated/pch_code.cpp)
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC playnest_options fmt::fmt glm::glm ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM pch_code)
endfunction()

# playnest_test_options(<target> [libraries...])
function(playnest_test_options name)
    target_link_libraries(${name} PRIVATE playnest_options fmt::fmt glm::glm GTest::gmock_main GTest::gmock ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE PLAYNEST_ASSETS="${PROJECT_BINARY_DIR}/assets")
    target_compile_options(${name} PRIVATE -O0)
    target_precompile_headers(${name} REUSE_FROM pch_tests)
endfunction()

# playnest_tests(<name> <folder> [libraries...] [OBJECTS compiled tests...])
# A test program of every source below tests/<folder>. Each test runs in a process of its own.
function(playnest_tests name folder)
    cmake_parse_arguments(ARG "" "" "OBJECTS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(NOT sources AND NOT ARG_OBJECTS)
        return()
    endif()
    add_executable(${name} ${sources} ${ARG_OBJECTS})
    playnest_test_options(${name} ${ARG_UNPARSED_ARGUMENTS})
    gtest_discover_tests(${name} TEST_PREFIX ${name}: DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES LABELS ${name})
endfunction()
