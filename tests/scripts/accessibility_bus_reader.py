"""Reads and drives the running program through the accessibility bus, the
way the Orca screen reader does (pyatspi), and checks what it finds against
the renders and reports of zentavo-cli.

  accessibility_bus_reader.py CLI COMPARE SCREEN_FILE WORK JOURNAL APP_PID

Called by accessibility_bus_test.sh inside its own D-Bus session, with the
program running under Xvfb and the accessibility bus up."""
import json
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

cli, compare, screen_file, work, journal_path, app_pid = sys.argv[1:7]
TITLE = "Calvoria 'Zentavo' Lottery Analyzer"
MAIN_BUTTONS = [
    "Frequency Analyses", "Regression Analyses", "Conjunction Analyses", "'OVERDUE' Chart",
    "Frequency Chart", "Patterns", "Skipping Habit Table", "Archives and Trend Analyses",
    "Enter New or Change Old Data", "Random Generator", "Exit Program",
]
cli_env = dict(os.environ, XDG_DATA_HOME=f"{work}/cli/data", HOME=f"{work}/cli/home",
               XDG_RUNTIME_DIR=f"{work}/cli/run")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def ok(message):
    print(f"ok: {message}", flush=True)


# --- Events, as a screen reader hears them -------------------------------
heard = []


def on_event(event):
    try:
        source = event.source
        name = source.name if source else ""
        # A notification that shows is what a reader speaks at once.
        if event.type == "object:state-changed:showing" and source and role(source) == "notification":
            heard.append(("announcement", name, name))
        heard.append((event.type, name, event.any_data))
    except GLib.Error:
        pass  # the program ended while the event was on its way


pyatspi.Registry.registerEventListener(
    on_event, "focus:", "object:state-changed:focused", "object:state-changed:showing",
    "object:children-changed", "window:activate", "window:deactivate")


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def within(seconds, check):
    """check() until it gives something true, pumping events meanwhile."""
    end = time.monotonic() + seconds
    while True:
        pump(0.05)
        found = check()
        if found or time.monotonic() > end:
            return found


def forget_heard():
    del heard[:]


def heard_event(kind, data=None, name=None):
    return any(t.startswith(kind) and (data is None or d == data) and (name is None or n == name)
               for t, n, d in heard)


# --- The tree --------------------------------------------------------------
def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == TITLE:
            return app
    return None


def frame():
    app = application()
    return app[0] if app is not None and app.childCount > 0 else None


# The role by the bus's own number, named as a screen reader names it:
# at-spi2-core 2.56 (Debian 13) calls a push button "button", 2.46 (Debian 12)
# "push button".
def role(o):
    return "push button" if o.getRole() == pyatspi.ROLE_PUSH_BUTTON else o.getRoleName()


def walk(o):
    yield o
    for child in o:
        if child is not None:
            yield from walk(child)


def buttons(container):
    return [c for c in container if c is not None and role(c) == "push button"]


def named(container, wanted_role, name):
    for o in walk(container):
        if role(o) == wanted_role and o.name == name:
            return o
    return None


def act(container, wanted_role, name):
    o = named(container, wanted_role, name)
    if o is None:
        fail(f"no {wanted_role} named {name!r} in {container.name!r}")
    if not o.queryAction().doAction(0):
        fail(f"the action of {wanted_role} {name!r} was refused")


def frame_named(title):
    return within(10, lambda: frame() is not None and frame().name == title and frame())


def has(o, state):
    return o.getState().contains(state)


def focused_button():
    f = frame()
    if f is None:
        return None
    for o in walk(f):
        if role(o) == "push button" and has(o, pyatspi.STATE_FOCUSED):
            return o.name
    return None


def expect_screen(name, actions):
    expected = f"{work}/{len(actions)}-{re.sub('[^a-z0-9]+', '-', name.lower())}.png"
    subprocess.run([cli, "render", "--actions", actions, expected], env=cli_env, check=True)
    end = time.monotonic() + 10
    while True:
        r = subprocess.run([compare, screen_file, expected, expected + ".screen.png"],
                           capture_output=True, text=True)
        if r.returncode == 0:
            ok(f"the screen after {name} equals the render of \"{actions}\"")
            return
        if time.monotonic() > end:
            fail(f"after {name} the screen differs from the render of \"{actions}\": {r.stdout}{r.stderr}")
        time.sleep(0.1)


