# The Windows cross build of the Qt-free core and its tests (toolchain
# cmake/mingw-w64-x86_64.cmake, -DQADA_CORE_ONLY=ON): what the host has to lend
# it, and how its test executables run under Wine on the build machine.
#
# Included from the top-level CMakeLists.txt at file scope (enable_language
# must be called there).

enable_language(RC)

# Test names carry this prefix so that they stand apart from the Linux ones
# when the Linux tree's ctest runs both.
set(QADA_TEST_NAME_PREFIX "windows.")

# --- nlohmann-json ----------------------------------------------------------
# Header-only. The host's package configuration points at /usr/include, which
# must never reach the cross compiler's include path (glibc's headers would
# shadow MinGW's), so only the nlohmann folder is offered, through a folder of
# its own holding a link to it.
find_path(QADA_HOST_NLOHMANN_JSON_DIR nlohmann/json.hpp
  PATHS /usr/include /usr/local/include
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  DOC "Host folder that holds nlohmann/json.hpp")
if(NOT QADA_HOST_NLOHMANN_JSON_DIR)
  message(FATAL_ERROR "nlohmann/json.hpp was not found: install nlohmann-json3-dev "
                      "(scripts/install-deps.sh) or pass -DQADA_HOST_NLOHMANN_JSON_DIR=<folder>")
endif()
set(_qada_host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${_qada_host_headers}")
file(CREATE_LINK "${QADA_HOST_NLOHMANN_JSON_DIR}/nlohmann" "${_qada_host_headers}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${_qada_host_headers}")

# --- GoogleTest ---------------------------------------------------------------
# Built from Debian's sources with the cross compiler; gives GTest::gtest,
# GTest::gtest_main and GTest::gmock as find_package(GTest) would.
set(QADA_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources (Debian package googletest)")
if(NOT EXISTS "${QADA_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
  message(FATAL_ERROR "GoogleTest sources not found in ${QADA_GOOGLETEST_SOURCE_DIR}: "
                      "install the googletest package (scripts/install-deps.sh)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory("${QADA_GOOGLETEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)

# --- Wine -----------------------------------------------------------------------
# The toolchain file found the loader and the server and chose a prefix and a
# home folder inside the build folder; nothing of the user's own Wine setup or
# home is used.
if(NOT QADA_WINE_LOADER OR NOT QADA_WINESERVER)
  message(FATAL_ERROR "Wine was not found: install wine64 (scripts/install-deps.sh)")
endif()

# Built against Qt for Windows, the programs load Qt's DLLs and the MinGW
# runtime's from where they lie on this machine (WINEPATH, as drive Z: that
# Wine maps to /); Qt finds its plugins and QML modules beside its own DLLs.
set(QADA_WINE_DLL_PATH "")
if(QADA_WINDOWS_QT)
  foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE _qada_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${_qada_dll}" OR NOT EXISTS "${_qada_dll}")
      message(FATAL_ERROR "The MinGW runtime's ${dll} was not found (g++-mingw-w64-x86-64-posix)")
    endif()
    get_filename_component(_qada_dll_dir "${_qada_dll}" DIRECTORY)
    get_filename_component(_qada_dll_dir "${_qada_dll_dir}" REALPATH)
    list(APPEND QADA_MINGW_RUNTIME_DIRS "${_qada_dll_dir}")
  endforeach()
  list(REMOVE_DUPLICATES QADA_MINGW_RUNTIME_DIRS)
  foreach(dir "${QADA_WINDOWS_QT}/bin" ${QADA_MINGW_RUNTIME_DIRS})
    string(REPLACE "/" "\\" dir "${dir}")
    if(QADA_WINE_DLL_PATH)
      string(APPEND QADA_WINE_DLL_PATH ";")
    endif()
    string(APPEND QADA_WINE_DLL_PATH "Z:${dir}")
  endforeach()
endif()

set(_qada_wine_dir "${CMAKE_BINARY_DIR}/wine")
set(QADA_WINE_RUN "${_qada_wine_dir}/wine-run.sh")
configure_file("${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in" "${QADA_WINE_RUN}" @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Every target created from here on (the tests, and their discovery after
# linking) runs through the script.
set(CMAKE_CROSSCOMPILING_EMULATOR "${QADA_WINE_RUN}")

# Creating a prefix takes several seconds and about 700 MB. It happens once,
# before the first test executable is run to list its tests.
set(_qada_wine_ready "${QADA_WINE_PREFIX}/.qada-prefix-ready")
add_custom_command(
  OUTPUT "${_qada_wine_ready}"
  COMMAND "${QADA_WINE_RUN}" --create-prefix
  COMMAND "${CMAKE_COMMAND}" -E touch "${_qada_wine_ready}"
  COMMENT "Creating the Wine prefix ${QADA_WINE_PREFIX}"
  VERBATIM)
add_custom_target(wine_prefix DEPENDS "${_qada_wine_ready}")

# One Wine server stays up from before the first Windows test (see
# wine-run.sh.in) and is stopped when the last one is done.
set(QADA_WINE_TEST_PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
set(_qada_wine_fixture "${_qada_wine_dir}/wine-fixture.cmake")
file(CONFIGURE OUTPUT "${_qada_wine_fixture}" CONTENT [=[
add_test([==[windows.wine_server_start]==] "@QADA_WINE_RUN@" --keep-server)
set_tests_properties([==[windows.wine_server_start]==] PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
add_test([==[windows.wine_server_stop]==] "@QADA_WINE_RUN@" --stop-server)
set_tests_properties([==[windows.wine_server_stop]==] PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
]=] @ONLY)
set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY TEST_INCLUDE_FILES "${_qada_wine_fixture}")

# A test executable that runs under Wine: it needs the prefix before its tests
# can be listed.
function(qada_wine_executable target)
  add_dependencies(${target} wine_prefix)
endfunction()

# windows-tests.cmake: this tree's tests, for another tree's ctest to take in
# (the Linux build's CTestTestfile does, so that one run reports both): the
# whole tree as a subdirectory by its absolute path, so that every kind of
# test comes with it (listed at test time by GoogleTest, or added by
# add_test), each run in its own folder.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/windows-tests.cmake" CONTENT [=[
# Generated by CMake: the tests of the Windows cross build @CMAKE_BINARY_DIR@.
subdirs([==[@CMAKE_BINARY_DIR@]==])
]=] @ONLY)
