import QtQuick
import QtTest
import QadaCounter

// The banner that says when changes are not reaching the disk.
QadaTestCase {
    id: testCase
    name: "DataFileBanner"
    when: windowShown
    visible: true
    width: 1000
    height: 760

    Component {
        id: pageComponent
        MyHomePage {
            width: 1000
            height: 760
            title: ""
            appState: MyAppState {}
        }
    }

    function makePage(prepare) {
        prepare()
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        testSupport.flushStore()
        waitForFrame(page, "of page in makePage()")
        return page
    }

    function find(page, name) {
        const item = findChild(page, name)
        verify(item, name)
        return item
    }

    // Drawn, with room of its own: it pushes the heading down instead of
    // covering anything.
    function verifyShown(page, expected) {
        tryVerify(() => bannerShown(page), 5000, "the banner is made and shown")
        const banner = find(page, "dataFileBanner")
        const message = find(page, "dataFileMessage")
        compare(message.text, expected)
        verify(message.width > 0 && message.contentHeight > 0, "the message is drawn")
        const path = find(page, "dataFilePath")
        verify(path.visible && path.text.indexOf("preferences.json") > 0, path.text)
        const heading = find(page, "heading")
        tryVerify(() => heading.mapToItem(page, 0, 0).y >= banner.mapToItem(page, 0, banner.height).y,
                  5000, "the banner covers nothing below it")
        compare(banner.Accessible.role, Accessible.AlertMessage)
        compare(banner.Accessible.name, expected)
        return banner
    }

    // The banner is made only while there is something to say.
    function bannerShown(page) {
        const banner = findChild(page, "dataFileBanner")
        return banner !== null && banner.visible
    }

    readonly property string unreadableText:
        "Your data file could not be read, so nothing you change is being saved. The file is kept as it was."

    function test_no_banner_while_all_is_well() {
        const page = makePage(() => testSupport.freshStore('{"qada_counter.prayer_Fajr":2}'))
        verify(!bannerShown(page))
        mouseClick(find(page, "select_Fajr"))
        // Written, and drawn since: a banner made on the write's answer would show.
        testSupport.flushStore()
        verify(testSupport.storeFileText().indexOf('"qada_counter.prayer_Fajr":1') >= 0, testSupport.storeFileText())
        waitForFrame(page, "after the press was written")
        verify(!bannerShown(page))
    }

    function test_an_unreadable_file_is_kept_and_trying_again_reads_it() {
        const broken = '{"qada_counter.prayer_Fajr": 12'
        const page = makePage(() => testSupport.freshStore(broken))
        verifyShown(page, unreadableText)
        // No count is shown as if it were known, on the card or to a screen reader.
        for (const name of ["Fajr", "Isha"]) {
            compare(find(page, "count_" + name).text, "\u2014")
            compare(find(page, "select_" + name).Accessible.name, "Select " + name + ", count unknown")
            compare(find(page, "select_" + name).text, "Select") // not "Done": nothing is known to be done
        }
        // Nothing is changed meanwhile, so nothing is written over the user's file.
        verify(!page.appState.setDaysRemainingFromText("5"))
        compare(testSupport.storeFileText(), broken)

        testSupport.writeStoreFile('{"qada_counter.prayer_Fajr":12}')
        mouseClick(find(page, "retryDataFileButton"))
        testSupport.flushStore()
        tryVerify(() => !bannerShown(page), 5000, "the banner goes")
        tryCompare(find(page, "count_Fajr"), "text", "12")
        compare(find(page, "select_Fajr").Accessible.name, "Select Fajr, 12 left")
    }

    // A count the application cannot use keeps the file as it is and says which.
    function test_a_count_of_the_wrong_type() {
        const stored = '{"qada_counter.prayer_Fajr":"12","qada_counter.prayer_Dhuhr":7}'
        const page = makePage(() => testSupport.freshStore(stored))
        verifyShown(page, "Your data file could not be read: The count of Fajr in the file is not a whole number "
                          + "from 0 to 9,223,372,036,854,775,807. Nothing you change is being saved, and the file "
                          + "is kept as it was.")
        compare(find(page, "count_Dhuhr").text, "\u2014")
        mouseClick(find(page, "select_Dhuhr"))
        testSupport.flushStore()
        compare(testSupport.storeFileText(), stored)
    }

    function test_a_folder_in_place_of_the_file() {
        const page = makePage(() => testSupport.freshStoreWithFolderInPlace())
        verifyShown(page, "Your data file could not be read (a folder is in its place), "
                          + "so nothing you change is being saved. The file is kept as it was.")
    }

    function test_failing_writes_show_until_the_next_good_write() {
        testSupport.setNow(2025, 12, 14, 14, 5)
        const page = makePage(() => testSupport.freshStore('{"qada_counter.prayer_Fajr":2}'))
        testSupport.setDiskFull(true)
        mouseClick(find(page, "select_Fajr"))
        testSupport.flushStore()
        verifyShown(page, "Changes since 14:05 are not saved: the disk is full.")
        compare(find(page, "count_Fajr").text, "1") // the screen keeps the change

        // Still full: trying again changes nothing.
        mouseClick(find(page, "retryDataFileButton"))
        testSupport.flushStore()
        verify(bannerShown(page))

        // The next good write takes it away, and carries the change.
        testSupport.setDiskFull(false)
        mouseClick(find(page, "select_Fajr"))
        testSupport.flushStore()
        tryVerify(() => !bannerShown(page), 5000, "the banner goes")
        verify(testSupport.storeFileText().indexOf('"qada_counter.prayer_Fajr":0') > 0)
        testSupport.setNow(2025, 12, 14, 10, 0)
    }

    function test_the_banner_buttons_are_reached_by_keyboard() {
        const page = makePage(() => testSupport.freshStore('{broken'))
        const retry = find(page, "retryDataFileButton")
        find(page, "openDataFolderButton").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        compare(retry.activeFocus, true)
        testSupport.writeStoreFile('{}')
        keyClick(Qt.Key_Space)
        testSupport.flushStore()
        tryVerify(() => !bannerShown(page), 5000, "the banner goes")
    }
}
