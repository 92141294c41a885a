import QtQuick
import QtTest
import QadaCounter

// Closing while changes are not on disk: the question, its ways out, and a
// quit that is let through once the writes are done.
QadaTestCase {
    id: testCase
    name: "QuitQuestion"
    when: windowShown
    visible: true
    width: 1000
    height: 760

    Component {
        id: stateComponent
        MyAppState {}
    }

    Component {
        id: dialogComponent
        QuitQuestionDialog {}
    }

    SignalSpy { id: readySpy; signalName: "quitReady" }
    SignalSpy { id: askSpy; signalName: "quitQuestionNeeded" }
    SignalSpy { id: copySpy; signalName: "copySaved" }
    SignalSpy { id: replaceSpy; signalName: "copyReplaceAsked" }
    SignalSpy { id: begunSpy; signalName: "closingBegun" }
    SignalSpy { id: abandonedSpy; signalName: "closingAbandoned" }

    function init() {
        testSupport.setNow(2025, 12, 14, 14, 5)
        testSupport.freshStore('{"qada_counter.prayer_Fajr":5}')
    }

    function cleanup() {
        testSupport.setDiskFull(false)
        testSupport.setNow(2025, 12, 14, 10, 0)
    }

    function makeState() {
        const state = createTemporaryObject(stateComponent, testCase)
        verify(state)
        tryVerify(() => state.dataFile.canChange, 5000, "the file is read")
        for (const spy of [readySpy, askSpy, copySpy, replaceSpy, begunSpy, abandonedSpy]) {
            spy.clear()
            spy.target = state.dataFile
        }
        return state
    }

    function find(root, name) {
        const item = findChild(root, name)
        verify(item, name)
        return item
    }

    function test_a_quit_with_everything_written_is_let_through() {
        const state = makeState()
        verify(state.dataFile.mayQuit())
        state.markPrayerDone("Fajr", null)
        // On its way: the quit waits for it, and then goes on without a word.
        verify(!state.dataFile.mayQuit())
        readySpy.wait(5000)
        compare(askSpy.count, 0)
        verify(state.dataFile.mayQuit())
        verify(testSupport.storeFileText().indexOf('"qada_counter.prayer_Fajr":4') >= 0)
    }

    function test_the_question_while_the_disk_is_full() {
        const state = makeState()
        testSupport.setDiskFull(true)
        state.markPrayerDone("Fajr", null)
        testSupport.flushStore()
        tryVerify(() => state.dataFile.troubled, 5000, "the write failed")
        verify(!state.dataFile.mayQuit())
        askSpy.wait(5000)
        compare(state.dataFile.unsavedQuestion, "Your changes since 14:05 are not saved: the disk is full.")

        const dialog = createTemporaryObject(dialogComponent, testCase, {status: state.dataFile})
        dialog.open()
        tryVerify(() => dialog.opened, 5000, "the question opens")
        compare(find(dialog.contentItem, "quitQuestionText").text, state.dataFile.unsavedQuestion)
        const tryAgain = find(dialog.contentItem, "quitTryAgainButton")
        // The first stop is the harmless one; Tab reaches the other two.
        verify(tryAgain.activeFocus, "Try again has the keyboard")
        keyClick(Qt.Key_Tab)
        verify(find(dialog.contentItem, "saveCopyElsewhereButton").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(find(dialog.contentItem, "quitWithoutSavingButton").activeFocus)
        for (const name of ["quitTryAgainButton", "saveCopyElsewhereButton", "quitWithoutSavingButton"]) {
            const button = find(dialog.contentItem, name)
            const box = button.mapToItem(dialog.contentItem, 0, 0, button.width, button.height)
            verify(box.x >= 0 && box.x + box.width <= dialog.contentItem.width + 0.5, name + " inside the dialog")
        }

        // Still full: trying again asks again.
        mouseClick(tryAgain)
        askSpy.wait(5000)
        compare(readySpy.count, 0)
        verify(!state.dataFile.mayQuit())
        dialog.open()
        tryVerify(() => dialog.opened, 5000, "the question opens again")

        // A copy of everything, elsewhere (the test's disk is full for every
        // file, so it makes room: the copy goes to a disk with room): the file
        // the data file would be.
        testSupport.setDiskFull(false)
        mouseClick(find(dialog.contentItem, "saveCopyElsewhereButton"))
        const field = find(dialog.contentItem, "copyPathField")
        verify(field.visible)
        verify(field.text.endsWith("qada-counter-backup-2025-12-14.json"), field.text)
        verify(field.input.activeFocus, "the path field has the keyboard")
        // Beside the data folder: nothing goes into it.
        const beside = state.dataFile.folderPath.replace(/[\\/][^\\/]*$/, "")
        const target = beside + "/rescued.json"
        field.text = target
        keyClick(Qt.Key_Return)
        copySpy.wait(5000)
        compare(copySpy.signalArguments[0][0], true)
        const said = find(dialog.contentItem, "copyResultText")
        tryCompare(said, "text", "A copy was saved to " + shownPath(target))
        verify(said.visible && said.width > 0)
        verify(testSupport.storeFolderFileText("../rescued.json").indexOf('"qada_counter.prayer_Fajr":4') >= 0,
               testSupport.storeFolderFileText("../rescued.json"))
        verify(find(dialog.contentItem, "quitWithoutSavingButton").activeFocus, "the way out is next")
        verify(testSupport.storeFileText().indexOf('"qada_counter.prayer_Fajr":5') >= 0, "the copy is not the data file")

        // The same place again, after another press: the file there is
        // replaced only once the person says so.
        state.markPrayerDone("Fajr", null)
        mouseClick(find(dialog.contentItem, "saveCopyElsewhereButton"))
        field.text = target
        keyClick(Qt.Key_Return)
        replaceSpy.wait(5000)
        const question = find(dialog.contentItem, "copyReplaceQuestion")
        compare(question.text, "A file named rescued.json is already there. Replace it?")
        verify(question.visible && question.width > 0)
        const cancel = find(dialog.contentItem, "copyCancelButton")
        const save = find(dialog.contentItem, "copySaveButton")
        verify(cancel.activeFocus, "Cancel, the harmless answer, has the keyboard")
        compare(save.text, "Replace")
        keyClick(Qt.Key_Space)
        verify(!question.visible)
        verify(field.visible && field.input.activeFocus, "back to the place, to choose another")
        compare(save.text, "Save copy")
        verify(testSupport.storeFolderFileText("../rescued.json").indexOf('"qada_counter.prayer_Fajr":4') >= 0,
               "a question answered No leaves the file as it was")
        keyClick(Qt.Key_Return)
        replaceSpy.wait(5000)
        mouseClick(save)
        copySpy.wait(5000)
        compare(copySpy.signalArguments[1][0], true)
        verify(testSupport.storeFolderFileText("../rescued.json").indexOf('"qada_counter.prayer_Fajr":3') >= 0,
               testSupport.storeFolderFileText("../rescued.json"))
        verify(!question.visible)

        // Where nothing can be written it says so, and the dialog stays.
        mouseClick(find(dialog.contentItem, "saveCopyElsewhereButton"))
        field.text = beside + "/no such folder/copy.json"
        mouseClick(find(dialog.contentItem, "copySaveButton"))
        copySpy.wait(5000)
        compare(copySpy.signalArguments[2][0], false)
        verify(said.text.startsWith("The copy could not be saved"), said.text)
        verify(dialog.opened)

        mouseClick(find(dialog.contentItem, "copyCancelButton"))
        mouseClick(find(dialog.contentItem, "quitWithoutSavingButton"))
        verify(state.dataFile.mayQuit())
    }

    function test_trying_again_with_room_quits() {
        const state = makeState()
        testSupport.setDiskFull(true)
        state.markPrayerDone("Fajr", null)
        testSupport.flushStore()
        tryVerify(() => state.dataFile.troubled, 5000, "the write failed")
        verify(!state.dataFile.mayQuit())
        testSupport.setDiskFull(false)
        state.dataFile.retryAndQuit()
        readySpy.wait(5000)
        verify(state.dataFile.mayQuit())
        verify(testSupport.storeFileText().indexOf('"qada_counter.prayer_Fajr":4') >= 0)
    }

    // While the window waits or asks it is closing (later starts must not be
    // handed over to it); Escape on the question keeps it, and says so.
    function test_escape_keeps_the_window() {
        const state = makeState()
        testSupport.setDiskFull(true)
        state.markPrayerDone("Fajr", null)
        testSupport.flushStore()
        tryVerify(() => state.dataFile.troubled, 5000, "the write failed")
        verify(!state.dataFile.mayQuit())
        compare(begunSpy.count, 1)
        const dialog = createTemporaryObject(dialogComponent, testCase, {status: state.dataFile})
        dialog.open()
        tryVerify(() => dialog.opened, 5000, "the question opens")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible, 5000, "Escape closes the question")
        compare(abandonedSpy.count, 1)
        verify(!state.dataFile.mayQuit(), "the next close asks again")
        compare(begunSpy.count, 2)
    }
}
