# glissade_layer(<target> FOLDERS <folders under src/> SOURCES <files> [LINKS <libraries>]
#                [PRIVATE_LINKS <libraries>])
#
# One layer of the program as a static library. Its include root is a folder of the build tree
# holding links to its own source folders only, so a file sees the headers of its own layer and
# of the layers it links, and an include of anything above fails to compile. Includes are
# written from src/ as everywhere ("platform/core/world.h").
function(glissade_layer target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
    add_library(${target} ${ARG_SOURCES})
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    foreach(folder IN LISTS ARG_FOLDERS)
        set(link ${root}/${folder})
        get_filename_component(parent ${link} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        if(NOT IS_SYMLINK ${link})
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${link} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
endfunction()
