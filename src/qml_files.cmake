# QML files of the one QadaCounter module, relative to src/.
set(QADA_UI_SINGLETONS
)
if(QADA_UI_SINGLETONS)
  set_source_files_properties(${QADA_UI_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
endif()

set(QADA_QML_FILES
  ${QADA_UI_SINGLETONS}
  main/Main.qml
  main/MyHomePage.qml
)
set(QADA_QT_SOURCES
  qada_calculator/models/qada_estimate_value.cpp qada_calculator/models/qada_estimate_value.h
)
