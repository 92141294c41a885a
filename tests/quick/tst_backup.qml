import QtQuick
import QtTest
import QadaCounter

// Back up, restore and export through the application menu's dialogs.
QadaTestCase {
    id: testCase
    name: "Backup"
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

    readonly property string seeded: '{"qada_counter.prayer_Fajr":2,"qada_counter.prayer_Dhuhr":2,'
        + '"qada_counter.prayer_Asr":2,"qada_counter.prayer_Maghrib":2,"qada_counter.prayer_Isha":2,'
        + '"other.program":1.50}'

    function makePage() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        testSupport.freshStore(seeded)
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

    function counts(page) {
        return ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"].map(name => find(page, "count_" + name).text)
    }

    function choose(dialog, path) {
        find(dialog.contentItem, "pathField").text = path
        mouseClick(find(dialog.footer, "pathAction"))
    }

    function test_the_menu_holds_every_entry() {
        const page = makePage()
        const menu = page._showAppMenu()
        tryVerify(() => menu.opened, 5000, "the menu opens")
        const entries = []
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).text)
                entries.push(menu.itemAt(i).text)
        }
        compare(entries, ["Back up\u2026", "Restore\u2026", "Export history as CSV\u2026", "Language", "Text size",
                         "About Qada Counter"])
        // The keyboard walks them.
        keyClick(Qt.Key_Down)
        verify(menu.itemAt(0).activeFocus || menu.itemAt(0).highlighted, "the first entry")
        keyClick(Qt.Key_Escape)
    }

    function test_back_up_change_restore_undo() {
        const page = makePage()
        const folder = page.appState.dataFile.folderPath
        const before = testSupport.storeFileText()

        const backUp = page._showBackUp()
        tryVerify(() => backUp.opened, 5000, "Back up opens")
        verify(find(backUp.contentItem, "pathField").text.endsWith("qada-counter-backup-2025-12-14.json"))
        verify(find(backUp.contentItem, "pathField").input.activeFocus, "the path has the keyboard")
        choose(backUp, folder + "/kept.json")
        tryVerify(() => !backUp.visible, 5000, "the dialog closes once backed up")
        tryCompare(Snackbar, "lastText", "Backed up to " + shownPath(folder + "/kept.json"))
        compare(testSupport.storeFolderFileText("kept.json"), before)

        verify(page.appState.setDaysRemainingFromText("3"))
        compare(counts(page), ["3", "3", "3", "3", "3"])

        const restore = page._showRestore()
        tryVerify(() => restore.opened, 5000, "Restore opens")
        choose(restore, folder + "/kept.json")
        const question = find(restore.contentItem, "pathQuestion")
        tryVerify(() => question.visible, 5000, "the question is asked")
        verify(question.text.startsWith("This backup was saved on "), question.text)
        verify(question.text.endsWith("Replace 15 prayers left and no history with 10 prayers left and no history?"),
               question.text)
        compare(counts(page), ["3", "3", "3", "3", "3"]) // nothing before the answer
        mouseClick(find(restore.footer, "pathConfirm"))
        tryCompare(Snackbar, "lastText", "Backup restored")
        verify(Snackbar.lastUndoable, "the message offers Undo")
        compare(counts(page), ["2", "2", "2", "2", "2"])
        testSupport.flushStore()
        compare(testSupport.storeFileText(), before)

        verify(Snackbar.undoLatest())
        compare(counts(page), ["3", "3", "3", "3", "3"])
    }

    function test_a_file_that_is_no_backup_changes_nothing_data() {
        return [
            { tag: "missing", file: "/no such file.json" },
            { tag: "the folder itself, completed with a name that is not there", file: "" },
            { tag: "a name that is not there", file: "/preferences.json.missing" },
        ]
    }

    function test_a_file_that_is_no_backup_changes_nothing(data) {
        const page = makePage()
        const before = testSupport.storeFileText()
        const restore = page._showRestore()
        tryVerify(() => restore.opened, 5000, "Restore opens")
        choose(restore, page.appState.dataFile.folderPath + data.file)
        const said = find(restore.contentItem, "pathSaid")
        tryVerify(() => said.visible, 5000, "the refusal is said")
        verify(said.text.length > 10 && said.width > 0, said.text)
        verify(!find(restore.contentItem, "pathQuestion").visible, "no question for a refused file")
        verify(restore.opened, "the dialog stays for another file")
        compare(counts(page), ["2", "2", "2", "2", "2"])
        testSupport.flushStore()
        compare(testSupport.storeFileText(), before)
        restore.close()
    }

    function test_export_history() {
        const page = makePage()
        find(page, "select_Fajr").clicked()
        const exporter = page._showExport()
        tryVerify(() => exporter.opened, 5000, "Export opens")
        verify(find(exporter.contentItem, "pathField").text.endsWith("qada-counter-history-2025-12-14.csv"))
        const folder = page.appState.dataFile.folderPath
        choose(exporter, folder + "/history.csv")
        tryCompare(Snackbar, "lastText", "History exported to " + shownPath(folder + "/history.csv"))
        compare(testSupport.storeFolderFileText("history.csv"),
                "date,prayers\n2025-12-14,1\n\nmonth,prayer,count\n2025-12,Fajr,1\n")
    }
}
