import QtQuick
import QtTest
import QtQuick.Controls
import QadaCounter
import "LayoutCheck.js" as LayoutCheck

// A card's own count: the corner button opens a dialog for that prayer alone,
// which reads a number as the manual entry does; the change is one write that
// "Undo" takes back, and it is no completion.
QadaTestCase {
    id: testCase
    name: "PrayerCount"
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

    Component {
        id: windowComponent
        Main {
            appState: MyAppState {}
        }
    }

    readonly property var prayers: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"]
    readonly property string seeded: '{"qada_counter.daysRemaining":9,"qada_counter.prayer_Fajr":9,'
        + '"qada_counter.prayer_Dhuhr":8,"qada_counter.prayer_Asr":7,"qada_counter.prayer_Maghrib":6,'
        + '"qada_counter.prayer_Isha":5}'

    function makeScreen() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        testSupport.freshStore(testCase.seeded)
        const screen = createTemporaryObject(screenComponent, testCase)
        verify(screen)
        testSupport.flushStore()
        tryCompare(find(screen.page, "count_Isha"), "text", "5")
        waitForFrame(screen, "of the loaded home screen")
        return screen
    }

    function find(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    // In a window: through its QObject tree and through its items (a popup
    // keeps its items under the overlay).
    function inWindow(window, name) {
        const item = findChild(window, name) || findChild(window.contentItem, name)
                     || findChild(window.contentItem.parent, name)
        verify(item, name)
        return item
    }

    function counts(screen) {
        return testCase.prayers.map(name => find(screen.page, "count_" + name).text)
    }

    function openFor(screen, name) {
        mouseClick(find(screen.page, "edit_" + name))
        const dialog = find(screen.page, "prayerCountDialog")
        tryCompare(dialog, "opened", true)
        return dialog
    }

    // The corner button names its prayer for screen readers and in its tool
    // tip; the dialog opens for that prayer with its count filled in and
    // selected, so typing replaces it.
    function test_edit_button_and_dialog_data() {
        return testCase.prayers.map((name, i) => ({ tag: name, name: name, count: String(9 - i) }))
    }

    function test_edit_button_and_dialog(data) {
        const screen = makeScreen()
        const edit = find(screen.page, "edit_" + data.name)
        compare(edit.Accessible.role, Accessible.Button)
        compare(edit.Accessible.name, "Edit " + data.name + " count")
        verify(edit.activeFocusOnTab, "Tab reaches it")
        const dialog = openFor(screen, data.name)
        compare(dialog.title, "Edit " + data.name + " count")
        const input = find(dialog.contentItem, "prayerCountFieldInput")
        compare(input.text, data.count)
        compare(input.selectedText, data.count)
        tryVerify(() => input.activeFocus, 5000, "the field has the keyboard")
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_2)
        compare(input.text, "42")
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        compare(find(screen.page, "count_" + data.name).text, "42")
    }

    // The tool tip shows while the keyboard is on the button.
    function test_tool_tip_on_keyboard_focus() {
        const screen = makeScreen()
        const edit = find(screen.page, "edit_Asr")
        const loader = find(edit, "toolTipLoader")
        verify(!loader.active, "no tool tip before")
        edit.forceActiveFocus(Qt.TabFocusReason)
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.item.text, "Edit Asr count")
        tryCompare(loader.item, "opened", true)
    }

    // Read as the manual entry reads it; what it refuses leaves the dialog
    // open, the text as typed, the counts and the file as they were, and no
    // message.
    function test_entry_data() {
        return [
            { tag: "blanks around", text: " 120 ", count: "120" },
            { tag: "hex", text: "0x10", count: "16" },
            { tag: "plus sign", text: "+7", count: "7" },
            { tag: "largest", text: "9223372036854775807", count: "9223372036854775807" },
            { tag: "letters", text: "abc", count: null },
            { tag: "zero", text: "0", count: null },
            { tag: "negative", text: "-3", count: null },
            { tag: "decimal point", text: "12.5", count: null },
            { tag: "empty", text: "", count: null },
            { tag: "beyond 64 bits", text: "9223372036854775808", count: null },
        ]
    }

    function test_entry(data) {
        const screen = makeScreen()
        const before = testSupport.storeFileText()
        Snackbar.show("")
        const dialog = openFor(screen, "Dhuhr")
        find(dialog.contentItem, "prayerCountFieldInput").text = data.text
        mouseClick(find(dialog, "prayerCountSet"))
        if (data.count === null) {
            verify(dialog.opened, "stays open")
            compare(find(dialog.contentItem, "prayerCountFieldInput").text, data.text)
            compare(counts(screen), ["9", "8", "7", "6", "5"])
            compare(Snackbar.lastText, "")
            testSupport.flushStore()
            compare(testSupport.storeFileText(), before)
            return
        }
        tryCompare(dialog, "visible", false)
        compare(counts(screen), ["9", data.count, "7", "6", "5"])
        compare(Snackbar.lastText, "Dhuhr set to " + data.count)
        verify(Snackbar.lastUndoable, "the message offers Undo")
    }

    // The file holds the new count and the other four, the days figure as it
    // was, and no history; "Undo" puts the file back to the byte.
    function test_set_one_prayer_and_undo_it() {
        const screen = makeScreen()
        const before = testSupport.storeFileText()
        const dialog = openFor(screen, "Maghrib")
        find(dialog.contentItem, "prayerCountFieldInput").text = "120"
        mouseClick(find(dialog, "prayerCountSet"))
        tryCompare(dialog, "visible", false)
        compare(counts(screen), ["9", "8", "7", "120", "5"])
        const message = find(Overlay.overlay, "snackbarText")
        tryCompare(message, "text", "Maghrib set to 120")
        const undo = find(Overlay.overlay, "snackbarUndo")
        tryCompare(undo, "visible", true)

        testSupport.flushStore()
        compare(testSupport.storeFileText(), '{"qada_counter.daysRemaining":9,"qada_counter.prayer_Fajr":9,'
                + '"qada_counter.prayer_Dhuhr":8,"qada_counter.prayer_Asr":7,"qada_counter.prayer_Maghrib":120,'
                + '"qada_counter.prayer_Isha":5}')
        // Not a completion: nothing recorded for the statistics.
        compare(screen.page.analyticsService.getTotalAllTimePrayers(), "0")

        mouseClick(undo)
        compare(counts(screen), ["9", "8", "7", "6", "5"])
        testSupport.flushStore()
        compare(testSupport.storeFileText(), before)
    }

    // "Cancel" and a click outside change nothing; the next opening shows the
    // count afresh, not what was typed.
    function test_cancel_changes_nothing() {
        const screen = makeScreen()
        const dialog = openFor(screen, "Fajr")
        find(dialog.contentItem, "prayerCountFieldInput").text = "77"
        mouseClick(find(dialog, "prayerCountCancel"))
        tryCompare(dialog, "visible", false)
        compare(counts(screen), ["9", "8", "7", "6", "5"])
        openFor(screen, "Isha")
        compare(find(dialog.contentItem, "prayerCountFieldInput").text, "5")
        compare(dialog.title, "Edit Isha count")
    }

    // By keyboard alone, in the real window: Tab reaches the corner button,
    // Space opens the dialog, the typed number replaces the count, Return sets
    // it, and the keyboard comes back to the corner button. The card's
    // "Select" follows it and still marks one done.
    function test_keyboard_alone() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        testSupport.freshStore(testCase.seeded)
        const window = createTemporaryObject(windowComponent, testCase, { width: 1000, height: 760 })
        verify(window)
        testSupport.flushStore()
        const asr = findChild(window.contentItem, "count_Asr")
        verify(asr)
        tryCompare(asr, "text", "7")
        waitForFrame(window.contentItem, "of the loaded window")

        const edit = findChild(window.contentItem, "edit_Asr")
        verify(edit)
        const reached = []
        for (let i = 0; i < 20 && !edit.activeFocus; ++i) {
            keyClick(Qt.Key_Tab)
            reached.push(window.activeFocusItem ? window.activeFocusItem.objectName : "nothing")
        }
        verify(edit.activeFocus, "Tab reaches the Asr edit button; reached: " + reached.join(", "))
        compare(reached.slice(-3), ["edit_Dhuhr", "select_Dhuhr", "edit_Asr"])
        keyClick(Qt.Key_Space)
        const dialog = inWindow(window, "prayerCountDialog")
        tryCompare(dialog, "opened", true)
        const input = findChild(dialog.contentItem, "prayerCountFieldInput")
        tryVerify(() => input.activeFocus, 5000, "the field has the keyboard")
        compare(input.selectedText, "7")
        keyClick(Qt.Key_3)
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        tryCompare(asr, "text", "30")
        tryVerify(() => edit.activeFocus, 5000, "the keyboard is back on the edit button")

        // The message's "Undo" may take a stop on the way.
        const select = findChild(window.contentItem, "select_Asr")
        for (let i = 0; i < 3 && !select.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(select.activeFocus, "on to the card's Select")
        keyClick(Qt.Key_Space)
        compare(asr.text, "29")
        testSupport.flushStore()
        verify(testSupport.storeFileText().indexOf('"qada_counter.analytics_Asr":"202512:1"') >= 0,
               "the press is recorded: " + testSupport.storeFileText())
    }

    // The dialog at the smallest, the default and a large window: every text
    // whole, none over another, all inside the window; a long count too.
    function test_dialog_layout_data() {
        return [
            { tag: "minimum 420x480", size: [420, 480] },
            { tag: "default 1000x760", size: [1000, 760] },
            { tag: "large 1920x1080", size: [1920, 1080] },
        ]
    }

    function test_dialog_layout(data) {
        testSupport.setNow(2025, 12, 14, 10, 0)
        testSupport.freshStore('{"qada_counter.prayer_Maghrib":1234567890123456789}')
        const window = createTemporaryObject(windowComponent, testCase, { width: data.size[0], height: data.size[1] })
        verify(window)
        testSupport.flushStore()
        const count = findChild(window.contentItem, "count_Maghrib")
        tryCompare(count, "text", "1234567890123456789")
        mouseClick(findChild(window.contentItem, "edit_Maghrib"))
        const dialog = inWindow(window, "prayerCountDialog")
        tryCompare(dialog, "opened", true)
        waitForFrame(dialog.contentItem, "after opening the dialog")
        const root = dialog.contentItem.parent
        const seen = LayoutCheck.texts(root, { iconFamily: Theme.iconFont }).length
        verify(seen >= 4, "looked at " + seen + " texts")
        const problems = LayoutCheck.check(root, window.contentItem, { iconFamily: Theme.iconFont })
        verify(problems.length === 0, "\n" + problems.join("\n"))
        const input = findChild(dialog.contentItem, "prayerCountFieldInput")
        compare(input.text, "1234567890123456789")
        verify(input.contentWidth <= input.width + 1, "the whole count shows in the field")
    }
}
