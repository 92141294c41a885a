import QtQuick
import QtTest
import QtQuick.Controls
import QadaCounter

// Nothing changes the counts or the history before the data file has been read
// or while it cannot be read: the controls that would are unavailable and say
// why, and what is on disk stays as it is.
QadaTestCase {
    id: testCase
    name: "DataGate"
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

    readonly property string mended: '{"qada_counter.daysRemaining":10,"qada_counter.prayer_Fajr":10,'
        + '"qada_counter.prayer_Dhuhr":10,"qada_counter.prayer_Asr":10,"qada_counter.prayer_Maghrib":10,'
        + '"qada_counter.prayer_Isha":10,"other":1}'

    // A held read must never outlive its test: the store's worker waits in it.
    function cleanup() {
        testSupport.holdReads(false)
    }

    function find(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function frame(item, what) {
        waitForFrame(item, what)
    }

    function verifyUnavailable(control, reason) {
        compare(control.enabled, false, control.objectName + " is unavailable")
        compare(control.Accessible.description, "Unavailable: " + reason)
    }

    function test_no_change_until_the_file_is_read_data() {
        return [
            { tag: "slow first read", slow: true, firstText: testCase.mended,
              reason: "your counts are still being read" },
            { tag: "unreadable, mended, tried again", slow: false, firstText: '{"qada_counter.prayer_Fajr": 7',
              reason: "your data file could not be read" },
        ]
    }

    function test_no_change_until_the_file_is_read(data) {
        testSupport.setNow(2025, 12, 14, 10, 0)
        testSupport.freshStore(data.firstText)
        testSupport.holdReads(data.slow)
        const screen = createTemporaryObject(screenComponent, testCase)
        verify(screen)
        const page = screen.page
        if (!data.slow)
            testSupport.flushStore()
        frame(screen, "before the file is read")
        verify(!testSupport.storeOpen())

        const loading = find(page, "loadingCounts")
        compare(loading.visible, data.slow, "'Loading your counts…' shows while the read takes")
        compare(loading.text, "Loading your counts\u2026")
        compare(find(page, "count_Fajr").visible, !data.slow, "no zeros while the read takes")
        verifyUnavailable(find(page, "manualEntryButton"), data.reason)
        for (const name of page.prayerNames) {
            verifyUnavailable(find(page, "select_" + name), data.reason)
            verifyUnavailable(find(page, "edit_" + name), data.reason)
        }

        // The calculator opens, but its estimate cannot be used.
        const calculator = page._showQadaCalculator()
        tryCompare(calculator, "opened", true)
        calculator._onEstimateComplete(testSupport.makeEstimate(
            '{"Fajr":3,"Dhuhr":3,"Asr":3,"Maghrib":3,"Isha":3}', 5, "quick_start", "{}"))
        const sheet = calculator.resultSheet
        verify(sheet)
        tryCompare(sheet, "opened", true)
        const useEstimate = find(sheet, "useEstimateButton")
        verifyUnavailable(useEstimate, data.reason)
        mouseClick(useEstimate)
        verify(sheet.visible, "the sheet stays open")

        // Asked directly, the models refuse as well.
        verify(!page.appState.setDaysRemainingFromText("7"))
        verify(!page.appState.setPrayerCountFromText("Fajr", "7"))
        verify(!page.appState.applyQadaEstimate(sheet.estimate))
        verify(!page.analyticsService.clearAllData())
        compare(page.appState.canUndo, false)
        compare(page.analyticsService.canUndoClear, false)
        // Nothing changed: still the stand-in while reading; a file that
        // cannot be read shows its count as unknown.
        compare(find(page, "count_Fajr").text, data.slow ? "0" : "\u2014")
        let calculatorClosed = false
        calculator.closed.connect(() => { calculatorClosed = true })
        sheet.close()
        calculator.close()
        tryVerify(() => calculatorClosed, 5000, "the calculator closes")

        if (data.slow) {
            testSupport.holdReads(false)
        } else {
            testSupport.writeStoreFile(testCase.mended)
            mouseClick(find(page, "retryDataFileButton"))
        }
        tryCompare(find(page, "count_Fajr"), "text", "10")
        verify(testSupport.storeOpen())
        compare(loading.visible, false)
        compare(find(page, "count_Fajr").visible, true)
        compare(find(page, "manualEntryButton").enabled, true)
        compare(find(page, "manualEntryButton").Accessible.description, "")
        compare(find(page, "select_Fajr").enabled, true)
        compare(page.appState.canUndo, false, "nothing to undo")
        compare(testSupport.storeFileText(), testCase.mended)
        frame(screen, "after the file is read")

        // From here on changes are taken, and their undo ends on the file as read.
        mouseClick(find(page, "manualEntryButton"))
        const entry = page._manualEntry
        tryCompare(entry, "opened", true)
        verify(page.appState.setDaysRemainingFromText("7"))
        entry.close()
        compare(find(page, "count_Isha").text, "7")
        const undo = find(Overlay.overlay, "snackbarUndo")
        tryCompare(undo, "visible", true)
        mouseClick(undo)
        compare(find(page, "count_Isha").text, "10")
        compare(testSupport.storeFileText(), testCase.mended)
    }

    function test_clearing_the_statistics_waits_for_the_read() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        testSupport.freshStore('{"qada_counter.analytics_Fajr":"202512:3",'
                               + '"qada_counter.analytics_daily_totals":"2025-12-13:3"}')
        testSupport.holdReads(true)
        const screen = createTemporaryObject(screenComponent, testCase)
        verify(screen)
        const dialog = screen.page._showAnalytics()
        tryCompare(dialog, "opened", true)
        const clear = find(dialog.contentItem, "clearAnalyticsButton")
        verifyUnavailable(clear, "your counts are still being read")
        frame(dialog.contentItem, "of the statistics while the read takes")
        testSupport.holdReads(false)
        tryCompare(clear, "enabled", true)
        compare(clear.Accessible.description, "")
        compare(screen.page.analyticsService.getTotalAllTimePrayers(), "3")
        dialog.close()
    }

    // The way out of a file that stays unreadable: asked first, the file is
    // kept beside under a dated name, and the counts begin again.
    function test_starting_over_keeps_the_unreadable_file() {
        testSupport.setNow(2025, 12, 14, 14, 5, 9)
        const broken = '{"qada_counter.prayer_Fajr": 12'
        testSupport.freshStore(broken)
        const screen = createTemporaryObject(screenComponent, testCase)
        verify(screen)
        const page = screen.page
        testSupport.flushStore()
        tryVerify(() => findChild(page, "dataFileBanner") !== null && findChild(page, "dataFileBanner").visible,
                  5000, "the banner shows")
        const startOver = find(page, "startOverButton")
        compare(startOver.visible, true)
        frame(screen, "with the banner")

        mouseClick(startOver)
        const dialog = find(page, "dataFileBanner")._startOverDialog
        verify(dialog, "the question is made")
        compare(dialog.objectName, "startOverDialog")
        tryCompare(dialog, "opened", true)
        compare(find(dialog.contentItem, "startOverText").text,
                "The counts and the history begin again from nothing. The file that could not be read is not "
                + "deleted: it stays in the same folder, renamed to preferences.unreadable-<date>-<time>.json.")
        frame(dialog.contentItem, "of the question")
        // Cancel changes nothing.
        mouseClick(find(dialog.footer, "startOverCancel"))
        tryCompare(dialog, "visible", false)
        compare(testSupport.storeFileText(), broken)

        mouseClick(startOver)
        tryCompare(dialog, "opened", true)
        mouseClick(find(dialog.footer, "startOverConfirm"))
        tryVerify(() => findChild(page, "dataFileBanner") === null || !findChild(page, "dataFileBanner").visible,
                  5000, "the banner goes")
        tryCompare(find(page, "manualEntryButton"), "enabled", true)
        compare(testSupport.storeFolderNames().join("|"), "preferences.unreadable-20251214-140509.json")
        compare(testSupport.storeFolderFileText("preferences.unreadable-20251214-140509.json"), broken)
        tryCompare(find(Overlay.overlay, "snackbarText"), "text",
                   "Started over. The unreadable file is kept as preferences.unreadable-20251214-140509.json")

        // The new file takes changes.
        verify(page.appState.setDaysRemainingFromText("3"))
        compare(find(page, "count_Fajr").text, "3")
        verify(testSupport.storeFileText().indexOf('"qada_counter.prayer_Fajr":3') > 0)
        testSupport.setNow(2025, 12, 14, 10, 0)
    }

    // A data file that is a link to nothing shows the banner: it is not taken
    // for a first start.
    function test_a_link_to_nothing_shows_the_banner() {
        if (Qt.platform.os === "windows")
            skip("QFile::link makes a shell shortcut on Windows, not a symbolic link (tests/windows covers the store's links)")
        testSupport.freshStoreWithDanglingLink()
        const screen = createTemporaryObject(screenComponent, testCase)
        verify(screen)
        testSupport.flushStore()
        tryVerify(() => findChild(screen.page, "dataFileBanner") !== null
                        && findChild(screen.page, "dataFileBanner").visible, 5000, "the banner shows")
        compare(find(screen.page, "dataFileMessage").text,
                "Your data file could not be read (it is a link to a file that does not exist), "
                + "so nothing you change is being saved. The file is kept as it was.")
        verifyUnavailable(find(screen.page, "manualEntryButton"), "your data file could not be read")
        frame(screen, "with the banner")
    }

    // "Open folder" where the desktop cannot: it says so, and the path can be copied.
    function test_a_folder_that_cannot_be_opened_offers_its_path() {
        testSupport.freshStore('{"qada_counter.prayer_Fajr": 12')
        const screen = createTemporaryObject(screenComponent, testCase)
        verify(screen)
        testSupport.flushStore()
        tryVerify(() => findChild(screen.page, "dataFileBanner") !== null
                        && findChild(screen.page, "dataFileBanner").visible, 5000, "the banner shows")
        const banner = find(screen.page, "dataFileBanner")
        compare(find(banner, "folderNotOpened").visible, false)
        testSupport.removeStoreFolder() // nothing for the desktop to show
        mouseClick(find(banner, "openDataFolderButton"))
        tryCompare(find(banner, "folderNotOpened"), "visible", true)
        const folder = banner.status.folderPath
        verify(folder.length > 0)
        compare(find(banner, "folderNotOpenedText").text,
                "The folder could not be opened here. Its path is " + folder)
        mouseClick(find(banner, "copyFolderPathButton"))
        compare(testSupport.clipboardText(), folder)
        frame(screen, "with the folder's path")
    }
}
