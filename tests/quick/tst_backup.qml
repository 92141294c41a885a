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
        // Beside the data folder, not in it: that one is the application's own.
        choose(backUp, folder + "/../kept.json")
        tryVerify(() => !backUp.visible, 5000, "the dialog closes once backed up")
        tryCompare(Snackbar, "lastText", "Backed up to " + shownPath(folder.replace(/[\\/][^\\/]*$/, "") + "/kept.json"))
        compare(testSupport.storeFolderFileText("../kept.json"), before)

        verify(page.appState.setDaysRemainingFromText("3"))
        compare(counts(page), ["3", "3", "3", "3", "3"])

        const restore = page._showRestore()
        tryVerify(() => restore.opened, 5000, "Restore opens")
        choose(restore, folder + "/../kept.json")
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

    // Back up and Export never write into the data folder, whatever the
    // spelling, and say so in the dialog; the data file stays as it was.
    function test_the_applications_own_files_are_refused_data() {
        return [
            { tag: "back up over the data file", task: "backUp", file: "/preferences.json",
              said: "The backup was not saved: Qada Counter keeps its own files there. Please choose another place." },
            { tag: "back up into the data folder through ..", task: "backUp", file: "/../" + "STORE" + "/kept.json",
              said: "The backup was not saved: Qada Counter keeps its own files there. Please choose another place." },
            { tag: "export over the data file", task: "export", file: "/preferences.json",
              said: "The history was not exported: Qada Counter keeps its own files there. Please choose another place." },
            { tag: "export into the copies", task: "export", file: "/backups/daily-2025-12-14.json",
              said: "The history was not exported: Qada Counter keeps its own files there. Please choose another place." },
        ]
    }

    function test_the_applications_own_files_are_refused(data) {
        const page = makePage()
        const folder = page.appState.dataFile.folderPath
        const before = testSupport.storeFileText()
        const dialog = data.task === "backUp" ? page._showBackUp() : page._showExport()
        tryVerify(() => dialog.opened, 5000, "the dialog opens")
        const storeName = folder.replace(/^.*[\\/]/, "")
        choose(dialog, folder + data.file.replace("STORE", storeName))
        const said = find(dialog.contentItem, "pathSaid")
        tryVerify(() => said.visible, 5000, "the refusal is shown")
        compare(said.text, data.said)
        verify(dialog.visible, "the dialog stays for another place")
        compare(testSupport.storeFileText(), before)
        keyClick(Qt.Key_Escape)
    }

    // A file that is there is replaced only once the person says so.
    function test_a_file_already_there_is_replaced_after_asking_data() {
        return [{ tag: "back up", task: "backUp" }, { tag: "export", task: "export" }]
    }

    function test_a_file_already_there_is_replaced_after_asking(data) {
        const page = makePage()
        const name = "there." + (data.task === "backUp" ? "json" : "csv")
        const target = page.appState.dataFile.folderPath + "/../" + name
        const open = () => {
            const dialog = data.task === "backUp" ? page._showBackUp() : page._showExport()
            tryVerify(() => dialog.opened, 5000, "the dialog opens")
            choose(dialog, target)
            return dialog
        }
        // The first time the file is new: written without a question.
        const first = open()
        tryVerify(() => !first.visible, 5000, "the dialog closes once written")
        const written = testSupport.storeFolderFileText("../" + name)
        verify(written.length > 0, "the file is there")

        verify(page.appState.setDaysRemainingFromText("3"))
        const second = open()
        const question = find(second.contentItem, "pathQuestion")
        tryVerify(() => question.visible, 5000, "the question is asked")
        compare(question.text, "A file named " + name + " is already there. Replace it?")
        verify(find(second.footer, "pathCancel").activeFocus, "Cancel has the keyboard")
        compare(testSupport.storeFolderFileText("../" + name), written)
        mouseClick(find(second.footer, "pathConfirm"))
        tryVerify(() => !second.visible, 5000, "the dialog closes once written")
        if (data.task === "backUp")
            verify(testSupport.storeFolderFileText("../" + name) !== written, "the file was replaced")
        else
            verify(Snackbar.lastText.startsWith("History exported to "), Snackbar.lastText)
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
        const beside = page.appState.dataFile.folderPath.replace(/[\\/][^\\/]*$/, "")
        choose(exporter, beside + "/history.csv")
        tryCompare(Snackbar, "lastText", "History exported to " + shownPath(beside + "/history.csv"))
        compare(testSupport.storeFolderFileText("../history.csv"),
                "date,prayers\n2025-12-14,1\n\nmonth,prayer,count\n2025-12,Fajr,1\n")
    }
}
