# The standard headers that nearly every file needs, compiled once for the whole project.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <numbers> <optional>
    <ranges> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# Sets `variable` to every C++ source below the given folders.
function(korvath_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# korvath_library(<name> <source>...)
function(korvath_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# korvath_executable(<name> <source>...)
function(korvath_executable name)
    add_executable(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    if(KORVATH_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/sanitizers/SanitizerOptions.cpp)
    endif()
endfunction()
