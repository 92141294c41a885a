# Makes the folder that runs on a Windows machine without Qt, from the cross
# build (cmake -P, called by the qada_windows_folder target of
# WindowsPackaging.cmake):
#
#   EXE        the built qada-counter.exe
#   OUT        the folder to make (made afresh)
#   QT         Qt for Windows' prefix
#   RUNTIME    the MinGW runtime's DLL folders, separated by |
#   OBJDUMP    x86_64-w64-mingw32-objdump, STRIP its strip
#   SCANNER    qmlimportscanner (the host's), QML_SOURCES the folder of the QML sources
#   QT_TRANSLATIONS  the folder of Qt's own .qm files, LANGUAGES the offered languages (a|b|c)
#
# What goes in is found, not listed: the QML modules from the sources'
# imports (qmlimportscanner), the DLLs from the imports of the executable and
# of every plugin (their PE import tables).
cmake_minimum_required(VERSION 3.25)

foreach(var EXE OUT QT RUNTIME OBJDUMP STRIP SCANNER QML_SOURCES QT_TRANSLATIONS LANGUAGES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WindowsDeploy.cmake needs -D${var}=...")
  endif()
endforeach()

string(REPLACE "|" ";" RUNTIME "${RUNTIME}")
string(REPLACE "|" ";" LANGUAGES "${LANGUAGES}")

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

# --- The QML modules the sources import, with those they import in turn -----
execute_process(
  COMMAND "${SCANNER}" -rootPath "${QML_SOURCES}" -importPath "${QT}/qml"
  OUTPUT_VARIABLE imports RESULT_VARIABLE result ERROR_VARIABLE scanner_errors)
if(result)
  message(FATAL_ERROR "qmlimportscanner failed (${result}): ${scanner_errors}")
endif()
set(plugins "${QT}/plugins/platforms/qwindows.dll" "${QT}/plugins/imageformats/qico.dll")
set(copied_modules)
string(JSON count LENGTH "${imports}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON type ERROR_VARIABLE ignored GET "${imports}" ${i} type)
  string(JSON path ERROR_VARIABLE no_path GET "${imports}" ${i} path)
  if(NOT type STREQUAL "module" OR no_path OR NOT path)
    continue() # the application's own module is inside the executable
  endif()
  cmake_path(IS_PREFIX QT "${path}" NORMALIZE inside)
  if(NOT inside OR path IN_LIST copied_modules)
    continue()
  endif()
  list(APPEND copied_modules "${path}")
  file(RELATIVE_PATH relative "${QT}/qml" "${path}")
  # The module's own files; a module inside its folder is copied only when
  # it is imported itself (QtQuick holds a dozen that the application never loads).
  file(GLOB files LIST_DIRECTORIES false "${path}/*")
  list(FILTER files EXCLUDE REGEX "\\.(qmltypes|prl|a)$")
  file(COPY ${files} DESTINATION "${OUT}/qml/${relative}")
  file(GLOB module_plugins "${path}/*.dll")
  list(APPEND plugins ${module_plugins})
endforeach()

# Qt's plugins keep their place under plugins/ (the QML modules' came with them).
foreach(plugin IN LISTS plugins)
  file(RELATIVE_PATH relative "${QT}" "${plugin}")
  if(relative MATCHES "^plugins/")
    get_filename_component(dir "${relative}" DIRECTORY)
    file(COPY "${plugin}" DESTINATION "${OUT}/${dir}")
  endif()
endforeach()

# --- The DLLs the executable and the plugins import ----------------------------
# CMake reads the import tables with objdump and looks for each name in
# lower case, as Windows' file system would find it; this one is not
# Windows', so the candidates are offered under lower-case names (links).
set(candidates "${OUT}.dlls")
file(REMOVE_RECURSE "${candidates}")
file(MAKE_DIRECTORY "${candidates}")
foreach(dir IN ITEMS "${QT}/bin" ${RUNTIME})
  file(GLOB dlls "${dir}/*.dll")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" lower)
    if(NOT EXISTS "${candidates}/${lower}")
      file(CREATE_LINK "${dll}" "${candidates}/${lower}" SYMBOLIC)
    endif()
  endforeach()
endforeach()
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${EXE}"
  LIBRARIES ${plugins}
  DIRECTORIES "${candidates}"
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
# What is not among them is Windows' own (kernel32.dll, user32.dll,
# d3d11.dll, api-ms-win-*.dll, ...).
file(COPY "${EXE}" DESTINATION "${OUT}")
foreach(link IN LISTS resolved)
  file(REAL_PATH "${link}" dll)
  file(COPY "${dll}" DESTINATION "${OUT}")
endforeach()
file(REMOVE_RECURSE "${candidates}")

# --- qt.conf, Qt's own texts -----------------------------------------------------
file(WRITE "${OUT}/qt.conf" "[Paths]\nPrefix = .\nPlugins = plugins\nQmlImports = qml\nTranslations = translations\n")
foreach(language IN LISTS LANGUAGES)
  file(GLOB qms "${QT_TRANSLATIONS}/qt_${language}.qm" "${QT_TRANSLATIONS}/qtbase_${language}.qm"
    "${QT_TRANSLATIONS}/qtdeclarative_${language}.qm")
  if(qms)
    file(COPY ${qms} DESTINATION "${OUT}/translations")
  endif()
endforeach()

# --- Stripped: the debugging sections are of no use to the person ---------------
file(GLOB_RECURSE binaries "${OUT}/*.dll" "${OUT}/*.exe")
foreach(binary IN LISTS binaries)
  execute_process(COMMAND "${STRIP}" --strip-unneeded "${binary}" RESULT_VARIABLE result)
  if(result)
    message(FATAL_ERROR "strip failed on ${binary}")
  endif()
endforeach()
