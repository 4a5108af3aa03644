#!/usr/bin/python3
"""The real zeltrop heard through the real screen reader: Debian's Orca, speaking into its log.

Runs inside tests/e2e/atspi_session.sh orca, which provides the session bus and the accessibility
bus, an X server with a window manager (openbox) and Orca started with speech forced on and its
debug file at ORCA_LOG. Keys go in as a user types them (xdotool); what a blind user hears is
every "SPEECH OUTPUT:" line of the log. Every wait is on something Orca says, never on time. What
Orca should say, and where Tab goes, come from the program (window_said.py): its words wrapped in
Orca's own (a role after a name, "notification" before news, a full stop).
"""

import os
import subprocess
import time
import unittest

from window_said import TabRing, Window

BINARY = os.environ["ZELTROP_BINARY"]
PICTURES = os.environ["ZELTROP_PICTURES"]
ORCA_LOG = os.environ["ORCA_LOG"]
ORCA_PID = int(os.environ["ORCA_PID"])
ORCA_OUTPUT = os.environ["ORCA_OUTPUT"]  # what Orca writes on its standard output and error
TIMEOUT = 30  # seconds for Orca to say something
MARKER = " - SPEECH OUTPUT: '"

FREQUENCY = "146.52"
START = Window()


def sentence(words):
    return words + "."


def news(*steps):
    """What Orca says of the last news the window told after the steps."""
    return "notification " + sentence(Window(*steps).news[-1])


def heard_name(name, window=START):
    """What Orca says of a control the focus comes to: its name and its role, and after an
    option's name, whether it is selected."""
    said, role = window.said(name), window.role(name)
    if role == "radio button":
        return (sentence(said), ("selected " if window.checked(name) else "not selected ") + role)
    return (sentence(said + " " + role),)


def heard(name, window=START):
    """The last words Orca says when the focus comes to a control."""
    return heard_name(name, window)[0]


def button(qt_word):
    """A button of a message box, which Qt names in its own words."""
    return sentence(qt_word + " push button")


FIRST = TabRing(START).focus
QUARTER_FEET = news("Text1=" + FREQUENCY, "Command1")
CLEARED = news("Text1=" + FREQUENCY, "Command1", "Command1")
WINDOW = sentence(START.title + " frame")
QUIT = Window("Command3").box()
QUIT_PROMPT = "%s dialog %s" % (QUIT["title"], sentence(QUIT["prompt"]))
REJECTION = Window("Text1=abc", "Command1").box()
ALERT = sentence("alert " + REJECTION["title"])


def alive(pid):
    try:
        os.kill(pid, 0)
    except OSError:
        return False
    return True


def utterance_end(said):
    """Where the words end in what follows a SPEECH OUTPUT marker: before the closing quote and
    the voice Orca names after it; None while they go on in the next line of the log."""
    for end in ("'{", "' {", "'["):
        if end in said:
            return said.rindex(end)
    return len(said) - 1 if said.endswith("'") else None


