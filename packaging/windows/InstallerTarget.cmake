# Target windows_installer (Windows builds): stages the install rules into <build>/installer/stage, adds Qt's
# libraries, plugins and the web engine with windeployqt, and builds
# <build>/installer/VardenOnlineSetup-<version>.exe with makensis (BuildInstaller.cmake).
find_program(MAKENSIS makensis PATHS "$ENV{ProgramFiles}/NSIS" "$ENV{ProgramFiles\(x86\)}/NSIS")
get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
get_filename_component(qt_bin "${qmake}" DIRECTORY)
find_program(WINDEPLOYQT windeployqt HINTS "${qt_bin}")
if(NOT MAKENSIS OR NOT WINDEPLOYQT)
    message(STATUS "No windows_installer target: makensis (NSIS 3) or windeployqt not found")
    return()
endif()

set(VARDEN_SIGN_COMMAND "" CACHE FILEPATH
    "Program that signs the executable named by its argument in place (e.g. a signtool or osslsigncode wrapper)")
set(stage ${CMAKE_BINARY_DIR}/installer/stage)
set(installer ${CMAKE_BINARY_DIR}/installer/VardenOnlineSetup-${PROJECT_VERSION}.exe)
add_custom_target(windows_installer
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --config $<CONFIG> --prefix ${stage}
    COMMAND ${WINDEPLOYQT} $<IF:$<CONFIG:Debug>,--debug,--release> --no-compiler-runtime
            ${stage}/VardenLauncher.exe
    COMMAND ${CMAKE_COMMAND} -DSTAGE_DIR=${stage} -DVERSION=${PROJECT_VERSION} -DOUTPUT=${installer}
            -DMAKENSIS=${MAKENSIS} -DWORK_DIR=${CMAKE_BINARY_DIR}/installer -DSIGN_COMMAND=${VARDEN_SIGN_COMMAND}
            -P ${CMAKE_CURRENT_LIST_DIR}/BuildInstaller.cmake
    COMMENT "Building the Windows installer"
    VERBATIM)
add_dependencies(windows_installer VardenLauncher varden-update varden-publish)
