"""One writer per data folder however it is reached, a start right after a
close, a quit that asks while the disk is full, an end that could not ask,
and the files a start must not choke on."""

import json
import os
import signal
import subprocess
import sys
import tempfile
import time

from app_driver import (App, Atspi, DataFolder, Failure, check, close_window, find_in, key, press, run,
                        seeded_file, type_text)

EXECUTABLE = sys.argv[1]
SLOW_SYNC = sys.argv[2]
FULL_DISK = sys.argv[3]


def named(prefix):
    return lambda node: (node.get_name() or "").startswith(prefix)


def test_other_runtime_folders_and_spellings_find_the_first():
    """Two logins (two runtime folders), a link to the folder, a doubled
    separator: each later start hands over to the first and ends."""
    data = DataFolder()
    data.write(seeded_file(5))
    link = tempfile.mkdtemp(prefix="qada-link-")
    os.rmdir(link)
    os.symlink(data.home, link)
    runtime_a = tempfile.mkdtemp(prefix="qada-run-a-")
    runtime_b = tempfile.mkdtemp(prefix="qada-run-b-")
    os.chmod(runtime_a, 0o700)
    os.chmod(runtime_b, 0o700)
    first = App(EXECUTABLE, data, extra_env={"XDG_RUNTIME_DIR": runtime_a})
    try:
        first.button("Select Fajr")
        spellings = {
            "another runtime folder": {"XDG_RUNTIME_DIR": runtime_b},
            "a link to the folder": {"XDG_RUNTIME_DIR": runtime_b, "XDG_DATA_HOME": link},
            "a doubled separator": {"XDG_DATA_HOME": data.home.replace("/qada-e2e-", "//qada-e2e-")},
        }
        for spelling, env in spellings.items():
            later = App(EXECUTABLE, data, extra_env=env)
            try:
                status = later.wait(timeout=20)
            except subprocess.TimeoutExpired:
                raise Failure(f"{spelling}: the second start stayed open beside the first")
            check(status == 0, f"{spelling}: the second start ended with status {status}")
            check(first.alive(), f"{spelling}: the first instance ended")
        press(first.button("Select Fajr"), first.window_id())
        first.button("Select Fajr, 4 left", timeout=5)
        first.process.send_signal(signal.SIGTERM)
        check(first.wait() == 0, "the first instance did not end cleanly")
        check(data.json()["qada_counter.prayer_Fajr"] == 4, "the first instance's press was lost")
    finally:
        first.kill()
        os.unlink(link)
        data.remove()


def test_a_start_right_after_a_close_opens_its_window():
    """The closing instance stops answering before it writes its last press;
    a start meanwhile waits for it and opens a window of its own."""
    problems = []
    for delay_ms in [0, 50, 100]:
        data = DataFolder()
        data.write(seeded_file(5))
        first = App(EXECUTABLE, data, preload=SLOW_SYNC)
        second = None
        try:
            window = first.window_id()
            press(first.button("Select Fajr"), window)
            first.button("Select Fajr, 4 left", timeout=5)
            close_window(window)
            time.sleep(delay_ms / 1000)
            second = App(EXECUTABLE, data)
            try:
                second.button("Select Fajr, 4 left", timeout=30)
            except Failure as failure:
                problems.append(f"{delay_ms} ms: {failure}")
                continue
            check(first.wait() == 0, f"{delay_ms} ms: the first instance did not end cleanly")
            second.process.send_signal(signal.SIGTERM)
            check(second.wait() == 0, f"{delay_ms} ms: the second instance did not end cleanly")
            check(data.json()["qada_counter.prayer_Fajr"] == 4, f"{delay_ms} ms: the press was lost")
        finally:
            first.kill()
            if second:
                second.kill()
            data.remove()
    check(not problems, "; ".join(problems))


