#!/usr/bin/python3
"""The real zeltrop read from outside the process through AT-SPI, as Orca reads it.

Runs inside tests/e2e/atspi_session.sh, which provides the session bus with the accessibility
bus switched on as a screen reader switches it on, and an X server or a Wayland compositor
(ZELTROP_PLATFORM). Each test starts the program, reads its tree, types through the
editable-text interface and presses buttons through the action interface, as assistive tools
do, and listens to the events a screen reader speaks from.
"""

import collections
import os
import re
import subprocess
import tempfile
import time
import unittest
import warnings
import xml.etree.ElementTree as ElementTree
from unittest import mock

import pyatspi
from gi.repository import GLib

BINARY = os.environ["ZELTROP_BINARY"]
PICTURES = os.environ["ZELTROP_PICTURES"]
PLATFORM = os.environ["ZELTROP_PLATFORM"]
TIMEOUT = 20  # seconds for anything to happen

QUIT_PROMPT_START = "Are you sure you would like to quit?   Pictures courtesy of "
TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
# Each shipped language: the locale a desktop session sets for it, and the decimal mark it writes.
LANGUAGES = {"de": ("de_DE", ","), "fr": ("fr_FR", ","), "es": ("es_ES", ","), "it": ("it_IT", ","),
             "pt_BR": ("pt_BR", ","), "pl": ("pl_PL", ","), "ru": ("ru_RU", ","), "ja": ("ja_JP", ".")}


def catalogue(language):
    """A language's catalogue as its source in the tree holds it: each English text's translation,
    a counted one's as the list of its plural forms."""
    texts = {}
    root = ElementTree.parse(os.path.join(TRANSLATIONS, "zeltrop_%s.ts" % language)).getroot()
    for message in root.iter("message"):
        translation = message.find("translation")
        forms = [form.text or "" for form in translation.iter("numerusform")]
        texts[message.findtext("source")] = forms if forms else translation.text or ""
    return texts


def pump():
    """Delivers the AT-SPI events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what, timeout=TIMEOUT):
    """Waits until condition() gives something true and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("gave up waiting for " + what)
        time.sleep(0.05)


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def role(accessible):
    return accessible.getRoleName()


def states(accessible):
    return accessible.getState()


def showing(accessible):
    state = states(accessible)
    return state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)


def text_of(accessible):
    """What the text interface holds, or None for an object without one."""
    if "Text" not in pyatspi.listInterfaces(accessible):
        return None
    return accessible.queryText().getText(0, -1)


def dump(root, depth=0):
    """The tree as a screen reader gets it, one object a line."""
    lines = []
    for child in root:
        if child is None:
            continue
        line = "%s%s %r" % ("  " * depth, role(child), child.name)
        text = text_of(child)
        if text:
            line += " text=%r" % text
        if child.description:
            line += " description=%r" % child.description
        if not showing(child):
            line += " [not showing]"
        if states(child).contains(pyatspi.STATE_FOCUSED):
            line += " [focused]"
        lines.append(line)
        lines.extend(dump(child, depth + 1))
    return lines


# One event as a screen reader receives it: its type, what its source is called and says at that
# moment, the text it carries (for text changes) and its first detail (1 for a state set).
Event = collections.namedtuple("Event", "type role name description text detail")


class Events:
    """The events a screen reader listens to, as they arrive."""

    KINDS = (
        "object:text-changed",
        "object:property-change:accessible-name",
        "object:property-change:accessible-description",
        "object:state-changed:focused",
        "object:state-changed:showing",
        "window:activate",
        "object:announcement",
    )

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self._heard, *self.KINDS)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._heard, *self.KINDS)

    def _heard(self, event):
        source = event.source
        try:
            source_role, name, description = source.getRoleName(), source.name, source.description
        except Exception:  # the object went away meanwhile
            source_role = name = description = None
        text = event.any_data if isinstance(event.any_data, str) else None
        self.seen.append(Event(event.type, source_role, name, description, text, event.detail1))

    def clear(self):
        pump()
        self.seen.clear()

    def find(self, kind, predicate=lambda e: True):
        return [e for e in self.seen if e.type.startswith(kind) and predicate(e)]


