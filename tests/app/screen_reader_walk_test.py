"""A first session as a screen-reader and keyboard user has it, in the real
application: an empty data folder, 10 set by manual entry, one prayer marked,
a quick estimate read to its target date by wheel and applied, the advanced
questionnaire walked by keyboard alone, the statistics a month back, the
window closed. Every control the keyboard reaches has a name and is in view;
then the data file holds what was done."""

import subprocess
import sys
import time

from app_driver import (App, DataFolder, Failure, check, close_window, extents, find_in, focus_key, key, press, run,
                        type_text)

from gi.repository import Atspi

EXECUTABLE = sys.argv[1]
PRAYERS = ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"]


# Headings are found by their text: Qt 6.4's bridge hands AT-SPI a heading as
# a plain label; the Qt Quick tests check the role the items declare.


def inside(inner, outer, slack=1):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox - slack and y >= oy - slack and x + w <= ox + ow + slack and y + h <= oy + oh + slack


def describe(node):
    return f"{node.get_role_name()} \"{node.get_name()}\" at {extents(node)}"


def ancestors(node):
    found = []
    at = node.get_parent()
    while at is not None and at.get_role() != Atspi.Role.APPLICATION:
        found.append(at)
        at = at.get_parent()
    return found


class Session:
    def __init__(self, app):
        self.app = app
        self.window = app.window_id()
        self.frame = None
        self.stops = []

    def root(self):
        return self.app.accessible()

    def frame_box(self):
        frame = find_in(self.root(), lambda n: n.get_role() == Atspi.Role.FRAME)
        check(frame is not None, "no window in the accessibility tree")
        return extents(frame)

    def find(self, predicate, what, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = find_in(self.root(), predicate)
            if found is not None:
                return found
            time.sleep(0.1)
        raise Failure(f"{what}: not in the accessibility tree")

    def named(self, name, role=None, timeout=10):
        return self.find(lambda n: (n.get_name() or "") == name
                         and (role is None or n.get_role() == role)
                         and n.get_state_set().contains(Atspi.StateType.SHOWING), f"\"{name}\"", timeout)

    def button(self, prefix, timeout=10):
        return self.find(lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON
                         and (n.get_name() or "").startswith(prefix)
                         and n.get_state_set().contains(Atspi.StateType.SHOWING), f"button \"{prefix}\"", timeout)

    def focused(self, timeout=5):
        """The innermost object in the focused state (a dialog holding the
        focus reports it too)."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = []
            find_in(self.root(), lambda n: found.append(n) if n.get_state_set().contains(
                Atspi.StateType.FOCUSED) else False)
            if found:
                return found[-1]
            time.sleep(0.1)
        raise Failure("nothing has the focus")

    def showing(self):
        """Every object of the tree in the showing state."""
        found = []
        find_in(self.root(), lambda n: found.append(n) if n.get_state_set().contains(
            Atspi.StateType.SHOWING) else False)
        return found

    def check_tree(self, where):
        """What a screen reader meets here is named and means what it says:
        no unnamed dialog (a popup's own item), no row of buttons posing as
        page tabs (a named list of tabs is what it says), scroll bars named
        and with a range, progress bars named."""
        problems = []
        for node in self.showing():
            role = node.get_role()
            name = (node.get_name() or "").strip()
            if role == Atspi.Role.DIALOG and not name:
                problems.append(f"an unnamed dialog at {extents(node)}")
            if role == Atspi.Role.PAGE_TAB_LIST and (not name or any(
                    node.get_child_at_index(i).get_role() != Atspi.Role.PAGE_TAB for i in range(node.get_child_count()))):
                problems.append(f"a page tab list \"{name}\" of other things than named tabs at {extents(node)}")
            if role in (Atspi.Role.SCROLL_BAR, Atspi.Role.PROGRESS_BAR) and not name:
                problems.append(f"an unnamed {node.get_role_name()} at {extents(node)}")
            # Qt 6.4 gives a progress bar no value to read: its name says it.
            if role == Atspi.Role.SCROLL_BAR:
                value = node.get_value_iface()
                if value is None or value.get_maximum_value() <= value.get_minimum_value():
                    problems.append(f"{describe(node)} has no range")
        check(not problems, f"{where}: " + "; ".join(problems))

    def check_in_view(self, node, what):
        """`node` lies in the window and inside every area around it (a
        scroll area shows only what lies within its own box)."""
        box = extents(node)
        check(box[2] > 0 and box[3] > 0, f"{what}: {describe(node)} has no size")
        check(inside(box, self.frame_box()), f"{what}: {describe(node)} lies outside the window {self.frame_box()}")
        for area in ancestors(node):
            if area.get_role() in (Atspi.Role.SCROLL_PANE, Atspi.Role.DIALOG, Atspi.Role.PANEL):
                outer = extents(area)
                if outer[2] > 0 and outer[3] > 0:
                    check(inside(box, outer), f"{what}: {describe(node)} lies outside {describe(area)}")

    def tab_to(self, name_prefix, key_name="Tab", limit=40):
        """Tabs until the control whose name starts with `name_prefix` has the
        focus; every stop on the way has a name and is in view."""
        for _ in range(limit):
            before = focus_key(self.focused())
            key(key_name)
            node = self.focus_moved_from(before, key_name)
            name = node.get_name() or ""
            check(name.strip(), f"Tab reached a control without a name: {describe(node)}")
            self.check_in_view(node, f"on the way to \"{name_prefix}\"")
            self.stops.append(name)
            if name.startswith(name_prefix):
                return node
        raise Failure(f"Tab never reached \"{name_prefix}\" (went through {self.stops[-limit:]})")

    def focus_moved_from(self, before, key_name, timeout=5):
        """The focused object once it is another than `before`."""
        deadline = time.time() + timeout
        while True:
            node = self.focused()
            if focus_key(node) != before:
                return node
            check(time.time() < deadline, f"{key_name} did not move the focus from {before}")
            time.sleep(0.02)

    def wait_gone(self, name, timeout=5):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if find_in(self.root(), lambda n: (n.get_name() or "") == name
                       and n.get_state_set().contains(Atspi.StateType.SHOWING)) is None:
                return
            time.sleep(0.1)
        raise Failure(f"\"{name}\" stayed on screen")

    def wheel_until_shown(self, node, area, clicks=30):
        """Turns the wheel over `area` until `node` lies inside it. The pointer
        follows the area, which may still be rising with its sheet."""
        for _ in range(clicks):
            if inside(extents(node), extents(area)):
                return
            ax, ay, aw, ah = extents(area)
            point_at(ax + aw // 2, ay + ah // 2)
            subprocess.run(["xdotool", "click", "5"], check=True, timeout=10)
            time.sleep(0.1)
        raise Failure(f"{describe(node)} never came into {describe(area)} by wheel")

    def wait_for_focus(self, name_prefix, what, timeout=5):
        """The focused control once its name starts with `name_prefix` (the
        focus may come back only once a closing dialog has gone)."""
        deadline = time.time() + timeout
        while True:
            node = self.focused()
            if (node.get_name() or "").startswith(name_prefix):
                return node
            check(time.time() < deadline, f"the focus went to {describe(node)} {what}")
            time.sleep(0.05)


def point_at(x, y):
    """Puts the pointer at (x, y) and waits until it is there (xdotool's own
    --sync waits for a motion, which never comes when it is there already)."""
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True, timeout=10)
    deadline = time.time() + 5
    while True:
        where = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True,
                               timeout=10).stdout
        if f"X={x}\n" in where and f"Y={y}\n" in where:
            return
        check(time.time() < deadline, f"the pointer did not move to {x}, {y}: {where}")
        time.sleep(0.02)


def counts_in(data):
    saved = data.json()
    return [saved.get("qada_counter.prayer_" + name) for name in PRAYERS]


def month_total(saved, name):
    text = saved.get("qada_counter.analytics_" + name, "")
    return sum(int(part.split(":")[1]) for part in text.split(",") if ":" in part)


def test_first_session_by_keyboard_and_screen_reader():
    data = DataFolder()
    app = App(EXECUTABLE, data)
    try:
        s = Session(app)
        # Nothing to mark on an empty folder.
        s.button("Fajr done, 0 left")
        subprocess.run(["xdotool", "windowactivate", "--sync", s.window], check=True, timeout=10)

        # 10 for every prayer by manual entry.
        press(s.button("Manual Entry"), s.window)
        field = s.named("Number of days")
        s.check_in_view(field, "the days field")
        deadline = time.time() + 5
        while not field.get_state_set().contains(Atspi.StateType.FOCUSED):
            check(time.time() < deadline, "the days field did not take the focus")
            time.sleep(0.05)
        s.check_tree("the manual entry")
        type_text("10")
        key("Return")
        s.button("Select Fajr, 10 left")
        # The message that offers the undo is named by its text, around its alert.
        s.named("All prayers set to 10", Atspi.Role.DIALOG)
        s.named("All prayers set to 10", Atspi.Role.ALERT)
        s.check_tree("the home screen with a message")

        # One Fajr marked done.
        press(s.button("Select Fajr"), s.window)
        s.button("Select Fajr, 9 left")

        # A quick estimate: two years at the default pace.
        press(s.button("Smart Calculator"), s.window)
        number = s.named("Enter number")
        s.check_in_view(number, "the number field")
        s.check_tree("the calculator")
        # The calculator covers the window: the screen under it is not showing.
        check(find_in(s.root(), lambda n: (n.get_name() or "") == "Remaining Prayers"
                      and n.get_state_set().contains(Atspi.StateType.SHOWING)) is None,
              "the home screen is showing under the calculator")
        s.tab_to("Enter number")
        type_text("2")
        unit = s.tab_to("Unit")
        key("Down")
        deadline = time.time() + 5
        while find_in(unit, lambda n: n.get_name() == "Years") is None:
            check(time.time() < deadline, "the down arrow did not choose Years in the unit box")
            time.sleep(0.1)
        s.tab_to("Calculate")
        key("space")

        s.named("Your Qada Estimate", Atspi.Role.DIALOG)
        body = s.named("Estimate details")
        s.check_tree("the estimate")
        target = s.find(lambda n: (n.get_name() or "").startswith("Target date:"), "the target date")
        check(not inside(extents(target), extents(body)),
              "the target date is in view before scrolling; this size no longer tests the wheel")
        s.wheel_until_shown(target, body)
        s.check_in_view(target, "the target date after scrolling")
        use = s.button("Use This Estimate")
        s.check_in_view(use, "Use This Estimate")
        press(use, s.window)
        s.wait_gone("Estimate details")
        s.button("Select Fajr, 731 left")
        # Back on the button that opened the calculator.
        s.wait_for_focus("Smart Calculator", "after the estimate")

        # The questionnaire by keyboard alone.
        key("space")
        s.tab_to("Advanced")
        key("space")
        s.named("Step 1 of 5: Baseline Duration")
        s.tab_to("From:")
        s.tab_to("To:")
        s.tab_to("Next Step")
        key("space")
        s.named("Step 2 of 5: Jumu'ah Attendance")
        s.tab_to("No, I rarely")
        key("space")
        s.tab_to("Next Step")
        key("space")
        s.named("Step 3 of 5: Partial Consistency")
        slider = s.tab_to("Isha days per week")
        value = slider.get_value_iface()
        check(value is not None and value.get_maximum_value() == 7, "the Isha slider reports no range of 0..7")
        key("Right", "Right", "Right")
        deadline = time.time() + 5
        while value.get_current_value() != 3 and time.time() < deadline:
            time.sleep(0.02)
        check(value.get_current_value() == 3, f"the Isha slider stands at {value.get_current_value()}")
        s.check_in_view(slider, "the Isha slider after moving it")
        s.check_tree("the questionnaire")
        s.tab_to("Next Step")
        key("space")
        s.named("Step 4 of 5: Ramadan Exceptions")
        s.tab_to("Next Step")
        key("space")
        s.named("Step 5 of 5: Review & Calculate")
        pace = s.tab_to("Daily pace")
        s.check_in_view(pace, "the pace slider")
        s.tab_to("Calculate")
        key("space")
        s.named("Estimate details")
        # Back out without applying it: the figures depend on today's date.
        key("Escape")
        s.wait_gone("Estimate details")
        key("Escape")
        s.wait_gone("Step 5 of 5: Review & Calculate")

        # The statistics, one month back by keyboard.
        press(s.button("View Analytics"), s.window)
        s.named("Prayer Analytics")
        s.check_tree("the statistics")
        month = s.find(lambda n: (n.get_name() or "").endswith(", choose a month"), "the month button")
        before = month.get_name()
        s.tab_to("Previous Month")
        key("space")
        deadline = time.time() + 5
        while s.find(lambda n: (n.get_name() or "").endswith(", choose a month"), "the month button").get_name() \
                == before:
            check(time.time() < deadline, "Previous Month did not change the month")
            time.sleep(0.1)
        s.check_in_view(s.focused(), "the focus after Previous Month")
        key("Escape")
        s.wait_gone("Prayer Analytics")

        close_window(s.window)
        check(app.wait() == 0, "the application did not end cleanly")
        saved = data.json()
        check(counts_in(data) == [731] * 5, f"counts on disk: {counts_in(data)}")
        check(month_total(saved, "Fajr") == 1, f"Fajr's month entries: {saved.get('qada_counter.analytics_Fajr')}")
        check(sum(month_total(saved, name) for name in PRAYERS[1:]) == 0, "other prayers recorded")
        daily = saved.get("qada_counter.analytics_daily_totals", "")
        check(sum(int(p.split(":")[1]) for p in daily.split(",") if ":" in p) == 1, f"day entries: {daily}")
    finally:
        app.kill()
        data.remove()


run([test_first_session_by_keyboard_and_screen_reader])
