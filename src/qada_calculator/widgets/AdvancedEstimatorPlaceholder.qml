import QtQuick
import QtQuick.Controls
import QadaCounter

// Stands in the "Advanced" tab until the questionnaire arrives; it has the
// same connections as the real form.
Item {
    id: root

    property QadaCalculatorService service

    signal estimateComplete(qadaEstimate estimate)

    objectName: "advancedEstimator"

    Column {
        anchors.centerIn: parent
        width: Math.min(root.width - 32, 480)
        spacing: 12

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "precision_manufacturing"
            size: 48
            color: Theme.onSurfaceVariant
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Advanced Estimator"
            color: Theme.onSurfaceVariant
            font.pixelSize: 16
        }
    }
}
