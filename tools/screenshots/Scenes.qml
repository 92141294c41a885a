import QtQuick

// The scenes that `make screenshots` renders: the stored data each starts
// from, the window size, and the steps that bring the screen into view.
QtObject {
    readonly property var names: ["home", "home-narrow", "manual-entry"]

    // Written as text: the largest count is beyond what a JavaScript number holds.
    readonly property string countsStore: '{"qada_counter.daysRemaining":400,"qada_counter.prayer_Fajr":400,'
        + '"qada_counter.prayer_Dhuhr":372,"qada_counter.prayer_Asr":0,"qada_counter.prayer_Maghrib":1,'
        + '"qada_counter.prayer_Isha":9223372036854775807}'

    function storeFor(name) {
        return countsStore
    }

    function sizeFor(name) {
        return name === "home-narrow" ? Qt.size(460, 760) : Qt.size(1000, 760)
    }

    function prepare(name, window, tools) {
        if (name === "manual-entry") {
            tools.find(window, "manualEntryButton").clicked()
            tools.find(window, "daysFieldInput").text = "40"
        }
    }
}
