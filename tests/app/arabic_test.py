"""The real window in Arabic, as a screen-reader user meets it: the cards
read the prayers' Arabic names and counts in Arabic-Indic digits, a press
marks a prayer done, and English chosen in the menu applies at once and is
there at the next start."""

import json
import signal
import sys
import time

from app_driver import App, Atspi, DataFolder, check, key, press, run

EXECUTABLE = sys.argv[1]

NAMES = {"Fajr": "الفجر", "Dhuhr": "الظهر", "Asr": "العصر", "Maghrib": "المغرب", "Isha": "العشاء"}


def select_name(prayer, left):
    """The name of a card's button, as the Arabic screens say it."""
    return f"تسجيل قضاء {NAMES[prayer]}، المتبقي {left}"


def choose_in_menu(app, window, *entries):
    """Opens the application menu and walks its entries (a submenu's, then
    its entry's) by the keyboard, as the screen reader sees them."""
    press(app.find(lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON
                   and node.get_name() in ("قائمة التطبيق", "Application menu")), window)
    for entry in entries:
        item = app.find(lambda node: node.get_role() == Atspi.Role.MENU_ITEM and node.get_name() == entry
                        and node.get_state_set().contains(Atspi.StateType.SHOWING))
        action = item.get_action_iface()
        names = [action.get_action_name(i) for i in range(action.get_n_actions())]
        deadline = time.time() + 5
        while not item.get_state_set().contains(Atspi.StateType.FOCUSED):
            check(time.time() < deadline, f"\"{entry}\" never took the focus")
            action.do_action(names.index("SetFocus"))
            time.sleep(0.1)
        key("Return")


def test_marks_a_prayer_in_arabic_and_switches_to_english():
    data = DataFolder()
    data.write(json.dumps({"qada_counter.prayer_" + name: 5 for name in NAMES} | {"qada_counter.language": "ar"}))
    app = App(EXECUTABLE, data)
    try:
        window = app.window_id()
        for prayer in NAMES:
            app.button(select_name(prayer, "٥"))
        press(app.button(select_name("Fajr", "٥")), window)
        app.button(select_name("Fajr", "٤"), timeout=5)
        app.find(lambda node: (node.get_name() or "").startswith("تم تسجيل قضاء الفجر"), timeout=5)

        choose_in_menu(app, window, "اللغة", "English")
        app.button("Select Fajr, 4 left", timeout=10)
        app.button("Select Isha, 5 left")
        app.process.send_signal(signal.SIGTERM)
        check(app.wait() == 0, "did not end cleanly")
        stored = data.json()
        check(stored["qada_counter.prayer_Fajr"] == 4, f"the press did not reach the file: {stored}")
        check(stored["qada_counter.language"] == "en", f"the choice was not kept: {stored}")
    finally:
        app.kill()

    # The next start is in English.
    app = App(EXECUTABLE, data)
    try:
        app.button("Select Fajr, 4 left")
        app.process.send_signal(signal.SIGTERM)
        check(app.wait() == 0, "did not end cleanly")
    finally:
        app.kill()
        data.remove()


run([test_marks_a_prayer_in_arabic_and_switches_to_english])
