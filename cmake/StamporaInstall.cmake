# Installation into one program folder: the programs and the shipped data
# folders side by side, as the programs expect them. The last step of
# `cmake --install` (StamporaInstallFinish.cmake) then writes the menu entries,
# the uninstall key and the uninstaller's log "Uninstall.txt".
include_guard(GLOBAL)

set(STAMPORA_PROGRAM_DIR "lib/stampora" CACHE STRING
    "Stampora's program folder, relative to the install prefix")

# Installs a program into the program folder. MENU_NAME gives it a desktop-menu
# entry of that name in Stampora's program group.
function(stampora_install_program target)
  cmake_parse_arguments(ARG "" "MENU_NAME" "" ${ARGN})
  install(TARGETS ${target} RUNTIME DESTINATION ${STAMPORA_PROGRAM_DIR})
  if(ARG_MENU_NAME)
    set_property(GLOBAL APPEND PROPERTY STAMPORA_MENU_ENTRIES "${ARG_MENU_NAME}=$<TARGET_FILE_NAME:${target}>")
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

# Runs once the whole project is read, so that it comes after every other
# install rule and sees every installed file.
function(stampora_install_finish)
  get_property(menuEntries GLOBAL PROPERTY STAMPORA_MENU_ENTRIES)
  string(REPLACE ";" "|" menuEntries "${menuEntries}")
  install(CODE "
    set(STAMPORA_PROGRAM_DIR \"${STAMPORA_PROGRAM_DIR}\")
    set(STAMPORA_VERSION \"${PROJECT_VERSION}\")
    set(STAMPORA_MENU_ENTRIES \"${menuEntries}\")
    include(\"${CMAKE_CURRENT_FUNCTION_LIST_DIR}/StamporaInstallFinish.cmake\")")
endfunction()
cmake_language(DEFER CALL stampora_install_finish)
