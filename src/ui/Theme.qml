pragma Singleton
import QtQuick
import QadaCounter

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
    // missed, info, neutral) matters more than matching the scheme. On this
    // dark scheme they are drawn as lighter tones of those hues (mixed with
    // white, which keeps the hue), light enough to read as text on a wash of
    // themselves (WCAG AA, 4.5:1): the tones ink() gives for the hues below,
    // written out (a test keeps them equal) so that the screen's first frame
    // does not wait for a hundred steps of colour arithmetic.
    readonly property color green: "#82C785"
    readonly property color orange: "#FF9D0D"
    readonly property color red: "#FAA19B"
    readonly property color blue: "#6FBBF7"
    readonly property color grey: "#B6B6B6"
    readonly property color greenHue: "#4CAF50"
    readonly property color orangeHue: "#FF9800"
    readonly property color redHue: "#F44336"
    readonly property color blueHue: "#2196F3"
    readonly property color greyHue: "#9E9E9E"
    // The success message: white text on a darker tone of the same green,
    // _shadeFor(greenHue, onSuccessContainer) written out.
    readonly property color successContainer: "#39833C"
    readonly property alias onSuccessContainer: onRoles.onSuccessContainer
    // The keyboard focus ring, drawn just outside a control over the surface
    // it sits on, so it stands out whatever the control's own fill.
    readonly property color focusRing: onRoles.onSurface

    // Dims the window behind modal dialogs and sheets.
    readonly property color scrim: "#66000000"

    // The person's text size, a factor on every text's size (1, 1.15, 1.3 or
    // 1.5); sp() is a size of the design at that factor, in whole pixels.
    property real textScale: 1
    function sp(px) {
        return Math.round(px * theme.textScale)
    }

    // Whether the screens run right to left (Arabic, Urdu): layouts mirror
    // by themselves; what is placed by its x reads this.
    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft

    // The zero of the digits numbers are written with ("0", or "\u0660" for
    // the Arabic-Indic ones), and a text with its 0-9 written so.
    property string zeroDigit: "0"
    function digits(value) {
        const text = String(value)
        if (theme.zeroDigit === "0")
            return text
        const zero = theme.zeroDigit.charCodeAt(0)
        return text.replace(/[0-9]/g, digit => String.fromCharCode(zero + digit.charCodeAt(0) - 48))
    }
    // A path or a file name inside a sentence, kept in its own left-to-right
    // run where the screens run right to left ("/home/..." would otherwise
    // show its leading slash at its end).
    function isolated(text) {
        return theme.rightToLeft ? "\u2066" + text + "\u2069" : text
    }

    // A translated text with its numbered places (%1, %2, ...) filled in one
    // pass: a place that a plural form leaves out (a number said in a word,
    // "two days") is simply not there, and a filled value is not read again.
    function places(text, values) {
        return String(text).replace(/%([1-9])/g, (place, n) => n <= values.length ? String(values[n - 1]) : place)
    }
    // The number of a count's text ("1,234"), as a translation's plural
    // form is chosen by.
    function pluralCount(text) {
        const digits = String(text).replace(/[^0-9]/g, "")
        if (digits.length === 0)
            return 0
        // Past 2^31 - 1, a stand-in with the same last six digits: the
        // plural rules look at no more.
        return digits.length > 9 ? 1000000 + parseInt(digits.slice(-6), 10) : parseInt(digits, 10)
    }

    // Family for Text items that show Material Icons ligatures; the font file
    // ships in the module's resources.
    readonly property string iconFont: IconFont.family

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
        readonly property color onSuccessContainer: "white"
    }

    // `c` at the given opacity (0..1); accepts colours and colour strings.
    function tint(c, alpha) {
        return Qt.alpha(c, alpha)
    }

    // Relative luminance and contrast ratio as WCAG 2 defines them.
    function luminance(c) {
        const channel = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }

    function contrast(a, b) {
        const la = theme.luminance(a)
        const lb = theme.luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // A translucent colour over an opaque one.
    function over(c, background) {
        return Qt.rgba(c.r * c.a + background.r * (1 - c.a), c.g * c.a + background.g * (1 - c.a),
                       c.b * c.a + background.b * (1 - c.a), 1)
    }

    function _mix(c, target, t) {
        return Qt.rgba(c.r + (target.r - c.r) * t, c.g + (target.g - c.g) * t, c.b + (target.b - c.b) * t, 1)
    }

    // The darkest tone of hue `c` (c mixed with white) that reads at 4.5:1 on
    // the most demanding place it is drawn: a 20 % wash of itself on a raised
    // card. Prayer colours, meaning colours and their badges all use it.
    function ink(c) {
        const white = Qt.rgba(1, 1, 1, 1)
        for (let step = 0; step <= 20; ++step) {
            const tone = theme._mix(c, white, step / 20)
            const wash = theme.over(Qt.alpha(tone, 0.2), theme.surfaceContainerHigh)
            if (theme.contrast(tone, wash) >= 4.6)
                return tone
        }
        return white
    }

    // The lightest shade of hue `c` (c mixed with black) that carries text
    // in `textColor` at 4.5:1.
    function _shadeFor(c, textColor) {
        const black = Qt.rgba(0, 0, 0, 1)
        for (let step = 0; step <= 20; ++step) {
            const shade = theme._mix(c, black, step / 20)
            if (theme.contrast(shade, textColor) >= 4.6)
                return shade
        }
        return black
    }
}
