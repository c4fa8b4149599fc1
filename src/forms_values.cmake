# The value fields of the record forms (list, combo box, radio group, check
# box, colour, date, time) with their selectors, and the text rules they share.
add_library(trelmo_forms_values STATIC
    plenor/fiche/ChoiceList.cpp
    plenor/fiche/ChoiceList.h
    plenor/fiche/ColorValue.cpp
    plenor/fiche/ColorValue.h
    plenor/fiche/DateText.cpp
    plenor/fiche/DateText.h
    plenor/fiche/TimeText.cpp
    plenor/fiche/TimeText.h
    plenor/fiche/ZunoCheckBox.cpp
    plenor/fiche/ZunoCheckBox.h
    plenor/fiche/ZunoColorChooser.cpp
    plenor/fiche/ZunoColorChooser.h
    plenor/fiche/ZunoComboBox.cpp
    plenor/fiche/ZunoComboBox.h
    plenor/fiche/ZunoDate.cpp
    plenor/fiche/ZunoDate.h
    plenor/fiche/ZunoFieldState.cpp
    plenor/fiche/ZunoFieldState.h
    plenor/fiche/ZunoList.cpp
    plenor/fiche/ZunoList.h
    plenor/fiche/ZunoListModel.cpp
    plenor/fiche/ZunoListModel.h
    plenor/fiche/ZunoRadioGroup.cpp
    plenor/fiche/ZunoRadioGroup.h
    plenor/fiche/ZunoTime.cpp
    plenor/fiche/ZunoTime.h
    plenor/fiche/formatters/ZunoTimeFormatter.cpp
    plenor/fiche/formatters/ZunoTimeFormatter.h
    views/components/ComboBoxEntry.h
    views/components/DateSpinner.cpp
    views/components/DateSpinner.h
    views/components/SelectorPopup.cpp
    views/components/SelectorPopup.h
    views/components/SpinnerList.cpp
    views/components/SpinnerList.h
    views/components/ZunoColorPicker.cpp
    views/components/ZunoColorPicker.h
    views/components/ZunoComboBoxSelector.cpp
    views/components/ZunoComboBoxSelector.h
    views/components/ZunoDateSelector.cpp
    views/components/ZunoDateSelector.h
    views/components/ZunoTimeSelector.cpp
    views/components/ZunoTimeSelector.h
    views/renderers/ListItemRenderer.cpp
    views/renderers/ListItemRenderer.h
    views/renderers/SpinnerItemRenderer.cpp
    views/renderers/SpinnerItemRenderer.h
)
target_include_directories(trelmo_forms_values PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_forms_values PUBLIC platform_ui trelmo_kit trelmo_records trelmo_build_config Qt6::Widgets)

# The kinds table of the form makes these fields.
if(TARGET trelmo_forms)
    target_link_libraries(trelmo_forms PUBLIC trelmo_forms_values)
endif()
