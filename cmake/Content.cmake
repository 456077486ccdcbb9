# Builds content/ into the folder "content" beside the programs.
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} content/*)

set(built_content)
foreach(file IN LISTS content_files)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${file} ${PROJECT_BINARY_DIR}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/${file} VERBATIM)
    list(APPEND built_content ${PROJECT_BINARY_DIR}/${file})
endforeach()

add_custom_target(content DEPENDS ${built_content})
