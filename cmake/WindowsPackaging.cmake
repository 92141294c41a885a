# The Windows build as people get it (included from Packaging.cmake):
#   build-windows/Qada Counter/          the folder that runs without Qt
#   build-windows/packages/*.zip         that folder zipped
#   build-windows/packages/*-win64.exe   the installer (NSIS, per user, 64-bit)
# Both packages are made by CPack from the folder, at every build that
# changed what goes in.

set(QADA_WINDOWS_FOLDER "${CMAKE_BINARY_DIR}/${QADA_PRODUCT_NAME}")
set(QADA_WINDOWS_PACKAGES "${CMAKE_BINARY_DIR}/packages")
set(QADA_PACKAGE_FILE_NAME "${QADA_EXECUTABLE_NAME}-${PROJECT_VERSION}-win64")

find_program(QADA_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
find_program(QADA_MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)
find_program(QADA_QMLIMPORTSCANNER qmlimportscanner HINTS /usr/lib/qt6/libexec "${QT_HOST_PATH}/lib/qt6/libexec"
  REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(QADA_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH "Qt's own .qm files (Debian: qt6-translations-l10n)")

# Lists cross to the script with | between their items.
string(REPLACE ";" "|" _qada_runtime_dirs "${QADA_MINGW_RUNTIME_DIRS}")
set(_qada_folder_stamp "${CMAKE_BINARY_DIR}/qada-windows-folder.stamp")
file(GLOB_RECURSE _qada_qml_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*.qml")
add_custom_command(
  OUTPUT "${_qada_folder_stamp}"
  COMMAND "${CMAKE_COMMAND}"
    "-DEXE=$<TARGET_FILE:qada-counter>" "-DOUT=${QADA_WINDOWS_FOLDER}" "-DQT=${QADA_WINDOWS_QT}"
    "-DRUNTIME=${_qada_runtime_dirs}" "-DOBJDUMP=${QADA_MINGW_OBJDUMP}" "-DSTRIP=${QADA_MINGW_STRIP}"
    "-DSCANNER=${QADA_QMLIMPORTSCANNER}" "-DQML_SOURCES=${PROJECT_SOURCE_DIR}/src"
    "-DQT_TRANSLATIONS=${QADA_QT_TRANSLATIONS}" "-DLANGUAGES=ar|fr|id|tr|ur"
    -P "${CMAKE_CURRENT_LIST_DIR}/WindowsDeploy.cmake"
  COMMAND "${CMAKE_COMMAND}" -E touch "${_qada_folder_stamp}"
  DEPENDS qada-counter "${CMAKE_CURRENT_LIST_DIR}/WindowsDeploy.cmake" ${_qada_qml_sources}
  COMMENT "Making the folder that runs without Qt: ${QADA_WINDOWS_FOLDER}"
  VERBATIM)

# What is installed, and so packed: the folder, as it is.
install(DIRECTORY "${QADA_WINDOWS_FOLDER}/" DESTINATION . USE_SOURCE_PERMISSIONS)

# --- CPack: the installer and the zip ----------------------------------------
# The installer is written from the project's own template
# (packaging/windows/NSIS.template.in): 64-bit, for the current user without
# administrator rights, under %LOCALAPPDATA%\Programs.
list(APPEND CMAKE_MODULE_PATH "${PROJECT_SOURCE_DIR}/packaging/windows")
set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_PACKAGE_FILE_NAME "${QADA_PACKAGE_FILE_NAME}")
set(CPACK_PACKAGE_DIRECTORY "${QADA_WINDOWS_PACKAGES}")
set(CPACK_NSIS_PACKAGE_NAME "${QADA_PRODUCT_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${QADA_PRODUCT_NAME}")
set(CPACK_NSIS_MUI_ICON "${QADA_ICON_ICO}")
set(CPACK_NSIS_MUI_UNIICON "${QADA_ICON_ICO}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "${QADA_EXECUTABLE_NAME}.exe")
set(CPACK_NSIS_EXECUTABLE_NAME "${QADA_EXECUTABLE_NAME}.exe")
set(CPACK_NSIS_URL_INFO_ABOUT "${QADA_HOMEPAGE}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${QADA_APP_ID}")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The folder is stripped already.
set(CPACK_STRIP_FILES OFF)

set(_qada_packages_stamp "${CMAKE_BINARY_DIR}/qada-windows-packages.stamp")
find_program(QADA_MAKENSIS makensis REQUIRED)
add_custom_command(
  OUTPUT "${_qada_packages_stamp}"
  COMMAND "${CMAKE_CPACK_COMMAND}" --config "${CMAKE_BINARY_DIR}/CPackConfig.cmake" -G "NSIS;ZIP"
  COMMAND "${CMAKE_COMMAND}" -E touch "${_qada_packages_stamp}"
  DEPENDS "${_qada_folder_stamp}" "${PROJECT_SOURCE_DIR}/packaging/windows/NSIS.template.in"
  WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
  COMMENT "Making the installer and the zip in ${QADA_WINDOWS_PACKAGES}"
  VERBATIM)
# One target for both steps: a rule listed in two targets would run twice at once.
add_custom_target(qada_windows_packages ALL DEPENDS "${_qada_packages_stamp}")
