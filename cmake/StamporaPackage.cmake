# The Debian package: `cpack -G DEB` in the build folder, or
# `cmake --build build --target package_deb`. It holds everything a user runs
# and what only a package installs (component "package"), under /usr, and
# leaves out the self-removing uninstaller, as the package manager removes
# what it installed.
include_guard(GLOBAL)

set(STAMPORA_RELEASE_DATE "2026-12-14")
set(STAMPORA_RELEASE_TIME "Mon, 14 Dec 2026 12:00:00 +0000")
set(STAMPORA_MAINTAINER "Stampora developers <packages@stampora.example>")
set(STAMPORA_DEB_VERSION "${PROJECT_VERSION}-1")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stampora)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Stampora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stamp watermarks on photos in batches")
# The install step writes its final paths into the files it makes, so it
# runs with its real prefix under DESTDIR rather than inside a staging prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${STAMPORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://stampora.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Arial is found as its metric twin; mail links go through the desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, xdg-utils")
# The summary above is the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Stampora puts a watermark on a whole list of photos at once. The watermark is
designed on one photo out of layers: text with tokens such as the file name or
the date the photo was taken, a logo with its opacity, and decorative frames,
with cropping, resizing and new names for the whole photo. The design runs
over every photo and writes the results in the source format or as JPEG,
PNG, TIFF, BMP, GIF, TGA, PCX or ICO. Designs can be saved as templates and
run without a window by stampora-batch.")

# cpack first builds the install step's "preinstall" target, which would build
# every test and benchmark; the package needs only what package_deb builds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)

add_custom_target(package_deb
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake -B ${CMAKE_BINARY_DIR}/packages
  COMMENT "Building the Debian package into ${CMAKE_BINARY_DIR}/packages"
  VERBATIM)
add_dependencies(package_deb stampora stampora-batch shipped_data program_icons package_documents)
