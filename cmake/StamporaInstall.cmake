# Installation into one program folder: the programs and the shipped data
# folders side by side, as the programs expect them, with links to the
# commands in <prefix>/bin and the icon in <prefix>/share/icons. The last step
# of `cmake --install` (StamporaInstallFinish.cmake) then writes the menu
# entries, the uninstall key and the uninstaller's log "Uninstall.txt".
#
# Components: everything a user runs is in the default one; the uninstaller
# and that last step are "uninstaller", which the Debian package leaves out
# (the package manager removes what it installed); "package" holds what only
# the package installs and is never part of a plain `cmake --install`.
include_guard(GLOBAL)

set(STAMPORA_PROGRAM_DIR "lib/stampora" CACHE STRING
    "Stampora's program folder, relative to the install prefix")
set(STAMPORA_COMMAND_DIR "bin")
set(STAMPORA_ICON_FILE "share/icons/hicolor/256x256/apps/stampora.png")
set(STAMPORA_MENU_ENTRY_TEMPLATE "${PROJECT_SOURCE_DIR}/desktop/stampora.desktop.in")
set(STAMPORA_APPSTREAM_ID "example.stampora.Stampora")

# A link <prefix>/bin/<command> to the program in the program folder; the
# link is relative, so that it holds in a staged or packaged tree, and the
# program still finds its folder through its own path.
function(stampora_install_command target)
  cmake_path(RELATIVE_PATH STAMPORA_PROGRAM_DIR BASE_DIRECTORY "${STAMPORA_COMMAND_DIR}" OUTPUT_VARIABLE toProgramDir)
  set(link "${STAMPORA_COMMAND_DIR}/$<TARGET_FILE_NAME:${target}>")
  install(CODE "
    set(link \"\${CMAKE_INSTALL_PREFIX}/${link}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${STAMPORA_COMMAND_DIR}\")
    message(STATUS \"Installing: \$ENV{DESTDIR}\${link}\")
    file(CREATE_LINK \"${toProgramDir}/$<TARGET_FILE_NAME:${target}>\" \"\$ENV{DESTDIR}\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")")
endfunction()

# Installs a program into the program folder. COMMAND puts it on the PATH
# (see stampora_install_command). MENU_NAME gives it a desktop-menu entry of
# that name in Stampora's program group; OPENS_PHOTOS makes that entry offer
# the program for the picture types it reads. UNINSTALLER keeps it out of the
# Debian package.
function(stampora_install_program target)
  cmake_parse_arguments(ARG "COMMAND;OPENS_PHOTOS;UNINSTALLER" "MENU_NAME" "" ${ARGN})
  set(component Unspecified)
  if(ARG_UNINSTALLER)
    set(component uninstaller)
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${STAMPORA_PROGRAM_DIR} COMPONENT ${component})
  if(ARG_COMMAND)
    stampora_install_command(${target})
  endif()
  if(ARG_MENU_NAME)
    set_property(GLOBAL APPEND PROPERTY STAMPORA_MENU_ENTRIES "${ARG_MENU_NAME}=$<TARGET_FILE_NAME:${target}>")
  endif()
  if(ARG_OPENS_PHOTOS)
    set_property(GLOBAL PROPERTY STAMPORA_PHOTO_PROGRAM "$<TARGET_FILE_NAME:${target}>")
  endif()
endfunction()

# Installs a shipped data folder (for example a generated "Example" folder)
# as a sub-folder of the program folder, under its own name.
function(stampora_install_data folder)
  install(DIRECTORY "${folder}" DESTINATION ${STAMPORA_PROGRAM_DIR})
endfunction()

# Installs a shipped data file (for example the default watermark) into the
# program folder itself.
function(stampora_install_data_file file)
  install(FILES "${file}" DESTINATION ${STAMPORA_PROGRAM_DIR})
endfunction()

# Installs a file that only the Debian package carries, into a folder
# relative to the prefix, optionally under another name.
function(stampora_install_package_file file destination)
  cmake_parse_arguments(ARG "" "RENAME" "" ${ARGN})
  set(rename)
  if(ARG_RENAME)
    set(rename RENAME ${ARG_RENAME})
  endif()
  install(FILES "${file}" DESTINATION ${destination} ${rename} COMPONENT package EXCLUDE_FROM_ALL)
endfunction()

# Runs once the whole project is read, so that it comes after every other
# install rule and sees every installed file.
function(stampora_install_finish)
  get_property(menuEntries GLOBAL PROPERTY STAMPORA_MENU_ENTRIES)
  get_property(photoProgram GLOBAL PROPERTY STAMPORA_PHOTO_PROGRAM)
  string(REPLACE ";" "|" menuEntries "${menuEntries}")
  install(CODE "
    set(STAMPORA_PROGRAM_DIR \"${STAMPORA_PROGRAM_DIR}\")
    set(STAMPORA_VERSION \"${PROJECT_VERSION}\")
    set(STAMPORA_MENU_ENTRIES \"${menuEntries}\")
    set(STAMPORA_PHOTO_PROGRAM \"${photoProgram}\")
    set(STAMPORA_MENU_ENTRY_TEMPLATE \"${STAMPORA_MENU_ENTRY_TEMPLATE}\")
    set(STAMPORA_ICON_FILE \"${STAMPORA_ICON_FILE}\")
    include(\"${CMAKE_CURRENT_FUNCTION_LIST_DIR}/StamporaInstallFinish.cmake\")"
    COMPONENT uninstaller)
endfunction()
cmake_language(DEFER CALL stampora_install_finish)
