"""Counts a person can stand behind, in the real application, by keyboard
alone: the questionnaire with Fajr prayed every day gives 0 Fajr on the
review; a row refined on the review reaches the cards with "Use This
Estimate"; one card's count set through its own edit button. Then the data
file holds those counts and no completion."""

import subprocess
import sys
import time

from app_driver import (App, DataFolder, Failure, check, close_window, find_in, focus_key, key, press, run, seeded_file,
                        type_text)

from gi.repository import Atspi

EXECUTABLE = sys.argv[1]
PRAYERS = ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"]


def text_of(node):
    iface = node.get_text_iface()
    check(iface is not None, f"\"{node.get_name()}\" offers no text")
    return iface.get_text(0, iface.get_character_count())


class Screen:
    def __init__(self, app):
        self.app = app
        self.window = app.window_id()

    def find(self, predicate, what, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = find_in(self.app.accessible(), predicate)
            if found is not None:
                return found
            time.sleep(0.1)
        raise Failure(f"{what}: not in the accessibility tree")

    def named(self, name, timeout=10):
        return self.find(lambda n: (n.get_name() or "") == name
                         and n.get_state_set().contains(Atspi.StateType.SHOWING), f"\"{name}\"", timeout)

    def button(self, prefix, timeout=10):
        return self.find(lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON
                         and (n.get_name() or "").startswith(prefix)
                         and n.get_state_set().contains(Atspi.StateType.SHOWING), f"button \"{prefix}\"", timeout)

    def focused(self, timeout=5):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = []
            find_in(self.app.accessible(), lambda n: found.append(n) if n.get_state_set().contains(
                Atspi.StateType.FOCUSED) else False)
            if found:
                return found[-1]
            time.sleep(0.1)
        raise Failure("nothing has the focus")

    def tab_to(self, name_prefix, limit=50):
        stops = []
        for _ in range(limit):
            before = self.focused()
            before = focus_key(before)
            key("Tab")
            deadline = time.time() + 5
            while True:
                node = self.focused()
                if focus_key(node) != before:
                    break
                check(time.time() < deadline, f"Tab did not move the focus from {before}")
                time.sleep(0.02)
            name = node.get_name() or ""
            stops.append(name)
            if name.startswith(name_prefix):
                return self.focused()
        raise Failure(f"Tab never reached \"{name_prefix}\" (went through {stops})")

    def wait_text(self, node, text, timeout=5):
        deadline = time.time() + timeout
        while text_of(node) != text:
            check(time.time() < deadline, f"\"{node.get_name()}\" reads \"{text_of(node)}\", not \"{text}\"")
            time.sleep(0.1)

    def wait_gone(self, name, timeout=5):
        deadline = time.time() + timeout
        while find_in(self.app.accessible(), lambda n: (n.get_name() or "") == name
                      and n.get_state_set().contains(Atspi.StateType.SHOWING)) is not None:
            check(time.time() < deadline, f"\"{name}\" stayed on screen")
            time.sleep(0.1)


def test_refined_counts_by_keyboard():
    data = DataFolder()
    data.write(seeded_file(9))
    app = App(EXECUTABLE, data)
    try:
        s = Screen(app)
        s.button("Select Fajr, 9 left")
        press(s.button("Smart Calculator"), s.window)
        s.tab_to("Advanced")
        key("space")
        s.named("Step 1 of 5: Baseline Duration")
        for step in ["Step 2 of 5: Jumu'ah Attendance", "Step 3 of 5: Partial Consistency"]:
            s.tab_to("Next Step")
            key("space")
            s.named(step)
        # Fajr prayed every day.
        slider = s.tab_to("Fajr days per week")
        key(*["Right"] * 7)
        value = slider.get_value_iface()
        deadline = time.time() + 5
        while value.get_current_value() != 7:
            check(time.time() < deadline, f"the Fajr slider stands at {value.get_current_value()}")
            time.sleep(0.1)
        for step in ["Step 4 of 5: Ramadan Exceptions", "Step 5 of 5: Review & Calculate"]:
            s.tab_to("Next Step")
            key("space")
            s.named(step)

        # Every day prayed: nothing of Fajr to make up.
        s.wait_text(s.named("Fajr count"), "0")
        # Isha's row may lie below the fold: Tab brings it into view.
        isha = s.tab_to("Isha count")
        check(text_of(isha) != "0", "Isha is 0 without an answer that says so")

        # Isha refined to 120 by typing over the figure.
        type_text("120")
        key("Return")
        s.wait_text(isha, "120")
        check(isha.get_state_set().contains(Atspi.StateType.FOCUSED), "the Isha field lost the keyboard")

        s.tab_to("Calculate")
        key("space")
        s.named("Estimate details")
        # As a screen reader presses it (the sheet over the calculator is a
        # popup over a popup, where a keyboard focus request can be dropped).
        use = s.button("Use This Estimate")
        action = use.get_action_iface()
        names = [action.get_action_name(i) for i in range(action.get_n_actions())]
        check("Press" in names, f"\"Use This Estimate\" offers no Press action ({names})")
        action.do_action(names.index("Press"))
        s.wait_gone("Estimate details")
        s.button("Fajr done, 0 left")
        s.button("Select Isha, 120 left")

        # One card's own count, by keyboard: the field opens on the count.
        s.tab_to("Edit Dhuhr count")
        key("space")
        field = s.named("Number of prayers")
        deadline = time.time() + 5
        while not field.get_state_set().contains(Atspi.StateType.FOCUSED):
            check(time.time() < deadline, "the count field did not take the focus")
            time.sleep(0.05)
        type_text("77")
        key("Return")
        s.button("Select Dhuhr, 77 left")
        s.named("Dhuhr set to 77")
        s.button("Fajr done, 0 left")
        s.button("Select Isha, 120 left")

        close_window(s.window)
        check(app.wait() == 0, "the application did not end cleanly")
        saved = data.json()
        counts = {name: saved.get("qada_counter.prayer_" + name) for name in PRAYERS}
        check(counts["Fajr"] == 0 and counts["Dhuhr"] == 77 and counts["Isha"] == 120, f"counts on disk: {counts}")
        recorded = [key for key, value in saved.items() if key.startswith("qada_counter.analytics_") and value]
        check(not recorded, f"completions recorded: {recorded}")
    finally:
        app.kill()
        data.remove()


run([test_refined_counts_by_keyboard])
