pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import "CalendarMath.js" as CalendarMath

// One month of DatePickerDialog: weekday initials and a 6 x 7 grid of day
// buttons, weeks starting on Sunday. Days outside [firstDate, lastDate] are
// disabled. The grid is one Tab stop (the selected day, or the first day that
// can be chosen when the selection lies in another month); arrow keys and
// PageUp/PageDown ask the dialog to move the selection, Enter confirms a day.
Column {
    id: grid

    property int year: 2000
    property int month: 1
    property var selectedDate: null
    property var firstDate: CalendarMath.make(1900, 1, 1)
    property var lastDate: CalendarMath.make(2100, 12, 31)
    property var today: null
    property int cellSize: 48

    signal daySelected(int day)
    signal dayConfirmed(int day)
    signal moveRequested(int days)
    signal monthMoveRequested(int months)

    function focusDay(day, reason) {
        const item = dayRepeater.itemAt(grid._firstWeekday + day - 1)
        if (item && item.visible)
            item.forceActiveFocus(reason)
    }

    function _isDate(date, day) {
        return date !== null && date.day === day && date.month === grid.month && date.year === grid.year
    }

    readonly property int _firstWeekday: CalendarMath.weekdayOfFirst(grid.year, grid.month)
    readonly property int _days: CalendarMath.daysInMonth(grid.year, grid.month)
    readonly property int _tabDay: {
        if (grid.selectedDate && grid.selectedDate.year === grid.year && grid.selectedDate.month === grid.month)
            return grid.selectedDate.day
        for (let day = 1; day <= grid._days; ++day) {
            if (CalendarMath.inRange(CalendarMath.make(grid.year, grid.month, day), grid.firstDate, grid.lastDate))
                return day
        }
        return 1
    }

    Keys.onLeftPressed: grid.moveRequested(-1)
    Keys.onRightPressed: grid.moveRequested(1)
    Keys.onUpPressed: grid.moveRequested(-7)
    Keys.onDownPressed: grid.moveRequested(7)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
            grid.monthMoveRequested(event.key === Qt.Key_PageUp ? -1 : 1)
            event.accepted = true
        }
    }

    Row {
        Repeater {
            model: CalendarMath.weekdayInitials()
            delegate: Text {
                required property string modelData
                width: grid.cellSize
                height: grid.cellSize
                text: modelData
                color: Theme.onSurface
                font.pixelSize: Theme.sp(14)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }
    }

    // Cells are placed by index rather than by a Grid, which would close up
    // the hidden cells before the 1st.
    Item {
        width: 7 * grid.cellSize
        height: 6 * grid.cellSize

        Repeater {
            id: dayRepeater
            model: 42
            delegate: AbstractButton {
                id: dayButton
                required property int index
                readonly property int day: dayButton.index - grid._firstWeekday + 1
                readonly property bool inMonth: dayButton.day >= 1 && dayButton.day <= grid._days
                readonly property bool isSelected: dayButton.inMonth && grid._isDate(grid.selectedDate, dayButton.day)
                readonly property bool isToday: dayButton.inMonth && grid._isDate(grid.today, dayButton.day)

                objectName: dayButton.inMonth ? "day_" + dayButton.day : ""
                x: dayButton.index % 7 * grid.cellSize
                y: Math.floor(dayButton.index / 7) * grid.cellSize
                width: grid.cellSize
                height: grid.cellSize
                visible: dayButton.inMonth
                enabled: dayButton.inMonth
                         && CalendarMath.inRange(CalendarMath.make(grid.year, grid.month, dayButton.day),
                                                 grid.firstDate, grid.lastDate)
                // The focused day stays a Tab stop until the focus has left it.
                focusPolicy: dayButton.day === grid._tabDay || dayButton.activeFocus ? Qt.StrongFocus : Qt.ClickFocus
                text: dayButton.inMonth ? Theme.digits(dayButton.day) : ""
                onClicked: grid.daySelected(dayButton.day)
                Keys.onReturnPressed: grid.dayConfirmed(dayButton.day)
                Keys.onEnterPressed: grid.dayConfirmed(dayButton.day)

                Accessible.ignored: !dayButton.inMonth
                Accessible.role: Accessible.Button
                Accessible.name: dayButton.inMonth
                                 ? Theme.digits(CalendarMath.formatLong(CalendarMath.make(grid.year, grid.month,
                                                                                          dayButton.day))) : ""
                Accessible.checkable: true
                Accessible.checked: dayButton.isSelected
                Accessible.description: dayButton.inMonth && !dayButton.enabled ? qsTr("Unavailable") : ""

                contentItem: Text {
                    text: dayButton.text
                    font.pixelSize: Theme.sp(14)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: dayButton.isSelected ? Theme.onPrimary
                         : !dayButton.enabled ? Theme.tint(Theme.onSurface, 0.38)
                         : dayButton.isToday ? Theme.primary : Theme.onSurface
                }
                background: Rectangle {
                    x: (dayButton.width - width) / 2
                    y: (dayButton.height - height) / 2
                    width: Math.min(40, grid.cellSize - 4)
                    height: width
                    radius: width / 2
                    color: dayButton.isSelected ? Theme.primary : "transparent"
                    border.width: dayButton.isToday && !dayButton.isSelected ? 1 : 0
                    border.color: Theme.primary

                    StateLayer {
                        anchors.fill: parent
                        radius: parent.radius
                        control: dayButton
                        tone: dayButton.isSelected ? Theme.onPrimary : Theme.onSurface
                    }

                    // The keyboard's place in the grid, shown however the focus came.
                    Rectangle {
                        objectName: "dayFocusRing"
                        anchors.centerIn: parent
                        width: parent.width + 6
                        height: width
                        radius: width / 2
                        color: "transparent"
                        visible: dayButton.activeFocus
                        border.width: 2
                        border.color: Theme.onSurface
                    }
                }
            }
        }
    }
}
