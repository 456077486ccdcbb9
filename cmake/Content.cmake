# Builds content/ into the folder "content" beside the programs. Text files are copied, "x.svg" becomes "x.png",
# "x.sound" becomes "x.wav" (see SynthesiseSound.cmake), and the fonts come from the system's packages.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)
find_file(LANES_DEFAULT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(LANES_FALLBACK_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)

set(built_content)

# Adds the rule that makes `output` (relative to the build folder) from `source`. The command follows, with <in>
# and <out> standing for the two files.
function(lanes_add_content source output)
    set(output ${PROJECT_BINARY_DIR}/${output})
    if(output IN_LIST built_content)
        message(FATAL_ERROR "Two content files are built into ${output}")
    endif()
    list(TRANSFORM ARGN REPLACE "<in>" ${source})
    list(TRANSFORM ARGN REPLACE "<out>" ${output})
    add_custom_command(OUTPUT ${output} COMMAND ${ARGN} DEPENDS ${source} VERBATIM)
    set(built_content ${built_content} ${output} PARENT_SCOPE)
endfunction()

# A picture that shows others, by href="other.svg#id", is made again when one of them changes.
function(lanes_follow_links source output)
    file(READ ${source} text)
    string(REGEX MATCHALL "[A-Za-z0-9_/]+\\.svg#" links "${text}")
    cmake_path(GET source PARENT_PATH folder)
    list(TRANSFORM links REPLACE "(.+)#" "${folder}/\\1")
    if(links)
        add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${output} APPEND DEPENDS ${links})
    endif()
endfunction()

set(copy ${CMAKE_COMMAND} -E copy <in> <out>)
lanes_add_content(${LANES_DEFAULT_FONT} content/fonts/default.ttf ${copy})
lanes_add_content(${LANES_FALLBACK_FONT} content/fonts/fallback.ttf ${copy})

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} content/*)
foreach(file IN LISTS content_files)
    set(source ${PROJECT_SOURCE_DIR}/${file})
    if(file MATCHES "\\.(yaml|csv|json|txt)$")
        lanes_add_content(${source} ${file} ${copy})
    elseif(file MATCHES "^(.*)\\.svg$")
        lanes_add_content(${source} ${CMAKE_MATCH_1}.png ${RSVG_CONVERT} --output <out> <in>)
        lanes_follow_links(${source} ${CMAKE_MATCH_1}.png)
    elseif(file MATCHES "^(.*)\\.sound$")
        lanes_add_content(${source} ${CMAKE_MATCH_1}.wav ${CMAKE_COMMAND} -DSOX=${SOX} -DRECIPE=<in> -DOUTPUT=<out>
            -P ${CMAKE_CURRENT_LIST_DIR}/SynthesiseSound.cmake)
    elseif(NOT file MATCHES "\\.md$")
        message(WARNING "${file} is of no known kind and is left out of the content")
    endif()
endforeach()

# Removing a source changes the glob above, which brings the build back here.
file(GLOB_RECURSE stale_content ${PROJECT_BINARY_DIR}/content/*)
list(REMOVE_ITEM stale_content ${built_content})
if(stale_content)
    file(REMOVE ${stale_content})
endif()

add_custom_target(content ALL DEPENDS ${built_content})
