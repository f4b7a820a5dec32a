# The last step of `cmake --install`, run inside the install script, where
# CMAKE_INSTALL_MANIFEST_FILES lists every file installed so far. Writes:
#  - one .desktop entry per program with a menu name, in the program group
#    "Stampora" under the user's XDG applications folder;
#  - the uninstall key: section [stampora] of "Uninstall.ini" in the user's
#    XDG config folder (other sections are kept);
#  - "Uninstall.txt" in the program folder: "Stampora Uninstall", then every
#    installed file, itself last.
# The photo program's entry is made from the menu-entry template (its icon,
# the picture types it opens, its photo argument), the others are plain.
# Expects STAMPORA_PROGRAM_DIR, STAMPORA_VERSION, STAMPORA_MENU_ENTRIES
# ("Name=file" items separated by "|"), STAMPORA_PHOTO_PROGRAM,
# STAMPORA_MENU_ENTRY_TEMPLATE and STAMPORA_ICON_FILE (relative to the prefix).

set(programDir "${CMAKE_INSTALL_PREFIX}/${STAMPORA_PROGRAM_DIR}")
cmake_path(NORMAL_PATH programDir)
string(REGEX REPLACE "/$" "" programDir "${programDir}")

# XDG_<name>_HOME when absolute, else $HOME/<fallback>.
function(stampora_xdg_home outVar name fallback)
  if(IS_ABSOLUTE "$ENV{XDG_${name}_HOME}")
    set(${outVar} "$ENV{XDG_${name}_HOME}" PARENT_SCOPE)
  elseif(IS_ABSOLUTE "$ENV{HOME}")
    set(${outVar} "$ENV{HOME}/${fallback}" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "Neither XDG_${name}_HOME nor HOME is set: no place for Stampora's menu entry and uninstall key.")
  endif()
endfunction()

# A desktop entry's string value: a backslash is written doubled.
function(stampora_string_value outVar text)
  string(REPLACE "\\" "\\\\" escaped "${text}")
  set(${outVar} "${escaped}" PARENT_SCOPE)
endfunction()

# A desktop entry's Exec value: the program quoted, with the characters the
# desktop-entry format reserves inside quotes escaped and "%" doubled (else a
# folder named like "%f" would take the photo's place), then escaped once
# more as a string value.
function(stampora_exec_value outVar program)
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  stampora_string_value(quoted "\"${quoted}\"")
  set(${outVar} "${quoted}" PARENT_SCOPE)
endfunction()

function(stampora_write_menu_entries groupFolder)
  file(MAKE_DIRECTORY "${groupFolder}")
  # An icon named by its full path shows whatever the prefix; the theme's
  # folders under a custom prefix are not searched.
  set(iconFile "${CMAKE_INSTALL_PREFIX}/${STAMPORA_ICON_FILE}")
  cmake_path(NORMAL_PATH iconFile)
  stampora_string_value(STAMPORA_ICON "${iconFile}")
  string(REPLACE "|" ";" entries "${STAMPORA_MENU_ENTRIES}")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "^(.*)=([^=]*)$" _ "${entry}")
    set(name "${CMAKE_MATCH_1}")
    set(program "${CMAKE_MATCH_2}")
    string(TOLOWER "${program}" fileName)
    set(entryFile "${groupFolder}/${fileName}.desktop")
    stampora_exec_value(STAMPORA_EXEC "${programDir}/${program}")
    if(program STREQUAL STAMPORA_PHOTO_PROGRAM)
      configure_file("${STAMPORA_MENU_ENTRY_TEMPLATE}" "${entryFile}" @ONLY)
    else()
      file(WRITE "${entryFile}" "[Desktop Entry]\nType=Application\nName=${name}\nExec=${STAMPORA_EXEC}\n"
                                "Icon=${STAMPORA_ICON}\nTerminal=false\n")
    endif()
    stampora_string_value(path "${programDir}")
    file(APPEND "${entryFile}" "Path=${path}\n")
    message(STATUS "Menu entry: ${groupFolder}/${fileName}.desktop")
  endforeach()
endfunction()

function(stampora_write_uninstall_key keyFile)
  set(content "")
  if(EXISTS "${keyFile}")
    file(READ "${keyFile}" content)
    # Drop an earlier [stampora] section: from its header to the next one,
    # found by a mark put before every header line.
    string(ASCII 1 mark)
    string(REGEX REPLACE "\n([ \t]*\\[)" "\n${mark}\\1" content "\n${content}")
    string(REGEX REPLACE "${mark}[ \t]*\\[stampora\\][^${mark}]*" "" content "${content}")
    string(REPLACE "${mark}" "" content "${content}")
    string(REGEX REPLACE "^\n" "" content "${content}")
    if(NOT content STREQUAL "" AND NOT content MATCHES "\n$")
      string(APPEND content "\n")
    endif()
  endif()
  string(APPEND content "[stampora]\nDisplayName=Stampora\nDisplayVersion=${STAMPORA_VERSION}\n"
         "InstallLocation=${programDir}\nUninstallString=${programDir}/Uninstall\n")
  get_filename_component(keyFolder "${keyFile}" DIRECTORY)
  file(MAKE_DIRECTORY "${keyFolder}")
  file(WRITE "${keyFile}" "${content}")
  message(STATUS "Uninstall key: [stampora] in ${keyFile}")
endfunction()

# CMake keeps the installed files in a list, which splits a name at ";".
# Listing the pieces could make the uninstaller remove some other file.
function(stampora_check_manifest)
  foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    if(NOT IS_ABSOLUTE "${installed}" OR NOT (EXISTS "$ENV{DESTDIR}${installed}" OR IS_SYMLINK "$ENV{DESTDIR}${installed}"))
      message(FATAL_ERROR "An installed file name contains \";\", which the uninstall log cannot hold "
                          "(near \"${installed}\"). Rename that file.")
    endif()
  endforeach()
endfunction()

function(stampora_write_uninstall_log logFile)
  set(content "Stampora Uninstall\n")
  foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    if(NOT installed STREQUAL logFile)
      string(APPEND content "${installed}\n")
    endif()
  endforeach()
  string(APPEND content "${logFile}\n")
  file(WRITE "$ENV{DESTDIR}${logFile}" "${content}")
  message(STATUS "Uninstall log: ${logFile}")
endfunction()

# The manifest holds final paths, also when files are staged under DESTDIR;
# a staged install leaves the per-user menu entry and key to the package.
stampora_check_manifest()
stampora_write_uninstall_log("${programDir}/Uninstall.txt")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${programDir}/Uninstall.txt")
if("$ENV{DESTDIR}" STREQUAL "")
  stampora_xdg_home(dataHome DATA ".local/share")
  stampora_xdg_home(configHome CONFIG ".config")
  stampora_write_menu_entries("${dataHome}/applications/Stampora")
  stampora_write_uninstall_key("${configHome}/Uninstall.ini")
endif()
