# QML files of the one QadaCounter module, relative to src/.
set(QADA_UI_SINGLETONS
  ui/Theme.qml
  ui/Snackbar.qml
)
if(QADA_UI_SINGLETONS)
  set_source_files_properties(${QADA_UI_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
endif()

set(QADA_QML_FILES
  ${QADA_UI_SINGLETONS}
  ui/BottomSheet.qml
  ui/DatePickerDialog.qml
  ui/DatePickerMonthGrid.qml
  ui/DatePickerYearGrid.qml
  ui/CalendarMath.js
  ui/FilledButton.qml
  ui/FilterChip.qml
  ui/Icon.qml
  ui/InfoBox.qml
  ui/OutlinedTextField.qml
  ui/Pill.qml
  ui/SnackbarHost.qml
  ui/StateLayer.qml
  ui/SurfaceCard.qml
  ui/TextButton.qml
  main/Main.qml
  main/ManualEntryDialog.qml
  main/MyHomePage.qml
  main/PrayerCard.qml
)
set(QADA_QT_SOURCES
  main/format.cpp main/format.h
  qada_calculator/models/qada_estimate_value.cpp qada_calculator/models/qada_estimate_value.h
  qada_calculator/services/qada_calculator_service.cpp qada_calculator/services/qada_calculator_service.h
)
