# The folders of src/, lowest first. Each is one static library and may include only those before it.
set(LANES_LAYERS engine platform core data services ui/binding ui/manager ui/populators template idle game app)

# A library that exists only to own a precompiled header, which other targets reuse.
function(lanes_add_precompiled_header name)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE third_party)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# The target of a folder: "ui/binding" is built as "ui_binding".
function(lanes_layer_target folder out)
    string(REPLACE "/" "_" name ${folder})
    set(${out} ${name} PARENT_SCOPE)
endfunction()
