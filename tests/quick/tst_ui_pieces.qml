import QtQuick
import QtTest
import QadaCounter
import "ContrastCheck.js" as ContrastCheck

// Theme, Icon, FilterChip, FilledButton, ThinScrollBar, BottomSheet,
// Snackbar/SnackbarHost and the layout pieces.
QadaTestCase {
    id: testCase
    name: "UiPieces"
    width: 480
    height: 800
    visible: true
    when: windowShown

    Component {
        id: chipComponent
        FilterChip {}
    }

    Component {
        id: sheetComponent
        BottomSheet {
            Text {
                objectName: "sheetContent"
                text: "Edit prayers"
            }
        }
    }

    Component {
        id: hostComponent
        SnackbarHost {}
    }

    Component {
        id: iconComponent
        Icon {}
    }

    Component {
        id: infoComponent
        InfoBox {}
    }

    Component {
        id: cardComponent
        SurfaceCard {
            Rectangle {
                objectName: "cardChild"
                implicitWidth: 100
                implicitHeight: 40
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: buttonComponent
        FilledButton {
            x: 20
            y: 20
            text: "Manual Entry"
            iconName: "edit"
        }
    }

    // A view of 20 rows of 50 in 200, with the scroll bar along its edge.
    Component {
        id: scrollComponent
        Item {
            property alias view: view
            property alias bar: bar
            width: 300
            height: 200

            Flickable {
                id: view
                anchors.fill: parent
                contentHeight: 1000
                boundsBehavior: Flickable.StopAtBounds
            }

            ThinScrollBar {
                id: bar
                flickable: view
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
            }
        }
    }

    // Lives as long as the test case: Snackbar outlives every temporary object.
    SignalSpy {
        id: requestedSpy
        target: Snackbar
        signalName: "requested"
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function part(parent, name) {
        const item = findChild(parent, name)
        verify(item, "found " + name)
        return item
    }

    // ---- Theme and Icon ----

    function test_themeRoles_data() {
        const roles = {
            primary: "#D3BCFD", onPrimary: "#38265C", primaryContainer: "#4F3D74", onPrimaryContainer: "#EBDDFF",
            secondary: "#CDC2DB", onSecondary: "#342D40", secondaryContainer: "#4B4358", onSecondaryContainer: "#E9DEF8",
            tertiary: "#F0B7C5", onTertiary: "#4A2530", tertiaryContainer: "#643B46", onTertiaryContainer: "#FFD9E1",
            error: "#FFB4AB", onError: "#690005",
            surface: "#151218", background: "#151218", onSurface: "#E7E0E8", onBackground: "#E7E0E8",
            surfaceVariant: "#49454E", onSurfaceVariant: "#CBC4CF", outline: "#948F99", outlineVariant: "#49454E",
            surfaceContainerLow: "#1D1B20", surfaceContainer: "#211F24",
            surfaceContainerHigh: "#2C292F", surfaceContainerHighest: "#36343A",
            inverseSurface: "#E7E0E8", inverseOnSurface: "#322F35",
            greenHue: "#4CAF50", orangeHue: "#FF9800", redHue: "#F44336", blueHue: "#2196F3", greyHue: "#9E9E9E"
        }
        return Object.keys(roles).map(role => ({ tag: role, role: role, value: roles[role] }))
    }

    function test_themeRoles(data) {
        verify(Qt.colorEqual(Theme[data.role], data.value), data.role + " is " + Theme[data.role])
    }

    // The meaning colours are drawn as lighter tones of their hues: the same
    // hue, readable as text on a wash of themselves on a raised card.
    function test_meaningTones_data() {
        return ["green", "orange", "red", "blue", "grey"].map(name => ({ tag: name, name: name }))
    }

    // Equal to within the rounding to 8 bits a channel.
    function sameColour(a, b) {
        return Math.abs(a.r - b.r) <= 1 / 255 && Math.abs(a.g - b.g) <= 1 / 255 && Math.abs(a.b - b.b) <= 1 / 255
    }

    function test_meaningTones(data) {
        const tone = Theme[data.name]
        const hue = Theme[data.name + "Hue"]
        // The written-out tone is the one the rule gives.
        const ruled = Theme.ink(hue)
        verify(sameColour(tone, ruled), data.name + " is " + tone + ", the rule gives " + ruled)
        if (data.name !== "grey")
            fuzzyCompare(tone.hslHue, hue.hslHue, 0.01)
        for (const wash of [0, 0.12, 0.2]) {
            const behind = ContrastCheck.over(Qt.alpha(tone, wash), Theme.surfaceContainerHigh)
            const ratio = ContrastCheck.ratio(tone, behind)
            verify(ratio >= 4.5, data.name + " on a " + wash + " wash: " + ratio.toFixed(2) + ":1")
        }
    }

    function test_successMessageColours() {
        const ruled = Theme._shadeFor(Theme.greenHue, Theme.onSuccessContainer)
        verify(sameColour(Theme.successContainer, ruled), "the rule gives " + ruled)
        fuzzyCompare(Theme.successContainer.hslHue, Theme.greenHue.hslHue, 0.01)
        const ratio = ContrastCheck.ratio(Theme.onSuccessContainer, Theme.successContainer)
        verify(ratio >= 4.5, "success message " + ratio.toFixed(2) + ":1")
    }

    function test_tint_data() {
        return [
            { tag: "colour", input: Theme.greenHue, alpha: 0.1, expected: Qt.rgba(0x4C / 255, 0xAF / 255, 0x50 / 255, 0.1) },
            { tag: "colour name", input: "black", alpha: 0.32, expected: Qt.rgba(0, 0, 0, 0.32) },
            { tag: "opaque", input: Theme.primary, alpha: 1, expected: Theme.primary }
        ]
    }

    function test_tint(data) {
        const c = Theme.tint(data.input, data.alpha)
        fuzzyCompare(c.r, data.expected.r, 0.002)
        fuzzyCompare(c.g, data.expected.g, 0.002)
        fuzzyCompare(c.b, data.expected.b, 0.002)
        fuzzyCompare(c.a, data.alpha, 0.005)
    }

    function test_iconLigature_data() {
        return [
            { tag: "check", name: "check", size: 24 },
            { tag: "calendar_today", name: "calendar_today", size: 18 },
            { tag: "analytics", name: "analytics", size: 40 }
        ]
    }

    // A loaded icon font shapes the whole ligature name into one square glyph.
    // It is the shipped font under a family of its own, so that an installed
    // copy of the same font is never chosen in its place.
    function test_iconLigature(data) {
        compare(Theme.iconFont, "Qada Icon Font")
        verify(Qt.fontFamilies().indexOf(Theme.iconFont) >= 0)
        const icon = createTemporaryObject(iconComponent, testCase, { name: data.name, size: data.size })
        fuzzyCompare(icon.implicitWidth, data.size, 1)
        fuzzyCompare(icon.implicitHeight, data.size, 1)
        verify(icon.Accessible.ignored)
    }

    // ---- Layout pieces ----

    function test_infoBoxWraps() {
        const message = "Prayers you made up before installing the app can be entered as already done."
        const box = createTemporaryObject(infoComponent, testCase, { text: message, tone: Theme.orange })
        const oneLine = box.implicitHeight
        box.width = 200
        tryVerify(() => box.implicitHeight > oneLine * 1.5, 1000, "text wraps into more lines")
        compare(box.color.a.toFixed(2), "0.10")
        compare(box.border.color.a.toFixed(2), "0.30")
    }

    function test_surfaceCardPadsContent() {
        const card = createTemporaryObject(cardComponent, testCase)
        const child = part(card, "cardChild")
        compare(card.implicitWidth, 100 + 2 * card.padding)
        compare(card.implicitHeight, 40 + 2 * card.padding)
        const p = child.mapToItem(card, 0, 0)
        compare([p.x, p.y], [card.padding, card.padding])
    }

    // ---- FilterChip ----

    function test_filterChipToggles_data() {
        return [
            { tag: "mouse", how: "click" },
            { tag: "Space", how: Qt.Key_Space },
            { tag: "Return", how: Qt.Key_Return }
        ]
    }

    function test_filterChipToggles(data) {
        const chip = createTemporaryObject(chipComponent, testCase,
                                           { text: "Fajr", objectName: "chip_fajr", x: 20, y: 20 })
        compare(findChild(testCase, "chip_fajr"), chip)
        const toggled = spy(chip, "toggled")
        verify(!chip.checked)
        verify(chip.Accessible.checkable)

        function activate() {
            if (data.how === "click") {
                mouseClick(chip)
            } else {
                chip.forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.how)
            }
        }

        activate()
        verify(chip.checked)
        verify(chip.Accessible.checked)
        compare(toggled.count, 1)
        activate()
        verify(!chip.checked)
        verify(!chip.Accessible.checked)
        compare(toggled.count, 2)
    }

    // ---- FilledButton ----

    // A click presses it (without the keyboard's focus ring), a release off it
    // does not; the keys press it once each, with the ring showing.
    function test_filledButtonInput_data() {
        return [
            { tag: "click", how: "click", clicks: 1, ring: false },
            { tag: "release off the button", how: "away", clicks: 0, ring: false },
            { tag: "Space", how: Qt.Key_Space, clicks: 1, ring: true },
            { tag: "Return", how: Qt.Key_Return, clicks: 1, ring: true },
            { tag: "Enter", how: Qt.Key_Enter, clicks: 1, ring: true }
        ]
    }

    function test_filledButtonInput(data) {
        const button = createTemporaryObject(buttonComponent, testCase)
        const clicked = spy(button, "clicked")
        verify(button.width > 100, "sized to its label")
        if (data.how === "click") {
            mouseClick(button)
        } else if (data.how === "away") {
            mousePress(button, 10, 10)
            verify(button.pressed)
            mouseMove(testCase, button.x + button.width + 40, button.y + button.height + 40)
            verify(!button.pressed, "no longer pressed off the button")
            mouseRelease(testCase, button.x + button.width + 40, button.y + button.height + 40)
        } else {
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.how)
        }
        compare(clicked.count, data.clicks)
        verify(button.activeFocus, "a press takes the focus")
        compare(button.visualFocus, data.ring)
        compare(part(button, "focusRing").visible, data.ring)
    }

    // Tab reaches the button; a click on a button the keyboard had reached
    // hides the ring again.
    function test_filledButtonFocusRing() {
        const button = createTemporaryObject(buttonComponent, testCase)
        verify(button.activeFocusOnTab)
        button.forceActiveFocus(Qt.TabFocusReason)
        verify(button.visualFocus)
        mouseClick(button)
        verify(button.activeFocus)
        verify(!button.visualFocus)
    }

    function test_filledButtonDisabled() {
        const button = createTemporaryObject(buttonComponent, testCase,
                                             { enabled: false, disabledReason: "no days entered" })
        const clicked = spy(button, "clicked")
        mouseClick(button)
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(clicked.count, 0)
        compare(button.Accessible.role, Accessible.Button)
        compare(button.Accessible.name, "Manual Entry")
        compare(button.Accessible.description, "Unavailable: no days entered")
        button.enabled = true
        compare(button.Accessible.description, "")
    }

    // ---- ThinScrollBar ----

    function test_scrollBarDragsAndPages() {
        const host = createTemporaryObject(scrollComponent, testCase)
        const bar = host.bar
        const view = host.view
        waitForFrame(host, "of host in test_scrollBarDragsAndPages()")
        verify(bar.visible, "shown when the content is taller than the view")
        compare(bar.opacity, 0, "hidden while the view rests")
        const handle = bar.children[0]
        fuzzyCompare(handle.height, 0.2 * (bar.height - 4), 0.5)
        // The handle dragged to the bottom shows the end of the content.
        const grip = handle.y + handle.height / 2
        mousePress(bar, bar.width / 2, grip)
        compare(bar.opacity, 1, "shown while held")
        mouseMove(bar, bar.width / 2, grip + 100)
        mouseMove(bar, bar.width / 2, bar.height + 50)
        mouseRelease(bar, bar.width / 2, bar.height + 50)
        fuzzyCompare(view.contentY, 800, 0.5)
        fuzzyCompare(handle.y + handle.height, bar.height - 2, 0.5)
        // A press on the track above the handle brings it there.
        mouseClick(bar, bar.width / 2, 4)
        fuzzyCompare(view.contentY, 0, 0.5)
        // Content that fits needs no bar.
        view.contentHeight = 150
        verify(!bar.visible)
    }
    // ---- BottomSheet ----

    function openSheet(props) {
        const sheet = createTemporaryObject(sheetComponent, testCase, props || {})
        sheet.open()
        tryCompare(sheet, "opened", true)
        return sheet
    }

    function test_sheetOpensAtInitialFraction_data() {
        return [
            { tag: "default", props: {}, fraction: 0.7 },
            { tag: "custom", props: { initialFraction: 0.6 }, fraction: 0.6 },
            { tag: "above the maximum", props: { initialFraction: 0.97 }, fraction: 0.9 },
            { tag: "below the minimum", props: { initialFraction: 0.2 }, fraction: 0.5 }
        ]
    }

    function test_sheetOpensAtInitialFraction(data) {
        const sheet = openSheet(data.props)
        compare(sheet.sheetHeight, Math.round(data.fraction * testCase.height))
        compare(sheet.height, sheet.sheetHeight)
        compare(sheet.y + sheet.height, testCase.height)
        // Content starts below the handle.
        const content = part(sheet, "sheetContent")
        verify(content.mapToItem(testCase, 0, 0).y >= testCase.height - sheet.sheetHeight + 20)
    }

    function test_sheetDragIsClamped_data() {
        return [
            { tag: "up a little", dy: -80, expected: 560 + 80 },
            { tag: "down a little", dy: 100, expected: 560 - 100 },
            { tag: "up past the maximum", dy: -600, expected: 720 },
            { tag: "down past the minimum", dy: 500, expected: 400 }
        ]
    }

    // Drags in window coordinates: the handle moves with the sheet.
    function test_sheetDragIsClamped(data) {
        const sheet = openSheet()
        const closed = spy(sheet, "closed")
        compare(sheet.sheetHeight, 560)
        const area = part(sheet, "sheetDragArea")
        const start = area.mapToItem(testCase, area.width / 2, 10)
        mousePress(testCase, start.x, start.y)
        verify(area.pressed)
        const steps = 6
        for (let i = 1; i <= steps; ++i)
            mouseMove(testCase, start.x, start.y + data.dy * i / steps, -1, Qt.LeftButton)
        mouseRelease(testCase, start.x, start.y + data.dy)
        compare(sheet.sheetHeight, data.expected)
        compare(sheet.y + sheet.height, testCase.height)
        verify(sheet.opened, "still open")
        compare(closed.count, 0)
    }

    function test_sheetDismissal_data() {
        return [
            { tag: "click outside", how: "outside" },
            { tag: "Escape", how: "escape" }
        ]
    }

    function test_sheetDismissal(data) {
        const sheet = openSheet()
        const closed = spy(sheet, "closed")
        // A click inside the sheet keeps it open.
        mouseClick(testCase, testCase.width / 2, testCase.height - 40)
        verify(sheet.opened)
        if (data.how === "outside")
            mouseClick(testCase, testCase.width / 2, 40)
        else
            keyClick(Qt.Key_Escape)
        tryCompare(closed, "count", 1)
        verify(!sheet.visible)
    }

    // ---- Snackbar ----

    function test_snackbarRequest_data() {
        return [
            { tag: "plain", success: false, text: "Entry saved" },
            { tag: "success", success: true, text: "All prayers made up" }
        ]
    }

    function test_snackbarRequest(data) {
        const host = createTemporaryObject(hostComponent, testCase)
        const requested = requestedSpy
        requested.clear()
        if (data.success)
            Snackbar.showSuccess(data.text)
        else
            Snackbar.show(data.text)

        compare(Snackbar.lastText, data.text)
        compare(Snackbar.lastSuccess, data.success)
        compare(requested.count, 1)
        compare(requested.signalArguments[0][0], data.text)
        compare(requested.signalArguments[0][1], data.success)

        tryCompare(host, "opened", true)
        const label = part(host, "snackbarText")
        compare(label.text, data.text)
        compare(label.Accessible.role, Accessible.AlertMessage)
        compare(Qt.colorEqual(host.background.color, data.success ? Theme.successContainer : Theme.inverseSurface), true)
        // Bottom centre of the window (a width of an odd number of pixels
        // leaves half a pixel over).
        verify(Math.abs(host.x + host.width / 2 - testCase.width / 2) <= 1, host.x + " + " + host.width + " / 2")
        verify(host.y + host.height <= testCase.height && host.y + host.height >= testCase.height - 40)
    }

    function test_snackbarReplacesThenHides() {
        // A message's lifetime is what is tested, so the waits are real time;
        // 30 % of the lifetime is the margin a loaded machine may overshoot by.
        const lifetime = 2000
        const host = createTemporaryObject(hostComponent, testCase, { timeout: lifetime })
        Snackbar.show("First")
        tryCompare(host, "opened", true)
        wait(lifetime * 0.7)
        Snackbar.show("Second")
        compare(part(host, "snackbarText").text, "Second")
        // Past the first message's time: the second one restarted the timer.
        wait(lifetime * 0.7)
        verify(host.visible, "the second message outlives the first one's time")
        tryCompare(host, "visible", false, lifetime * 2)
    }

    function test_snackbarAboveModalPopups_data() {
        return [
            { tag: "sheet opened first", sheetFirst: true },
            { tag: "sheet opened while the message shows", sheetFirst: false }
        ]
    }

    function test_snackbarAboveModalPopups(data) {
        // Long timeout: only the tap below may hide the message.
        const host = createTemporaryObject(hostComponent, testCase, { timeout: 60000 })
        let sheet = data.sheetFirst ? openSheet() : null
        Snackbar.show("Saved")
        tryCompare(host, "opened", true)
        if (!sheet)
            sheet = openSheet()
        verify(sheet.opened, "the sheet stays open")
        verify(sheet.activeFocus, "the sheet keeps the focus")
        // A tap on the message reaches the snackbar (it dismisses itself), not
        // the sheet's dimmed outside area.
        const centre = host.contentItem.mapToItem(testCase, host.contentItem.width / 2, host.contentItem.height / 2)
        mouseClick(testCase, centre.x, centre.y)
        tryCompare(host, "visible", false, 1000)
        verify(sheet.opened, "the sheet is still open")
    }
}
