pragma Singleton
import QtQuick

// Colour roles of the app's dark scheme (Material 3 tones of seed #673AB7),
// the meaning colours used by the statistics screens, and the icon font.
QtObject {
    id: theme

    readonly property color primary: "#D3BCFD"
    readonly property alias onPrimary: onRoles.onPrimary
    readonly property color primaryContainer: "#4F3D74"
    readonly property alias onPrimaryContainer: onRoles.onPrimaryContainer

    readonly property color secondary: "#CDC2DB"
    readonly property alias onSecondary: onRoles.onSecondary
    readonly property color secondaryContainer: "#4B4358"
    readonly property alias onSecondaryContainer: onRoles.onSecondaryContainer

    readonly property color tertiary: "#F0B7C5"
    readonly property alias onTertiary: onRoles.onTertiary
    readonly property color tertiaryContainer: "#643B46"
    readonly property alias onTertiaryContainer: onRoles.onTertiaryContainer

    readonly property color error: "#FFB4AB"
    readonly property alias onError: onRoles.onError

    readonly property color surface: "#151218"
    readonly property color background: theme.surface
    readonly property alias onSurface: onRoles.onSurface
    readonly property alias onBackground: onRoles.onBackground
    readonly property color surfaceVariant: "#49454E"
    readonly property alias onSurfaceVariant: onRoles.onSurfaceVariant
    readonly property color outline: "#948F99"
    readonly property color outlineVariant: "#49454E"

    readonly property color surfaceContainerLow: "#1D1B20"
    readonly property color surfaceContainer: "#211F24"
    readonly property color surfaceContainerHigh: "#2C292F"
    readonly property color surfaceContainerHighest: "#36343A"

    // Snackbars sit on the inverted surface so they stand out from any screen.
    readonly property color inverseSurface: "#E7E0E8"
    readonly property color inverseOnSurface: "#322F35"

    // Statistics use the familiar Material 2 hues: their meaning (done, late,
    // missed, info, neutral) matters more than matching the scheme.
    readonly property color green: "#4CAF50"
    readonly property color orange: "#FF9800"
    readonly property color red: "#F44336"
    readonly property color blue: "#2196F3"
    readonly property color grey: "#9E9E9E"
    // Dims the window behind modal dialogs and sheets.
    readonly property color scrim: "#66000000"

    // Family for Text items that show Material Icons ligatures; the font file
    // ships in the module's resources.
    readonly property string iconFont: theme._iconLoader.status === FontLoader.Ready
                                       ? theme._iconLoader.name : "Material Icons"

    readonly property FontLoader _iconLoader: FontLoader {
        source: "fonts/MaterialIcons-Regular.ttf"
    }

    // QML takes a binding named onX as a change handler when the same object
    // declares a property x, so the "on" colours are held by this inner
    // object and exposed through the aliases above.
    readonly property QtObject _onRoles: QtObject {
        id: onRoles
        readonly property color onPrimary: "#38265C"
        readonly property color onPrimaryContainer: "#EBDDFF"
        readonly property color onSecondary: "#342D40"
        readonly property color onSecondaryContainer: "#E9DEF8"
        readonly property color onTertiary: "#4A2530"
        readonly property color onTertiaryContainer: "#FFD9E1"
        readonly property color onError: "#690005"
        readonly property color onSurface: "#E7E0E8"
        readonly property color onBackground: onRoles.onSurface
        readonly property color onSurfaceVariant: "#CBC4CF"
    }

    // `c` at the given opacity (0..1); accepts colours and colour strings.
    function tint(c, alpha) {
        return Qt.alpha(c, alpha)
    }
}