def test_a_holder_that_does_not_answer_leaves_a_read_only_window():
    """The first instance hangs (stopped): a second start does not exit in
    silence but shows the data read-only and says why; once the first is gone,
    "Try again" makes it the writer."""
    data = DataFolder()
    data.write(seeded_file(5))
    # Not in the accessibility tree: a stopped application there would hold up
    # every walk of the tree until the bus gives up on it.
    first = App(EXECUTABLE, data, accessible=False)
    second = None
    try:
        first.window_id()
        os.kill(first.pid, signal.SIGSTOP)
        second = App(EXECUTABLE, data)
        banner = second.find(named("Qada Counter has your data open in another window"), timeout=30)
        select = second.button("Select Fajr, 5 left")
        check("another window" in (select.get_description() or ""),
              f"Select does not say why it is unavailable: {select.get_description()!r}")
        check(data.read() == seeded_file(5), "the read-only window wrote the file")

        first.kill()
        press(second.button("Try again"), second.window_id())
        select = second.button("Select Fajr, 5 left")
        deadline = time.time() + 10
        while find_in(second.accessible(), named("Qada Counter has your data open")) is not None:
            check(time.time() < deadline, "the banner stayed after the lock was free")
            time.sleep(0.1)
        press(second.button("Select Fajr"), second.window_id())
        second.button("Select Fajr, 4 left", timeout=5)
        second.process.send_signal(signal.SIGTERM)
        check(second.wait() == 0, "the second instance did not end cleanly")
        check(data.json()["qada_counter.prayer_Fajr"] == 4, "the press after Try again was lost")
        check(banner is not None, "no banner")
    finally:
        if first.alive():
            os.kill(first.pid, signal.SIGCONT)
        first.kill()
        if second:
            second.kill()
        data.remove()


def test_quit_with_the_disk_full_asks_and_saves_a_copy():
    data = DataFolder()
    data.write(seeded_file(5))
    elsewhere = tempfile.mkdtemp(prefix="qada-copy-")
    copy = os.path.join(elsewhere, "rescued.json")
    app = App(EXECUTABLE, data, preload=FULL_DISK, extra_env={"QADA_TEST_FULL_FOLDER": data.folder})
    try:
        window = app.window_id()
        press(app.button("Select Fajr"), window)
        app.button("Select Fajr, 4 left", timeout=5)
        press(app.button("Select Fajr"), window)
        app.button("Select Fajr, 3 left", timeout=5)
        app.find(named("Changes since "), timeout=10)
        close_window(window)
        question = app.find(named("Your changes since "), timeout=10)
        check(question.get_name().endswith("are not saved: the disk is full."), f"the question is {question.get_name()!r}")
        check(app.alive(), "the application ended without asking")
        press(app.button("Save a copy elsewhere"), window)
        app.find(lambda node: node.get_role() in (Atspi.Role.ENTRY, Atspi.Role.TEXT)
                 and node.get_state_set().contains(Atspi.StateType.FOCUSED), timeout=10)
        key("ctrl+a")
        type_text(copy)
        key("Return")
        app.find(named("A copy was saved to " + copy), timeout=10)
        with open(copy, encoding="utf-8") as saved:
            check(json.load(saved)["qada_counter.prayer_Fajr"] == 3, "the copy does not hold the presses")
        check(app.alive(), "the application ended before the choice")
        press(app.button("Quit without saving"), window)
        check(app.wait() == 0, "quitting without saving did not end cleanly")
        check(data.json()["qada_counter.prayer_Fajr"] == 5, "the full disk took a write")
    finally:
        app.kill()
        data.remove()
        subprocess.run(["rm", "-rf", elsewhere], check=False)


def the_next_start_tells(data, note):
    """The next start says the last run's changes were not saved, and then
    removes `note`, the note that told it so; `data` is removed after."""
    again = App(EXECUTABLE, data)
    try:
        told = again.find(lambda node: "could not be saved before Qada Counter closed" in (node.get_name() or ""),
                          timeout=20)
        check(told.get_name().startswith("Your changes since "), f"the next start said {told.get_name()!r}")
        again.process.send_signal(signal.SIGTERM)
        check(again.wait() == 0, "the next start did not end cleanly")
        check(not os.path.exists(note), "the next start kept the note")
    finally:
        again.kill()
        data.remove()


def test_an_end_that_could_not_ask_is_told_at_the_next_start():
    data = DataFolder()
    data.write(seeded_file(5))
    app = App(EXECUTABLE, data, preload=FULL_DISK, extra_env={"QADA_TEST_FULL_FOLDER": data.folder})
    try:
        press(app.button("Select Fajr"), app.window_id())
        app.find(named("Changes since "), timeout=10)
        app.process.send_signal(signal.SIGTERM)
        check(app.wait() == 0, "did not end cleanly")
    finally:
        app.kill()
    check(data.json()["qada_counter.prayer_Fajr"] == 5, "the full disk took a write")
    marker = os.path.join(data.folder, "preferences.unsaved")
    check(os.path.exists(marker), "nothing was left to tell the next start")
    the_next_start_tells(data, marker)


