pragma ComponentBehavior: Bound
import QtQuick
import QadaCounter

// The home screen: the five remaining counts and the three actions. Built on
// plain items only: the controls modules load with the dialogs, after the
// first frame.
Rectangle {
    id: page

    required property MyAppState appState
    // Shown in the bar at the top; the window leaves it empty.
    property string title
    // The application's one analytics service, created with the screen.
    readonly property PrayerAnalyticsService analyticsService: service
    // The order of the cards.
    readonly property var prayerNames: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"]

    color: Theme.surface

    // Every text's size follows the person's choice, from the first frame.
    Binding {
        target: Theme
        property: "textScale"
        value: page.appState.textSize / 100
    }

    // The chosen language: its texts (applied as it changes, so that what is
    // open stays open), its digits, and its direction. Right-to-left
    // languages mirror the whole window, its popups with it.
    readonly property string _language: page.appState.language
    readonly property bool _ownDigits: page.appState.ownDigits
    on_LanguageChanged: UiLanguage.apply(page._language, page._ownDigits)
    on_OwnDigitsChanged: UiLanguage.apply(page._language, page._ownDigits)
    Binding {
        target: Theme
        property: "zeroDigit"
        value: UiLanguage.zeroDigit(page.appState.language, page.appState.ownDigits)
    }
    Binding {
        target: page.Window.contentItem
        property: "LayoutMirroring.enabled"
        value: Qt.application.layoutDirection === Qt.RightToLeft
    }
    Binding {
        target: page.Window.contentItem
        property: "LayoutMirroring.childrenInherit"
        value: true
    }

    // The dialogs are not named in this file, so that their types load on
    // first use instead of before the first frame; after the first frame
    // they load in the background (_warmDialogs), so the first opening stays
    // quick as well.
    readonly property url _manualEntryUrl: Qt.resolvedUrl("ManualEntryDialog.qml")
    readonly property url _prayerCountUrl: Qt.resolvedUrl("PrayerCountDialog.qml")
    readonly property url _calculatorUrl: Qt.resolvedUrl("../qada_calculator/widgets/QadaCalculatorDialog.qml")
    readonly property url _analyticsUrl: Qt.resolvedUrl("../prayer_analytics/PrayerAnalyticsDialog.qml")
    property Component _manualEntryComponent: null
    property Component _prayerCountComponent: null
    property Component _calculatorComponent: null
    property Component _analyticsComponent: null
    property bool _warmStarted: false
    // The manual entry dialog, made on first use and kept: the typed text
    // stays for the next opening.
    property QtObject _manualEntry: null
    // The one dialog of the cards' own counts, made on first use.
    property QtObject _prayerCount: null

    function _warmDialogs() {
        page._warmStarted = true
        if (!page._manualEntryComponent)
            page._manualEntryComponent = Qt.createComponent(page._manualEntryUrl, Component.Asynchronous, page)
        if (!page._prayerCountComponent)
            page._prayerCountComponent = Qt.createComponent(page._prayerCountUrl, Component.Asynchronous, page)
        if (!page._calculatorComponent)
            page._calculatorComponent = Qt.createComponent(page._calculatorUrl, Component.Asynchronous, page)
        if (!page._analyticsComponent)
            page._analyticsComponent = Qt.createComponent(page._analyticsUrl, Component.Asynchronous, page)
    }

    function _showDaysInput() {
        if (!page._manualEntry) {
            page._manualEntryComponent = page._readyComponent(page._manualEntryComponent, page._manualEntryUrl)
            page._manualEntry = page._manualEntryComponent.createObject(page, { appState: page.appState })
        }
        page._manualEntry.open()
        return page._manualEntry
    }

    // One card's count by hand: the dialog opens with the count in its field.
    function _showPrayerCountInput(name) {
        if (!page._prayerCount) {
            page._prayerCountComponent = page._readyComponent(page._prayerCountComponent, page._prayerCountUrl)
            page._prayerCount = page._prayerCountComponent.createObject(page, { appState: page.appState })
        }
        page._prayerCount.openFor(name)
        return page._prayerCount
    }

    // The component at `url`, waiting for a background load that has not
    // finished yet.
    function _readyComponent(component, url) {
        if (component && component.status === Component.Ready)
            return component
        const loaded = Qt.createComponent(url, Component.PreferSynchronous, page)
        if (loaded.status !== Component.Ready)
            console.warn(loaded.errorString())
        return loaded
    }

    // A new calculator each time: its service and form input end when it
    // closes. Only an accepted estimate reaches the counters. The keyboard
    // comes back to the button that opened the calculator.
    // Whether a dialog covers the whole screen.
    property bool _covered: false

    function _showQadaCalculator() {
        page._calculatorComponent = page._readyComponent(page._calculatorComponent, page._calculatorUrl)
        const dialog = page._calculatorComponent.createObject(page)
        dialog.changesBlockedReason = Qt.binding(() => page.appState.dataFile.changesBlockedReason)
        dialog.estimateAccepted.connect(estimate => {
            if (page.appState.applyQadaEstimate(estimate))
                Snackbar.showWithUndo(Theme.places(qsTr("Qada estimate applied! Total: %1 prayers", "",
                                                           Theme.pluralCount(estimate.totalText)),
                                                      [Theme.digits(estimate.totalText)]),
                                      () => page.appState.undo(), true)
        })
        // The calculator covers the whole window: while it is open the screen
        // under it is hidden, so that a screen reader does not find it
        // showing; it comes back as the calculator starts to fade out.
        dialog.openedChanged.connect(() => {
            if (page && dialog.opened)
                page._covered = true
        })
        dialog.aboutToHide.connect(() => {
            if (page)
                page._covered = false
        })
        dialog.closed.connect(() => {
            // Back to the button that opened it, however it closed. When the
            // screen itself is ending, the dialog ends with it.
            if (!smartCalculatorButton)
                return
            smartCalculatorButton.forceActiveFocus(Qt.OtherFocusReason)
            dialog.destroy()
        })
        dialog.open()
        return dialog
    }

    // A new statistics dialog each time, open from the start, so that its cards
    // start afresh; it ends when it closes. The two totals are taken once, here.
    // The application menu and what it opens, made on first use.
    property QtObject _appMenu: null
    property QtObject _about: null

    function _showAppMenu() {
        if (!page._appMenu) {
            page._appMenu = page._readyComponent(null, Qt.resolvedUrl("AppMenu.qml")).createObject(page, {
                textSizes: page.appState.textSizes,
                textSize: Qt.binding(() => page.appState.textSize),
                languages: UiLanguage.offered,
                language: Qt.binding(() => page.appState.language),
                hasOwnDigits: Qt.binding(() => page.appState.hasOwnDigits),
                ownZeroDigit: Qt.binding(() => UiLanguage.zeroDigit(page.appState.language, true)),
                ownDigits: Qt.binding(() => page.appState.ownDigits)
            })
            page._appMenu.textSizeChosen.connect(percent => page.appState.textSize = percent)
            page._appMenu.languageChosen.connect(code => page.appState.language = code)
            page._appMenu.ownDigitsChosen.connect(own => page.appState.ownDigits = own)
            page._appMenu.aboutRequested.connect(page._showAbout)
            page._appMenu.backUpRequested.connect(page._showBackUp)
            page._appMenu.restoreRequested.connect(page._showRestore)
            page._appMenu.exportRequested.connect(page._showExport)
            page._appMenu.closed.connect(() => {
                // The keyboard goes back to the button, unless an entry opened a dialog.
                if (menuButton && !page._dialogOpen())
                    menuButton.forceActiveFocus(Qt.OtherFocusReason)
            })
        }
        // Under the button, along the window's edge it sits at.
        const mirrored = Qt.application.layoutDirection === Qt.RightToLeft
        page._appMenu.popup(menuButton, mirrored ? 0 : menuButton.width - page._appMenu.width, menuButton.height)
        return page._appMenu
    }

    function _dialogOpen() {
        return (page._about !== null && page._about.visible) || (page._pathDialog !== null && page._pathDialog.visible)
    }

    // Back up, restore and export share one dialog that asks for a file.
    property QtObject _pathDialog: null
    property string _pathTask
    // The path last chosen, for the question whether to replace a file there.
    property string _chosenPath

    function _askForPath(task, settings) {
        if (!page._pathDialog) {
            page._pathDialog = page._readyComponent(null, Qt.resolvedUrl("PathDialog.qml")).createObject(page)
            page._pathDialog.chosen.connect(path => {
                page._chosenPath = path
                if (page._pathTask === "backUp")
                    page.appState.backUp(path)
                else if (page._pathTask === "restore")
                    page.appState.checkBackup(path)
                else if (page._pathTask === "export")
                    page.appState.exportHistory(path, page.analyticsService)
            })
            page._pathDialog.confirmed.connect(() => {
                // The restore's question, or whether to replace a file that is there.
                if (page._pathTask === "backUp") {
                    page.appState.backUp(page._chosenPath, true)
                } else if (page._pathTask === "export") {
                    page.appState.exportHistory(page._chosenPath, page.analyticsService, true)
                } else {
                    page._pathDialog.close()
                    page.appState.restoreCheckedBackup()
                }
            })
            page._pathDialog.closed.connect(() => {
                if (menuButton)
                    menuButton.forceActiveFocus(Qt.OtherFocusReason)
            })
        }
        page._pathTask = task
        for (const name in settings)
            page._pathDialog[name] = settings[name]
        page._pathDialog.begin()
        return page._pathDialog
    }

    function _showBackUp() {
        return page._askForPath("backUp", {
            objectName: "backUpDialog", title: qsTr("Back up"), actionText: qsTr("Back up"),
            fieldLabel: qsTr("Save the backup as"),
            explanation: qsTr("Everything you have recorded, in one file to keep somewhere safe or to take to another computer."),
            proposal: page.appState.suggestedBackupPath(), choices: []
        })
    }

    function _showRestore() {
        const copies = page.appState.automaticCopies()
        return page._askForPath("restore", {
            objectName: "restoreDialog", title: qsTr("Restore"), actionText: qsTr("Restore\u2026"),
            fieldLabel: qsTr("Backup file"),
            explanation: copies.length > 0
                         ? qsTr("A backup you made, or one of the copies Qada Counter keeps by itself (the latest are below).")
                         : qsTr("A backup you made, or one of the copies Qada Counter keeps by itself."),
            proposal: page.appState.automaticCopiesFolder() + (Qt.platform.os === "windows" ? "\\" : "/"),
            choices: copies
        })
    }

    function _showExport() {
        return page._askForPath("export", {
            objectName: "exportDialog", title: qsTr("Export history"), actionText: qsTr("Export"),
            fieldLabel: qsTr("Save the CSV file as"),
            explanation: qsTr("Every recorded day and each month's count per prayer, in a file a spreadsheet opens."),
            proposal: page.appState.suggestedExportPath(), choices: []
        })
    }

    Connections {
        target: page.appState
        function onBackedUp(ok, message) { page._finishPathTask(ok, message) }
        function onHistoryExported(ok, message) { page._finishPathTask(ok, message) }
        function onReplaceAsked(question) {
            if (page._pathDialog && page._pathDialog.visible)
                page._pathDialog.ask(question, qsTr("Replace"))
        }
        function onBackupChecked(acceptable, text) {
            if (!page._pathDialog || !page._pathDialog.visible)
                return
            if (acceptable)
                page._pathDialog.ask(text, qsTr("Restore"))
            else
                page._pathDialog.showRefusal(text)
        }
    }

    function _finishPathTask(ok, message) {
        if (!page._pathDialog)
            return
        if (ok) {
            page._pathDialog.close()
            Snackbar.showSuccess(message)
        } else {
            page._pathDialog.showRefusal(message)
        }
    }

    function _showAbout() {
        if (!page._about) {
            page._about = page._readyComponent(null, Qt.resolvedUrl("AboutDialog.qml"))
                .createObject(page, { status: page.appState.dataFile })
            page._about.closed.connect(() => {
                if (menuButton)
                    menuButton.forceActiveFocus(Qt.OtherFocusReason)
            })
        }
        page._about.open()
        return page._about
    }

    function _showAnalytics() {
        page._analyticsComponent = page._readyComponent(page._analyticsComponent, page._analyticsUrl)
        const remaining = page.appState.totalRemainingText
        return page._analyticsComponent.createObject(page, {
            service: page.analyticsService,
            totalRemaining: remaining,
            totalGoal: page.analyticsService.totalGoalText(remaining),
            visible: true
        })
    }

    Connections {
        target: page.Window.window
        enabled: !page._warmStarted
        function onFrameSwapped() {
            Qt.callLater(page._warmDialogs)
        }
    }

    // The last run ended with changes that never reached the disk: said once.
    Connections {
        target: page.appState.dataFile
        enabled: !page._lastEndTold
        function onChanged() { page._tellLastEnd() }
    }
    property bool _lastEndTold: false
    function _tellLastEnd() {
        if (page.appState.dataFile.lastEndNotice.length > 0 && !page._lastEndTold) {
            page._lastEndTold = true
            Snackbar.show(page.appState.dataFile.lastEndNotice)
        }
    }
    Component.onCompleted: {
        UiLanguage.apply(page._language, page._ownDigits)
        page._tellLastEnd()
    }

    // History the reading left out: where the file as it was is kept, said once.
    Connections {
        target: page.analyticsService
        function onHistorySetAside(message) { Snackbar.show(message) }
    }

    // A press or a manual entry offers its undo in its message.
    Connections {
        target: page.appState
        function onActionDone(message) {
            Snackbar.showWithUndo(message, () => page.appState.undo())
        }
    }

    PrayerAnalyticsService {
        id: service
        Component.onCompleted: service.loadStats()
    }

    Flickable {
        id: scroll
        objectName: "homeScroll"
        visible: !page._covered
        anchors.fill: parent
        anchors.topMargin: header.height
        contentWidth: width
        contentHeight: body.y + body.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        // In a window taller than the content, the content sits in the
        // upper third of the room rather than in a strip at the top.
        Column {
            id: body
            width: scroll.width
            y: Math.max(0, Math.round((scroll.height - body.height + Snackbar.occupiedHeight) / 3))
            topPadding: 16
            // Room under the cards for the message, which lies over the window's bottom.
            bottomPadding: 32 + Snackbar.occupiedHeight
            spacing: 24

            // Made only while the data file is in trouble.
            Loader {
                id: banner
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(body.width - 32, 720)
                active: page.appState.dataFile.troubled
                visible: banner.active
                Component.onCompleted: banner.setSource("DataFileBanner.qml", {
                    objectName: "dataFileBanner",
                    status: page.appState.dataFile
                })
            }

            Text {
                objectName: "heading"
                anchors.horizontalCenter: parent.horizontalCenter
                // On two lines where a large text size does not fit one.
                width: Math.min(implicitWidth, body.width - 32)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Remaining Prayers")
                color: Theme.onSurface
                font.pixelSize: Theme.sp(32)
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            // A first start, nothing set and nothing recorded: where to begin.
            Text {
                objectName: "firstStartHint"
                width: Math.min(body.width - 32, 560)
                anchors.horizontalCenter: parent.horizontalCenter
                visible: page.appState.dataFile.canChange && page.appState.totalRemainingText === "0"
                         && service.revision >= 0 && service.getTotalAllTimePrayers() === "0"
                text: qsTr("Start with Smart Calculator to estimate your missed prayers, or set them with Manual Entry.")
                color: Theme.onSurfaceVariant
                font.pixelSize: Theme.sp(15)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                // Side by side, or one above the other where a large text
                // size leaves no room for both.
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: manualEntryButton.implicitWidth + smartCalculatorButton.implicitWidth + 12 <= body.width - 32
                             ? 2 : 1
                    horizontalItemAlignment: Grid.AlignHCenter
                    spacing: 12

                    FilledButton {
                        id: manualEntryButton
                        objectName: "manualEntryButton"
                        text: qsTr("Manual Entry")
                        iconName: "edit"
                        fill: Theme.tertiary
                        onFill: Theme.onTertiary
                        enabled: page.appState.dataFile.canChange
                        disabledReason: page.appState.dataFile.changesBlockedReason
                        onClicked: page._showDaysInput()
                    }

                    FilledButton {
                        id: smartCalculatorButton
                        objectName: "smartCalculatorButton"
                        text: qsTr("Smart Calculator")
                        iconName: "calculate"
                        fill: Theme.secondary
                        onFill: Theme.onSecondary
                        onClicked: page._showQadaCalculator()
                    }
                }

                FilledButton {
                    objectName: "viewAnalyticsButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("View Analytics")
                    iconName: "analytics"
                    fill: Theme.primary
                    onFill: Theme.onPrimary
                    onClicked: page._showAnalytics()
                }
            }

            // A first read slower than the start's wait: this, not zeros.
            Text {
                objectName: "loadingCounts"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: page.appState.dataFile.loading
                text: qsTr("Loading your counts\u2026")
                color: Theme.onSurfaceVariant
                font.pixelSize: Theme.sp(16)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            // Cards side by side with gaps of 16, wrapping onto further centred
            // rows. One card per prayer, placed by hand: a new width moves the
            // cards, it never makes them again. Their size follows the text
            // size, and a wide window draws them larger, so that a large
            // screen is not left empty around a strip.
            Item {
                id: cards
                readonly property bool roomy: body.width >= 1400
                readonly property int cardWidth: Math.round(Theme.sp(120) * (cards.roomy ? 1.4 : 1))
                readonly property int gap: 16
                readonly property int perRow: Math.max(1, Math.min(page.prayerNames.length,
                                                                   Math.floor((body.width - 32 + cards.gap)
                                                                              / (cards.cardWidth + cards.gap))))
                width: body.width
                height: cards.childrenRect.height
                visible: !page.appState.dataFile.loading

                Repeater {
                    model: page.prayerNames

                    PrayerCard {
                        required property int index
                        required property string modelData
                        readonly property int row: Math.floor(index / cards.perRow)
                        readonly property int column: index % cards.perRow
                        // How many cards share this card's row.
                        readonly property int inRow: Math.min(cards.perRow,
                                                              page.prayerNames.length - row * cards.perRow)
                        // Centred rows, read from the side the language starts at.
                        readonly property int fromStart: Math.round((cards.width - inRow * cards.cardWidth
                                                                     - (inRow - 1) * cards.gap) / 2)
                                                         + column * (cards.cardWidth + cards.gap)
                        x: Theme.rightToLeft ? cards.width - fromStart - cards.cardWidth : fromStart
                        y: row * (height + cards.gap)
                        cardWidth: cards.cardWidth
                        countKnown: !page.appState.dataFile.unreadable
                        prayerName: modelData
                        countText: page.appState.countTexts[index]
                        selectable: page.appState.markable[index]
                        blockedReason: page.appState.dataFile.changesBlockedReason
                        onSelected: page.appState.markPrayerDone(modelData, page.analyticsService)
                        onEditRequested: page._showPrayerCountInput(modelData)
                    }
                }
            }
        }
    }

    // Declared after the content so that the content comes first by Tab.
    Item {
        id: header
        visible: !page._covered
        width: page.width
        height: 64

        Text {
            objectName: "pageTitle"
            anchors.centerIn: parent
            text: page.title
            font.pixelSize: Theme.sp(22)
            color: Theme.onSurface
            // Without a title the bar holds nothing a screen reader could read.
            visible: text.length > 0
            Accessible.ignored: text.length === 0
        }

        // The application menu, last in the Tab order of the screen.
        PlainIconButton {
            id: menuButton
            objectName: "appMenuButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            iconName: "more_vert"
            iconSize: 24
            text: qsTr("Application menu")
            onClicked: page._showAppMenu()
        }
    }


    ThinScrollBar {
        id: scrollBar
        flickable: scroll
        visible: scrollBar.size < 1 && !page._covered
        anchors.top: scroll.top
        anchors.bottom: scroll.bottom
        anchors.right: scroll.right
    }
}
