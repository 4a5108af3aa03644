#!/usr/bin/python3
"""The real zeltrop read from outside the process through AT-SPI, as Orca reads it.

Runs inside tests/e2e/atspi_session.sh, which provides the session bus with the accessibility
bus switched on as a screen reader switches it on, and an X server or a Wayland compositor
(ZELTROP_PLATFORM). Each test starts the program, reads its tree, types through the
editable-text interface and presses buttons through the action interface, as assistive tools
do, and listens to the events a screen reader speaks from. What each object should be called and
say, and the order Tab walks, come from the program itself (window_said.py).
"""

import collections
import locale
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
import warnings
import xml.etree.ElementTree as ElementTree
from unittest import mock

import pyatspi
from gi.repository import GLib

from window_said import TabRing, Window

BINARY = os.environ["ZELTROP_BINARY"]
PICTURES = os.environ["ZELTROP_PICTURES"]
PLATFORM = os.environ["ZELTROP_PLATFORM"]
TIMEOUT = 20  # seconds for anything to happen

START = Window()
TITLE = START.title
FREQUENCY = "146.52"
TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


def languages():
    """Each shipped language (translations/LINGUAS) with the locale a desktop session sets for it."""
    with open(os.path.join(TRANSLATIONS, "LINGUAS"), encoding="utf-8") as listed:
        names = [word for line in listed for word in line.split("#")[0].split()]
    return {name: locale.normalize(name).split(".")[0] for name in names}


def decimal_mark(session):
    """The decimal mark the program reads in a session: "146.52" is refused where it is the comma."""
    return "," if Window("Text1=" + FREQUENCY, "Command1", environment=session).boxes else "."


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


def fill(text, *names):
    """A catalogue's text with its placeholders %1, %2, ... filled in one pass, as QString::arg fills them."""
    return re.sub(r"%(\d+)", lambda placeholder: names[int(placeholder.group(1)) - 1], text)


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


