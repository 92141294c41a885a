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

    // Decorative: whatever holds the icon carries the accessible name.
    Accessible.role: Accessible.Graphic
    Accessible.ignored: true
}
