import QtQuick
import QtQuick.Controls

Page {
    id: root

    required property MyAppState appState

    PrayerAnalyticsService {
        id: analyticsService
        Component.onCompleted: loadStats()
    }

    Column {
        anchors.centerIn: parent
        spacing: 8
        Repeater {
            model: root.appState.prayerNames
            Label {
                required property int index
                required property string modelData
                text: modelData + ": " + root.appState.countTexts[index]
            }
        }
    }
}
