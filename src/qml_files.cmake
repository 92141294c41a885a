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
  ui/IconButton.qml
  ui/KeySlider.qml
  ui/FocusRing.qml
  ui/InfoBox.qml
  ui/OutlinedButton.qml
  ui/OutlinedTextField.qml
  ui/DialogButtons.qml
  ui/NamedScrollBar.qml
  ui/Pill.qml
  ui/SnackbarHost.qml
  ui/StateLayer.qml
  ui/SurfaceCard.qml
  ui/TextButton.qml
  ui/ThinScrollBar.qml
  qada_calculator/widgets/AdvancedBaselineStep.qml
  qada_calculator/widgets/AdvancedConsistencyStep.qml
  qada_calculator/widgets/AdvancedEstimatorWidget.qml
  qada_calculator/widgets/AdvancedJumuahStep.qml
  qada_calculator/widgets/AdvancedRamadanStep.qml
  qada_calculator/widgets/AdvancedReviewStep.qml
  qada_calculator/widgets/CalculatorTab.qml
  qada_calculator/widgets/FocusScrollView.qml
  qada_calculator/widgets/PrayerCountRow.qml
  qada_calculator/widgets/QadaCalculatorDialog.qml
  qada_calculator/widgets/QadaEstimateSheet.qml
  qada_calculator/widgets/QuickStartWidget.qml
  qada_calculator/widgets/ReviewCountRow.qml
  main/CountToolTip.qml
  main/DataFileBanner.qml
  main/Main.qml
  main/PlainIconButton.qml
  main/AppMenu.qml
  main/AboutDialog.qml
  main/PathDialog.qml
  main/ManualEntryDialog.qml
  main/PrayerCountDialog.qml
  main/MyHomePage.qml
  main/PrayerCard.qml
  main/QuitQuestionDialog.qml
  main/StartOverDialog.qml
  prayer_analytics/ClearAnalyticsDialog.qml
  prayer_analytics/EstimateRow.qml
  prayer_analytics/PaceAnalyticsWidget.qml
  prayer_analytics/PaceCard.qml
  prayer_analytics/PrayerAnalyticsDialog.qml
  prayer_analytics/PrayerAnalyticsWidget.qml
  prayer_analytics/PrayerStatRow.qml
  prayer_analytics/SectionDivider.qml
  prayer_analytics/SectionHeading.qml
  prayer_analytics/StatChip.qml
  prayer_analytics/SuggestionCard.qml
  prayer_analytics/SummaryRow.qml
  prayer_analytics/ToneBox.qml
)
set(QADA_QT_SOURCES
  main/format.cpp main/format.h
  ui/icon_font.cpp ui/icon_font.h
  qada_calculator/services/qada_estimate_value.cpp qada_calculator/services/qada_estimate_value.h
  qada_calculator/services/qada_calculator_service.cpp qada_calculator/services/qada_calculator_service.h
  qada_calculator/services/prayer_palette.cpp qada_calculator/services/prayer_palette.h
  qada_calculator/services/quick_start_form.cpp qada_calculator/services/quick_start_form.h
  prayer_analytics/monthly_analytics.cpp prayer_analytics/monthly_analytics.h
  prayer_analytics/pace_analytics.cpp prayer_analytics/pace_analytics.h
)
