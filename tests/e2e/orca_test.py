#!/usr/bin/python3
"""The real zeltrop heard through the real screen reader: Debian's Orca, speaking into its log.

Runs inside tests/e2e/atspi_session.sh orca, which provides the session bus and the accessibility
bus, an X server with a window manager (openbox) and Orca started with speech forced on and its
debug file at ORCA_LOG. Keys go in as a user types them (xdotool); what a blind user hears is
every "SPEECH OUTPUT:" line of the log. Every wait is on something Orca says, never on time.
"""

import os
import subprocess
import time
import unittest

BINARY = os.environ["ZELTROP_BINARY"]
PICTURES = os.environ["ZELTROP_PICTURES"]
ORCA_LOG = os.environ["ORCA_LOG"]
ORCA_PID = int(os.environ["ORCA_PID"])
ORCA_OUTPUT = os.environ["ORCA_OUTPUT"]  # what Orca writes on its standard output and error
TIMEOUT = 30  # seconds for Orca to say something
MARKER = " - SPEECH OUTPUT: '"

QUARTER_FEET = "notification Length A 1.597 feet, each radial 1.677 feet."
CLEARED = "notification Lengths cleared."
QUIT_PROMPT = ("Question... dialog Are you sure you would like to quit?   Pictures courtesy of "
               "www.zeltrop.example/diagrams.")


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
    """The program started as a user starts it, and heard by Orca as it comes up."""

    def __init__(self, orca, **environment):
        self.orca = orca
        since = orca.mark()
        env = dict(os.environ, **environment)
        self.process = subprocess.Popen([BINARY], cwd=PICTURES, env=env)
        try:
            self.start = orca.wait(
                lambda heard: "Velcario frame." in heard and "Frequency in megahertz text." in heard,
                "the window and its frequency box", since)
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
        self.assertEqual(without_echo(z.start)[-2:], ["Velcario frame.", "Frequency in megahertz text."])

    def test_results_cleared_and_type_change(self):
        z = self.started()
        cases = [  # what is done, the keys or text, what Orca must say once
            ("quarter wave in feet", "146.52", QUARTER_FEET),
            ("the same-input press", None, CLEARED),
            ("quarter wave in feet again", "146.52", QUARTER_FEET),
            # Back to the unit options (shift+Tab past Dipole and Quarter); Down chooses inches.
            ("to Dipole", ("shift+Tab",), "Dipole antenna."),
            ("a type change", ("space",), CLEARED),
            ("to the frequency box", ("Tab",), "Frequency in megahertz text."),
            ("dipole in feet", "", "notification Length A 3.194 feet."),
            # Back past Dipole and Quarter to the inches option.
            ("to inches", ("shift+Tab", "shift+Tab", "shift+Tab"), "Lengths in decimal inches."),
            ("a unit change", ("space",), CLEARED),
            ("to the frequency box", ("Tab", "Tab", "Tab"), "Frequency in megahertz text."),
            ("dipole in inches", "", "notification Length A 38.329 inches."),
            ("to Quarter", ("shift+Tab", "shift+Tab"), "Quarter-wave antenna with radials."),
            ("back to quarter wave", ("space",), CLEARED),
            ("to Calculate", ("Tab", "Tab", "Tab"), "Calculate push button."),
            ("quarter wave in inches, Calculate pressed", ("space",),
             "notification Length A 19.165 inches, each radial 20.123 inches."),
        ]
        for case, action, words in cases:
            with self.subTest(case):
                if isinstance(action, tuple):
                    heard = z.press(action, words)
                elif action is None:
                    heard = z.press(("Return",), words)
                else:
                    heard = z.enter(action, words)
                self.report(case, heard)
                # Said once: nothing of what came before is heard again, nor the figures twice.
                self.assertEqual(heard.count(words), 1)
                self.assertFalse([w for w in heard if w.startswith("notification") and w != words], heard)

    def test_tab_through_every_control(self):
        z = self.started()
        controls = [
            ("Calculate push button.",),
            ("Print the cutting sheet push button.",),
            ("Exit push button.",),
            ("Lengths in decimal feet.", "selected radio button"),
            ("Quarter-wave antenna with radials.", "selected radio button"),
            ("Dipole antenna.", "not selected radio button"),
            ("Frequency in megahertz text.",),
        ]
        for said in controls:
            with self.subTest(said[0]):
                heard = z.press(("Tab",), said[-1])
                self.report("Tab", heard)
                self.assertEqual(without_echo(heard)[-len(said):], list(said))

    def test_flat_review_reads_every_figure_once(self):
        z = self.started()
        z.enter("146.52", QUARTER_FEET)
        lines = []
        # To the top of the window (Orca's key and Home on the keypad), then a line down at a time
        # (Page Up on the keypad) to the bottom row, where Exit is.
        for keys in [("Insert+KP_Home",)] + [("KP_Prior",)] * 15:
            since = self.orca.mark()
            key(*keys)
            lines += self.orca.wait(lambda heard: heard, "a line of the window", since)
            if any("Exit" in words for words in lines):
                break
        self.report("flat review", lines)
        # Orca takes a window that comes up just after one of its own commands for a side effect of
        # that command, and leaves it unsaid: a key of the program's own comes last.
        z.press(("Tab",), "Calculate push button.")
        review = " | ".join(lines)
        self.assertEqual(review.count("1.597 feet"), 1, review)
        self.assertEqual(review.count("1.677 feet"), 1, review)
        self.assertNotIn("notification", review)
        self.assertNotIn("Length A 1.597", review)
        for words in ("Input Xmt Frequency", "Enter Frequency in Mhz", "146.52", "Antenna diagram", "Calculate",
                      "selected Quarter-wave antenna with radials", "not selected Dipole antenna",
                      "selected Lengths in decimal feet", "not selected Lengths in decimal inches",
                      "Lenth of Radial A in Feet", "Exit", "Print the cutting sheet"):
            self.assertEqual(review.count(words), 1, words)

    def test_rejection_box_said_once(self):
        z = self.started()
        heard = z.enter("abc", "OK push button.")
        self.report("rejection box", heard)
        said = without_echo(heard)
        self.assertEqual(said[-3:], ["alert Zeltrop.", "Input must be a number in Mhz.", "OK push button."])
        self.assertEqual(said.count("Input must be a number in Mhz."), 1)
        heard = z.press(("Return",), "Frequency in megahertz text.")
        self.report("rejection box answered", heard)
        self.assertFalse([w for w in heard if w.startswith("notification")], heard)

    def test_print_to_the_printer(self):
        z = self.started(PRINTER="ZeltropPDF")
        z.enter("146.52", QUARTER_FEET)
        z.press(("Tab", "Tab"), "Print the cutting sheet push button.")
        heard = z.press(("space",), "notification The cutting sheet went to the printer ZeltropPDF.")
        self.report("print", heard)

    def test_print_with_no_print_service(self):
        z = self.started(CUPS_SERVER="/nonexistent/cups.sock")
        z.enter("146.52", QUARTER_FEET)
        z.press(("Tab", "Tab"), "Print the cutting sheet push button.")
        heard = z.press(("space",), "OK push button.")
        self.report("print with no print service", heard)
        said = without_echo(heard)
        # A box that tells, though it offers Save as PDF besides: an alert, its prompt said once.
        self.assertEqual(said[0], "alert Zeltrop.")
        self.assertEqual(said[-1], "OK push button.")
        self.assertEqual(sum("was not printed" in words for words in said), 1, said)
        self.assertFalse([w for w in said if w.startswith("notification")], said)

    def test_quit_question_no_then_yes(self):
        z = self.started()
        z.press(("Tab", "Tab", "Tab"), "Exit push button.")
        heard = z.press(("space",), "Yes push button.")
        self.report("quit question", heard)
        said = without_echo(heard)
        self.assertEqual(said[-2:], [QUIT_PROMPT, "Yes push button."])
        self.assertEqual(sum("Are you sure" in words for words in said), 1)
        heard = z.press(("Tab",), "No push button.")
        self.report("quit question, to No", heard)
        heard = z.press(("space",), "Exit push button.")
        self.report("quit question answered No", heard)
        self.assertIsNone(z.process.poll())
        heard = z.press(("space",), "Yes push button.")
        key("Return")
        self.assertEqual(z.process.wait(timeout=TIMEOUT), 0)
        self.report("quit question answered Yes", heard)


if __name__ == "__main__":
    unittest.main(verbosity=2)