class Zeltrop:
    """The program, started in a folder with its two diagrams, found on the accessibility bus."""

    def __init__(self, folder=PICTURES, environment=None):
        self.stderr = tempfile.TemporaryFile(mode="w+")
        env = dict(os.environ, **(environment or {}))
        self.process = subprocess.Popen([BINARY], cwd=folder, stdout=subprocess.DEVNULL, stderr=self.stderr, env=env)
        self.app = None

    def __enter__(self):
        try:
            self.app = wait_for(self._application, "zeltrop on the accessibility bus")
            wait_for(lambda: self.window_named("Velcario"), "the window titled Velcario")
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)
        self.stderr.close()

    def _application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                return app
        return None

    def printed(self):
        self.stderr.flush()
        self.stderr.seek(0)
        return self.stderr.read()

    def windows(self):
        return [w for w in self.app if w is not None]

    def window_named(self, title):
        return next((w for w in self.windows() if w.name == title and showing(w)), None)

    @property
    def window(self):
        return self.window_named("Velcario")

    def find(self, role_name, name, root=None):
        for accessible in descendants(root or self.window):
            if role(accessible) == role_name and accessible.name == name:
                return accessible
        return None

    def control(self, role_name, name, root=None):
        found = wait_for(lambda: self.find(role_name, name, root), "%s %r" % (role_name, name))
        return found

    def type(self, text, box_name="Frequency in megahertz"):
        """Types into the frequency box through its editable-text interface."""
        box = self.control("text", box_name)
        editable = box.queryEditableText()
        editable.setTextContents("")
        editable.insertText(0, text, len(text))
        wait_for(lambda: text_of(box) == text, "the frequency box to hold %r" % text)

    def press(self, accessible):
        """Presses a button (or chooses an option) through its action interface."""
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for wanted in ("Press", "Toggle", "Check", "click"):
            if wanted in names:
                action.doAction(names.index(wanted))
                return
        raise AssertionError("%s %r offers no press: %s" % (role(accessible), accessible.name, names))

    def press_button(self, name, root=None):
        self.press(self.control("push button", name, root))

    def calculate(self, frequency):
        self.type(frequency)
        self.press_button("Calculate")

    def dialog(self, role_name, title):
        return wait_for(
            lambda: next((w for w in self.windows() if role(w) == role_name and w.name == title), None),
            "a %s titled %r" % (role_name, title),
        )

    def gone(self, accessible_window):
        wait_for(lambda: not any(w == accessible_window for w in self.windows()), "the box to close")


