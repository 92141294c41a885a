pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QadaCounter

// The calculator over the whole window: the quick form and the advanced
// questionnaire on two tabs, one calculator service for both, and a result
// sheet for every calculation. The opener learns of an estimate only through
// estimateAccepted, after the sheet and the dialog have been closed.
Dialog {
    id: dialog

    // The one calculator of this dialog; it ends with the dialog.
    readonly property QadaCalculatorService service: calculator
    readonly property int currentTab: tabBar.currentIndex
    // The open result sheet, if any.
    readonly property QadaEstimateSheet resultSheet: dialog._sheet

    property QadaEstimateSheet _sheet: null

    signal estimateAccepted(qadaEstimate estimate)

    objectName: "qadaCalculatorDialog"
    title: "Qada Prayer Calculator"
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    // It covers everything, so there is no outside to press.
    closePolicy: Popup.CloseOnEscape
    padding: 0

    Material.theme: Material.Dark
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.onSurface

    // Opens a fresh result sheet for `estimate` over the dialog.
    function _onEstimateComplete(estimate) {
        if (dialog._sheet)
            dialog._sheet.close()
        const sheet = sheetComponent.createObject(pages, { estimate: estimate })
        dialog._sheet = sheet
        sheet.open()
    }

    background: Rectangle { color: Theme.surface }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100; easing.type: Easing.InCubic }
    }

    header: Column {
        ToolBar {
            width: parent.width
            height: 64
            Material.elevation: 0
            background: Rectangle { color: Theme.surface }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 16
                spacing: 4

                IconButton {
                    objectName: "calculatorBackButton"
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    text: "Back"
                    iconName: "arrow_back"
                    tone: Theme.onSurface
                    onClicked: dialog.close()
                }

                Label {
                    objectName: "calculatorTitle"
                    Layout.fillWidth: true
                    text: dialog.title
                    color: Theme.onSurface
                    font.pixelSize: 22
                    elide: Text.ElideRight
                }
            }
        }

        TabBar {
            id: tabBar
            objectName: "calculatorTabs"
            width: parent.width
            currentIndex: 0
            background: Rectangle {
                color: Theme.surface

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.outlineVariant
                }
            }

            CalculatorTab {
                objectName: "quickStartTab"
                text: "Quick Start"
                iconName: "bolt"
            }

            CalculatorTab {
                objectName: "advancedTab"
                text: "Advanced"
                iconName: "precision_manufacturing"
            }
        }
    }

    QadaCalculatorService {
        id: calculator
    }

    SwipeView {
        id: pages
        anchors.fill: parent
        currentIndex: tabBar.currentIndex
        interactive: false
        clip: true

        ScrollView {
            id: quickScroll
            contentWidth: availableWidth

            QuickStartWidget {
                objectName: "quickStartWidget"
                width: quickScroll.availableWidth
                service: dialog.service
                onEstimateComplete: estimate => dialog._onEstimateComplete(estimate)
            }
        }

        // The questionnaire sizes itself to the tab and scrolls its own steps.
        Item {
            AdvancedEstimatorWidget {
                anchors.fill: parent
                anchors.margins: 16
                service: dialog.service
                onEstimateComplete: estimate => dialog._onEstimateComplete(estimate)
            }
        }
    }

    Component {
        id: sheetComponent

        QadaEstimateSheet {
            id: resultSheet
            onUseEstimate: estimate => {
                dialog.close()
                dialog.estimateAccepted(estimate)
            }
            onClosed: {
                if (dialog._sheet === resultSheet)
                    dialog._sheet = null
                resultSheet.destroy()
            }
        }
    }
}
