# The programs stand at the top of the build directory, with the configuration, news and help beside them.
file(GLOB data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data data/*)
foreach(name IN LISTS data_files)
    configure_file(data/${name} ${name} COPYONLY)
endforeach()

# The game on one display, started by the main.cpp of the calling folder.
function(add_game_program name display_library)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${display_library} zovar_clock)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
