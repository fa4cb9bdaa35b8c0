# Language level, warnings, and whatever makes the build faster on this machine.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The rules of a game are light work: -O1 runs them as well as -O2 and compiles much faster.
# The targets with the hot loops ask for -O2 themselves.
set(CMAKE_CXX_FLAGS_RELEASE "-O1")

# Options structs are filled with designated initialisers that leave most fields at their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffp-contract=off)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What everything but the build's own tools is compiled with.
add_library(playnest_options INTERFACE)
target_include_directories(playnest_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(PLAYNEST_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(playnest_options INTERFACE ${sanitizers} -g1 -fno-omit-frame-pointer
        -Wno-maybe-uninitialized)
    target_compile_definitions(playnest_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(playnest_options INTERFACE ${sanitizers})
    target_sources(playnest_options INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/KeepLibrariesLoaded.cpp>
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/LeakCheckDefaults.cpp>)
endif()
