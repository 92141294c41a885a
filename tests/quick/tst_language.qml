import QtQuick
import QtTest
import QadaCounter
import "TranslationCheck.js" as TranslationCheck

// The languages: chosen in the application menu, applied at once to what is
// open, remembered; right to left in Arabic and Urdu; the chosen digits in
// what is shown, either kind in what is typed; each language's plural forms.
QadaTestCase {
    id: testCase
    name: "Language"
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

    Component {
        id: stateComponent
        MyAppState {}
    }

    Component {
        id: pickerComponent
        DatePickerDialog {}
    }

    function makePage(entries) {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const file = { "qada_counter.prayer_Fajr": 3, "qada_counter.prayer_Isha": 12 }
        for (const key in entries || {})
            file["qada_counter." + key] = entries[key]
        testSupport.freshStore(JSON.stringify(file))
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        testSupport.flushStore()
        waitForFrame(page, "of the page in makePage()")
        return page
    }

    // Back to English for the next test, whatever this one chose.
    function cleanup() {
        testSupport.usePseudoLanguage(false)
        UiLanguage.apply("en", true)
        compare(Qt.application.layoutDirection, Qt.LeftToRight)
    }

    // Popups keep their items under the overlay: looked for from there too.
    function find(root, name) {
        const item = findChild(root, name) || (root.contentItem ? findChild(root.contentItem.parent, name) : null)
        verify(item, name)
        return item
    }

    function entries(menu) {
        const texts = []
        for (let i = 0; i < menu.count; ++i)
            texts.push(menu.itemAt(i).text)
        return texts
    }

    function entry(menu, text) {
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).text === text)
                return menu.itemAt(i)
        }
        verify(false, "no entry " + text + " in " + entries(menu))
    }

    function digitsMenu(menu) {
        for (let i = 0; i < menu.count; ++i) {
            const sub = menu.menuAt(i)
            if (sub && sub.objectName === "digitsMenu")
                return sub
        }
        return null
    }

    // The point of `item` in the page's coordinates.
    function placeOf(item, page) {
        return item.mapToItem(page, 0, 0)
    }

    function test_the_menu_offers_each_language_in_its_own_name_and_applies_it_at_once() {
        const page = makePage()
        const menu = page._showAppMenu()
        tryVerify(() => menu.opened, 5000, "the menu opens")
        const languages = find(menu, "languageMenu")
        compare(languages.title, "Language")
        compare(entries(languages), ["العربية", "اردو",
                                     "Bahasa Indonesia", "T\u00FCrkçe", "Français", "English"])
        verify(entry(languages, "English").checked, "English is the one in use")
        compare(digitsMenu(menu), null, "English has no digits of its own to choose")

        entry(languages, "العربية").action.trigger()
        compare(page.appState.language, "ar")
        compare(UiLanguage.current, "ar")
        compare(Qt.application.layoutDirection, Qt.RightToLeft)
        // What was on screen is said anew: the cards, the menu itself.
        compare(find(page, "name_Fajr").text, "الفجر")
        compare(find(page, "name_Isha").text, "العشاء")
        compare(languages.title, "اللغة")
        compare(find(page, "count_Isha").text, "١٢")
        verify(entry(languages, "العربية").checked, "Arabic is checked")
        // The arrow of an entry that opens more points the way the line runs.
        const arrow = entry(menu, "اللغة").arrow
        verify(arrow.visible, "the Language entry has its arrow")
        compare(arrow.transform[0].xScale, -1)
        verify(arrow.mapToItem(menu.contentItem, 0, 0).x < menu.contentItem.width / 2, "the arrow is at the left")
        verify(!entry(languages, "English").checked, "English is not")

        // Arabic writes its own digits: the choice of 0123 sits beside the language.
        tryVerify(() => digitsMenu(menu) !== null, 5000, "the digits choice comes")
        const digits = digitsMenu(menu)
        compare(digits.title, "الأرقام")
        compare(entries(digits), ["٠١٢٣", "0123"])
        verify(digits.itemAt(0).checked, "the language's own digits are in use")
        digits.itemAt(1).action.trigger()
        compare(page.appState.ownDigits, false)
        compare(find(page, "count_Isha").text, "12")
        verify(digits.itemAt(1).checked && !digits.itemAt(0).checked, "0123 is checked")

        testSupport.flushStore()
        const stored = JSON.parse(testSupport.storeFileText())
        compare(stored["qada_counter.language"], "ar")
        compare(stored["qada_counter.digits"], "latin")

        entry(languages, "English").action.trigger()
        compare(page.appState.language, "en")
        compare(find(page, "name_Fajr").text, "Fajr")
        compare(Qt.application.layoutDirection, Qt.LeftToRight)
        tryVerify(() => digitsMenu(menu) === null, 5000, "the digits choice goes with Arabic: " + entries(menu))
    }

    function test_right_to_left_mirrors_the_window() {
        const page = makePage({ language: "ar" })
        compare(UiLanguage.current, "ar")
        // The cards run from the right: Fajr first, at the right.
        const fajr = find(page, "prayerCard_Fajr")
        const isha = find(page, "prayerCard_Isha")
        verify(placeOf(fajr, page).x > placeOf(isha, page).x, "Fajr's card is right of Isha's")
        // A card's corner button sits at the card's left, the menu button at
        // the window's left.
        const edit = find(page, "edit_Fajr")
        verify(edit.mapToItem(fajr, 0, 0).x < fajr.width / 2 - edit.width, "the edit button is at the card's left")
        verify(placeOf(find(page, "appMenuButton"), page).x < page.width / 2, "the menu button is at the left")

        // The calculator's back arrow at the window's right, pointing right.
        const calculator = page._showQadaCalculator()
        tryVerify(() => calculator.opened, 5000, "the calculator opens")
        const back = find(calculator, "calculatorBackButton")
        verify(back.mapToItem(null, 0, 0).x > testCase.width / 2, "the back arrow is at the right")
        calculator.close()
        tryVerify(() => !calculator.visible, 5000, "the calculator closes")

        // The date picker's month arrows swap sides.
        const picker = createTemporaryObject(pickerComponent, testCase)
        picker.open()
        tryVerify(() => picker.opened, 5000, "the picker opens")
        const previous = find(picker, "datePickerPrev")
        const next = find(picker, "datePickerNext")
        verify(previous.mapToItem(null, 0, 0).x > next.mapToItem(null, 0, 0).x, "the previous month is on the right")
        picker.close()
        tryVerify(() => !picker.visible, 5000, "the picker closes")
    }

    function test_the_manual_entry_types_from_the_right_and_reads_eastern_digits() {
        const page = makePage({ language: "ar" })
        const dialog = page._showDaysInput()
        tryVerify(() => dialog.opened, 5000, "the manual entry opens")
        const input = find(dialog, "daysFieldInput")
        input.forceActiveFocus()
        input.insert(0, "٤٠")
        compare(input.text, "٤٠", "the field takes Arabic-Indic digits")
        compare(input.effectiveHorizontalAlignment, TextInput.AlignRight)
        verify(input.positionToRectangle(0).x > input.width / 2, "the typed text starts at the right")
        mouseClick(find(dialog, "manualEntrySet"))
        tryVerify(() => !dialog.visible, 5000, "the entry is taken")
        compare(page.appState.countText("Fajr"), "40")
        compare(find(page, "count_Fajr").text, "٤٠")
        // The card's own entry reads Urdu's digits as well.
        verify(page.appState.setPrayerCountFromText("Isha", "۱۲۰"))
        compare(page.appState.countText("Isha"), "120")
    }

    function test_the_choice_survives_a_restart_and_is_read_strictly() {
        testSupport.freshStore('{"qada_counter.language":"ur"}')
        let state = createTemporaryObject(stateComponent, testCase)
        testSupport.flushStore()
        compare(state.language, "ur")
        verify(!state.hasOwnDigits, "Urdu's locale writes 0-9")
        state.language = "ar"
        verify(state.hasOwnDigits, "Arabic's writes its own")
        state.ownDigits = false
        testSupport.flushStore()
        testSupport.restartStore()
        state = createTemporaryObject(stateComponent, testCase)
        testSupport.flushStore()
        compare(state.language, "ar")
        compare(state.ownDigits, false)
        // What is not offered reads as English, and is refused when chosen.
        testSupport.freshStore('{"qada_counter.language":"xx"}')
        state = createTemporaryObject(stateComponent, testCase)
        testSupport.flushStore()
        compare(state.language, "en")
        state.language = "de"
        compare(state.language, "en")
    }

    function test_switching_with_the_calculator_open_keeps_its_answers() {
        const page = makePage()
        const calculator = page._showQadaCalculator()
        tryVerify(() => calculator.opened, 5000, "the calculator opens")
        const number = find(calculator, "numberFieldInput")
        number.forceActiveFocus()
        number.insert(0, "3")
        const title = find(calculator, "calculatorTitle")
        const english = title.text
        page.appState.language = "fr"
        verify(calculator.opened, "the calculator stays open")
        compare(number.text, "3")
        verify(title.text !== english && title.text.length > 0, "the title is said in French: " + title.text)
        compare(find(calculator, "totalDaysBox").visible, true)
        page.appState.language = "en"
        compare(title.text, english)
        compare(number.text, "3")
    }

    // The sentences of the data file's state, made in C++, in the language
    // and its digits.
    function test_the_banner_speaks_the_language() {
        const page = makePage({ language: "ar" })
        testSupport.setDiskFull(true)
        mouseClick(find(page, "select_Fajr"))
        testSupport.flushStore()
        tryVerify(() => page.appState.dataFile.message.length > 0, 5000, "the banner has its message")
        compare(page.appState.dataFile.message,
                "لم تُحفظ التغييرات "
                + "منذ ١٠:٠٠: القرص ممتلئ.")
        // Chosen again in English, it is said again in English.
        page.appState.language = "en"
        compare(page.appState.dataFile.message, "Changes since 10:00 are not saved: the disk is full.")
        testSupport.setDiskFull(false)
    }

    // The restore question, made in C++ from the core's sentences: its
    // counts exact however large (past 2^31 too), in the plural form their
    // number takes, in the chosen digits.
    function test_the_restore_question_counts_exactly() {
        // Written as text: a JavaScript number cannot hold the count.
        testSupport.setNow(2025, 12, 14, 10, 0)
        testSupport.freshStore('{"qada_counter.prayer_Fajr":9223372036854775807}')
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        testSupport.flushStore()
        const folder = page.appState.dataFile.folderPath
        const backUp = page._showBackUp()
        tryVerify(() => backUp.opened, 5000, "Back up opens")
        find(backUp, "pathField").text = folder + "/../kept.json"
        mouseClick(find(backUp.footer, "pathAction"))
        tryVerify(() => !backUp.visible, 5000, "backed up")

        page.appState.language = "ar"
        const restore = page._showRestore()
        tryVerify(() => restore.opened, 5000, "Restore opens")
        find(restore, "pathField").text = folder + "/../kept.json"
        mouseClick(find(restore.footer, "pathAction"))
        const question = find(restore, "pathQuestion")
        tryVerify(() => question.visible, 5000, "the question is asked")
        verify(question.text.indexOf("٩,٢٢٣,٣٧٢,٠٣٦,٨٥٤,٧٧٥,٨٠٧ صلوات متبقية") >= 0, question.text)
        verify(question.text.indexOf("لا يوجد سجل") >= 0, question.text)
        restore.close()

        page.appState.language = "en"
        const again = page._showRestore()
        tryVerify(() => again.opened, 5000, "Restore opens again")
        find(again, "pathField").text = folder + "/../kept.json"
        mouseClick(find(again.footer, "pathAction"))
        tryVerify(() => question.text.indexOf("Replace ") >= 0, 5000, "asked in English")
        verify(question.text.endsWith("Replace 9,223,372,036,854,775,807 prayers left and no history with "
                                      + "9,223,372,036,854,775,807 prayers left and no history?"), question.text)
    }

    function expectTranslated(root, least) {
        const count = {}
        const problems = TranslationCheck.check(root, Theme.iconFont, count)
        verify(count.seen >= least, "looked at " + count.seen + " texts")
        verify(problems.length === 0, "\n" + problems.join("\n"))
    }

    // In the made-up language of the tests (every translated text longer
    // and marked), nothing of the home screen, its menu or the About box
    // shows unmarked: every text went through the translations.
    function test_every_text_of_the_home_screen_is_translated() {
        testSupport.usePseudoLanguage(true)
        const page = makePage({ analytics_daily_totals: "2025-12-14:2" })
        expectTranslated(page, 15)
        const menu = page._showAppMenu()
        tryVerify(() => menu.opened, 5000, "the menu opens")
        expectTranslated(menu.contentItem, 6)
        menu.close()
        tryVerify(() => !menu.visible, 5000, "the menu closes")
        const about = page._showAbout()
        tryVerify(() => about.opened, 5000, "About opens")
        expectTranslated(about.contentItem.parent, 5)
    }

    // "%n prayers" as each language's grammar counts: 0, 1, 2, 3, 11, 100.
    function test_plural_forms_data() {
        const forms = (f, counts) => counts.map((count, i) => f[i].replace("%n", count))
        const counts = [0, 1, 2, 3, 11, 100]
        return [
            { tag: "en", texts: forms(["%n prayers left", "%n prayer left", "%n prayers left", "%n prayers left",
                                       "%n prayers left", "%n prayers left"], counts) },
            { tag: "ar", texts: forms(["%n صلاة متبقية",
                                       "صلاة واحدة متبقية",
                                       "صلاتان متبقيتان",
                                       "%n صلوات متبقية",
                                       "%n صلاة متبقية",
                                       "%n صلاة متبقية"], counts) },
            { tag: "ur", texts: forms(["%n نمازیں باقی",
                                       "%n نماز باقی",
                                       "%n نمازیں باقی",
                                       "%n نمازیں باقی",
                                       "%n نمازیں باقی",
                                       "%n نمازیں باقی"], counts) },
            { tag: "fr", texts: forms(["%n prière restante", "%n prière restante", "%n prières restantes",
                                       "%n prières restantes", "%n prières restantes",
                                       "%n prières restantes"], counts) },
            { tag: "id", texts: forms(Array(6).fill("%n salat tersisa"), counts) },
            { tag: "tr", texts: forms(Array(6).fill("kalan %n namaz"), counts) },
        ]
    }

    function test_plural_forms(data) {
        UiLanguage.apply(data.tag, true)
        const counts = [0, 1, 2, 3, 11, 100]
        compare(counts.map(n => qsTranslate("Sentence", "%Ln prayers left", "", n)), data.texts)
    }

    // The screens' own plural texts take the English forms too.
    function test_english_counts_one_prayer() {
        compare(qsTranslate("QadaEstimateSheet", "Daily pace: %1 prayers", "", 1).arg(1), "Daily pace: 1 prayer")
        compare(qsTranslate("QadaEstimateSheet", "Daily pace: %1 prayers", "", 5).arg(5), "Daily pace: 5 prayers")
    }
}
