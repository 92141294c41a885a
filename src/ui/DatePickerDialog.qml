pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Modal calendar-day picker. Dates are plain {year, month, day} objects
// (month 1..12) and all arithmetic goes through Date.UTC day numbers, so no
// time zone or clock can shift a day. The caller supplies the range and, if it
// wants it outlined, today's date.
//
// Closing by OK emits picked(); closing any other way (Cancel, Escape, a click
// outside) emits cancelled().
Dialog {
    id: picker

    property var firstDate: ({ year: 1900, month: 1, day: 1 })
    property var lastDate: ({ year: 2100, month: 12, day: 31 })
    // Clamped into [firstDate, lastDate]; when unset the picker starts on lastDate.
    property var initialDate: null
    // Optional; only used to outline that day.
    property var today: null
    property bool startInYearMode: false
    property string headerText: qsTr("Select date")

    // Live state while the dialog is open.
    property bool yearMode: false
    readonly property var selectedDate: ({ year: picker._selYear, month: picker._selMonth, day: picker._selDay })
    readonly property int viewYear: picker._viewYear
    readonly property int viewMonth: picker._viewMonth

    signal picked(int year, int month, int day)
    signal cancelled()

    // ---- Pure calendar helpers (no local time, no clock) ----

    // Days since 1970-01-01 for a calendar date; Date.UTC rolls over
    // out-of-range months and days, which the helpers below rely on.
    function dayNumber(year, month, day) {
        return Math.round(Date.UTC(year, month - 1, day) / 86400000)
    }

    function daysInMonth(year, month) {
        return picker.dayNumber(year, month + 1, 1) - picker.dayNumber(year, month, 1)
    }

    // 0 = Sunday .. 6 = Saturday. 1970-01-01 was a Thursday.
    function weekday(year, month, day) {
        return ((picker.dayNumber(year, month, day) + 4) % 7 + 7) % 7
    }

    function weekdayOfFirst(year, month) {
        return picker.weekday(year, month, 1)
    }

    function compareDates(a, b) {
        return (a.year - b.year) * 10000 + (a.month - b.month) * 100 + (a.day - b.day)
    }

    function clampDate(date, first, last) {
        if (picker.compareDates(date, first) < 0)
            return { year: first.year, month: first.month, day: first.day }
        if (picker.compareDates(date, last) > 0)
            return { year: last.year, month: last.month, day: last.day }
        return { year: date.year, month: date.month, day: date.day }
    }

    // "Sat, Mar 16"
    function formatHeadline(date) {
        const loc = Qt.locale("en_US")
        return loc.dayName(picker.weekday(date.year, date.month, date.day), Locale.ShortFormat)
                + ", " + loc.monthName(date.month - 1, Locale.ShortFormat) + " " + date.day
    }

    // "March 2024"
    function formatMonthYear(year, month) {
        return Qt.locale("en_US").monthName(month - 1, Locale.LongFormat) + " " + year
    }

    // "Saturday, March 16, 2024", for screen readers.
    function formatLong(year, month, day) {
        const loc = Qt.locale("en_US")
        return loc.dayName(picker.weekday(year, month, day), Locale.LongFormat) + ", "
                + loc.monthName(month - 1, Locale.LongFormat) + " " + day + ", " + year
    }

    // ---- State ----

    property int _selYear: 2000
    property int _selMonth: 1
    property int _selDay: 1
    property int _viewYear: 2000
    property int _viewMonth: 1
    property bool _done: false
    property int _focusedYear: 2000

    readonly property var _first: picker._normalized(picker.firstDate, { year: 1900, month: 1, day: 1 })
    readonly property var _last: {
        const last = picker._normalized(picker.lastDate, { year: 2100, month: 12, day: 31 })
        return picker.compareDates(last, picker._first) < 0 ? picker._first : last
    }
    readonly property var _today: picker.today ? picker._normalized(picker.today, null) : null
    readonly property int _firstWeekday: picker.weekdayOfFirst(picker._viewYear, picker._viewMonth)
    readonly property int _daysInView: picker.daysInMonth(picker._viewYear, picker._viewMonth)
    readonly property bool _canGoBack: picker._viewYear * 12 + picker._viewMonth > picker._first.year * 12 + picker._first.month
    readonly property bool _canGoForward: picker._viewYear * 12 + picker._viewMonth < picker._last.year * 12 + picker._last.month

    readonly property real _hostHeight: picker.parent ? picker.parent.height : 800
    // Day cell size: shrinks a little so the dialog still fits short windows.
    readonly property int _cell: Math.max(36, Math.min(48, Math.floor((picker._hostHeight - 330) / 8)))

    function _normalized(date, fallback) {
        if (!date || date.year === undefined)
            return fallback
        return { year: Number(date.year), month: Number(date.month || 1), day: Number(date.day || 1) }
    }

    function _inRange(year, month, day) {
        const d = { year: year, month: month, day: day }
        return picker.compareDates(d, picker._first) >= 0 && picker.compareDates(d, picker._last) <= 0
    }

    function _select(date) {
        picker._selYear = date.year
        picker._selMonth = date.month
        picker._selDay = date.day
        picker._viewYear = date.year
        picker._viewMonth = date.month
    }

    function _reset() {
        const start = picker._normalized(picker.initialDate, picker._last)
        picker._select(picker.clampDate(start, picker._first, picker._last))
        picker.yearMode = picker.startInYearMode
        picker._done = false
    }

    function _showMonth(delta) {
        const index = picker._viewYear * 12 + (picker._viewMonth - 1) + delta
        const lowest = picker._first.year * 12 + picker._first.month - 1
        const highest = picker._last.year * 12 + picker._last.month - 1
        const clamped = Math.max(lowest, Math.min(highest, index))
        picker._viewYear = Math.floor(clamped / 12)
        picker._viewMonth = clamped % 12 + 1
    }

    // Keeps the day (or the month's last day) and moves to the chosen year.
    function _chooseYear(year) {
        const day = Math.min(picker._selDay, picker.daysInMonth(year, picker._selMonth))
        picker._select(picker.clampDate({ year: year, month: picker._selMonth, day: day },
                                        picker._first, picker._last))
        picker.yearMode = false
        picker._focusSelectedDay(Qt.OtherFocusReason)
    }

    // Arrow-key movement by whole days, across month boundaries, within range.
    function _moveSelection(days) {
        let y = picker._selYear
        let m = picker._selMonth
        let d = picker._selDay + days
        while (d < 1) {
            m -= 1
            if (m < 1) { m = 12; y -= 1 }
            d += picker.daysInMonth(y, m)
        }
        while (d > picker.daysInMonth(y, m)) {
            d -= picker.daysInMonth(y, m)
            m += 1
            if (m > 12) { m = 1; y += 1 }
        }
        picker._select(picker.clampDate({ year: y, month: m, day: d }, picker._first, picker._last))
        picker._focusSelectedDay(Qt.TabFocusReason)
    }

    function _focusSelectedDay(reason) {
        const item = dayRepeater.itemAt(picker._firstWeekday + picker._selDay - 1)
        if (item && picker._selYear === picker._viewYear && picker._selMonth === picker._viewMonth)
            item.forceActiveFocus(reason)
    }

    function _focusYear(year, mode, reason) {
        const index = year - picker._first.year
        yearGrid.forceLayout()
        yearGrid.positionViewAtIndex(index, mode)
        const item = yearGrid.itemAtIndex(index)
        if (item)
            item.forceActiveFocus(reason)
    }

    function _focusSelectedYear() {
        picker._focusYear(picker._selYear, GridView.Center, Qt.OtherFocusReason)
    }

    function _moveYearFocus(delta) {
        const year = Math.max(picker._first.year, Math.min(picker._last.year, picker._focusedYear + delta))
        picker._focusYear(year, GridView.Contain, Qt.TabFocusReason)
    }

    onYearModeChanged: {
        if (picker.yearMode && picker.visible)
            picker._focusSelectedYear()
    }

    // ---- Dialog ----

    parent: Overlay.overlay
    anchors.centerIn: parent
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
            picker._focusSelectedYear()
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
            text: picker.headerText
            color: Theme.onSurfaceVariant
            font.pixelSize: 14
            font.weight: Font.Medium
        }

        Text {
            objectName: "datePickerHeadline"
            text: picker.formatHeadline(picker.selectedDate)
            color: Theme.onSurface
            font.pixelSize: 32
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Selected date: %1").arg(picker.formatLong(picker._selYear, picker._selMonth, picker._selDay))
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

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
                text: picker.formatMonthYear(picker._viewYear, picker._viewMonth)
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
                        font.pixelSize: 14
                        font.weight: Font.Medium
                    }
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: picker.yearMode ? "arrow_drop_up" : "arrow_drop_down"
                        size: 24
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
                    enabled: chevron.modelData.delta < 0 ? picker._canGoBack : picker._canGoForward
                    implicitWidth: 48
                    implicitHeight: 48
                    focusPolicy: Qt.StrongFocus
                    onClicked: picker._showMonth(chevron.modelData.delta)
                    Keys.onReturnPressed: chevron.clicked()
                    Keys.onEnterPressed: chevron.clicked()

                    Accessible.role: Accessible.Button
                    Accessible.name: chevron.modelData.label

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

        // Day view and year view share one fixed-size area so the dialog keeps
        // its size when switching.
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 7 * picker._cell
            implicitHeight: 7 * picker._cell + 8

            Column {
                id: monthView
                objectName: "datePickerMonthView"
                visible: !picker.yearMode

                Row {
                    Repeater {
                        model: ["S", "M", "T", "W", "T", "F", "S"]
                        delegate: Text {
                            required property string modelData
                            width: picker._cell
                            height: picker._cell
                            text: modelData
                            color: Theme.onSurface
                            font.pixelSize: 14
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            Accessible.ignored: true
                        }
                    }
                }

                // Cells are placed by index rather than by a Grid, which would
                // close up the hidden cells before the 1st.
                Item {
                    id: dayGrid
                    width: 7 * picker._cell
                    height: 6 * picker._cell

                    Keys.onLeftPressed: picker._moveSelection(-1)
                    Keys.onRightPressed: picker._moveSelection(1)
                    Keys.onUpPressed: picker._moveSelection(-7)
                    Keys.onDownPressed: picker._moveSelection(7)

                    Repeater {
                        id: dayRepeater
                        model: 42
                        delegate: AbstractButton {
                            id: dayButton
                            required property int index
                            readonly property int day: dayButton.index - picker._firstWeekday + 1
                            readonly property bool inMonth: dayButton.day >= 1 && dayButton.day <= picker._daysInView
                            readonly property bool isSelected: dayButton.inMonth
                                                               && picker._selDay === dayButton.day
                                                               && picker._selMonth === picker._viewMonth
                                                               && picker._selYear === picker._viewYear
                            readonly property bool isToday: dayButton.inMonth && picker._today !== null
                                                            && picker._today.day === dayButton.day
                                                            && picker._today.month === picker._viewMonth
                                                            && picker._today.year === picker._viewYear

                            objectName: dayButton.inMonth ? "day_" + dayButton.day : ""
                            x: dayButton.index % 7 * picker._cell
                            y: Math.floor(dayButton.index / 7) * picker._cell
                            width: picker._cell
                            height: picker._cell
                            visible: dayButton.inMonth
                            enabled: dayButton.inMonth && picker._inRange(picker._viewYear, picker._viewMonth, dayButton.day)
                            focusPolicy: Qt.StrongFocus
                            text: dayButton.inMonth ? String(dayButton.day) : ""
                            onClicked: picker._select({ year: picker._viewYear, month: picker._viewMonth, day: dayButton.day })
                            Keys.onReturnPressed: dayButton.clicked()
                            Keys.onEnterPressed: dayButton.clicked()

                            Accessible.role: Accessible.Button
                            Accessible.name: dayButton.inMonth
                                             ? picker.formatLong(picker._viewYear, picker._viewMonth, dayButton.day) : ""
                            Accessible.checkable: true
                            Accessible.checked: dayButton.isSelected

                            contentItem: Text {
                                text: dayButton.text
                                font.pixelSize: 14
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                color: dayButton.isSelected ? Theme.onPrimary
                                     : !dayButton.enabled ? Theme.tint(Theme.onSurface, 0.38)
                                     : dayButton.isToday ? Theme.primary : Theme.onSurface
                            }
                            background: Rectangle {
                                x: (dayButton.width - width) / 2
                                y: (dayButton.height - height) / 2
                                width: Math.min(40, picker._cell - 4)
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
                            }
                        }
                    }
                }
            }

            GridView {
                id: yearGrid
                objectName: "datePickerYearGrid"
                anchors.fill: parent
                visible: picker.yearMode
                clip: true
                cellWidth: Math.floor(width / 3)
                cellHeight: 52
                boundsBehavior: Flickable.StopAtBounds
                model: picker._last.year - picker._first.year + 1
                ScrollBar.vertical: ScrollBar {}

                // Arrow keys move the focus between years (the view's own key
                // handling would only move an invisible current index).
                Keys.onLeftPressed: picker._moveYearFocus(-1)
                Keys.onRightPressed: picker._moveYearFocus(1)
                Keys.onUpPressed: picker._moveYearFocus(-3)
                Keys.onDownPressed: picker._moveYearFocus(3)

                delegate: AbstractButton {
                    id: yearButton
                    required property int index
                    readonly property int year: picker._first.year + yearButton.index
                    readonly property bool isSelected: yearButton.year === picker._selYear

                    objectName: "year_" + yearButton.year
                    width: yearGrid.cellWidth
                    height: yearGrid.cellHeight
                    focusPolicy: Qt.StrongFocus
                    text: String(yearButton.year)
                    onClicked: picker._chooseYear(yearButton.year)
                    onActiveFocusChanged: {
                        if (yearButton.activeFocus)
                            picker._focusedYear = yearButton.year
                    }
                    Keys.onReturnPressed: yearButton.clicked()
                    Keys.onEnterPressed: yearButton.clicked()

                    Accessible.role: Accessible.Button
                    Accessible.name: yearButton.text
                    Accessible.checkable: true
                    Accessible.checked: yearButton.isSelected

                    contentItem: Text {
                        text: yearButton.text
                        font.pixelSize: 16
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
                        }
                    }
                }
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
            onClicked: {
                picker._done = true
                picker.picked(picker._selYear, picker._selMonth, picker._selDay)
                picker.close()
            }
        }
    }
}