def xkey(key):
    subprocess.run(["xdotool", "key", key], check=True)


# --- The main window ---------------------------------------------------------
if not within(20, application):
    fail(f"no application named {TITLE!r} on the accessibility bus")
main = frame_named(TITLE)
if not main or role(main) != "frame":
    fail(f"the application holds no frame named {TITLE!r}")
ok("the application and its frame are named after the program")

names = [b.name for b in buttons(main)]
if names != MAIN_BUTTONS:
    fail(f"the main window's buttons read {names}")
for b in buttons(main):
    if not (has(b, pyatspi.STATE_ENABLED) and has(b, pyatspi.STATE_SENSITIVE)
            and has(b, pyatspi.STATE_FOCUSABLE)):
        fail(f"button {b.name!r} is not enabled, sensitive and focusable")
ok("the main window's eleven buttons, by name in Tab order, enabled")

menu_bar = next((c for c in main if role(c) == "menu bar"), None)
if menu_bar is None:
    fail("the main window has no menu bar")
menus = {m.name: [i.name for i in m] for m in menu_bar}
help_items = menus.get("Help", [])
for item in ["Frequency Analyzer Help", "Random Generator Help"]:
    if item not in help_items:
        fail(f"the Help menu lacks {item!r}: {menus}")
if "About" not in menus or not menus["About"]:
    fail(f"the menu bar has no About menu with items: {menus}")
ok(f"the main window's menus and their items: {', '.join(menus)}")

# --- Tab moves the focused object ----------------------------------------------
forget_heard()
xkey("Tab")
if within(10, focused_button) != MAIN_BUTTONS[0]:
    fail(f"after Tab the focused object is {focused_button()!r}")
xkey("Tab")
if within(10, lambda: focused_button() == MAIN_BUTTONS[1]) is not True:
    fail(f"after a second Tab the focused object is {focused_button()!r}")
if not within(5, lambda: heard_event("focus:", name=MAIN_BUTTONS[1])):
    fail(f"no focus event came for {MAIN_BUTTONS[1]!r}: {heard}")
ok("Tab moves the focused object, and the bus hears of it")
actions = "key:Tab key:Tab"

# --- The host window's keyboard focus ----------------------------------------------
def x_window(*search):
    return subprocess.run(["xdotool", "search", *search], check=True, capture_output=True,
                          text=True).stdout.split()[0]


window = x_window("--name", "Calvoria")
root = re.search(r"Window id: (0x[0-9a-f]+)",
                 subprocess.run(["xwininfo", "-root"], check=True, capture_output=True,
                                text=True).stdout).group(1)
forget_heard()
subprocess.run(["xdotool", "windowfocus", root], check=True)
if not within(10, lambda: not has(frame(), pyatspi.STATE_ACTIVE) and heard_event("window:deactivate")):
    fail(f"the frame stays active when the window loses the keyboard: {heard}")
forget_heard()
subprocess.run(["xdotool", "windowfocus", window], check=True)
if not within(10, lambda: has(frame(), pyatspi.STATE_ACTIVE) and heard_event("window:activate")
              and heard_event("focus:", name=MAIN_BUTTONS[1])):
    fail(f"back in the window, the reader hears neither the window nor the focus: {heard}")
ok("the frame is active while the window has the keyboard, and the reader hears it come back")

# --- A button's action opens its window ----------------------------------------
forget_heard()
act(main, "push button", "Frequency Analyses")
actions += " button:1000"
freq = frame_named("Frequency Analyzer")
if not freq:
    fail(f"the frame reads {frame().name!r} after the action of \"Frequency Analyses\"")
expect_screen("the action of \"Frequency Analyses\"", actions)
if not within(5, lambda: heard_event("announcement", "Frequency Analyzer opened.")):
    fail(f"no announcement of the open: {heard}")
ok("an announcement follows the open: \"Frequency Analyzer opened.\"")

