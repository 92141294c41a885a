import QtQuick

// One Material Icons glyph, chosen by its ligature name ("edit", "check", ...).
Text {
    id: icon

    property string name
    property real size: 24

    text: icon.name
    color: Theme.onSurface
    font.family: Theme.iconFont
    font.pixelSize: icon.size
    // Ligatures only match the lower-case names.
    font.capitalization: Font.MixedCase
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    lineHeightMode: Text.FixedHeight
    lineHeight: icon.size

    // Arrows that point along the line (back, forward, previous, next) point
    // the other way where the screens run right to left.
    readonly property bool _flipped: Qt.application.layoutDirection === Qt.RightToLeft
                                     && ["arrow_back", "arrow_forward", "chevron_left", "chevron_right"].indexOf(icon.name) >= 0
    transform: Scale {
        origin.x: icon.width / 2
        xScale: icon._flipped ? -1 : 1
    }

    // Decorative: whatever holds the icon carries the accessible name.
    Accessible.role: Accessible.Graphic
    Accessible.ignored: true
}
