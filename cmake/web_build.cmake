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

file(WRITE ${web_packages}/glmConfig.cmake "
if(NOT TARGET glm::glm)
    add_library(glm::glm INTERFACE IMPORTED)
    set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_include})
endif()
")
file(WRITE ${web_packages}/nlohmann_jsonConfig.cmake "
if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES ${web_include})
endif()
")
file(WRITE ${web_packages}/nlohmann_jsonConfigVersion.cmake "
set(PACKAGE_VERSION 3)
set(PACKAGE_VERSION_COMPATIBLE TRUE)
")
# The log library and its formatter compiled into the game from their headers.
file(WRITE ${web_packages}/spdlogConfig.cmake "
if(NOT TARGET spdlog::spdlog)
    add_library(spdlog::spdlog INTERFACE IMPORTED)
    set_target_properties(spdlog::spdlog PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES ${web_include}
        INTERFACE_COMPILE_DEFINITIONS \"SPDLOG_HEADER_ONLY;FMT_HEADER_ONLY;SPDLOG_NO_THREAD_ID\")
endif()
")
# The command-line parser of the level tool, which node runs.
file(WRITE ${web_packages}/CLI11Config.cmake "
if(NOT TARGET CLI11::CLI11)
    add_library(CLI11::CLI11 INTERFACE IMPORTED)
    set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_include})
endif()
")
set(glm_DIR ${web_packages} CACHE PATH "" FORCE)
set(CLI11_DIR ${web_packages} CACHE PATH "" FORCE)
set(spdlog_DIR ${web_packages} CACHE PATH "" FORCE)
set(nlohmann_json_DIR ${web_packages} CACHE PATH "" FORCE)

# stb_truetype for text; the standard library's coroutine names (backends/web/compat).
include_directories(SYSTEM ${web_include} ${CMAKE_SOURCE_DIR}/src/platform/backends/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
