# The game as a web page: glissade.js and glissade.wasm, the font as glissade.data, and the
# page's own files from assets/web, all in web/ of the build directory. The page is a file of
# the project rather than one the linker writes.
set(web_dir ${CMAKE_BINARY_DIR}/web)
set(font_file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

glissade_layer(glissade_web_app FOLDERS app
    LINKS glissade_scenes glissade_window
    SOURCES
    game_scenes.cpp
    log_setting.cpp
    platform_hookup.cpp
    web_game_app.cpp
    ${CMAKE_CURRENT_BINARY_DIR}/builtin_levels_text.cpp
)
add_executable(glissade_web web_main.cpp)
target_link_libraries(glissade_web PRIVATE glissade_web_app)
set_target_properties(glissade_web PROPERTIES
    OUTPUT_NAME glissade SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${web_dir})
target_link_options(glissade_web PRIVATE
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=ccall
    # The text's font, at the path the renderer opens on the desktop too.
    --preload-file ${font_file}@${font_file})
set_property(TARGET glissade_web APPEND PROPERTY LINK_DEPENDS ${font_file})

set(page_files index.html glissade-page.js manifest.webmanifest icon.svg icon-192.png
    icon-512.png)
list(TRANSFORM page_files PREPEND ${GLISSADE_ASSETS_DIR}/web/ OUTPUT_VARIABLE page_sources)
add_custom_command(TARGET glissade_web POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_sources} ${web_dir}
    COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${web_dir}
            -DTEMPLATE=${GLISSADE_ASSETS_DIR}/web/sw.js.in -P ${CMAKE_CURRENT_SOURCE_DIR}/web_service_worker.cmake
    VERBATIM)
