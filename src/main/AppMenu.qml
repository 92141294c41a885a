import QtQuick
import QtQuick.Controls
import QadaCounter

// The application menu, opened from its button at the end of the home
// screen's top bar. Each entry only reports the choice.
Menu {
    id: menu

    signal backUpRequested()
    signal restoreRequested()
    signal exportRequested()
    signal aboutRequested()

    font.capitalization: Font.MixedCase
    objectName: "appMenu"
    modal: true
    dim: false

    background: Rectangle {
        implicitWidth: Theme.sp(240)
        radius: 4
        color: Theme.surfaceContainer
    }

    // A submenu as the menu draws it, as wide as its entries need; its
    // entries take the menu's delegate.
    component SubMenu: Menu {
        id: sub
        property int entryWidth: 160
        font.capitalization: Font.MixedCase
        modal: true
        dim: false
        background: Rectangle {
            implicitWidth: Theme.sp(sub.entryWidth)
            radius: 4
            color: Theme.surfaceContainer
        }
    }

    // The text sizes offered, the one in use, and the person's choice of another.
    property var textSizes: []
    property int textSize: 100
    signal textSizeChosen(int percent)
    // The languages offered ({code, name}), the one in use, and the person's
    // choice of another; the digits of the language's own (by their zero)
    // and whether they are in use.
    property var languages: []
    property string language: "en"
    signal languageChosen(string code)
    property bool hasOwnDigits: false
    property string ownZeroDigit: "0"
    property bool ownDigits: true
    signal ownDigitsChosen(bool own)

    delegate: MenuItem {
        id: entry
        implicitHeight: Math.max(48, Theme.sp(14) * 2 + 8)
        // The check at the start of the line, the arrow at its end, on the
        // sides the language reads from.
        readonly property real _startRoom: entry.checkable ? entry.indicator.width + 12 : 4
        readonly property real _endRoom: entry.subMenu ? entry.arrow.width + 4 : 0
        contentItem: Text {
            leftPadding: Theme.rightToLeft ? entry._endRoom : entry._startRoom
            rightPadding: Theme.rightToLeft ? entry._startRoom : entry._endRoom
            text: entry.text
            color: Theme.onSurface
            font.pixelSize: Theme.sp(14)
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        // A chosen entry of a group is marked; an entry that opens more has an arrow.
        indicator: Icon {
            x: Theme.rightToLeft ? entry.width - width - entry.rightPadding : entry.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: 20
            color: Theme.primary
            visible: entry.checkable && entry.checked
        }
        arrow: Icon {
            x: Theme.rightToLeft ? entry.leftPadding : entry.width - width - entry.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            size: 20
            visible: entry.subMenu !== null
        }
        background: Rectangle {
            color: entry.highlighted ? Theme.surfaceContainerHighest : "transparent"
        }
    }

    Action {
        objectName: "backUpAction"
        text: qsTr("Back up\u2026")
        onTriggered: menu.backUpRequested()
    }

    Action {
        objectName: "restoreAction"
        text: qsTr("Restore\u2026")
        onTriggered: menu.restoreRequested()
    }

    Action {
        objectName: "exportAction"
        text: qsTr("Export history as CSV\u2026")
        onTriggered: menu.exportRequested()
    }

    SubMenu {
        id: languages
        objectName: "languageMenu"
        title: qsTr("Language")
        delegate: menu.delegate
        entryWidth: 200

        // Each language in its own name.
        Instantiator {
            model: menu.languages
            delegate: Action {
                required property var modelData
                objectName: "language_" + modelData.code
                text: modelData.name
                checkable: true
                checked: menu.language === modelData.code
                onTriggered: {
                    checked = Qt.binding(() => menu.language === modelData.code)
                    menu.languageChosen(modelData.code)
                }
            }
            onObjectAdded: (index, action) => languages.insertAction(index, action)
            onObjectRemoved: (index, action) => languages.removeAction(action)
        }
    }

    // Where the language writes numbers with digits of its own, the choice
    // of those or 0-9 sits next to it; it is taken out for the others.
    readonly property Menu _digits: SubMenu {
        id: digits
        objectName: "digitsMenu"
        title: qsTr("Digits")
        delegate: menu.delegate

        Action {
            objectName: "ownDigits"
            text: menu.ownZeroDigit + String.fromCharCode(menu.ownZeroDigit.charCodeAt(0) + 1,
                                                          menu.ownZeroDigit.charCodeAt(0) + 2,
                                                          menu.ownZeroDigit.charCodeAt(0) + 3)
            checkable: true
            checked: menu.ownDigits
            onTriggered: {
                checked = Qt.binding(() => menu.ownDigits)
                menu.ownDigitsChosen(true)
            }
        }
        Action {
            objectName: "latinDigits"
            text: "0123"
            checkable: true
            checked: !menu.ownDigits
            onTriggered: {
                checked = Qt.binding(() => !menu.ownDigits)
                menu.ownDigitsChosen(false)
            }
        }
    }

    function _placeDigits() {
        let at = -1
        let language = -1
        for (let i = 0; i < menu.count; ++i) {
            if (menu.menuAt(i) === digits)
                at = i
            else if (menu.menuAt(i) === languages)
                language = i
        }
        if (menu.hasOwnDigits && at < 0)
            menu.insertMenu(language + 1, digits)
        else if (!menu.hasOwnDigits && at >= 0)
            menu.takeMenu(at)
    }
    onHasOwnDigitsChanged: menu._placeDigits()
    Component.onCompleted: menu._placeDigits()


    SubMenu {
        id: textSizes
        objectName: "textSizeMenu"
        title: qsTr("Text size")
        delegate: menu.delegate

        Instantiator {
            model: menu.textSizes
            delegate: Action {
                required property int modelData
                objectName: "textSize" + modelData
                text: modelData + "\u00A0%"
                checkable: true
                checked: menu.textSize === modelData
                onTriggered: {
                    // Triggering flips the check; the size in use decides it.
                    checked = Qt.binding(() => menu.textSize === modelData)
                    menu.textSizeChosen(modelData)
                }
            }
            onObjectAdded: (index, action) => textSizes.insertAction(index, action)
            onObjectRemoved: (index, action) => textSizes.removeAction(action)
        }
    }

    MenuSeparator {
        contentItem: Rectangle {
            implicitHeight: 1
            color: Theme.outlineVariant
        }
    }

    Action {
        objectName: "aboutAction"
        text: qsTr("About Qada Counter")
        onTriggered: menu.aboutRequested()
    }
}
