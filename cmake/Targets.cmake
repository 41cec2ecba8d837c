set(ZUN_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstring> <deque> <functional> <map> <memory> <optional> <set> <stdexcept> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# Every .cpp file below the given folders, so that adding one needs no edit here.
function(zun_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# zun_library(<name> FOLDERS <folder>... [USES <public library>...] [HIDES <private library>...])
# A main.cpp among the sources is left to the program that it starts.
function(zun_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;HIDES" ${ARGN})
    zun_sources(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
    target_precompile_headers(${name} PRIVATE ${ZUN_COMMON_HEADERS})
endfunction()
