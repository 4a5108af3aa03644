"""What the calculator window tells a screen reader, read from the program itself.

The screen-reader tests hold what they hear against this rather than against copies of the
program's words and layout: `form1-centres --json` (tools/form1_centres.cpp, built with the tests,
ZELTROP_WINDOW_TOOL) builds the window as the program starts it, where no one sees it, does the
steps it is given, and prints each control of the layout table (its name, tab index) with
the role, name, text and description that the window gives screen readers, in the language the
environment chooses; with the news the window told and the boxes it showed meanwhile.
"""

import json
import os
import subprocess

TOOL = os.environ["ZELTROP_WINDOW_TOOL"]
PICTURES = os.environ["ZELTROP_PICTURES"]

# Qt's accessible roles as AT-SPI names them, which is what pyatspi gives and Orca says.
ROLES = {
    "Button": "push button",
    "RadioButton": "radio button",
    "EditableText": "text",
    "StaticText": "label",
    "Graphic": "image",
}

# Nothing of the test's desktop reaches the tool: it builds its window where no one sees it.
_DESKTOP = ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM")


class Window:
    """The window after the steps ("Text1=146.52" puts a text into a box, "Command1" clicks a
    control), in the environment given (a language)."""

    def __init__(self, *steps, environment=None):
        env = {k: v for k, v in dict(os.environ, **(environment or {})).items() if k not in _DESKTOP}
        printed = subprocess.run([TOOL, "--json", *steps], cwd=PICTURES, env=env, capture_output=True,
                                 text=True, timeout=60, check=True).stdout
        data = json.loads(printed)
        self.title = data["title"]
        self.program = data["program"]
        self.news = data["news"]
        self.boxes = data["boxes"]
        self.controls = data["controls"]
        self._by_name = {c["name"]: c for c in self.controls}

    def __getitem__(self, name):
        return self._by_name[name]

    def said(self, name):
        """The name a screen reader is told for a control of the layout."""
        return self[name]["said"]

    def role(self, name):
        return ROLES[self[name]["role"]]

    def text(self, name):
        return self[name].get("text")

    def description(self, name):
        return self[name]["description"]

    def shown(self, name):
        return self[name]["shown"]

    def checked(self, name):
        return self[name]["checked"]

    def box(self):
        """The last message box shown: its prompt and title."""
        return self.boxes[-1]


class TabRing:
    """Where Tab and shift+Tab take the focus, from the layout table's tab indexes: the controls
    that take the Tab key, in the order of their indexes, starting at the first. Qt's rule for a
    group of exclusive buttons (options, one of them on) comes on top: once one of them has had
    the focus, Tab reaches that one only of the group, until another of the group is focused."""

    def __init__(self, window):
        self._window = window
        self.ring = [c["name"] for c in sorted(window.controls, key=lambda c: c["tab"])
                     if c["takesTab"] and c["tab"] >= 0]
        self.focus = self.ring[0]
        self._option = None  # the option of the group that last had the focus

    def _is_option(self, name):
        return self._window[name]["exclusive"]

    def _reached(self, name):
        return not self._is_option(name) or self._option in (None, name)

    def _moved(self, forward):
        step = 1 if forward else -1
        i = self.ring.index(self.focus)
        while True:
            i = (i + step) % len(self.ring)
            if self._reached(self.ring[i]):
                return self.ring[i]

    def press(self, forward=True):
        """Moves the focus as one Tab (or shift+Tab) does; returns the control it reaches."""
        self.focus = self._moved(forward)
        if self._is_option(self.focus):
            self._option = self.focus
        return self.focus

    def keys_to(self, name):
        """The fewest Tab or shift+Tab presses from the focus to a control, and moves there."""
        best = None
        for forward, key in ((True, "Tab"), (False, "shift+Tab")):
            trial = TabRing.__new__(TabRing)
            trial.__dict__.update(self.__dict__)
            for count in range(1, len(self.ring) + 1):
                if trial.press(forward) == name:
                    if best is None or count < len(best[0]):
                        best = ((key,) * count, trial)
                    break
        if best is None:
            raise AssertionError("Tab never reaches %s" % name)
        keys, trial = best
        self.__dict__.update(trial.__dict__)
        return keys
