# Toolchain for building Qada Counter for Windows x86-64 on a Debian host,
# using the MinGW-w64 cross compiler with the posix threading model, and
# running the resulting .exe files under Wine. Alone it builds the Qt-free
# core and its tests; chainloaded by Qt for Windows' own toolchain file
# (scripts/windows-build.sh) it builds the whole application.
#
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DQADA_CORE_ONLY=ON
#
# Debian packages: see scripts/install-deps-windows.txt.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)

# The "-posix" variants use winpthreads, which is what std::thread, std::mutex
# and std::condition_variable need with GCC 12. The default "-win32" variants
# lack them.
set(CMAKE_C_COMPILER   ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${MINGW_TRIPLET}-windres)

# Headers and import libraries of the target live here; host programs are
# still found on the host.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static runtime for the core alone: -static makes the driver pick
# libstdc++.a, libgcc.a, libgcc_eh.a and libwinpthread.a instead of their DLL
# import libraries ("-static-libgcc -static-libstdc++" alone is not enough: the
# result still imports libwinpthread-1.dll). Built against Qt for Windows
# (QADA_WINDOWS_QT), whose DLLs import the runtime's DLLs, the executables use
# those same DLLs: one C++ runtime in the process, shipped beside them.
if(NOT QADA_WINDOWS_QT)
  set(CMAKE_EXE_LINKER_FLAGS_INIT    "-static")
  set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
  set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
endif()

# --- Running the .exe files on the build host -------------------------------
#
# add_test(), gtest_discover_tests() (its build-time --gtest_list_tests run
# included) and try_run() prepend CMAKE_CROSSCOMPILING_EMULATOR. The
# environment is passed through env(1) here rather than through the CTest
# ENVIRONMENT property, because test discovery happens outside CTest.
#
#  WINEPREFIX        a throw-away prefix inside the build tree, never ~/.wine
#  HOME              Wine links "Documents", "Desktop", ... of the prefix to
#                    $HOME and writes menu files below it; point it inside
#                    the build tree as well so the real home is left alone
#  WINEDEBUG=-all    no fixme/err noise in test output
#  DISPLAY, WAYLAND_DISPLAY empty: Wine uses its null driver, no window ever
#  WINEDLLOVERRIDES  no Mono/Gecko install prompts, no menu builder
#                    (entries are comma-separated on purpose: a ';' would
#                    split the CMake list)
#
# Both folders can be overridden with -DQADA_WINE_PREFIX=... and
# -DQADA_WINE_HOME=... . The prefix takes about 700 MB and 5-12 s to create.
# Create it once before anything runs under Wine (a build target running
# "wineboot -i" that test executables depend on): gtest_discover_tests()
# gives up after 5 s by default, which a first run that still has to create
# the prefix exceeds.
if(NOT DEFINED QADA_WINE_PREFIX)
  set(QADA_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine/prefix")
endif()
if(NOT DEFINED QADA_WINE_HOME)
  set(QADA_WINE_HOME "${CMAKE_BINARY_DIR}/wine/home")
endif()

# Debian 12 ships the 64-bit loader as /usr/lib/wine/wine64 (package wine64);
# /usr/bin/wine (package wine) is a wrapper that only adds a warning about the
# missing 32-bit loader. Newer Debian/Wine layouts have /usr/bin/wine64 or a
# single /usr/bin/wine.
if(NOT DEFINED QADA_WINE_LOADER)
  foreach(_qada_wine_candidate /usr/lib/wine/wine64 /usr/bin/wine64 /usr/bin/wine)
    if(EXISTS "${_qada_wine_candidate}")
      set(QADA_WINE_LOADER "${_qada_wine_candidate}")
      break()
    endif()
  endforeach()
  unset(_qada_wine_candidate)
endif()

# Server matching the loader; "wineserver -w" waits until a freshly created
# prefix has been written out completely.
if(NOT DEFINED QADA_WINESERVER)
  foreach(_qada_wine_candidate /usr/lib/wine/wineserver64 /usr/bin/wineserver)
    if(EXISTS "${_qada_wine_candidate}")
      set(QADA_WINESERVER "${_qada_wine_candidate}")
      break()
    endif()
  endforeach()
  unset(_qada_wine_candidate)
endif()

if(QADA_WINE_LOADER)
  set(QADA_WINE_ENV
    "WINEPREFIX=${QADA_WINE_PREFIX}"
    "HOME=${QADA_WINE_HOME}"
    "WINEDEBUG=-all"
    "DISPLAY="
    "WAYLAND_DISPLAY="
    "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe="
  )
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env ${QADA_WINE_ENV} "${QADA_WINE_LOADER}")
endif()
