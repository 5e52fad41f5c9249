"""Listens on the accessibility bus while keys are typed into zelto, as a
screen reader would: the text changes and notifications that reach the bus
from zelto must carry each result and each refusal, and the display and the
complex calculator's level 0 must be found in the tree with their text.

    screen_reader_bus.py path/to/zelto work-folder
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

STEP_TIMEOUT = 20  # seconds for the program to answer one step
NUMBER_15 = re.compile(r"^\s*15[.,]00\s*$")

zelto, work = sys.argv[1], sys.argv[2]
heard = []  # (event type, role, name, text carried) of zelto's events
failures = []


def listen(event):
    try:
        if "zelto" not in (event.host_application.name or "").lower():
            return
        role, name = event.source.getRoleName(), event.source.name or ""
    except Exception:  # an object gone before it was asked
        return
    carried = event.any_data if isinstance(event.any_data, str) else ""
    heard.append((event.type, role, name, carried))


class Failed(Exception):
    pass


def wait_for(what, found, timeout=STEP_TIMEOUT):
    """Yields to the main loop until found() gives something, which it returns."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = found()
        except Exception:  # the tree changes while it is read: ask again
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Failed("timed out waiting for " + what)
        yield


def zelto_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "zelto" in (app.name or "").lower():
            return app
    return None


def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def frame_holding(predicate):
    app = zelto_app()
    if app is None:
        return None
    for window in app:
        if window is not None and any(predicate(o) for o in walk(window)):
            return window
    return None


def find(root, role, name):
    for obj in walk(root):
        if obj.getRoleName() == role and obj.name == name:
            return obj
    return None


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def keys(*args):
    subprocess.run(["xdotool", *args], check=True)


def heard_text(role, name, pattern):
    """The text carried by a text insertion of the object, when one matches."""
    for kind, r, n, carried in heard:
        if kind == "object:text-changed:insert" and r == role and n == name:
            if re.search(pattern, carried):
                return carried
    return None


def announced(pattern):
    """Whether a notification carried words that match, and was shown."""
    said = any(kind == "object:text-changed:insert" and r == "notification" and
               re.search(pattern, carried) for kind, r, _, carried in heard)
    shown = any(kind.startswith("object:state-changed:showing") and r == "notification"
                for kind, r, _, _ in heard)
    return said and shown


def focus_window(title):
    """Gives the X window of that title the keyboard, as a click would."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(title) + "$"],
                           capture_output=True, text=True).stdout.split()
    if not found:
        return False
    keys("windowfocus", found[-1])
    return True


def check(what, condition):
    if not condition:
        raise Failed(what)


def steps():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    log = open(os.path.join(work, "zelto.err"), "w")
    program = subprocess.Popen([zelto], env=env, stderr=log)
    try:
        yield from main_window_steps()
        yield from complex_steps()
    finally:
        program.terminate()
        program.wait(10)


def main_window_steps():
    is_display = lambda o: o.getRoleName() == "label" and o.name == "Display"
    window = yield from wait_for("the main window with its display", lambda: frame_holding(is_display))
    check("the main window is a frame named by its title, not %s %r" % (window.getRoleName(), window.name),
          window.getRoleName() == "frame" and window.name == "Zelto")
    title = window.name
    yield from wait_for("the main window to take the keyboard",
                        lambda: focus_window(title) and window.getState().contains(pyatspi.STATE_ACTIVE))
    del heard[:]
    keys("type", "--delay", "50", "12")
    keys("key", "Return")
    keys("type", "3")
    keys("key", "plus")
    yield from wait_for("a text change carrying 15,00 from the display",
                        lambda: heard_text("label", "Display", NUMBER_15.pattern))
    yield from wait_for("a notification saying 15,00", lambda: announced(NUMBER_15.pattern))
    display = find(window, "label", "Display")
    check("the display in the tree", display is not None)
    check("the display reads 15,00, not %r" % text_of(display), NUMBER_15.match(text_of(display)))

    del heard[:]
    keys("type", "0")
    keys("key", "slash")
    yield from wait_for("a text change carrying Errore from the display",
                        lambda: heard_text("label", "Display", r"^Errore$"))
    yield from wait_for("a notification saying Errore", lambda: announced(r"^Errore$"))
    check("the display reads Errore", text_of(find(window, "label", "Display")) == "Errore")
    print("main window: the result and the refusal reached the bus")


def complex_steps():
    level0 = "Livello 0, il modulo"
    main = frame_holding(lambda o: o.getRoleName() == "label" and o.name == "Display")
    opener = next(o for o in walk(main) if o.getRoleName() == "push button" and o.name == "C/V")
    opener.queryAction().doAction(0)
    is_level0 = lambda o: o.getRoleName() == "label" and o.name == level0
    window = yield from wait_for("the complex calculator with its level 0",
                                 lambda: frame_holding(is_level0))
    check("the complex calculator is a frame with a title", window.getRoleName() == "frame" and window.name)
    title = window.name
    yield from wait_for("the complex calculator to take the keyboard",
                        lambda: focus_window(title) and window.getState().contains(pyatspi.STATE_ACTIVE))
    del heard[:]
    keys("type", "--delay", "50", "12")
    keys("key", "Return")
    keys("type", "3")
    keys("key", "plus")
    yield from wait_for("a text change carrying 15,00 from level 0",
                        lambda: heard_text("label", level0, NUMBER_15.pattern))
    yield from wait_for("a notification saying 15,00", lambda: announced(r"^15[.,]00\b"))
    check("level 0 reads 15,00", NUMBER_15.match(text_of(find(window, "label", level0))))

    del heard[:]
    keys("type", "0")
    keys("key", "slash")
    # The refusal's message box: its OK takes the message away.
    box = yield from wait_for("the refusal's message box",
                              lambda: frame_holding(lambda o: o.name == "Divisione per zero" and
                                                    o.getRoleName() == "label"))
    ok = next(o for o in walk(box) if o.getRoleName() == "push button")
    ok.queryAction().doAction(0)
    yield from wait_for("a notification saying Divisione per zero",
                        lambda: announced(r"^Divisione per zero$"))
    print("complex calculator: the result and the refusal reached the bus")


def run():
    loop_steps = steps()

    def tick():
        try:
            next(loop_steps)
            return True
        except StopIteration:
            pass
        except Failed as failure:
            failures.append(str(failure))
        except Exception as error:  # a fault of the test itself
            failures.append("%s: %s" % (type(error).__name__, error))
        loop_steps.close()
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(listen, "object:text-changed:insert",
                                           "object:state-changed:showing")
    GLib.timeout_add(50, tick)
    pyatspi.Registry.start()
    if failures:
        print("FAILED:", failures[0])
        print("zelto's events heard last:")
        for event in heard[-20:]:
            print("  ", event)
        sys.exit(1)


run()