figures = named(freq, "text", "Figures")
if figures is None:
    fail("the frequency window has no figures")
text = figures.queryText()
lines = text.getText(0, -1).splitlines()
counts = {int(n): int(c) for n, c in (re.findall(r"^\s*(\d+)\s+(\d+)\s*$", "\n".join(lines), re.M))}
report = json.loads(subprocess.run([cli, "report", "frequency", "--period", "1"], env=cli_env,
                                   check=True, capture_output=True, text=True).stdout)
if [counts.get(n) for n in range(1, 43)] != report["counts"]:
    fail(f"the figures read {counts}, the report gives {report['counts']}")
# A reader walks them line by line.
second_line_start = len(lines[0]) + 1
line, start, end = text.getTextAtOffset(second_line_start + 1, pyatspi.TEXT_BOUNDARY_LINE_START)
if line.rstrip("\n") != lines[1] or start != second_line_start:
    fail(f"the line at offset {second_line_start + 1} reads {line!r} from {start}")
ok("the frequency window's figures are readable, line by line, and match the report")

# --- A message box, from a menu item's action --------------------------------------
forget_heard()
act(freq, "menu item", "Frequency Analyzer Help")
actions += " menu:109"
HELP = "Analyze how many Times Numbers were drawn during Indicated Period of Time."
alert = within(10, lambda: frame() is not None and
               next((o for o in walk(frame()) if role(o) in ("alert", "dialog")), None))
if not alert:
    fail("no dialog came from the menu item's action")
label_text = " ".join(o.queryText().getText(0, -1) for o in walk(alert) if role(o) == "label")
if role(alert) != "alert" or alert.name != "Frequency Analyses Help" or label_text != HELP:
    fail(f"the message box is a {role(alert)} {alert.name!r} reading {label_text!r}")
expect_screen("the menu item's action", actions)
if not within(5, lambda: heard_event("announcement", f"Frequency Analyses Help: {HELP}")):
    fail(f"the message box was not announced: {heard}")
ok("a message box's text is readable, and announced")
act(alert, "push button", "OK")
actions += " key:Return"
frame_named("Frequency Analyzer")
act(frame(), "push button", "Exit")
actions += " button:1013"
frame_named(TITLE)
expect_screen("OK and Exit", actions)

# --- Idle, with a reader listening -------------------------------------------------
def cpu_ticks():
    fields = open(f"/proc/{app_pid}/stat").read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


before = cpu_ticks()
pump(2)
after = cpu_ticks()
if after - before > 1:
    fail(f"the idle program used {after - before} clock ticks of CPU in two seconds")
ok("the idle program on the bus uses no CPU")

# --- A draw entered through the tree ------------------------------------------------
act(frame(), "push button", "Enter New or Change Old Data")
frame_named("Enter New or Change Old Data - Select Date")
act(frame(), "push button", "1 Draw Ahead")
act(frame(), "push button", "Enter/Change Data")
if not frame_named("Enter New Data"):
    fail(f"the data entry window did not open: the frame reads {frame().name!r}")
actions += " button:1006 button:1022 button:1020"
# The grid of numbers is the window's own drawing, with no objects: the
# numbers are typed, as a reader's user does.
numbers = [5, 12, 19, 26, 33, 40]
for n in numbers:
    for digit in str(n):
        xkey(digit)
        actions += f" key:{digit}"
    xkey("Return")
    actions += " key:Return"
# The keys come through the X server, the save through the bus: the save
# waits until the screen shows every key.
expect_screen("six numbers typed", actions)
act(frame(), "push button", "Save New Data and Exit")
if not frame_named("Enter New or Change Old Data - Select Date"):
    fail(f"the save did not close the window: the frame reads {frame().name!r}")
record = f"append 1380 {' '.join(map(str, numbers))} "
if not within(5, lambda: os.path.exists(journal_path) and
              any(l.startswith(record) for l in open(journal_path))):
    fail(f"the journal holds no {record!r}")
ok("a draw entered through the tree's actions is saved")
act(frame(), "push button", "Exit")
frame_named(TITLE)
act(frame(), "push button", "Exit Program")