def test_a_note_the_data_folder_refuses_lands_elsewhere():
    """The data folder turns read-only while the window is open: a press cannot
    be saved, and at SIGTERM the note of it cannot be made there either. It
    lands in the configuration folder, and the next start says so."""
    data = DataFolder()
    data.write(seeded_file(5))
    read_only_while = os.path.join(data.home, "read-only-now")
    app = App(EXECUTABLE, data, preload=FULL_DISK,
              extra_env={"QADA_TEST_READ_ONLY_FOLDER": data.folder, "QADA_TEST_READ_ONLY_WHILE": read_only_while})
    try:
        select = app.button("Select Fajr, 5 left")
        open(read_only_while, "w").close()
        press(select, app.window_id())
        app.find(named("Changes since "), timeout=10)
        app.process.send_signal(signal.SIGTERM)
        check(app.wait() == 0, "did not end cleanly")
    finally:
        app.kill()
    os.remove(read_only_while)
    check(data.json()["qada_counter.prayer_Fajr"] == 5, "the read-only folder took a write")
    check(not os.path.exists(os.path.join(data.folder, "preferences.unsaved")), "a note was made in the folder")
    notes = [os.path.join(folder, name) for folder, _, names in os.walk(os.path.join(data.home, "config"))
             for name in names if name.startswith("unsaved-") and name.endswith(".note")]
    check(len(notes) == 1, f"the note did not land in the configuration folder: {notes}")
    the_next_start_tells(data, notes[0])


def test_a_huge_file_under_a_memory_limit_shows_the_banner():
    """A 3 GiB data file (sparse) with the address space limited to 2 GB: the
    start is not aborted, the banner says the file is too large, and the file
    is kept."""
    data = DataFolder()
    data.write('{"qada_counter.prayer_Fajr":5}')
    os.truncate(data.file, 3 << 30)
    app = App(EXECUTABLE, data, address_space_kib=2000000)
    try:
        app.find(named("Your data file could not be read (it is too large)"), timeout=30)
        check(app.alive(), "the application ended")
        app.process.send_signal(signal.SIGTERM)
        check(app.wait() == 0, "did not end cleanly")
        check(os.path.getsize(data.file) == 3 << 30, "the file was changed")
    finally:
        app.kill()
        data.remove()


def test_an_unreadable_file_mended_and_tried_again():
    """Manual Entry is unavailable while the file cannot be read; the file is
    mended, "Try again" reads it, and nothing undoes the mended counts."""
    data = DataFolder()
    data.write('{"qada_counter.prayer_Fajr": 5')
    app = App(EXECUTABLE, data)
    try:
        window = app.window_id()
        app.find(named("Your data file could not be read"))
        manual = app.button("Manual Entry")
        check("could not be read" in (manual.get_description() or ""),
              f"Manual Entry does not say why it is unavailable: {manual.get_description()!r}")
        data.write(seeded_file(10))
        press(app.button("Try again"), window)
        app.button("Select Fajr, 10 left", timeout=10)
        # Nothing was changed before the file was read: there is nothing for
        # Undo to take back, and the press after it starts from the mended 10.
        key("ctrl+z")
        press(app.button("Select Fajr, 10 left"), window)
        app.button("Select Fajr, 9 left", timeout=5)
        app.process.send_signal(signal.SIGTERM)
        check(app.wait() == 0, "did not end cleanly")
        saved = data.json()
        check(saved["qada_counter.prayer_Fajr"] == 9 and saved["qada_counter.prayer_Isha"] == 10,
              f"the mended counts were changed: {saved}")
    finally:
        app.kill()
        data.remove()


def app_role_entry():
    from gi.repository import Atspi
    return Atspi.Role.ENTRY


def focused_state():
    from gi.repository import Atspi
    return Atspi.StateType.FOCUSED


if os.environ.get("QADA_ONLY"):
    run([globals()[os.environ["QADA_ONLY"]]])
    sys.exit(0)
run([test_a_note_the_data_folder_refuses_lands_elsewhere, test_other_runtime_folders_and_spellings_find_the_first, test_a_start_right_after_a_close_opens_its_window,
     test_a_holder_that_does_not_answer_leaves_a_read_only_window, test_quit_with_the_disk_full_asks_and_saves_a_copy,
     test_an_end_that_could_not_ask_is_told_at_the_next_start, test_a_huge_file_under_a_memory_limit_shows_the_banner,
     test_an_unreadable_file_mended_and_tried_again])
