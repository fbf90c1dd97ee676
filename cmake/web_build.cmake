# The web build (configure with emcmake): the game alone, on the browser backend. Debian's
# emscripten has no packages of its own, so the header-only libraries come from the system,
# each folder on the path alone (never all of /usr/include), as the packages the build asks for.
set(GLISSADE_TESTS OFF CACHE BOOL "" FORCE)
set(GLISSADE_BENCHMARKS OFF CACHE BOOL "" FORCE)

set(web_include ${CMAKE_BINARY_DIR}/web-include)
set(web_packages ${CMAKE_BINARY_DIR}/web-packages)
file(MAKE_DIRECTORY ${web_include} ${web_packages})
foreach(folder glm nlohmann stb spdlog fmt CLI)
    file(CREATE_LINK /usr/include/${folder} ${web_include}/${folder} SYMBOLIC)
endforeach()

# web_header_package(<package> <target> [<compile definitions>...]): what find_package(<package>
# CONFIG) finds, a target of the headers in web-include.
function(web_header_package package target)
    file(WRITE ${web_packages}/${package}Config.cmake "
if(NOT TARGET ${target})
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_include}
        INTERFACE_COMPILE_DEFINITIONS \"${ARGN}\")
endif()
")
    set(${package}_DIR ${web_packages} CACHE PATH "" FORCE)
endfunction()

web_header_package(glm glm::glm)
web_header_package(nlohmann_json nlohmann_json::nlohmann_json)
file(WRITE ${web_packages}/nlohmann_jsonConfigVersion.cmake "
set(PACKAGE_VERSION 3)
set(PACKAGE_VERSION_COMPATIBLE TRUE)
")
# The log library and its formatter, compiled into the game from their headers.
web_header_package(spdlog spdlog::spdlog SPDLOG_HEADER_ONLY FMT_HEADER_ONLY SPDLOG_NO_THREAD_ID)
# The command-line parser of the level tool, which node runs.
web_header_package(CLI11 CLI11::CLI11)

# stb_truetype for text; the standard library's coroutine names (backends/web/compat).
include_directories(SYSTEM ${web_include} ${CMAKE_SOURCE_DIR}/src/platform/backends/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