def give_keyboard(process):
    """Gives the program's window the X server's keyboard focus, as a window manager would."""
    window_id = subprocess.run(
        ["xdotool", "search", "--sync", "--pid", str(process.pid), "--name", "^%s$" % re.escape(TITLE)],
        capture_output=True, text=True, timeout=TIMEOUT, check=True,
    ).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], timeout=TIMEOUT, check=True)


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
            wait_for(lambda: self.window_named(TITLE), "the window titled " + TITLE)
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
        return self.window_named(TITLE)

    def find(self, role_name, name, root=None):
        for accessible in descendants(root or self.window):
            if role(accessible) == role_name and accessible.name == name:
                return accessible
        return None

    def control(self, role_name, name, root=None):
        found = wait_for(lambda: self.find(role_name, name, root), "%s %r" % (role_name, name))
        return found

    def type(self, text, box_name=START.said("Text1")):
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
        self.press_button(START.said("Command1"))

    def press_control(self, window, name):
        """Presses a control of the layout, found by what the window calls it."""
        self.press(self.control(window.role(name), window.said(name)))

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

    def assert_as_the_window_says(self, z, expected):
        """Each control of the layout is on the accessibility bus under its role and name, on show
        or hidden as the window says (a name that several controls share, as often)."""
        objects = list(descendants(z.window))
        for control in expected.controls:
            name = control["name"]
            with self.subTest(control=name):
                key = (expected.role(name), expected.said(name))
                found = [a for a in objects if (role(a), a.name) == key]
                alike = [c for c in expected.controls if (expected.role(c["name"]), c["said"]) == key]
                self.assertEqual(sorted(showing(a) for a in found), sorted(c["shown"] for c in alike),
                                 "%s %r in:\n%s" % (*key, "\n".join(dump(z.window))))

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
        self.assert_as_the_window_says(z, START)
        for accessible in descendants(window):
            with self.subTest(unnamed=role(accessible)):
                self.assertTrue(accessible.name.strip(), "a %s without a name" % role(accessible))
        # The options, and the antenna type buttons, are the choices they are: checked as chosen.
        for control in START.controls:
            if START.role(control["name"]) == "radio button":
                with self.subTest(choice=control["name"]):
                    found = z.find("radio button", control["said"])
                    self.assertEqual(states(found).contains(pyatspi.STATE_CHECKED), control["checked"])

    def test_diagram_is_an_image_described_by_what_it_shows(self):
        z = self.start()
        diagram = z.control("image", START.said("Picture1"))
        steps = []
        described = START.description("Picture1")
        for pressed in (None, "Dipole", "Quarter"):
            if pressed:
                steps.append(pressed)
            expected = Window(*steps)
            holds = expected.description("Picture1")
            with self.subTest(pressed=pressed):
                self.events.clear()
                if pressed:
                    # Each type has a diagram of its own, told by its own words.
                    self.assertNotEqual(holds, described)
                    z.press_control(expected, pressed)
                    wait_for(lambda: diagram.description == holds, "the description " + repr(holds))
                    self.assertTrue(
                        wait_for(
                            lambda: self.events.find(
                                "object:property-change:accessible-description",
                                lambda e: e.role == "image" and e.description == holds,
                            ),
                            "an event with the new description",
                        )
                    )
                self.assertEqual(diagram.description, holds)
                for button in ("Quarter", "Dipole"):
                    checked = states(z.find("radio button", expected.said(button))).contains(pyatspi.STATE_CHECKED)
                    self.assertEqual(checked, expected.checked(button), button)
            described = holds

    def test_figures_are_read_with_their_unit_and_announced(self):
        cases = [  # name, controls pressed first, frequency
            ("quarter wave in feet", [], FREQUENCY),
            ("quarter wave in inches", ["Option2"], FREQUENCY),
            ("dipole in feet", ["Dipole"], FREQUENCY),
            ("below one foot", [], "440"),
        ]
        for name, pressed, frequency in cases:
            expected = Window(*pressed, "Text1=" + frequency, "Command1")
            a_name, a_reading = expected.said("Label3"), expected.text("Label3")
            bd_name, bd_reading = expected.said("Label4"), expected.text("Label4")
            with self.subTest(name), Zeltrop() as z:
                self.assertTrue(a_reading)
                for control in pressed:
                    z.press_control(expected, control)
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
                news = expected.news[-1]
                self.assertTrue(
                    wait_for(
                        lambda: self.events.find(
                            "object:state-changed:showing",
                            lambda e: e.role == "notification" and e.detail == 1 and e.name == news,
                        ),
                        "a notification saying " + news,
                    )
                )
                # The radial row, hidden in dipole mode, is hidden from the ear as from the eye.
                self.assert_as_the_window_says(z, expected)
                self.assertEqual(text_of(length_bd), bd_reading)
                self.assertEqual(length_bd.description, expected.description("Label4"))
                if not expected.shown("Label4"):
                    self.assertFalse(
                        self.events.find("object:text-changed:insert", lambda e: e.name == bd_name and e.text)
                    )

    def test_tape_measure_reading_is_the_figures_description(self):
        z = self.start()
        length_a = z.control("label", START.said("Label3"))
        length_bd = z.control("label", START.said("Label4"))
        self.assertEqual(length_a.description, START.description("Label3"))
        steps = []
        for frequency in (FREQUENCY, "440"):
            steps += ["Text1=" + frequency, "Command1"]
            expected = Window(*steps)
            a_tape = expected.description("Label3")
            with self.subTest(frequency=frequency):
                self.assertTrue(a_tape)
                z.calculate(frequency)
                wait_for(lambda: length_a.description == a_tape, "length A's tape reading %r" % a_tape)
                self.assertEqual(length_bd.description, expected.description("Label4"))
        # Calculate again on the same text empties the figures, and their readings with them.
        cleared = Window(*steps, "Command1")
        z.press_button(START.said("Command1"))
        wait_for(lambda: text_of(length_a) == cleared.text("Label3"), "the figures to empty")
        self.assertEqual(length_a.description, cleared.description("Label3"))
        self.assertEqual(length_bd.description, cleared.description("Label4"))

    def test_unit_change_empties_the_figures_and_reads_the_new_word(self):
        z = self.start()
        calculated = ["Text1=" + FREQUENCY, "Command1"]
        before = Window(*calculated)
        after = Window(*calculated, "Option2")
        z.calculate(FREQUENCY)
        wait_for(lambda: text_of(z.find("label", before.said("Label3"))) == before.text("Label3"), "the figure")
        self.events.clear()
        z.press_control(after, "Option2")
        length_a = z.control("label", after.said("Label3"))
        length_bd = z.control("label", after.said("Label4"))
        self.assertEqual(text_of(length_a), after.text("Label3"))
        self.assertEqual(text_of(length_bd), after.text("Label4"))
        # The unit words are the new unit's, and the old one's are gone.
        self.assertNotEqual(after.said("Label8"), before.said("Label8"))
        self.assert_as_the_window_says(z, after)
        for unit in ("Label8", "Label9"):
            self.assertTrue(all(text_of(u) == after.text(unit)
                                for u in descendants(z.window) if role(u) == "label" and u.name == after.said(unit)))
        self.assertFalse(z.find("label", before.said("Label8")))
        self.assertTrue(states(z.find("radio button", after.said("Option2"))).contains(pyatspi.STATE_CHECKED))
        self.assertTrue(
            wait_for(
                lambda: self.events.find(
                    "object:property-change:accessible-name", lambda e: e.name == after.said("Label3")
                ),
                "the new name announced",
            )
        )
        self.assertTrue(
            wait_for(lambda: self.events.find("object:text-changed:delete", lambda e: e.text == before.text("Label3")),
                     "the old figure's removal announced")
        )
        # And the frequency still there computes in the new unit.
        in_inches = Window(*calculated, "Option2", "Command1")
        z.press_button(START.said("Command1"))
        wait_for(lambda: text_of(length_a) == in_inches.text("Label3"), "the figure in the new unit")

    def test_rejection_box_is_an_alert_read_with_its_text(self):
        cases = ["abc", ".5", "+5", "-146.52", " 146.52", ""]
        z = self.start()
        for typed in cases:
            expected = Window("Text1=" + typed, "Command1")
            box = expected.box()
            with self.subTest(typed=typed):
                z.calculate(typed) if typed else z.press_button(START.said("Command1"))
                alert = z.dialog("alert", box["title"])
                print("rejection box for %r:\n%s" % (typed, "\n".join([role(alert) + " " + repr(alert.name)] + dump(alert))))
                self.assertTrue(z.find("label", box["prompt"], alert))
                # The prompt is read from its label alone: as the description too, it is said twice.
                self.assertNotIn(box["prompt"], alert.description)
                self.assertEqual([b.name for b in descendants(alert) if role(b) == "push button"], ["OK"])
                z.press_button("OK", alert)
                z.gone(alert)
                self.assertEqual(text_of(z.find("text", expected.said("Text1"))), expected.text("Text1"))
                self.assertEqual(text_of(z.find("label", expected.said("Label3"))), expected.text("Label3"))

    def test_exit_asks_in_a_dialog_with_yes_and_no(self):
        z = self.start()
        calculated = Window("Text1=" + FREQUENCY, "Command1")
        quit_box = Window("Text1=" + FREQUENCY, "Command1", "Command3").box()
        length_a = calculated.said("Label3")
        z.calculate(FREQUENCY)
        wait_for(lambda: text_of(z.find("label", length_a)) == calculated.text("Label3"), "the figure")
        for answer in ("No", "Yes"):
            with self.subTest(answer=answer):
                z.press_button(START.said("Command3"))
                question = z.dialog("dialog", quit_box["title"])
                print("the Exit question:\n" + "\n".join([role(question) + " " + repr(question.name)] + dump(question)))
                self.assertNotIn(quit_box["prompt"], question.description)
                self.assertTrue(
                    [a for a in descendants(question) if role(a) == "label" and a.name == quit_box["prompt"]]
                )
                self.assertEqual(
                    sorted(b.name for b in descendants(question) if role(b) == "push button"), ["No", "Yes"]
                )
                z.press_button(answer, question)
                if answer == "No":
                    z.gone(question)
                    self.assertIsNone(z.process.poll())
                    self.assertEqual(text_of(z.find("label", length_a)), calculated.text("Label3"))
        # A whole run, start to Exit, ends well and prints nothing: no warnings on any desktop.
        self.assertEqual((z.process.wait(timeout=TIMEOUT), z.printed()), (0, ""))

    def test_in_german_the_names_figures_and_boxes_are_german(self):
        # A German desktop session: the words and the numbers both German, Qt's buttons too.
        german = {"LC_ALL": "", "LC_MESSAGES": "", "LC_NUMERIC": "", "LANG": "de_DE.UTF-8", "LANGUAGE": "de"}
        typed = "Text1=146,52"
        de = Window(environment=german)
        calculated = Window(typed, "Command1", environment=german)
        rejection = Window("Text1=abc", "Command1", environment=german).box()
        quit_box = Window("Command3", environment=german).box()
        # The German catalogue is the program's: its words are not the English ones.
        self.assertNotEqual(de.said("Command1"), START.said("Command1"))
        z = self.start(environment=german)
        self.assert_as_the_window_says(z, de)
        z.type("146,52", de.said("Text1"))
        z.press_button(de.said("Command1"))
        length_a = z.control("label", calculated.said("Label3"))
        wait_for(lambda: text_of(length_a) == calculated.text("Label3"), "the figure read in German")
        self.assertEqual(length_a.description, calculated.description("Label3"))

        z.type("abc", de.said("Text1"))
        z.press_button(de.said("Command1"))
        alert = z.dialog("alert", rejection["title"])
        self.assertTrue(z.find("label", rejection["prompt"], alert))
        self.assertEqual([b.name for b in descendants(alert) if role(b) == "push button"], ["OK"])
        z.press_button("OK", alert)
        z.gone(alert)

        z.press_button(de.said("Command3"))
        question = z.dialog("dialog", quit_box["title"])
        self.assertTrue([a for a in descendants(question) if role(a) == "label" and a.name == quit_box["prompt"]])
        # Qt's own catalogue names its buttons.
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
        # names in feet and in inches, the tape reading at 146.52 MHz as the program words it,
        # the box of a page not printed, and the refusal of the other decimal mark with the
        # number as the language writes it.
        for language, desktop_locale in languages().items():
            with self.subTest(language=language), tempfile.TemporaryDirectory() as home:
                texts = catalogue(language)
                session = {"LC_ALL": "", "LC_MESSAGES": "", "LC_NUMERIC": "", "LANG": desktop_locale + ".UTF-8",
                           "LANGUAGE": language, "CUPS_SERVER": "/nonexistent/cups.sock", "HOME": home}
                mark = decimal_mark(session)
                z = self.start(environment=session)
                box = texts["Frequency in megahertz"]
                frequency = "146" + mark + "52"
                z.type(frequency, box)
                z.press_button(texts["Calculate"])
                length_a = z.control("label", texts["Length A in feet"])
                self.assertTrue(z.find("label", texts["Length B-D, each radial, in feet"]))
                # The tape reading as the program words it for a voice in this language.
                tape = Window("Text1=" + frequency, "Command1", environment=session).description("Label3")
                self.assertTrue(tape)
                wait_for(lambda: length_a.description == tape, "the tape reading %r" % tape)

                z.press_button(texts["Print the cutting sheet"])
                alert = z.dialog("alert", "Zeltrop")
                # No print service at CUPS_SERVER: the box says what could not be completed, then
                # the whole sentence of the reason, the program's name and where it looked filled in.
                not_printed = fill(texts["%1 could not be completed."], texts["Print"]) + "\n\n" + fill(
                    texts["The cutting sheet was not printed: the print server cannot be reached, because the "
                          "print service (CUPS) is not running on this computer (%1 looked for it at %2); start "
                          "it and press Print again."],
                    START.program, session["CUPS_SERVER"])
                self.assertTrue([a for a in descendants(alert) if role(a) == "label" and a.name == not_printed],
                                "%r not among\n%s" % (not_printed, "\n".join(dump(alert))))
                self.press_ok(z, alert)

                z.press(z.control("radio button", texts["Lengths in decimal inches"]))
                self.assertTrue(z.control("label", texts["Length A in inches"]))
                self.assertTrue(z.find("label", texts["Length B-D, each radial, in inches"]))

                z.type("146" + ("." if mark == "," else ",") + "52", box)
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
        give_keyboard(z.process)
        wait_for(lambda: self.events.find("window:activate", lambda e: e.role == "frame" and e.name == TITLE),
                 "the window announced as the frame " + TITLE)
        focused = lambda e: e.detail == 1
        first = wait_for(lambda: self.events.find("object:state-changed:focused", focused), "the first focus")
        # Round the window once, in the layout table's tab order, back to the first control.
        ring = TabRing(START)
        self.assertEqual(first[-1].name, START.said(ring.focus))
        order = []
        while not order or order[-1] != START.said(ring.ring[0]):
            order.append(START.said(ring.press()))
        walked = []
        for _ in order:
            count = len(self.events.find("object:state-changed:focused", focused))
            subprocess.run(["xdotool", "key", "Tab"], timeout=TIMEOUT, check=True)
            moves = wait_for(
                lambda: self.events.find("object:state-changed:focused", focused)[count:], "focus to move on Tab"
            )
            walked.append(moves[-1].name)
        self.assertEqual(walked, order)

    @unittest.skipUnless(PLATFORM == "x11", "the window is given the keyboard through the X server (xdotool)")
    def test_a_window_active_before_its_link_to_the_screen_reader_is_up_is_told_when_it_is(self):
        # The program on a session bus of its own, whose accessibility service gives the
        # accessibility bus's address only when the test says, as on a busy machine: the window
        # shows and takes the keyboard first, and is told once the link is up.
        address = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True, text=True, timeout=TIMEOUT, check=True,
        ).stdout.strip()
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nosyslog", "--print-address=1",
                                "--address=unix:path=" + os.path.join(folder.name, "bus")],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(bus.stdout.close)
        self.addCleanup(bus.wait, timeout=10)
        self.addCleanup(bus.terminate)
        session = {"DBUS_SESSION_BUS_ADDRESS": bus.stdout.readline().strip()}
        late = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                              "late_a11y_bus.py"), address],
                                env=dict(os.environ, **session), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                text=True)
        self.addCleanup(late.stdout.close)
        self.addCleanup(late.stdin.close)
        self.addCleanup(late.wait, timeout=10)
        self.addCleanup(late.terminate)
        self.assertEqual(late.stdout.readline().strip(), "ready")
        program = Zeltrop(environment=session)
        self.addCleanup(program.close)
        give_keyboard(program.process)
        # The program takes the keyboard in; with no link yet, nobody is told.
        time.sleep(1)
        pump()
        self.assertEqual(self.events.find("window:activate"), [], "told before the link was up")
        late.stdin.write("now\n")
        late.stdin.flush()
        wait_for(lambda: self.events.find("window:activate", lambda e: e.role == "frame" and e.name == TITLE),
                 "the window announced as the frame " + TITLE)
        focused = wait_for(lambda: self.events.find("object:state-changed:focused", lambda e: e.detail == 1),
                           "its focused control")
        self.assertEqual(focused[-1].name, START.said(TabRing(START).focus))

    def test_a_page_not_printed_offers_save_as_pdf_by_name(self):
        with tempfile.TemporaryDirectory() as home, mock.patch.dict(
            os.environ, {"CUPS_SERVER": "/nonexistent/cups.sock", "HOME": home}
        ):
            z = self.start()
            z.press_button(START.said("Command2"))
            alert = z.dialog("alert", START.program)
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
