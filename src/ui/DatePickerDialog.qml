pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "CalendarMath.js" as CalendarMath

// Modal calendar-day picker. Dates are plain {year, month, day} objects
// (month 1..12); see CalendarMath for why no time zone or clock is involved.
// The caller supplies the range and, if it wants it outlined, today's date.
//
// Closing by OK emits picked(); closing any other way (Cancel, Escape, a click
// outside) emits cancelled().
Dialog {
    id: picker

    property var firstDate: CalendarMath.make(1900, 1, 1)
    property var lastDate: CalendarMath.make(2100, 12, 31)
    // Clamped into [firstDate, lastDate]; when unset the picker starts on lastDate.
    property var initialDate: null
    // Optional; only used to outline that day.
    property var today: null
    property bool startInYearMode: false
    property string headerText: qsTr("Select date")

    // Live state while the dialog is open.
    property bool yearMode: false
    readonly property var selectedDate: CalendarMath.make(picker._selYear, picker._selMonth, picker._selDay)
    readonly property int viewYear: picker._viewYear
    readonly property int viewMonth: picker._viewMonth

    signal picked(int year, int month, int day)
    signal cancelled()

    function daysInMonth(year, month) {
        return CalendarMath.daysInMonth(year, month)
    }

    // 0 = Sunday .. 6 = Saturday.
    function weekdayOfFirst(year, month) {
        return CalendarMath.weekdayOfFirst(year, month)
    }

    property int _selYear: 2000
    property int _selMonth: 1
    property int _selDay: 1
    property int _viewYear: 2000
    property int _viewMonth: 1
    property bool _done: false

    readonly property var _first: CalendarMath.normalized(picker.firstDate, CalendarMath.make(1900, 1, 1))
    readonly property var _last: {
        const last = CalendarMath.normalized(picker.lastDate, CalendarMath.make(2100, 12, 31))
        return CalendarMath.compare(last, picker._first) < 0 ? picker._first : last
    }
    readonly property int _viewIndex: picker._viewYear * 12 + picker._viewMonth - 1

    readonly property real _hostHeight: picker.parent ? picker.parent.height : 800
    // Day cell size: shrinks a little so the dialog still fits short windows.
    readonly property int _cell: Math.max(36, Math.min(48, Math.floor((picker._hostHeight - 330) / 8)))

    function _select(date) {
        picker._selYear = date.year
        picker._selMonth = date.month
        picker._selDay = date.day
        picker._viewYear = date.year
        picker._viewMonth = date.month
    }

    function _reset() {
        const start = CalendarMath.normalized(picker.initialDate, picker._last)
        picker._select(CalendarMath.clamp(start, picker._first, picker._last))
        picker.yearMode = picker.startInYearMode
        picker._done = false
    }

    function _showMonth(delta) {
        const lowest = picker._first.year * 12 + picker._first.month - 1
        const highest = picker._last.year * 12 + picker._last.month - 1
        const index = Math.max(lowest, Math.min(highest, picker._viewIndex + delta))
        picker._viewYear = Math.floor(index / 12)
        picker._viewMonth = index % 12 + 1
    }

    // Keeps the day (or the month's last day) and moves to the chosen year.
    function _chooseYear(year) {
        const day = Math.min(picker._selDay, CalendarMath.daysInMonth(year, picker._selMonth))
        picker._select(CalendarMath.clamp(CalendarMath.make(year, picker._selMonth, day),
                                          picker._first, picker._last))
        picker.yearMode = false
        picker._focusSelectedDay(Qt.OtherFocusReason)
    }

    // PageUp/PageDown: the same day (or the month's last) a month away.
    function _moveMonths(months) {
        const index = picker._selYear * 12 + picker._selMonth - 1 + months
        const year = Math.floor(index / 12)
        const month = index % 12 + 1
        const day = Math.min(picker._selDay, CalendarMath.daysInMonth(year, month))
        picker._select(CalendarMath.clamp(CalendarMath.make(year, month, day), picker._first, picker._last))
        picker._focusSelectedDay(Qt.TabFocusReason)
    }

    // OK, or Enter on a day.
    function _confirm() {
        if (picker._done)
            return
        picker._done = true
        picker.picked(picker._selYear, picker._selMonth, picker._selDay)
        picker.close()
    }

    function _moveSelection(days) {
        picker._select(CalendarMath.clamp(CalendarMath.addDays(picker.selectedDate, days),
                                          picker._first, picker._last))
        picker._focusSelectedDay(Qt.TabFocusReason)
    }

    function _focusSelectedDay(reason) {
        if (picker._selYear === picker._viewYear && picker._selMonth === picker._viewMonth)
            monthGrid.focusDay(picker._selDay, reason)
    }

    onYearModeChanged: {
        if (picker.yearMode && picker.visible)
            yearGrid.focusYear(picker._selYear, true, Qt.OtherFocusReason)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    // The header below replaces the title bar; the title names the dialog for
    // a screen reader.
    title: picker.headerText
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    font.capitalization: Font.MixedCase
    padding: 12
    topPadding: 4
    bottomPadding: 0

    onAboutToShow: picker._reset()
    onOpened: {
        if (picker.yearMode)
            yearGrid.focusYear(picker._selYear, true, Qt.OtherFocusReason)
        else
            picker._focusSelectedDay(Qt.OtherFocusReason)
    }
    onClosed: {
        if (!picker._done)
            picker.cancelled()
    }

    Overlay.modal: Rectangle {
        color: Theme.tint("black", 0.32)
    }

    background: Rectangle {
        color: Theme.surfaceContainerHigh
        radius: 28
    }

    header: Column {
        padding: 24
        bottomPadding: 12
        spacing: 20

        Text {
            width: parent.width - parent.leftPadding - parent.rightPadding
            text: picker.headerText
            color: Theme.onSurfaceVariant
            font.pixelSize: Theme.sp(14)
            font.weight: Font.Medium
        }

        Text {
            objectName: "datePickerHeadline"
            width: parent.width - parent.leftPadding - parent.rightPadding
            text: Theme.digits(CalendarMath.formatHeadline(picker.selectedDate))
            color: Theme.onSurface
            font.pixelSize: Theme.sp(32)
            Accessible.role: Accessible.StaticText
            Accessible.name: Theme.digits(qsTr("Selected date: %1").arg(CalendarMath.formatLong(picker.selectedDate)))
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Accessible.role: Accessible.Dialog
        Accessible.name: picker.headerText

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: -picker.leftPadding
            Layout.rightMargin: -picker.rightPadding
            implicitHeight: 1
            color: Theme.outlineVariant
        }

        // Month/year title (toggles year mode) and month chevrons.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            // Fixed, so hiding the chevrons in year mode does not move anything.
            Layout.preferredHeight: 48
            spacing: 0

            AbstractButton {
                id: titleButton
                objectName: "datePickerTitle"
                Layout.leftMargin: 4
                implicitHeight: 40
                implicitWidth: titleButton.implicitContentWidth + titleButton.leftPadding + titleButton.rightPadding
                leftPadding: 12
                rightPadding: 8
                focusPolicy: Qt.StrongFocus
                text: Theme.digits(CalendarMath.formatMonthYear(picker._viewYear, picker._viewMonth))
                onClicked: picker.yearMode = !picker.yearMode
                Keys.onReturnPressed: titleButton.clicked()
                Keys.onEnterPressed: titleButton.clicked()

                Accessible.role: Accessible.Button
                Accessible.name: picker.yearMode ? qsTr("%1, back to the days").arg(titleButton.text)
                                                 : qsTr("%1, choose the year").arg(titleButton.text)

                contentItem: Row {
                    spacing: 4
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: titleButton.text
                        color: Theme.onSurfaceVariant
                        font.pixelSize: Theme.sp(14)
                        font.weight: Font.Medium
                    }
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: picker.yearMode ? "arrow_drop_up" : "arrow_drop_down"
                        color: Theme.onSurfaceVariant
                    }
                }
                background: StateLayer {
                    radius: 20
                    control: titleButton
                    tone: Theme.onSurfaceVariant
                }
            }

            Item { Layout.fillWidth: true }

            Repeater {
                model: [
                    { delta: -1, icon: "chevron_left", name: "datePickerPrev", label: qsTr("Previous month") },
                    { delta: 1, icon: "chevron_right", name: "datePickerNext", label: qsTr("Next month") }
                ]
                delegate: AbstractButton {
                    id: chevron
                    required property var modelData
                    objectName: chevron.modelData.name
                    visible: !picker.yearMode
                    enabled: chevron.modelData.delta < 0
                             ? picker._viewIndex > picker._first.year * 12 + picker._first.month - 1
                             : picker._viewIndex < picker._last.year * 12 + picker._last.month - 1
                    implicitWidth: 48
                    implicitHeight: 48
                    focusPolicy: Qt.StrongFocus
                    onClicked: picker._showMonth(chevron.modelData.delta)
                    Keys.onReturnPressed: chevron.clicked()
                    Keys.onEnterPressed: chevron.clicked()

                    Accessible.role: Accessible.Button
                    Accessible.name: chevron.modelData.label
                    // Qt 6.4 does not report a disabled control as such.
                    Accessible.description: chevron.enabled ? "" : qsTr("Unavailable")

                    contentItem: Icon {
                        name: chevron.modelData.icon
                        color: Theme.onSurfaceVariant
                        opacity: chevron.enabled ? 1 : 0.38
                    }
                    background: StateLayer {
                        radius: 20
                        inset: 4
                        control: chevron
                        tone: Theme.onSurfaceVariant
                    }
                }
            }
        }

        // Both views share one fixed-size area so the dialog keeps its size
        // when switching.
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 7 * picker._cell
            implicitHeight: 7 * picker._cell + 8

            DatePickerMonthGrid {
                id: monthGrid
                objectName: "datePickerMonthView"
                visible: !picker.yearMode
                year: picker._viewYear
                month: picker._viewMonth
                selectedDate: picker.selectedDate
                firstDate: picker._first
                lastDate: picker._last
                today: picker.today ? CalendarMath.normalized(picker.today, null) : null
                cellSize: picker._cell
                onDaySelected: day => picker._select(CalendarMath.make(picker._viewYear, picker._viewMonth, day))
                onDayConfirmed: day => {
                    picker._select(CalendarMath.make(picker._viewYear, picker._viewMonth, day))
                    picker._confirm()
                }
                onMoveRequested: days => picker._moveSelection(days)
                onMonthMoveRequested: months => picker._moveMonths(months)
            }

            DatePickerYearGrid {
                id: yearGrid
                objectName: "datePickerYearGrid"
                anchors.fill: parent
                visible: picker.yearMode
                firstYear: picker._first.year
                lastYear: picker._last.year
                selectedYear: picker._selYear
                onYearChosen: year => picker._chooseYear(year)
            }
        }
    }

    footer: RowLayout {
        spacing: 8

        Item { Layout.fillWidth: true }

        TextButton {
            objectName: "datePickerCancel"
            text: qsTr("Cancel")
            Layout.topMargin: 4
            Layout.bottomMargin: 12
            onClicked: picker.close()
        }

        TextButton {
            objectName: "datePickerOk"
            text: qsTr("OK")
            Layout.topMargin: 4
            Layout.bottomMargin: 12
            Layout.rightMargin: 12
            onClicked: picker._confirm()
        }
    }
}
