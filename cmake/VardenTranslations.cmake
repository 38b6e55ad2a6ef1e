# The compiled translations (vardenlauncher_<code>.qm) that resources/CMakeLists.txt has lrelease write
# into the common binaries folder, one per .ts file.
function(varden_translation_files out)
    file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/vardenlauncher_*.ts)
    set(result)
    foreach(ts ${ts_files})
        get_filename_component(name ${ts} NAME_WE)
        list(APPEND result ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.qm)
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()