class ScreenReaderTest(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        # pyatspi itself calls libatspi's deprecated names; that is not ours to hear about.
        warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
        self.events = Events()

    def tearDown(self):
        self.events.close()

    def start(self, folder=PICTURES, environment=None):
        program = Zeltrop(folder, environment)
        self.addCleanup(program.close)
        return program.__enter__()

    def figure(self, z, length_name):
        return z.control("label", length_name)

    @unittest.skipUnless(PLATFORM == "wayland", "an application id is what a Wayland compositor is told")
    def test_the_compositor_knows_the_window_by_its_menu_entry(self):
        # What the compositor received (its protocol log), from this program's start on: the
        # window's application id is the menu entry's, so a desktop finds its entry and icon.
        log = os.environ["ZELTROP_COMPOSITOR_LOG"]
        start = os.path.getsize(log)

        def app_ids():
            with open(log, encoding="utf-8", errors="replace") as f:
                f.seek(start)
                return re.findall(r'rq xdg_toplevel@\d+\.set_app_id\("([^"]*)"\)', f.read())

        self.start()
        ids = wait_for(app_ids, "the window's application id in the compositor's log")
        self.assertEqual(ids, ["io.github.zeltrop.Zeltrop"])

    def test_window_is_a_frame_and_every_control_is_named(self):
        z = self.start()
        print("\n".join(["tree at start:"] + dump(z.app)))
        window = z.window
        self.assertEqual(role(window), "frame")
        expected = [
            ("text", "Frequency in megahertz"),
            ("push button", "Calculate"),
            ("push button", "Print the cutting sheet"),
            ("push button", "Exit"),
            ("radio button", "Lengths in decimal feet"),
            ("radio button", "Lengths in decimal inches"),
            ("radio button", "Quarter-wave antenna with radials"),
            ("radio button", "Dipole antenna"),
            ("image", "Antenna diagram"),
            ("label", "Length A in feet"),
            ("label", "Length B-D, each radial, in feet"),
            ("label", "Enter Frequency in Mhz"),
            ("label", "Lenth of Radial A in"),
            ("label", "Lenth of Radial B-D in "),
            ("label", "Program By Quorvin"),
        ]
        for role_name, name in expected:
            with self.subTest(control=name):
                found = z.find(role_name, name)
                self.assertIsNotNone(found, "no %s named %r in:\n%s" % (role_name, name, "\n".join(dump(window))))
                self.assertTrue(showing(found))
        for accessible in descendants(window):
            with self.subTest(unnamed=role(accessible)):
                self.assertTrue(accessible.name.strip(), "a %s without a name" % role(accessible))
        self.assertEqual(len([a for a in descendants(window) if role(a) == "label" and a.name == "Feet"]), 2)
        self.assertTrue(states(z.find("radio button", "Lengths in decimal feet")).contains(pyatspi.STATE_CHECKED))
        # The antenna type buttons are the choice they are: quarter wave checked, dipole not.
        self.assertTrue(states(z.find("radio button", "Quarter-wave antenna with radials")).contains(pyatspi.STATE_CHECKED))
        self.assertFalse(states(z.find("radio button", "Dipole antenna")).contains(pyatspi.STATE_CHECKED))

    def test_diagram_is_an_image_described_by_what_it_shows(self):
        z = self.start()
        cases = [  # pressed, words the description must hold, words it must not
            (None, "Quarter-wave antenna with radials", "Dipole"),
            ("Dipole antenna", "Dipole", "radials B, C, D and E"),
            ("Quarter-wave antenna with radials", "Quarter-wave antenna with radials", "Dipole"),
        ]
        diagram = z.control("image", "Antenna diagram")
        for pressed, holds, lacks in cases:
            with self.subTest(pressed=pressed):
                self.events.clear()
                if pressed:
                    z.press(z.control("radio button", pressed))
                    wait_for(lambda: holds in diagram.description, "the description to name " + holds)
                    self.assertTrue(
                        wait_for(
                            lambda: self.events.find(
                                "object:property-change:accessible-description",
                                lambda e: e.role == "image" and holds in (e.description or ""),
                            ),
                            "an event with the new description",
                        )
                    )
                self.assertIn(holds, diagram.description)
                self.assertNotIn(lacks, diagram.description)
                chosen = pressed or "Quarter-wave antenna with radials"
                for button in ("Quarter-wave antenna with radials", "Dipole antenna"):
                    checked = states(z.find("radio button", button)).contains(pyatspi.STATE_CHECKED)
                    self.assertEqual(checked, button == chosen, button)

    def test_figures_are_read_with_their_unit_and_announced(self):
        cases = [  # name, options pressed first, frequency, length A name, its reading, B-D name, its reading
            ("quarter wave in feet", [], "146.52", "Length A in feet", "1.597 feet",
             "Length B-D, each radial, in feet", "1.677 feet"),
            ("quarter wave in inches", [("radio button", "Lengths in decimal inches")], "146.52",
             "Length A in inches", "19.165 inches", "Length B-D, each radial, in inches", "20.123 inches"),
            ("dipole in feet", [("radio button", "Dipole antenna")], "146.52", "Length A in feet", "3.194 feet",
             "Length B-D, each radial, in feet", None),
            ("below one foot", [], "440", "Length A in feet", ".532 feet",
             "Length B-D, each radial, in feet", ".558 feet"),
        ]
        for name, pressed, frequency, a_name, a_reading, bd_name, bd_reading in cases:
            with self.subTest(name), Zeltrop() as z:
                for role_name, control in pressed:
                    z.press(z.control(role_name, control))
                length_a = z.control("label", a_name)
                length_bd = z.control("label", bd_name)
                self.events.clear()
                z.calculate(frequency)
                wait_for(lambda: text_of(length_a) == a_reading, "length A to read %r" % a_reading)
                print("%s after %s and Calculate:" % (name, frequency))
                print("\n".join(dump(z.window)))
                # Spoken without moving there: an event from the length's own object with the figure.
                self.assertTrue(
                    wait_for(
                        lambda: self.events.find(
                            "object:text-changed:insert", lambda e: e.name == a_name and a_reading in (e.text or "")
                        ),
                        "an event announcing " + a_reading,
                    )
                )
                # And told as news, the lengths in window order, wherever the focus is: a notification
                # shown with them.
                news = "Length A " + a_reading + (", each radial " + bd_reading if bd_reading else "")
                self.assertTrue(
                    wait_for(
                        lambda: self.events.find(
                            "object:state-changed:showing",
                            lambda e: e.role == "notification" and e.detail == 1 and e.name == news,
                        ),
                        "a notification saying " + news,
                    )
                )
                self.assertTrue(showing(length_a))
                if bd_reading is None:  # dipole: the radial row is hidden from the ear as from the eye
                    for row_label in ("Lenth of Radial B-D in ", bd_name):
                        hidden = z.find("label", row_label)
                        self.assertFalse(showing(hidden), row_label)
                    self.assertFalse(text_of(length_bd))
                    self.assertFalse(length_bd.description)
                    self.assertFalse(
                        self.events.find("object:text-changed:insert", lambda e: e.name == bd_name and e.text)
                    )
                else:
                    self.assertTrue(showing(length_bd))
                    self.assertEqual(text_of(length_bd), bd_reading)

    def test_tape_measure_reading_is_the_figures_description(self):
        cases = [  # frequency, length A's description, length B-D's description
            ("146.52", "1 ft 7 3/16 in \u00b7 48.7 cm", "1 ft 8 1/8 in \u00b7 51.1 cm"),
            ("440", "6 3/8 in \u00b7 16.2 cm", "6 11/16 in \u00b7 17.0 cm"),
        ]
        z = self.start()
        length_a = z.control("label", "Length A in feet")
        length_bd = z.control("label", "Length B-D, each radial, in feet")
        self.assertEqual(length_a.description, "")
        for frequency, a_tape, bd_tape in cases:
            with self.subTest(frequency=frequency):
                z.calculate(frequency)
                wait_for(lambda: length_a.description == a_tape, "length A's tape reading %r" % a_tape)
                self.assertEqual(length_bd.description, bd_tape)
        # Calculate again on the same text empties the figures, and their readings with them.
        z.press_button("Calculate")
        wait_for(lambda: text_of(length_a) == "", "the figures to empty")
        self.assertEqual(length_a.description, "")
        self.assertEqual(length_bd.description, "")

    def test_unit_change_empties_the_figures_and_reads_the_new_word(self):
        z = self.start()
        z.calculate("146.52")
        wait_for(lambda: text_of(z.find("label", "Length A in feet")) == "1.597 feet", "the figure in feet")
        self.events.clear()
        z.press(z.control("radio button", "Lengths in decimal inches"))
        length_a = z.control("label", "Length A in inches")
        length_bd = z.control("label", "Length B-D, each radial, in inches")
        self.assertEqual(text_of(length_a), "")
        self.assertEqual(text_of(length_bd), "")
        units = [a for a in descendants(z.window) if role(a) == "label" and a.name == "Inches"]
        self.assertEqual(len(units), 2)
        self.assertTrue(all(text_of(u) == "Inches" for u in units))
        self.assertFalse(z.find("label", "Feet"))
        self.assertTrue(states(z.find("radio button", "Lengths in decimal inches")).contains(pyatspi.STATE_CHECKED))
        self.assertTrue(
            wait_for(
                lambda: self.events.find(
                    "object:property-change:accessible-name", lambda e: e.name == "Length A in inches"
                ),
                "the new name announced",
            )
        )
        self.assertTrue(
            wait_for(lambda: self.events.find("object:text-changed:delete", lambda e: e.text == "1.597 feet"),
                     "the old figure's removal announced")
        )
        # And the frequency still there computes in inches.
        z.press_button("Calculate")
        wait_for(lambda: text_of(length_a) == "19.165 inches", "the figure in inches")

    def test_rejection_box_is_an_alert_read_with_its_text(self):
        cases = ["abc", ".5", "+5", "-146.52", " 146.52", ""]
        z = self.start()
        for typed in cases:
            with self.subTest(typed=typed):
                z.calculate(typed) if typed else z.press_button("Calculate")
                alert = z.dialog("alert", "Zeltrop")
                print("rejection box for %r:\n%s" % (typed, "\n".join([role(alert) + " " + repr(alert.name)] + dump(alert))))
                self.assertTrue(z.find("label", "Input must be a number in Mhz", alert))
                # The prompt is read from its label alone: as the description too, it is said twice.
                self.assertNotIn("Input must be a number in Mhz", alert.description)
                self.assertEqual([b.name for b in descendants(alert) if role(b) == "push button"], ["OK"])
                z.press_button("OK", alert)
                z.gone(alert)
                self.assertEqual(text_of(z.find("text", "Frequency in megahertz")), "")
                self.assertEqual(text_of(z.find("label", "Length A in feet")), "")

    def test_exit_asks_in_a_dialog_with_yes_and_no(self):
        z = self.start()
        z.calculate("146.52")
        wait_for(lambda: text_of(z.find("label", "Length A in feet")) == "1.597 feet", "the figure")
        for answer in ("No", "Yes"):
            with self.subTest(answer=answer):
                z.press_button("Exit")
                question = z.dialog("dialog", "Question...")
                print("the Exit question:\n" + "\n".join([role(question) + " " + repr(question.name)] + dump(question)))
                self.assertFalse(question.description.startswith(QUIT_PROMPT_START))
                self.assertTrue(
                    [a for a in descendants(question) if role(a) == "label" and a.name.startswith(QUIT_PROMPT_START)]
                )
                self.assertEqual(
                    sorted(b.name for b in descendants(question) if role(b) == "push button"), ["No", "Yes"]
                )
                z.press_button(answer, question)
                if answer == "No":
                    z.gone(question)
                    self.assertIsNone(z.process.poll())
                    self.assertEqual(text_of(z.find("label", "Length A in feet")), "1.597 feet")
        # A whole run, start to Exit, ends well and prints nothing: no warnings on any desktop.
        self.assertEqual((z.process.wait(timeout=TIMEOUT), z.printed()), (0, ""))

    def test_in_german_the_names_figures_and_boxes_are_german(self):
        # A German desktop session: the words and the numbers both German, Qt's buttons too.
        german = {"LC_ALL": "", "LC_MESSAGES": "", "LC_NUMERIC": "", "LANG": "de_DE.UTF-8", "LANGUAGE": "de"}
        z = self.start(environment=german)
        names = {(role(a), a.name) for a in descendants(z.window)}
        for expected in [
            ("text", "Frequenz in Megahertz"),
            ("push button", "Berechnen"),
            ("push button", "Zuschnittblatt drucken"),
            ("push button", "Beenden"),
            ("radio button", "Längen in Dezimal-Fuß"),
            ("radio button", "Viertelwellenantenne mit Radials"),
            ("label", "Länge A in Fuß"),
        ]:
            self.assertIn(expected, names)
        z.type("146,52", "Frequenz in Megahertz")
        z.press_button("Berechnen")
        length_a = z.control("label", "Länge A in Fuß")
        wait_for(lambda: text_of(length_a) == "1,597 Fuß", "the figure read in German")
        self.assertEqual(length_a.description, "1 Fuß 7 3/16 Zoll · 48,7 cm")

        z.type("abc", "Frequenz in Megahertz")
        z.press_button("Berechnen")
        alert = z.dialog("alert", "Zeltrop")
        self.assertTrue(z.find("label", "Die Eingabe muss eine Zahl in MHz sein", alert))
        self.assertEqual([b.name for b in descendants(alert) if role(b) == "push button"], ["OK"])
        z.press_button("OK", alert)
        z.gone(alert)

        z.press_button("Beenden")
        question = z.dialog("dialog", "Frage...")
        self.assertTrue(
            [a for a in descendants(question) if role(a) == "label" and a.name.startswith("Möchten Sie das Programm")]
        )
        self.assertEqual(sorted(b.name for b in descendants(question) if role(b) == "push button"), ["Ja", "Nein"])
        z.press_button("Nein", question)
        z.gone(question)
        self.assertIsNone(z.process.poll())

    def press_ok(self, z, alert):
        """Presses a box's OK, whatever Qt's catalogue calls it: the button that is no offer to save."""
        z.press([b for b in descendants(alert) if role(b) == "push button" and "PDF" not in b.name][0])
        z.gone(alert)

    def test_in_every_language_the_figures_tape_and_boxes_read_as_its_catalogue(self):
        # What a screen reader user meets, read against each language's catalogue: the figures'
        # names in feet and in inches, the tape reading at 146.52 MHz (one foot: the form for one),
        # the box of a page not printed, and the refusal of the other decimal mark with the
        # number as the language writes it.
        for language, (locale, mark) in LANGUAGES.items():
            with self.subTest(language=language), tempfile.TemporaryDirectory() as home:
                texts = catalogue(language)
                session = {"LC_ALL": "", "LC_MESSAGES": "", "LC_NUMERIC": "", "LANG": locale + ".UTF-8",
                           "LANGUAGE": language, "CUPS_SERVER": "/nonexistent/cups.sock", "HOME": home}
                z = self.start(environment=session)
                box = texts["Frequency in megahertz"]
                frequency = "146" + mark + "52"
                z.type(frequency, box)
                z.press_button(texts["Calculate"])
                length_a = z.control("label", texts["Length A in feet"])
                self.assertTrue(z.find("label", texts["Length B-D, each radial, in feet"]))
                tape = "%s %s \u00b7 %s" % (texts["%n ft"][0].replace("%n", "1"),
                                             texts["%1 %2 in"].replace("%1", "7").replace("%2", "3/16"),
                                             texts["%1 cm"].replace("%1", "48" + mark + "7"))
                wait_for(lambda: length_a.description == tape, "the tape reading %r" % tape)

                z.press_button(texts["Print the cutting sheet"])
                alert = z.dialog("alert", "Zeltrop")
                not_printed = texts["The cutting sheet was not printed: %1."].split("%1")[0]
                self.assertTrue([a for a in descendants(alert) if role(a) == "label" and not_printed in a.name],
                                "\n".join(dump(alert)))
                self.press_ok(z, alert)

                z.press(z.control("radio button", texts["Lengths in decimal inches"]))
                self.assertTrue(z.control("label", texts["Length A in inches"]))
                self.assertTrue(z.find("label", texts["Length B-D, each radial, in inches"]))

                z.type("146" + ("." if mark == "," else ",") + "520", box)
                z.press_button(texts["Calculate"])
                alert = z.dialog("alert", "Zeltrop")
                refusal = texts["Input must be a number in Mhz"] + "\n" + \
                    texts["Your locale writes it as %1"].replace("%1", frequency)
                self.assertTrue([a for a in descendants(alert) if role(a) == "label" and a.name == refusal],
                                "\n".join(dump(alert)))
                self.press_ok(z, alert)
                z.close()

    @unittest.skipUnless(PLATFORM == "x11", "keys are typed through the X server (xdotool)")
    def test_tab_moves_focus_in_the_laid_out_order_and_each_move_is_announced(self):
        z = self.start()
        # The desktop gives the new window the keyboard, as a window manager would.
        window_id = subprocess.run(
            ["xdotool", "search", "--sync", "--pid", str(z.process.pid), "--name", "^Velcario$"],
            capture_output=True, text=True, timeout=TIMEOUT, check=True,
        ).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], timeout=TIMEOUT, check=True)
        wait_for(lambda: self.events.find("window:activate", lambda e: e.role == "frame" and e.name == "Velcario"),
                 "the window announced as the frame Velcario")
        focused = lambda e: e.detail == 1
        first = wait_for(lambda: self.events.find("object:state-changed:focused", focused), "the first focus")
        self.assertEqual(first[-1].name, "Frequency in megahertz")
        order = [
            "Calculate",
            "Print the cutting sheet",
            "Exit",
            "Lengths in decimal feet",
            "Quarter-wave antenna with radials",
            "Dipole antenna",
            "Frequency in megahertz",
        ]
        walked = []
        for _ in order:
            count = len(self.events.find("object:state-changed:focused", focused))
            subprocess.run(["xdotool", "key", "Tab"], timeout=TIMEOUT, check=True)
            moves = wait_for(
                lambda: self.events.find("object:state-changed:focused", focused)[count:], "focus to move on Tab"
            )
            walked.append(moves[-1].name)
        self.assertEqual(walked, order)

    def test_a_page_not_printed_offers_save_as_pdf_by_name(self):
        with tempfile.TemporaryDirectory() as home, mock.patch.dict(
            os.environ, {"CUPS_SERVER": "/nonexistent/cups.sock", "HOME": home}
        ):
            z = self.start()
            z.press_button("Print the cutting sheet")
            alert = z.dialog("alert", "Zeltrop")
            self.assertEqual(
                sorted(b.name for b in descendants(alert) if role(b) == "push button"), ["OK", "Save as PDF"]
            )
            z.press_button("Save as PDF", alert)
            z.gone(alert)
            chooser = z.dialog("dialog", "Save the cutting sheet as PDF")
            z.press_button("Cancel", chooser)
            z.gone(chooser)
            # Cancelled: no file written.
            self.assertEqual([f for _, _, files in os.walk(home) for f in files if f.endswith(".pdf")], [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
