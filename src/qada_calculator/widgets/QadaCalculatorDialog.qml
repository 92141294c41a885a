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
    // Why an estimate cannot be used now (empty when it can); the opener keeps it current.
    property string changesBlockedReason

    signal estimateAccepted(qadaEstimate estimate)

    // Labels as given, not in the style's capitals: a popup takes its font
    // from the window only when that is a styled one, and this window is plain.
    font.capitalization: Font.MixedCase
    objectName: "qadaCalculatorDialog"
    title: qsTr("Qada Prayer Calculator")
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    // Not modal: it covers the window, so there is nothing to block, and Qt
    // 6.4.2 gives no wheel events to a popup opened over a modal one
    // (QTBUG-110023), which would leave the result sheet and the date
    // picker's years unscrollable.
    modal: false
    focus: true
    // It covers everything, so there is no outside to press.
    closePolicy: Popup.CloseOnEscape
    padding: 0

    Material.theme: Material.Dark
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.onSurface

    // Opens a fresh result sheet for `estimate` over the dialog; the control
    // that asked for it gets the focus back when the sheet closes.
    function _onEstimateComplete(estimate) {
        if (dialog._sheet)
            dialog._sheet.close()
        const window = dialog.contentItem.Window.window
        const sheet = sheetComponent.createObject(pages, {
            estimate: estimate,
            returnFocusTo: window ? window.activeFocusItem : null
        })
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
                    text: qsTr("Back")
                    iconName: "arrow_back"
                    tone: Theme.onSurface
                    onClicked: dialog.close()
                }

                Label {
                    objectName: "calculatorTitle"
                    Layout.fillWidth: true
                    text: dialog.title
                    color: Theme.onSurface
                    font.pixelSize: Theme.sp(22)
                    // A large text size on a narrow window: a little smaller, whole.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(Theme.sp(22) * 0.75)
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
        }

        TabBar {
            id: tabBar
            objectName: "calculatorTabs"
            width: parent.width
            Accessible.name: qsTr("Way of estimating")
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
                text: qsTr("Quick Start")
                iconName: "bolt"
            }

            CalculatorTab {
                objectName: "advancedTab"
                text: qsTr("Advanced")
                iconName: "precision_manufacturing"
            }
        }
    }

    QadaCalculatorService {
        id: calculator
    }

    // Only the shown page is visible, so Tab never walks into the other one,
    // and nothing moves while the window rests (a non-interactive SwipeView
    // keeps animating its hidden highlight while the pages resize).
    StackLayout {
        id: pages
        anchors.fill: parent
        currentIndex: tabBar.currentIndex
        onCurrentIndexChanged: {
            pageFade.target = pages.children[pages.currentIndex]
            pageFade.restart()
        }

        FocusScrollView {
            id: quickScroll
            objectName: "quickStartScroll"

            QuickStartWidget {
                objectName: "quickStartWidget"
                width: quickScroll.availableWidth
                service: dialog.service
                onEstimateComplete: estimate => dialog._onEstimateComplete(estimate)
            }
        }

        AdvancedEstimatorWidget {
            service: dialog.service
            onEstimateComplete: estimate => dialog._onEstimateComplete(estimate)
        }
    }

    NumberAnimation {
        id: pageFade
        property: "opacity"
        from: 0
        to: 1
        duration: 150
        easing.type: Easing.OutCubic
    }

    Component {
        id: sheetComponent

        QadaEstimateSheet {
            id: resultSheet
            changesBlockedReason: dialog.changesBlockedReason
            onUseEstimate: estimate => {
                dialog.close()
                dialog.estimateAccepted(estimate)
            }
            onClosed: {
                if (dialog._sheet === resultSheet) {
                    dialog._sheet = null
                    if (dialog.visible && resultSheet.returnFocusTo && resultSheet.returnFocusTo.visible)
                        resultSheet.returnFocusTo.forceActiveFocus(Qt.OtherFocusReason)
                }
                resultSheet.destroy()
            }
        }
    }
}
