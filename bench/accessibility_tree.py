"""Prints zelto's main window as the accessibility bus shows it.

    accessibility_tree.py tree      every object: role, name, description, text
    accessibility_tree.py display   the display's name and text
"""
import sys

import pyatspi


def zelto_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or "zelto" not in (app.name or "").lower():
            continue
        for window in app:
            if window is not None and window.name == "Zelto":
                return window
    sys.exit("no Zelto window on the accessibility bus")


def shown_text(obj):
    try:
        text = obj.queryText()
        return text.getText(0, -1)
    except NotImplementedError:
        return ""


def describe(obj):
    parts = [obj.getRoleName(), repr(obj.name or "")]
    if obj.description:
        parts.append("- " + obj.description[:60])
    text = shown_text(obj)
    if text and text != obj.name:
        parts.append("= " + repr(text))
    return " ".join(parts)


def walk(obj, depth=0):
    print("  " * depth + describe(obj))
    for child in obj:
        if child is not None:
            walk(child, depth + 1)


def find_display(obj):
    if obj.getRoleName() == "label" and obj.name in ("Display", "Anzeige", "Pantalla"):
        return obj
    for child in obj:
        found = child is not None and find_display(child)
        if found:
            return found
    return None


window = zelto_window()
if sys.argv[1:] == ["tree"]:
    walk(window)
else:
    display = find_display(window)
    print("display:", describe(display) if display else "not found")
    if display:
        print("  interfaces:", ", ".join(pyatspi.listInterfaces(display)))