class Orca:
    """What Orca has said so far, read from its log as it writes it."""

    def __init__(self):
        self.said = []
        self._log = open(ORCA_LOG, encoding="utf-8", errors="replace")
        self._partial = ""
        self._words = None

    def read(self):
        self._partial += self._log.read()
        *lines, self._partial = self._partial.split("\n")
        for line in lines:
            if self._words is None and MARKER in line:
                self._words, line = [], line.split(MARKER, 1)[1]
            if self._words is None:
                continue
            end = utterance_end(line)
            self._words.append(line if end is None else line[:end])
            if end is not None:  # words that hold line breaks take more than one line
                self.said.append("\n".join(self._words))
                self._words = None
        if not alive(ORCA_PID):
            with open(ORCA_OUTPUT, encoding="utf-8", errors="replace") as output:
                raise AssertionError("Orca is no longer running; it wrote:\n" + output.read())

    def mark(self):
        self.read()
        return len(self.said)

    def wait(self, condition, what, since):
        """Waits until condition(what was said since the mark) holds; returns what was said."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            self.read()
            heard = self.said[since:]
            if condition(heard):
                return heard
            if time.monotonic() > deadline:
                raise AssertionError("Orca never said %s; it said %r" % (what, heard))
            time.sleep(0.05)

    def wait_said(self, words, since, times=1):
        """Waits until Orca has said `words` `times` times since the mark."""
        return self.wait(lambda heard: heard.count(words) >= times, repr(words), since)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


class Zeltrop:
    """The program started as a user starts it, and heard by Orca as it comes up; where its focus
    is, as Tab moves it."""

    def __init__(self, orca, **environment):
        self.orca = orca
        self.tabs = TabRing(START)
        since = orca.mark()
        env = dict(os.environ, **environment)
        self.process = subprocess.Popen([BINARY], cwd=PICTURES, env=env)
        try:
            self.start = orca.wait(lambda heard: WINDOW in heard and heard_name(FIRST)[-1] in heard,
                                   "the window and its first control", since)
        except AssertionError:
            self.end()
            raise

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=TIMEOUT)

    def press(self, keys, words, times=1):
        """Presses keys and waits until Orca has said `words`; returns all it said meanwhile."""
        since = self.orca.mark()
        key(*keys)
        return self.orca.wait_said(words, since, times)

    def to(self, name):
        """Tabs to a control of the layout, the shorter way round, and waits until Orca names it."""
        return self.press(self.tabs.keys_to(name), heard(name))

    def enter(self, text, words):
        """Types text into the focused box, presses Enter, and waits for `words`."""
        since = self.orca.mark()
        if text:
            type_text(text)
        key("Return")
        return self.orca.wait_said(words, since)


def without_echo(heard):
    """What Orca said of the program, without its echo of the keys pressed (a key's name and a
    blank, or the character typed)."""
    return [words for words in heard if not words.endswith(" ") and len(words) > 1]


class OrcaTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.orca = Orca()
        cls.orca.wait_said("Screen reader on.", 0)

    def started(self, **environment):
        z = Zeltrop(self.orca, **environment)
        self.addCleanup(z.end)
        return z

    def report(self, case, heard):
        print("%s: %r" % (case, heard), flush=True)

    def test_start(self):
        z = self.started()
        self.report("start", z.start)
        self.assertEqual(without_echo(z.start)[-2:], [WINDOW, *heard_name(FIRST)])

    def test_results_cleared_and_type_change(self):
        z = self.started()
        typed = "Text1=" + FREQUENCY
        cases = [  # what is done, the control tabbed to first or None, the keys or text, what Orca must say once
            ("quarter wave in feet", None, FREQUENCY, QUARTER_FEET),
            ("the same-input press", None, ("Return",), CLEARED),
            ("quarter wave in feet again", None, FREQUENCY, QUARTER_FEET),
            ("a type change", "Dipole", ("space",), CLEARED),
            ("dipole in feet", "Text1", "", news("Dipole", typed, "Command1")),
            ("a unit change", "Option2", ("space",), CLEARED),
            ("dipole in inches", "Text1", "", news("Dipole", "Option2", typed, "Command1")),
            ("back to quarter wave", "Quarter", ("space",), CLEARED),
            ("quarter wave in inches, Calculate pressed", "Command1", ("space",),
             news("Option2", typed, "Command1")),
        ]
        for case, control, action, words in cases:
            with self.subTest(case):
                if control:
                    self.report("to " + control, z.to(control))
                if isinstance(action, tuple):
                    heard_now = z.press(action, words)
                else:
                    heard_now = z.enter(action, words)
                self.report(case, heard_now)
                # Said once: nothing of what came before is heard again, nor the figures twice.
                self.assertEqual(heard_now.count(words), 1)
                self.assertFalse([w for w in heard_now if w.startswith("notification") and w != words], heard_now)

    def test_tab_through_every_control(self):
        z = self.started()
        ring = TabRing(START)
        for _ in ring.ring:
            control = ring.press()
            with self.subTest(control):
                said = heard_name(control)
                heard_now = z.press(("Tab",), said[-1])
                self.report("Tab", heard_now)
                self.assertEqual(without_echo(heard_now)[-len(said):], list(said))
            if control == FIRST:
                break
        self.assertEqual(ring.focus, FIRST, "Tab came back round to the first control")

    def test_flat_review_reads_every_figure_once(self):
        z = self.started()
        z.enter(FREQUENCY, QUARTER_FEET)
        figures = Window("Text1=" + FREQUENCY, "Command1")
        last_row = figures.said(max(figures.controls, key=lambda c: c["y"])["name"])
        lines = []
        # To the top of the window (Orca's key and Home on the keypad), then a line down at a time
        # (Page Up on the keypad) to the bottom row.
        for keys in [("Insert+KP_Home",)] + [("KP_Prior",)] * 15:
            since = self.orca.mark()
            key(*keys)
            lines += self.orca.wait(lambda heard: heard, "a line of the window", since)
            if any(last_row in words for words in lines):
                break
        self.report("flat review", lines)
        # Orca takes a window that comes up just after one of its own commands for a side effect of
        # that command, and leaves it unsaid: a key of the program's own comes last.
        z.to(TabRing(START).ring[1])
        review = " | ".join(lines)
        self.assertNotIn("notification", review)
        self.assertNotIn(figures.news[-1], review)
        # What each control on show presents to the eye, read once each (as often as it is shown).
        shown = []
        for control in figures.controls:
            name = control["name"]
            if not figures.shown(name):
                continue
            role = figures.role(name)
            if role == "radio button":
                shown.append(("selected " if figures.checked(name) else "not selected ") + figures.said(name))
            elif role in ("label", "text"):
                shown.append(figures.text(name))
            else:
                shown.append(figures.said(name))
        for words in filter(None, shown):
            self.assertEqual(review.count(words), sum(other.count(words) for other in shown), words)

    def test_rejection_box_said_once(self):
        z = self.started()
        prompt = sentence(REJECTION["prompt"])
        heard_now = z.enter("abc", button("OK"))
        self.report("rejection box", heard_now)
        said = without_echo(heard_now)
        self.assertEqual(said[-3:], [ALERT, prompt, button("OK")])
        self.assertEqual(said.count(prompt), 1)
        heard_now = z.press(("Return",), heard(z.tabs.focus))
        self.report("rejection box answered", heard_now)
        self.assertFalse([w for w in heard_now if w.startswith("notification")], heard_now)

    def test_print_to_the_printer(self):
        z = self.started(PRINTER="ZeltropPDF")
        z.enter(FREQUENCY, QUARTER_FEET)
        z.to("Command2")
        since = self.orca.mark()
        key("space")
        told = lambda heard_now: [w for w in heard_now if w.startswith("notification") and "ZeltropPDF" in w]
        heard_now = self.orca.wait(told, "news of the page sent to the printer ZeltropPDF", since)
        self.report("print", heard_now)
        self.assertEqual(len(told(heard_now)), 1, heard_now)

    def test_print_with_no_print_service(self):
        z = self.started(CUPS_SERVER="/nonexistent/cups.sock")
        z.enter(FREQUENCY, QUARTER_FEET)
        z.to("Command2")
        heard_now = z.press(("space",), button("OK"))
        self.report("print with no print service", heard_now)
        said = without_echo(heard_now)
        # A box that tells, though it offers Save as PDF besides: an alert, its prompt said once.
        self.assertEqual(said[0], ALERT)
        self.assertEqual(said[-1], button("OK"))
        told = [w for w in said[1:] if not w.endswith(" push button.")]
        self.assertEqual(len(told), 1, said)
        self.assertFalse([w for w in said if w.startswith("notification")], said)

    def test_quit_question_no_then_yes(self):
        z = self.started()
        z.to("Command3")
        heard_now = z.press(("space",), button("Yes"))
        self.report("quit question", heard_now)
        said = without_echo(heard_now)
        self.assertEqual(said[-2:], [QUIT_PROMPT, button("Yes")])
        self.assertEqual(sum(QUIT["prompt"] in words for words in said), 1)
        heard_now = z.press(("Tab",), button("No"))
        self.report("quit question, to No", heard_now)
        heard_now = z.press(("space",), heard("Command3"))
        self.report("quit question answered No", heard_now)
        self.assertIsNone(z.process.poll())
        heard_now = z.press(("space",), button("Yes"))
        key("Return")
        self.assertEqual(z.process.wait(timeout=TIMEOUT), 0)
        self.report("quit question answered Yes", heard_now)


if __name__ == "__main__":
    unittest.main(verbosity=2)
