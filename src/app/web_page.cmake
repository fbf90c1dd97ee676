# The game as a web page: glissade.js and glissade.wasm, the font as glissade.data, and the
# page's own files from assets/web, all in web/ of the build directory. The page is a file of
# the project rather than one the linker writes.
set(web_dir ${CMAKE_BINARY_DIR}/web)
set(font_file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

# The page carries only the glyphs the game draws (its texts are in code: Latin letters and a
# few marks), a thirtieth of the whole font's bytes. No hinting: the page's rasteriser uses none.
find_program(PYFTSUBSET_PROGRAM pyftsubset REQUIRED)
set(page_font ${CMAKE_BINARY_DIR}/font/DejaVuSans-Bold.ttf)
set(page_glyphs "U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2022,U+2026,U+2190-2193,U+2605-2606,U+2713,U+2717,U+FFFD")
add_custom_command(OUTPUT ${page_font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/font
    COMMAND ${PYFTSUBSET_PROGRAM} ${font_file} --unicodes=${page_glyphs} --no-hinting
            --layout-features=kern --output-file=${page_font}
    DEPENDS ${font_file}
    VERBATIM)
add_custom_target(glissade_page_font DEPENDS ${page_font})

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
    --preload-file ${page_font}@${font_file})
add_dependencies(glissade_web glissade_page_font)
set_property(TARGET glissade_web APPEND PROPERTY LINK_DEPENDS ${page_font})

set(page_files index.html glissade-page.js manifest.webmanifest icon.svg icon-192.png
    icon-512.png icon-maskable-512.png)
find_program(GZIP_PROGRAM gzip REQUIRED)
find_program(BROTLI_PROGRAM brotli REQUIRED)
# What a first visit downloads; the icons are compressed already.
set(compressed_files glissade.js glissade.wasm glissade.data index.html glissade-page.js sw.js
    manifest.webmanifest icon.svg)
list(TRANSFORM page_files PREPEND ${GLISSADE_ASSETS_DIR}/web/ OUTPUT_VARIABLE page_sources)
set(page_template ${GLISSADE_ASSETS_DIR}/web/sw.js.in)
set(page_stamp ${CMAKE_CURRENT_BINARY_DIR}/web_page.stamp)
# The page's files beside the game's, after each link or page change (an edit of the page alone
# does not relink the game).
add_custom_command(OUTPUT ${page_stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_sources} ${web_dir}
    COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${web_dir}
            -DTEMPLATE=${page_template} -P ${CMAKE_CURRENT_SOURCE_DIR}/web_service_worker.cmake
    # Precompressed siblings for servers that send them as they are (Content-Encoding: gzip,
    # or br over https): a first visit in well under half the bytes. -n keeps the .gz files
    # the same for the same build.
    COMMAND ${GZIP_PROGRAM} -9 -n -k -f ${compressed_files}
    COMMAND ${BROTLI_PROGRAM} -q 11 -k -f ${compressed_files}
    COMMAND ${CMAKE_COMMAND} -E touch ${page_stamp}
    DEPENDS glissade_web ${page_sources} ${page_template}
            ${CMAKE_CURRENT_SOURCE_DIR}/web_service_worker.cmake
    WORKING_DIRECTORY ${web_dir}
    VERBATIM)
add_custom_target(glissade_web_page ALL DEPENDS ${page_stamp})
