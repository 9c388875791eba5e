"""The desktop box as a screen reader meets it, through AT-SPI.

Run inside a private D-Bus session on an X display (screen_reader_test.sh):
starts the accessibility bus, shows a question box with Yes, No and Cancel
(in English, then in German: every word in the user's language), hears it
announced as an alert that says the icon's meaning and the text
(the events a screen reader speaks from as the box appears), reads it as a
screen reader does (the caption, the icon's meaning, the text, which can
take the focus, each button's label), presses No through AT-SPI and checks
that the exit status is No's.

    screen_reader.py PROGRAM FOLDER
"""
import os
import subprocess
import sys
import time

program, folder = sys.argv[1], sys.argv[2]
TEXT = "Save the changes?\nAll of them."
with open(os.path.join(folder, "question.txt"), "wb") as f:
    f.write(TEXT.replace("\n", "\r\n").encode())

# The accessibility bus, as a desktop session starts it; the box finds it
# through the session bus.
bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
time.sleep(1)
import pyatspi  # noqa: E402  (connects to the accessibility bus)
from gi.repository import GLib  # noqa: E402

# What a screen reader hears as the box appears: each event with the role,
# name and description of the node it comes from.
heard = []


def on_event(event):
    try:
        source = event.source
        heard.append((event.type, source.getRoleName(), source.name,
                      source.description))
    except Exception as error:  # a node gone before it is read
        heard.append((event.type, "", "", repr(error)))


pyatspi.Registry.registerEventListener(on_event, "window", "object", "focus")

problems = []


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def read(node):
    """What a screen reader reads of a node: its text, else its name."""
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount).replace("\u2029", "\n")
    except NotImplementedError:
        return node.name


def listen(seconds):
    """Takes the events that arrive in `seconds`."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def find_box():
    for _ in range(200):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == "Save":
                    return window
        listen(0.1)
    return None


def show_and_read(lc_all, meaning, labels):
    """Shows the box in `lc_all`, where the icon means `meaning` and the
    buttons read `labels`; reads it, presses the second button (No)."""
    del heard[:]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       VOSPERIN_EXIT="button", LC_ALL=lc_all)
    environment.pop("LANGUAGE", None)
    # 35: Yes, No and Cancel (3) with the question icon (32).
    box = subprocess.Popen([program, "/T=Save", "/F=35", "question.txt"],
                           cwd=folder, env=environment)
    where = "LC_ALL=%s: " % lc_all
    window = find_box()
    listen(1)
    # Announced whole: an alert named by the caption, described by the
    # icon's meaning and the text, as the box appears (a screen reader
    # speaks an alert that becomes active).
    spoken = meaning + ". " + TEXT
    announced = [h for h in heard if h[0] == "window:activate"
                 and h[1] == "alert" and h[2] == "Save"
                 and h[3].strip() == spoken]
    if not announced:
        problems.append(where + "no alert 'Save' saying %r became active; "
                        "heard: %r" % (spoken, heard))
    if window is None:
        problems.append(where + "no window named 'Save' on the "
                        "accessibility bus")
    else:
        everything = list(nodes(window))
        if not any(n.name == meaning for n in everything):
            problems.append(where + "no node names the icon %r; names: %r"
                            % (meaning, [n.name for n in everything]))
        texts = [n for n in everything if read(n).strip() == TEXT]
        if not texts:
            problems.append(where + "the text cannot be read; read: %r"
                            % [read(n) for n in everything])
        elif not any(n.getState().contains(pyatspi.STATE_FOCUSABLE)
                     for n in texts):
            problems.append(where + "the text cannot take the focus")
        buttons = [n for n in everything
                   if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        names = [b.name for b in buttons]
        if names != labels:
            problems.append(where + "buttons %r, not %r" % (names, labels))
        else:
            action = buttons[1].queryAction()
            actions = [action.getName(i) for i in range(action.nActions)]
            pressed = False
            for name in ("press", "Press", "click"):
                if name in actions:
                    pressed = action.doAction(actions.index(name))
                    break
            else:
                pressed = action.doAction(0)
            if not pressed:
                problems.append(where + "%s could not be pressed; actions: %r"
                                % (labels[1], actions))
    try:
        status = box.wait(timeout=20)
        if status != 7:
            problems.append(where + "exit status %d, not 7 (No)" % status)
    except subprocess.TimeoutExpired:
        box.kill()
        box.wait()
        problems.append(where + "the box did not close")


# The locale, the icon's meaning and the buttons a screen reader hears:
# every word in the user's language.
show_and_read("C.UTF-8", "Question", ["Yes", "No", "Cancel"])
show_and_read("de_DE.UTF-8", "Frage", ["Ja", "Nein", "Abbrechen"])

bus.terminate()

for problem in problems:
    print("FAIL", problem)
print("ok   the box read and answered through AT-SPI" if not problems else "")
sys.exit(1 if problems else 0)
