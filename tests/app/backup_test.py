"""Back up and restore in the real window, through the application menu as a
keyboard and screen-reader user reaches it."""

import json
import os
import shutil
import signal
import stat
import sys
import tempfile
import time

from app_driver import App, Atspi, DataFolder, check, find_in, key, press, run, seeded_file, type_text

EXECUTABLE = sys.argv[1]


def named(prefix):
    return lambda node: (node.get_name() or "").startswith(prefix)


def choose_in_menu(app, window, entry, title=None):
    press(app.button("Application menu"), window)
    item = app.find(lambda node: node.get_role() == Atspi.Role.MENU_ITEM and node.get_name() == entry)
    # As the keyboard does: the entry takes the focus, Return chooses it.
    action = item.get_action_iface()
    names = [action.get_action_name(i) for i in range(action.get_n_actions())]
    check("SetFocus" in names, f"the menu entry cannot take the focus ({names})")
    deadline = time.time() + 5
    while not item.get_state_set().contains(Atspi.StateType.FOCUSED):
        check(time.time() < deadline, f"\"{entry}\" never took the focus")
        action.do_action(names.index("SetFocus"))
        time.sleep(0.1)
    key("Return")
    # The dialog the entry opens, shown (a dialog opened before keeps its nodes).
    title = title or entry.rstrip("\u2026")
    app.find(lambda node: node.get_role() == Atspi.Role.DIALOG and node.get_name() == title
             and node.get_state_set().contains(Atspi.StateType.SHOWING))


def type_path(app, path):
    app.find(lambda node: node.get_role() in (Atspi.Role.ENTRY, Atspi.Role.TEXT)
             and node.get_state_set().contains(Atspi.StateType.FOCUSED)
             and node.get_state_set().contains(Atspi.StateType.SHOWING))
    key("ctrl+a")
    type_text(path)
    key("Return")


def test_back_up_change_and_restore():
    data = DataFolder()
    data.write(seeded_file(5))
    elsewhere = tempfile.mkdtemp(prefix="qada-backup-")
    backup = os.path.join(elsewhere, "kept.json")
    not_json = os.path.join(elsewhere, "notes.json")
    with open(not_json, "w", encoding="utf-8") as out:
        out.write("these are not my counts")
    app = App(EXECUTABLE, data)
    try:
        window = app.window_id()
        app.button("Select Fajr, 5 left")
        choose_in_menu(app, window, "Back up\u2026")
        type_path(app, backup)
        app.find(named("Backed up to " + backup), timeout=10)
        # A backup is not undone: no hidden Undo stands in the tree for it.
        undo = find_in(app.accessible(), lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON
                       and node.get_name() == "Undo")
        check(undo is None, f"a hidden Undo is offered: {undo.get_description() if undo else ''!r}")
        with open(backup, encoding="utf-8") as kept:
            check(json.load(kept)["qada_counter.prayer_Fajr"] == 5, "the backup does not hold the counts")

        press(app.button("Select Fajr"), window)
        app.button("Select Fajr, 4 left", timeout=5)

        # A file that is no backup: said so, and nothing changes.
        choose_in_menu(app, window, "Restore\u2026")
        type_path(app, not_json)
        app.find(named("The file is not a Qada Counter backup: it is not JSON."), timeout=10)
        key("Escape")
        app.button("Select Fajr, 4 left", timeout=5)

        choose_in_menu(app, window, "Restore\u2026")
        type_path(app, backup)
        question = app.find(lambda node: "Replace 24 prayers left" in (node.get_name() or ""), timeout=10)
        check("with 25 prayers left" in question.get_name(), f"the question is {question.get_name()!r}")
        press(app.find(lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == "Restore"
                       and node.get_state_set().contains(Atspi.StateType.SHOWING)), window)
        app.button("Select Fajr, 5 left", timeout=10)
        app.process.send_signal(signal.SIGTERM)
        check(app.wait() == 0, "did not end cleanly")
        check(data.json()["qada_counter.prayer_Fajr"] == 5, "the restore did not reach the data file")
        copies = os.listdir(os.path.join(data.folder, "backups"))
        check(any(name.startswith("before-") for name in copies), f"no copy was kept before the restore: {copies}")
    finally:
        app.kill()
        data.remove()
        shutil.rmtree(elsewhere, ignore_errors=True)


def test_the_menu_keeps_off_the_data_file_and_never_waits_on_a_pipe():
    """An export typed over the data file is refused and the counts live on;
    a restore from a named pipe is refused at once, and the presses that
    follow it reach the disk."""
    data = DataFolder()
    data.write(seeded_file(5))
    elsewhere = tempfile.mkdtemp(prefix="qada-pipe-")
    pipe = os.path.join(elsewhere, "counts.json")
    os.mkfifo(pipe)
    app = App(EXECUTABLE, data)
    try:
        window = app.window_id()
        app.button("Select Fajr, 5 left")
        choose_in_menu(app, window, "Export history as CSV\u2026", "Export history")
        # Only the export's own answers: none of another dialog's.
        restore = find_in(app.accessible(), lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON
                          and (node.get_name() or "").startswith("Restore"))
        check(restore is None, "a Restore button is offered inside the export")
        type_path(app, data.file)
        app.find(named("The history was not exported: Qada Counter keeps its own files there."), timeout=10)
        key("Escape")
        check(data.json()["qada_counter.prayer_Fajr"] == 5, "the data file was written over")

        choose_in_menu(app, window, "Restore\u2026")
        type_path(app, pipe)
        started = time.time()
        app.find(named("This is not a file but a pipe, a socket or a device: it cannot be a backup."), timeout=10)
        refused_after = time.time() - started
        check(refused_after < 5, f"the refusal took {refused_after:.1f} s")
        key("Escape")
        select = app.button("Select Fajr, 5 left")
        for left in [4, 3, 2]:
            press(select, window)
            select = app.button(f"Select Fajr, {left} left", timeout=5)
        deadline = time.time() + 10
        while data.json()["qada_counter.prayer_Fajr"] != 2:
            check(time.time() < deadline, "the presses after the restore never reached the disk")
            time.sleep(0.1)
        app.process.send_signal(signal.SIGTERM)
        check(app.wait() == 0, "did not end cleanly")
    finally:
        app.kill()

    again = App(EXECUTABLE, data)
    try:
        again.button("Select Fajr, 2 left")
        again.process.send_signal(signal.SIGTERM)
        check(again.wait() == 0, "the second start did not end cleanly")
        check(stat_is_fifo(pipe), "the pipe was replaced")
    finally:
        again.kill()
        data.remove()
        shutil.rmtree(elsewhere, ignore_errors=True)


def stat_is_fifo(path):
    return stat.S_ISFIFO(os.stat(path).st_mode)


run([test_back_up_change_and_restore, test_the_menu_keeps_off_the_data_file_and_never_waits_on_a_pipe])
