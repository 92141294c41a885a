import QtQuick
import QtTest
import QadaCounter

// The application menu at the end of the top bar, and the About box it opens.
QadaTestCase {
    id: testCase
    name: "AppMenu"
    when: windowShown
    visible: true
    width: 1000
    height: 760

    Component {
        id: pageComponent
        MyHomePage {
            width: testCase.width
            height: testCase.height
            title: ""
            appState: MyAppState {}
        }
    }

    function makePage() {
        testSupport.freshStore('{"qada_counter.prayer_Isha":2}')
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        testSupport.flushStore()
        waitForFrame(page, "of page in makePage()")
        return page
    }

    function find(root, name) {
        const item = findChild(root, name)
        verify(item, name)
        return item
    }

    function test_the_menu_by_keyboard() {
        const page = makePage()
        const button = find(page, "appMenuButton")
        compare(button.Accessible.name, "Application menu")
        compare(button.Accessible.role, Accessible.Button)
        // At the end of the top bar, inside the window.
        const box = button.mapToItem(page, 0, 0, button.width, button.height)
        verify(box.x + box.width <= page.width && box.x > page.width - 80 && box.y < 64, JSON.stringify(box))
        // Last in the screen's Tab order: after the last card's "Select".
        find(page, "select_Isha").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(button.activeFocus, "Tab reaches the menu button")
        tryVerify(() => find(button, "toolTipLoader").item !== null, 5000, "its tool tip shows")
        compare(find(button, "toolTipLoader").item.text, "Application menu")

        keyClick(Qt.Key_Return)
        const menu = find(page, "appMenu")
        tryVerify(() => menu.opened, 5000, "the menu opens")
        const entries = []
        for (let i = 0; i < menu.count; ++i)
            entries.push(menu.itemAt(i).text)
        verify(entries.indexOf("About Qada Counter") >= 0, entries)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !menu.visible, 5000, "Escape closes it")
        verify(button.activeFocus, "the keyboard is back on the button")
    }

    function test_about_says_what_and_where() {
        const page = makePage()
        const menu = page._showAppMenu()
        tryVerify(() => menu.opened, 5000, "the menu opens")
        let about = null
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).text === "About Qada Counter") {
                menu.itemAt(i).forceActiveFocus()
                keyClick(Qt.Key_Return)
                break
            }
        }
        tryVerify(() => (about = findChild(page, "aboutDialog")) !== null && about.opened, 5000, "About opens")
        verify(find(about.contentItem, "aboutVersion").text.startsWith("Version "))
        verify(find(about.contentItem, "aboutVersion").text.length > "Version ".length, "a version is given")
        const file = find(about.contentItem, "aboutDataFile")
        verify(file.visible && file.text.indexOf("preferences.json") > 0, file.text)
        compare(find(about.contentItem, "aboutPrivacy").text,
                "Everything you record stays on this computer, in one file. Qada Counter sends nothing anywhere.")
        for (const name of ["aboutVersion", "aboutPrivacy", "aboutDataFile", "aboutLicence"]) {
            const label = find(about.contentItem, name)
            verify(label.width > 0 && label.contentHeight > 0, name + " is drawn")
        }
        verify(find(about.footer, "aboutClose").activeFocus, "Close has the keyboard")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !about.visible, 5000, "Escape closes About")
        verify(find(page, "appMenuButton").activeFocus, "the keyboard is back on the menu button")
    }

    // The text size: chosen by keyboard in the menu, applied at once to every
    // text, kept in the data file and used by the next window.
    function test_text_size_applies_at_once_and_is_kept() {
        const page = makePage()
        compare(Theme.textScale, 1)
        const count = find(page, "count_Isha")
        compare(count.font.pixelSize, 32)
        const menu = page._showAppMenu()
        tryVerify(() => menu.opened, 5000, "the menu opens")
        let sizes = null
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).text === "Text size") {
                menu.itemAt(i).forceActiveFocus()
                keyClick(Qt.Key_Right)
                sizes = menu.itemAt(i).subMenu
            }
        }
        verify(sizes, "the menu offers the text size")
        tryVerify(() => sizes.opened, 5000, "Right opens the text sizes")
        const names = []
        for (let i = 0; i < sizes.count; ++i)
            names.push(sizes.itemAt(i).text + (sizes.itemAt(i).checked ? " (chosen)" : ""))
        compare(names, ["100\u00A0% (chosen)", "115\u00A0%", "130\u00A0%", "150\u00A0%"])
        // Opened by the keyboard on its first entry; down to 130 %, and Return.
        compare(sizes.currentIndex, 0)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(sizes.currentIndex, 2)
        keyClick(Qt.Key_Return)
        tryVerify(() => !menu.visible, 5000, "choosing closes the menu")
        compare(Theme.textScale, 1.3)
        compare(count.font.pixelSize, 42)
        compare(page.appState.textSize, 130)
        testSupport.flushStore()
        verify(testSupport.storeFileText().indexOf('"qada_counter.text_size":130') >= 0, testSupport.storeFileText())
        // The next time the menu opens, 130 % is the one marked.
        const again = page._showAppMenu()
        tryVerify(() => again.opened, 5000, "the menu opens again")
        const marked = []
        for (let i = 0; i < sizes.count; ++i)
            marked.push(sizes.itemAt(i).checked)
        compare(marked, [false, false, true, false])
        keyClick(Qt.Key_Escape)
        tryVerify(() => !again.visible, 5000, "Escape closes it")
    }

    // A size the file holds that is not one of the four is read as 100 %;
    // one of the four is used by a window made from the file.
    function test_text_size_read_from_the_file_data() {
        return [
            { tag: "150", stored: "150", expected: 150 },
            { tag: "not offered", stored: "120", expected: 100 },
            { tag: "not a number", stored: '"large"', expected: 100 },
        ]
    }

    function test_text_size_read_from_the_file(data) {
        testSupport.freshStore('{"qada_counter.text_size":' + data.stored + '}')
        const page = createTemporaryObject(pageComponent, testCase)
        testSupport.flushStore()
        compare(page.appState.textSize, data.expected)
        page.appState.textSize = 117
        compare(page.appState.textSize, data.expected, "a size not offered is refused")
    }
}
