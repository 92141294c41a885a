import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import QadaCounter

// The styled controls take the app's dark scheme from the style's settings
// file, not from the window: a control with nothing set above it has it.
TestCase {
    id: testCase
    name: "StyleDefaults"

    Component {
        id: buttonComponent
        Button { text: "Set" }
    }

    function test_material_defaults_follow_the_theme() {
        const button = createTemporaryObject(buttonComponent, testCase)
        verify(button)
        compare(button.Material.theme, Material.Dark)
        compare(button.Material.primary, Theme.primary)
        compare(button.Material.accent, Theme.primary)
        compare(button.Material.background, Theme.surface)
        compare(button.Material.foreground, Theme.onSurface)
    }
}
