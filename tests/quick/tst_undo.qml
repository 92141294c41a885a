import QtQuick
import QtTest
import QtQuick.Controls
import QadaCounter

// Every change of the counts or the history offers "Undo" in its message.
QadaTestCase {
    id: testCase
    name: "Undo"
    when: windowShown
    visible: true
    width: 1000
    height: 760

    Component {
        id: screenComponent
        Item {
            property alias page: homePage
            width: 1000
            height: 760
            MyHomePage {
                id: homePage
                anchors.fill: parent
                title: ""
                appState: MyAppState {}
            }
            SnackbarHost {}
        }
    }

    readonly property string seeded: '{"qada_counter.daysRemaining":9,"qada_counter.prayer_Fajr":9,'
        + '"qada_counter.prayer_Dhuhr":9,"qada_counter.prayer_Asr":9,"qada_counter.prayer_Maghrib":9,'
        + '"qada_counter.prayer_Isha":9}'

    function makeScreen(fileText) {
        testSupport.setNow(2025, 12, 14, 10, 0)
        testSupport.freshStore(fileText)
        const screen = createTemporaryObject(screenComponent, testCase)
        verify(screen)
        testSupport.flushStore()
        waitForFrame(screen, "of screen in makeScreen()")
        return screen
    }

    function find(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    // The message shows, drawn, with its "Undo" button drawn beside it.
    function verifyMessage(screen, text) {
        const message = find(Overlay.overlay, "snackbarText")
        tryCompare(message, "text", text)
        const undo = find(Overlay.overlay, "snackbarUndo")
        tryCompare(undo, "visible", true)
        verify(message.width > 0 && undo.width > 0 && undo.height > 0, "message and Undo are drawn")
        return undo
    }

    function test_a_press_is_undone_to_the_byte() {
        const screen = makeScreen(seeded)
        const before = testSupport.storeFileText()
        mouseClick(find(screen.page, "select_Fajr"))
        compare(find(screen.page, "count_Fajr").text, "8")
        const undo = verifyMessage(screen, "Fajr marked done")
        mouseClick(undo)
        compare(find(screen.page, "count_Fajr").text, "9")
        compare(testSupport.storeFileText(), before)
        compare(page(screen).analyticsService.getTotalAllTimePrayers(), "0")
        tryCompare(find(Overlay.overlay, "snackbarUndo"), "visible", false)
    }

    function page(screen) {
        return screen.page
    }

    function test_rapid_presses_are_one_message_and_one_undo() {
        const screen = makeScreen(seeded)
        const before = testSupport.storeFileText()
        for (let i = 0; i < 5; ++i) {
            mouseClick(find(screen.page, "select_Isha"))
            testSupport.advanceSeconds(0.2)
        }
        compare(find(screen.page, "count_Isha").text, "4")
        const undo = verifyMessage(screen, "Isha marked done \u00D75")
        mouseClick(undo)
        compare(find(screen.page, "count_Isha").text, "9")
        compare(testSupport.storeFileText(), before)
    }

    function test_ctrl_z_takes_back_a_manual_entry() {
        const screen = makeScreen(seeded)
        const before = testSupport.storeFileText()
        verify(screen.page.appState.setDaysRemainingFromText("40"))
        verifyMessage(screen, "All prayers set to 40")
        compare(find(screen.page, "count_Asr").text, "40")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(find(screen.page, "count_Asr").text, "9")
        compare(testSupport.storeFileText(), before)
        // Once only: a second Ctrl+Z has nothing to take back.
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(find(screen.page, "count_Asr").text, "9")
    }

    // Tab goes on through the screen, so that Tab then Enter never takes back
    // what was just done; F6 reaches the message's Undo and goes back.
    function test_the_keyboard_reaches_undo() {
        const screen = makeScreen(seeded)
        const select = find(screen.page, "select_Dhuhr")
        select.forceActiveFocus()
        keyClick(Qt.Key_Space)
        const undo = verifyMessage(screen, "Dhuhr marked done")
        for (let i = 0; i < 20; ++i) {
            keyClick(Qt.Key_Tab)
            verify(!undo.activeFocus, "Tab reached Undo after " + (i + 1) + " presses")
        }
        compare(find(screen.page, "count_Dhuhr").text, "8")
        select.forceActiveFocus()
        keyClick(Qt.Key_F6)
        verify(undo.activeFocus, "F6 reaches Undo")
        keyClick(Qt.Key_F6)
        verify(select.activeFocus, "F6 again goes back to the pressed button")
        compare(find(screen.page, "count_Dhuhr").text, "8")
        keyClick(Qt.Key_F6)
        keyClick(Qt.Key_Escape)
        verify(select.activeFocus, "Escape goes back too")
        keyClick(Qt.Key_F6)
        keyClick(Qt.Key_Space)
        compare(find(screen.page, "count_Dhuhr").text, "9")
        verify(select.activeFocus, "back on the button after the undo")
    }

    function test_an_applied_estimate_is_undone() {
        const screen = makeScreen(seeded)
        const before = testSupport.storeFileText()
        const dialog = screen.page._showQadaCalculator()
        dialog.estimateAccepted(testSupport.makeEstimate('{"Fajr":100,"Dhuhr":100,"Asr":100,"Maghrib":100,"Isha":100}',
                                                         5, "Quick", "{}"))
        const undo = verifyMessage(screen, "Qada estimate applied! Total: 500 prayers")
        compare(find(screen.page, "count_Maghrib").text, "100")
        mouseClick(undo)
        compare(find(screen.page, "count_Maghrib").text, "9")
        compare(testSupport.storeFileText(), before)
        dialog.close()
    }

    function test_a_clear_is_undone_and_the_open_statistics_follow() {
        const history = seeded.slice(0, -1) + ',"qada_counter.analytics_Fajr":"202512:3","qada_counter.analytics_Dhuhr":"",'
            + '"qada_counter.analytics_Asr":"","qada_counter.analytics_Maghrib":"","qada_counter.analytics_Isha":"",'
            + '"qada_counter.analytics_daily_totals":"2025-12-13:3"}'
        const screen = makeScreen(history)
        const dialog = screen.page._showAnalytics()
        const widget = find(dialog, "prayerAnalyticsWidget")
        const total = find(find(dialog, "totalPrayersRow"), "value")
        tryCompare(total, "text", "3 prayers")
        widget._clearData()
        testSupport.flushStore()
        tryCompare(total, "text", "0 prayers")
        const undo = verifyMessage(screen, "Analytics data cleared")
        // The message lies under the dialog, not over its bottom edge.
        const messageTop = () => find(Overlay.overlay, "snackbarText").parent.parent.mapToItem(screen, 0, 0).y
        const dialogBottom = () => dialog.contentItem.parent.mapToItem(screen, 0, dialog.height).y
        tryVerify(() => dialogBottom() <= messageTop(), 5000,
                  "the dialog ends at " + dialogBottom() + ", the message starts at " + messageTop())
        mouseClick(undo)
        tryCompare(total, "text", "3 prayers")
        compare(testSupport.storeFileText(), history)
        dialog.close()
    }

    // On the smallest window the message lies over the bottom of the screen:
    // the screen makes room under its content, so that scrolled to its end
    // the cards' buttons lie clear of it.
    function test_the_message_covers_nothing_at_the_end_of_the_screen() {
        const screen = makeScreen(seeded)
        screen.width = 420
        screen.height = 480
        find(screen.page, "select_Isha").clicked()
        verifyMessage(screen, "Isha marked done")
        const host = find(Overlay.overlay, "snackbarText")
        const flick = find(screen.page, "homeScroll")
        tryVerify(() => flick.contentHeight > flick.height, 5000, "the screen scrolls")
        flick.contentY = flick.contentHeight - flick.height
        waitForFrame(screen, "scrolled to the end")
        const messageTop = host.parent.parent.mapToItem(screen, 0, 0).y // the popup that holds the text
        for (const name of ["select_Maghrib", "select_Isha"]) {
            const button = find(screen.page, name)
            const bottom = button.mapToItem(screen, 0, button.height).y
            verify(bottom <= messageTop, name + " ends at " + bottom + ", under the message from " + messageTop)
        }
    }
}
