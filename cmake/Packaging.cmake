# What an installed application needs around its executable (whose install
# rule sits with the target in src/): the menu entry, the icons and the
# AppStream metainfo on Linux, Qt's runtime next to the executable on Windows,
# and CPack's settings for the Debian package and the Windows installers.
include(GNUInstallDirs)

set(QADA_HOMEPAGE "https://qadacounter.org")
set(QADA_PROJECT_LICENSE "LicenseRef-proprietary")
set(QADA_PACKAGE_SUMMARY "Keep count of missed prayers and work the count down")
set(QADA_ICON_SVG "${PROJECT_SOURCE_DIR}/packaging/qada-counter.svg")
set(QADA_ICON_ICO "${PROJECT_SOURCE_DIR}/packaging/qada-counter.ico")
set(QADA_ICON_SIZES 16 24 32 48 64 128 256)

if(UNIX AND NOT APPLE)
  set(QADA_PACKAGING_BINARY_DIR "${CMAKE_BINARY_DIR}/packaging")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/qada-counter.desktop.in" "${QADA_PACKAGING_BINARY_DIR}/${QADA_APP_ID}.desktop" @ONLY)
  configure_file("${PROJECT_SOURCE_DIR}/packaging/qada-counter.metainfo.xml.in" "${QADA_PACKAGING_BINARY_DIR}/${QADA_APP_ID}.metainfo.xml"
    @ONLY)

  # The theme's PNG sizes are rendered from the SVG at build time.
  find_program(QADA_RSVG_CONVERT rsvg-convert)
  if(NOT QADA_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert is missing: run scripts/install-deps.sh (Debian: librsvg2-bin)")
  endif()
  set(QADA_ICON_PNGS)
  foreach(size IN LISTS QADA_ICON_SIZES)
    set(dir "${QADA_PACKAGING_BINARY_DIR}/icons/hicolor/${size}x${size}/apps")
    add_custom_command(
      OUTPUT "${dir}/${QADA_APP_ID}.png"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
      COMMAND "${QADA_RSVG_CONVERT}" -w ${size} -h ${size} -o "${dir}/${QADA_APP_ID}.png" "${QADA_ICON_SVG}"
      DEPENDS "${QADA_ICON_SVG}"
      COMMENT "Rendering the ${size} px icon"
      VERBATIM)
    list(APPEND QADA_ICON_PNGS "${dir}/${QADA_APP_ID}.png")
  endforeach()
  add_custom_target(qada_icons ALL DEPENDS ${QADA_ICON_PNGS})

  install(FILES "${QADA_PACKAGING_BINARY_DIR}/${QADA_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${QADA_PACKAGING_BINARY_DIR}/${QADA_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  install(DIRECTORY "${QADA_PACKAGING_BINARY_DIR}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
  install(FILES "${QADA_ICON_SVG}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
    RENAME "${QADA_APP_ID}.svg")
endif()

if(WIN32 AND CMAKE_CROSSCOMPILING)
  # The folder that runs without Qt, the zip and the installer, made on Linux.
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
elseif(WIN32)
  # Built on Windows itself: windeployqt puts Qt's libraries, plugins and the
  # QML modules that the sources import next to the installed executable,
  # which then runs without Qt.
  if(TARGET Qt6::windeployqt)
    set(QADA_WINDEPLOYQT "$<TARGET_FILE:Qt6::windeployqt>")
  else()
    find_program(QADA_WINDEPLOYQT windeployqt HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)
  endif()
  install(CODE "
    set(bin_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    execute_process(
      COMMAND \"${QADA_WINDEPLOYQT}\" --qmldir \"${PROJECT_SOURCE_DIR}/src\" --no-translations
              --dir \"\${bin_dir}\" \"\${bin_dir}/$<TARGET_FILE_NAME:qada-counter>\"
      RESULT_VARIABLE result)
    if(result)
      message(FATAL_ERROR \"windeployqt failed: \${result}\")
    endif()
  ")
  # The MSVC runtime; windeployqt brings MinGW's by itself.
  set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION "${CMAKE_INSTALL_BINDIR}")
  include(InstallRequiredSystemLibraries)
  set(CPACK_GENERATOR NSIS)
endif()

# CPack packs what is built and does not build it again: `make install` and
# `make package` build first, and the package test runs while CTest runs the
# test executables that a rebuild would relink under it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME "${QADA_EXECUTABLE_NAME}")
set(CPACK_PACKAGE_VENDOR "${QADA_COMPANY_NAME}")
set(CPACK_PACKAGE_CONTACT "${QADA_COMPANY_NAME}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QADA_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${QADA_PACKAGE_SUMMARY}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${QADA_PRODUCT_NAME}")
set(CPACK_PACKAGE_EXECUTABLES "${QADA_EXECUTABLE_NAME}" "${QADA_PRODUCT_NAME}")
set(CPACK_STRIP_FILES ON)
if(NOT WIN32)
  set(CPACK_GENERATOR DEB)
endif()

# Debian: the libraries come from dpkg-shlibdeps; the QML modules are loaded
# at run time, which it cannot see, so they are listed by hand: the ones the
# sources import and those that QtQuick and the Material style import in turn.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The summary is the first line; CPack indents the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Qada Counter helps a Muslim keep count of qada prayers, the obligatory daily
prayers that were missed and are to be made up, and work the count down. It
keeps five counters, sets them by hand or from an estimate of a period, and
shows the pace of the last days and how long the rest will take.")
set(QADA_DEBIAN_QML_MODULES
  qml6-module-qtqml
  qml6-module-qtqml-workerscript
  qml6-module-qtquick
  qml6-module-qtquick-controls
  qml6-module-qtquick-dialogs
  qml6-module-qtquick-layouts
  qml6-module-qtquick-templates
  qml6-module-qtquick-window
)
list(JOIN QADA_DEBIAN_QML_MODULES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", fonts-material-design-icons-iconfont")
# Arabic and Urdu (Naskh and Nastaliq faces) are drawn with the Noto fonts, and
# Qt's own texts (its dialogs' buttons) come in the chosen language.
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", fonts-noto-core, qt6-translations-l10n")
# The emoji of a few labels come from the system's fonts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-color-emoji)

include(CPack)
