pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Year view of DatePickerDialog: a scrolling three-column grid of the years
// firstYear..lastYear. The grid is one Tab stop; arrow keys move the keyboard
// focus between years.
GridView {
    id: years

    property int firstYear: 1900
    property int lastYear: 2100
    property int selectedYear: 2000

    signal yearChosen(int year)

    // Scrolls `year` into view (centred or just visible) and focuses it.
    function focusYear(year, centred, reason) {
        const index = year - years.firstYear
        years.forceLayout()
        years.positionViewAtIndex(index, centred ? GridView.Center : GridView.Contain)
        const item = years.itemAtIndex(index)
        if (item)
            item.forceActiveFocus(reason)
    }

    property int _focusedYear: years.selectedYear

    function _moveFocus(delta) {
        const year = Math.max(years.firstYear, Math.min(years.lastYear, years._focusedYear + delta))
        years.focusYear(year, false, Qt.TabFocusReason)
    }

    clip: true
    cellWidth: Math.floor(width / 3)
    cellHeight: 52
    boundsBehavior: Flickable.StopAtBounds
    model: Math.max(0, years.lastYear - years.firstYear + 1)
    ScrollBar.vertical: NamedScrollBar {}

    // Handled here so the view's own key handling (which only moves an
    // invisible current index) does not run.
    Keys.onLeftPressed: years._moveFocus(-1)
    Keys.onRightPressed: years._moveFocus(1)
    Keys.onUpPressed: years._moveFocus(-3)
    Keys.onDownPressed: years._moveFocus(3)

    delegate: AbstractButton {
        id: yearButton
        required property int index
        readonly property int year: years.firstYear + yearButton.index
        readonly property bool isSelected: yearButton.year === years.selectedYear

        objectName: "year_" + yearButton.year
        width: years.cellWidth
        height: years.cellHeight
        focusPolicy: yearButton.year === years._focusedYear || yearButton.activeFocus ? Qt.StrongFocus : Qt.ClickFocus
        text: Theme.digits(yearButton.year)
        onClicked: years.yearChosen(yearButton.year)
        onActiveFocusChanged: {
            if (yearButton.activeFocus)
                years._focusedYear = yearButton.year
        }
        Keys.onReturnPressed: yearButton.clicked()
        Keys.onEnterPressed: yearButton.clicked()

        Accessible.role: Accessible.Button
        Accessible.name: yearButton.text
        Accessible.checkable: true
        Accessible.checked: yearButton.isSelected

        contentItem: Text {
            text: yearButton.text
            font.pixelSize: Theme.sp(16)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: yearButton.isSelected ? Theme.onPrimary : Theme.onSurfaceVariant
        }
        background: Item {
            Rectangle {
                anchors.centerIn: parent
                width: 72
                height: 36
                radius: height / 2
                color: yearButton.isSelected ? Theme.primary : "transparent"

                StateLayer {
                    anchors.fill: parent
                    radius: parent.radius
                    control: yearButton
                    tone: yearButton.isSelected ? Theme.onPrimary : Theme.onSurfaceVariant
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width + 6
                    height: parent.height + 6
                    radius: height / 2
                    color: "transparent"
                    visible: yearButton.activeFocus
                    border.width: 2
                    border.color: Theme.onSurface
                }
            }
        }
    }
}
