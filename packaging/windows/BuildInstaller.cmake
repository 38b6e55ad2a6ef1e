# Builds the Windows installer from a staged launcher folder (cmake -P, so that CMake targets on Windows and
# the Linux test script share it):
#   cmake -DSTAGE_DIR=<folder> -DVERSION=1.2.3 -DOUTPUT=<installer.exe> [-DMAKENSIS=<makensis>]
#         [-DWORK_DIR=<folder for the generated lists>] [-DSIGN_COMMAND=<program>] -P BuildInstaller.cmake
# Every file below STAGE_DIR (executables, Qt's libraries and plugins from windeployqt, translations,
# xdelta3.exe) is installed into the launcher folder, and the uninstaller removes exactly those files.
# SIGN_COMMAND (e.g. scripts/sign-windows.sh) signs one executable in place, named by its argument: with it,
# the launcher's programs in the stage are signed before they are packed, and the installer and its
# uninstaller as makensis writes them.
cmake_minimum_required(VERSION 3.16)

foreach(required STAGE_DIR VERSION OUTPUT)
    if(NOT ${required})
        message(FATAL_ERROR "BuildInstaller.cmake: ${required} is not set")
    endif()
endforeach()
if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "BuildInstaller.cmake: VERSION must be three numbers such as 1.2.3, not \"${VERSION}\"")
endif()
if(NOT IS_DIRECTORY "${STAGE_DIR}" OR NOT EXISTS "${STAGE_DIR}/VardenLauncher.exe")
    message(FATAL_ERROR "BuildInstaller.cmake: ${STAGE_DIR} holds no VardenLauncher.exe")
endif()
if(NOT MAKENSIS)
    find_program(MAKENSIS makensis PATHS "$ENV{ProgramFiles}/NSIS" "$ENV{ProgramFiles\(x86\)}/NSIS")
    if(NOT MAKENSIS)
        message(FATAL_ERROR "BuildInstaller.cmake: makensis not found (NSIS 3; Debian package nsis)")
    endif()
endif()
if(NOT WORK_DIR)
    get_filename_component(WORK_DIR "${OUTPUT}" DIRECTORY)
endif()
get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
get_filename_component(icon "${here}/../../resources/VardenLauncher.ico" ABSOLUTE)

# A path on the machine that builds the installer, for NSIS: "$" (the start of a variable there) doubled.
function(nsis_source out path)
    file(TO_NATIVE_PATH "${path}" path)
    string(REPLACE "$" "$$" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

# A path on the player's machine below $INSTDIR: Windows separators, a "$" in a file name doubled.
function(nsis_target out relative)
    string(REPLACE "$" "$$" relative "${relative}")
    string(REPLACE "/" "\\" relative "${relative}")
    set(${out} "${relative}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${STAGE_DIR}" "${STAGE_DIR}/*")
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${STAGE_DIR}" "${STAGE_DIR}/*")
list(REMOVE_ITEM folders ${files})
list(SORT files)
list(SORT folders)
foreach(reserved version.txt uninstall.exe)
    if(reserved IN_LIST files)
        message(FATAL_ERROR "BuildInstaller.cmake: ${STAGE_DIR} must not hold ${reserved}: the installer writes it")
    endif()
endforeach()

set(install_list "")
foreach(folder ${folders})
    nsis_target(target "${folder}")
    string(APPEND install_list "CreateDirectory \"$INSTDIR\\launcher\\${target}\"\n")
endforeach()
foreach(file ${files})
    nsis_target(target "${file}")
    nsis_source(source "${STAGE_DIR}/${file}")
    string(APPEND install_list "File \"/oname=$INSTDIR\\launcher\\${target}\" \"${source}\"\n")
endforeach()

set(uninstall_list "")
foreach(file ${files})
    nsis_target(target "${file}")
    string(APPEND uninstall_list "Delete \"$INSTDIR\\${target}\"\n")
endforeach()
list(REVERSE folders)
foreach(folder ${folders})
    nsis_target(target "${folder}")
    string(APPEND uninstall_list "RMDir \"$INSTDIR\\${target}\"\n")
endforeach()

set(sign_define)
if(SIGN_COMMAND)
    foreach(program VardenLauncher.exe varden-update.exe varden-publish.exe xdelta3.exe)
        if(EXISTS "${STAGE_DIR}/${program}")
            execute_process(COMMAND "${SIGN_COMMAND}" "${STAGE_DIR}/${program}" RESULT_VARIABLE result)
            if(NOT result EQUAL 0)
                message(FATAL_ERROR "BuildInstaller.cmake: signing ${program} failed (${result})")
            endif()
        endif()
    endforeach()
    set(sign_define "-DSIGN_COMMAND=${SIGN_COMMAND}")
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/install-files.nsh" "${install_list}")
file(WRITE "${WORK_DIR}/uninstall-files.nsh" "${uninstall_list}")

execute_process(
    COMMAND "${MAKENSIS}" -V2
            "-DVERSION=${VERSION}" "-DOUTFILE=${OUTPUT}" "-DICON=${icon}"
            "-DINSTALL_LIST=${WORK_DIR}/install-files.nsh" "-DUNINSTALL_LIST=${WORK_DIR}/uninstall-files.nsh"
            ${sign_define}
            "${here}/installer.nsi"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "BuildInstaller.cmake: makensis failed (${result})")
endif()
message(STATUS "Built ${OUTPUT}")
