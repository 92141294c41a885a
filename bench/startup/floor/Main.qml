import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// Plain Material controls in the layout of a counter's home screen: a tool
// bar with a title, a heading, three buttons and five cards, each with a
// label, a count and a button.
ApplicationWindow {
    width: 1000
    height: 760
    visible: true
    title: "Floor"
    Material.theme: Material.Dark

    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: "Counter"
            font.pixelSize: 22
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 16
        spacing: 24

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Remaining"
            font.pixelSize: 32
            font.bold: true
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Button { text: "First action" }
            Button { text: "Second action" }
            Button { text: "Third action" }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Repeater {
                model: ["One", "Two", "Three", "Four", "Five"]

                Column {
                    required property string modelData
                    spacing: 8

                    Pane {
                        width: 120
                        height: 100

                        Column {
                            anchors.centerIn: parent
                            spacing: 4
                            Label {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: modelData
                                font.bold: true
                            }
                            Label {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: "0"
                                font.pixelSize: 32
                                font.bold: true
                            }
                        }
                    }

                    Button {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 120
                        text: "Select"
                    }
                }
            }
        }
    }
}
