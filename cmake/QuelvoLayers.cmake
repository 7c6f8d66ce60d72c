# The layers of the core, bottom up. A folder includes only itself and the folders below it;
# a shell sees the core and itself, never the other shell; a target sees only the folders of
# what it links. tests/layering/ checks every include against these rules.
set(QUELVO_CORE_LAYERS base text profile dialog sim model geo astro control station link rotator net web presenter)
set(QUELVO_SHELLS qt win32)

# A folder's headers are included by its path from its tree ("net/rotctl/RotctlServer.h",
# "qt/map/MapPainter.h", "tests/support/FakeTimers.h"), the core's without "core/". Each folder
# gets an include root of its own in the build tree that holds just a link to it, so that a
# target's include path gives the folders it links and no others.
function(quelvo_folder_include_root out)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^core/" "" name ${folder})
    string(REPLACE "/" "-" rootName ${folder})
    set(root ${CMAKE_BINARY_DIR}/include/${rootName})
    get_filename_component(parent ${root}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${root}/${name})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
    endif()
    set(QUELVO_FOLDER ${folder} PARENT_SCOPE)
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# Writes, for tests/layering/, each of our targets with its folder, its sources, what it links
# and the include path the build gives it: one line a target, fields split by "|".
function(quelvo_write_layering_map file)
    get_property(targets GLOBAL PROPERTY QUELVO_TARGETS)
    set(lines "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(folder ${target} QUELVO_FOLDER)
        get_target_property(sourceDir ${target} SOURCE_DIR)
        set(sources "")
        set(links "")
        set(includes "$<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>")
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(sources ${target} SOURCES)
            get_target_property(links ${target} LINK_LIBRARIES)
            set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
        endif()
        get_target_property(interfaceLinks ${target} INTERFACE_LINK_LIBRARIES)
        foreach(list IN ITEMS sources links interfaceLinks)
            if(NOT ${list})
                set(${list} "")
            endif()
        endforeach()
        # Only the links a dependant sees through: a static library's private ones are not.
        list(FILTER interfaceLinks EXCLUDE REGEX "^\\$<LINK_ONLY:")
        string(APPEND lines "${target}|${folder}|${sourceDir}|${sources}|${links}|"
            "${interfaceLinks}|${includes}\n")
    endforeach()
    file(GENERATE OUTPUT ${file} CONTENT "${lines}")
endfunction()
