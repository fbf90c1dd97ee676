# Installing like a desktop program: the three programs, the built-in level list, a desktop
# entry, an icon drawn at build time and the manual pages, in the usual places under the
# prefix; and a Debian package of the same with `cpack -G DEB`. The shaders and the levels are
# compiled into the programs, so an installed game needs no files beside it but its font.
include(GNUInstallDirs)

install(TARGETS glissade glissade-level glissade-cards RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${GLISSADE_ASSETS_DIR}/levels/builtin.txt
    DESTINATION ${CMAKE_INSTALL_DATADIR}/glissade/levels)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/glissade.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon: the player's cube, drawn by a small program of ours at each size desktops ask for.
add_executable(glissade_draw_icon ${CMAKE_SOURCE_DIR}/tools/icon/draw_icon.cpp)
target_link_libraries(glissade_draw_icon PRIVATE glissade_render)
set_target_properties(glissade_draw_icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY
    ${CMAKE_BINARY_DIR}/tools/icon)
set(icon_files "")
foreach(size 48 64 128 256)
    set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/glissade.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
        COMMAND glissade_draw_icon ${size} ${icon}
        DEPENDS glissade_draw_icon
        COMMENT "Drawing the ${size}x${size} icon")
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    list(APPEND icon_files ${icon})
endforeach()

# Manual pages, compressed as Debian ships them.
find_program(GZIP gzip REQUIRED)
set(man_files "")
foreach(page glissade.6 glissade-level.6 glissade-cards.1)
    string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
    set(source ${CMAKE_SOURCE_DIR}/packaging/man/${page})
    set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND ${GZIP} -9n -c ${source} > ${compressed}
        DEPENDS ${source}
        COMMENT "Compressing the manual page ${page}")
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
    list(APPEND man_files ${compressed})
endforeach()
add_custom_target(glissade_desktop_files ALL DEPENDS ${icon_files} ${man_files})

# The Debian package. dpkg-shlibdeps finds the shared libraries the programs link; the GL
# driver (loaded at run time through libepoxy) and the font are named here.
set(CPACK_PACKAGE_NAME glissade)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Glissade")
set(CPACK_PACKAGE_CONTACT "Glissade developers <glissade@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sliding-cube puzzle game with a level editor")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Swipe, and the cube slides across the board until \
something stops it. Walls, stoppers, direction changes and passes shape the slide; coins open \
the goal. With a level editor, levels shared by other players and a local card service.")
include(CPack)
