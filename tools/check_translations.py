#!/usr/bin/env python3
"""Checks Qt Linguist catalogues (.ts), each beside its phrase book (.qph of the same name):
- every entry finished and not empty, none vanished or obsolete;
- each translation with the same placeholders (%1, %2, ... and %n) and the same number of
  accelerators (&x) as its English;
- a counted text (numerus) with every plural form of its language filled, the catalogue's
  language being one whose forms are known, so that lrelease writes the right plural rules;
- each language's typography: its own quotation marks wherever the English quotes, no ASCII
  quotation marks, and in French a no-break space (U+00A0 or U+202F) before : ; ? ! and inside
  « », and typographic apostrophes;
- the terms of the phrase book: where the English names a concept of the book, the translation
  uses the book's term for it and none of the words the book sets aside;
- no text made to be filled into another: an English text that starts in the middle of a
  sentence (a small letter or a comma), or that is only placeholders joined by a word or two,
  unless its translator comment says it is "A label of its own" (one that goes on a sentence the
  label beside it starts).
Prints each fault as FILE: CONTEXT: "SOURCE": what is wrong, and exits 1 if there is any."""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(\d+|n)")
# An accelerator is an ampersand before a letter or digit; "&&" is a literal ampersand.
ACCELERATOR = re.compile(r"(?<!&)&(?=[^&\s])")

# Each language's plural forms, as Qt counts them, and its quotation marks (opening, closing).
LANGUAGES = {
    "de": (2, "„", "“"),
    "fr": (2, "«", "»"),
    "es": (2, "«", "»"),
    "it": (2, "«", "»"),
    "pt_BR": (2, "“", "”"),
    "pl": (3, "„", "”"),
    "ru": (3, "«", "»"),
    "ja": (1, "「", "」"),
}
QUOTATION_MARKS = set("„“”«»「」‹›‚‘")
NO_BREAK = "\u00a0\u202f"
# Where the English quotes: a double quotation mark, or a single one before or after a word.
ENGLISH_QUOTES = re.compile(r"\"|(?<![A-Za-z])'|'(?![A-Za-z])")
# A single ASCII quotation mark used as one: not an apostrophe between two letters.
ASCII_SINGLE_QUOTE = re.compile(r"(?<!\w)'|'(?!\w)")
# An English text made to be filled into another: it starts with a small letter or a comma, or
# it is nothing but placeholders and at most two short words ("%1 or %2", "%1, nor from %2").
MID_SENTENCE = re.compile(r"^\s*[a-z,;]")
# A label that continues another beside it on the window or the sheet is no piece to fill in; its
# translator comment says so.
LABEL_OF_ITS_OWN = "A label of its own"
# Nor is an item that the program sets in a list as the locale writes one (QLocale's
# createSeparatedList), such as "half an inch" in a tape-measure reading.
ITEM_OF_A_LIST = "An item of a list"
# Nor is a file name, which a file system writes in small letters as it likes.
FILE_NAME = "A file name"
PLACEHOLDERS_JOINED = re.compile(r"^\s*%\d+[\s,;:]*(\w+[\s,;:]+){0,2}%\d+\s*$")


def phrase_book(path):
    """The phrase book beside a catalogue: (English term, term, words set aside) for each phrase.
    A phrase's definition may set words aside: "not: brin, stilo"."""
    book = os.path.splitext(path)[0] + ".qph"
    if not os.path.exists(book):
        return None
    phrases = []
    for phrase in ElementTree.parse(book).getroot().iter("phrase"):
        definition = phrase.findtext("definition") or ""
        aside = []
        match = re.search(r"not:\s*(.*)", definition)
        if match:
            aside = [word.strip() for word in match.group(1).split(",") if word.strip()]
        phrases.append((phrase.findtext("source") or "", phrase.findtext("target") or "", aside))
    return phrases


def names_term(source, term):
    """Whether the English names the book's term: as the book writes it, capitals and all (the
    window's own "Lenth of Radial A in" is another phrase than "each radial"), a hyphen read as a
    blank."""
    return re.search(r"\b" + re.escape(term), source.replace("-", " ")) is not None


def typography_faults(language, source, text):
    faults = []
    opening, closing = LANGUAGES[language][1:]
    if '"' in text:
        faults.append(f'ASCII quotation marks, where {language} quotes {opening}so{closing}: "{text}"')
    if ASCII_SINGLE_QUOTE.search(text):
        faults.append(f'an ASCII quotation mark, where {language} quotes {opening}so{closing}: "{text}"')
    foreign = {mark for mark in text if mark in QUOTATION_MARKS} - {opening, closing}
    if foreign:
        faults.append(f'quotation marks {"".join(sorted(foreign))} not {language}\'s {opening}{closing}: "{text}"')
    if ENGLISH_QUOTES.search(source.replace("can't", "").replace("system's", "")) and not (
        opening in text and closing in text
    ):
        faults.append(f'the English quotes, the translation does not quote {opening}so{closing}: "{text}"')
    if language == "fr":
        if re.search(rf"[^{NO_BREAK}][:;?!](\s|$)", text) or re.search(rf"^[:;?!]", text):
            faults.append(f'no no-break space before : ; ? or !: "{text}"')
        if re.search(rf"«[^{NO_BREAK}]|[^{NO_BREAK}]»", text):
            faults.append(f'no no-break space inside « »: "{text}"')
        if "'" in text:
            faults.append(f'a straight apostrophe, where French writes ’: "{text}"')
    return faults


def faults_of(path):
    faults = []
    root = ElementTree.parse(path).getroot()
    language = root.get("language") or ""
    if language not in LANGUAGES:
        return [f"{path}: the catalogue's language \"{language}\" is none of {', '.join(LANGUAGES)}"]
    forms = LANGUAGES[language][0]
    book = phrase_book(path)
    if book is None:
        faults.append(f"{path}: no phrase book {os.path.splitext(path)[0]}.qph")
        book = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = None if translation is None else translation.get("type")
            numerus = message.get("numerus") == "yes"
            if translation is None:
                texts = []
            elif numerus:
                texts = [form.text or "" for form in translation.iter("numerusform")]
            else:
                texts = [translation.text or ""]

            def fault(what):
                faults.append(f'{path}: {name}: "{source}": {what}')

            if kind in ("vanished", "obsolete"):
                fault("no longer in the sources (run tools/translations.sh update)")
                continue
            if kind == "unfinished":
                fault("unfinished")
            if numerus and len(texts) != forms:
                fault(f"{len(texts)} plural forms, where {language} has {forms}")
            if not texts or any(not text.strip() for text in texts):
                fault("empty")
                continue
            on_its_own = (message.findtext("extracomment") or "").startswith((LABEL_OF_ITS_OWN, ITEM_OF_A_LIST, FILE_NAME))
            if (MID_SENTENCE.match(source) or PLACEHOLDERS_JOINED.match(source)) and not on_its_own:
                fault("a piece of a sentence, to be filled into another text: make each sentence whole")
            for text in texts:
                if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                    fault(f'placeholders differ: "{text}"')
                if len(ACCELERATOR.findall(source)) != len(ACCELERATOR.findall(text)):
                    fault(f'accelerators differ: "{text}"')
                for what in typography_faults(language, source, text):
                    fault(what)
                for english, term, aside in book:
                    if not names_term(source, english):
                        continue
                    if term and term.lower() not in text.lower():
                        fault(f'"{english}" is "{term}" in the phrase book: "{text}"')
                    for word in aside:
                        if re.search(r"(?<!\w)" + re.escape(word.lower()), text.lower()):
                            fault(f'"{word}" for "{english}", which the phrase book calls "{term}": "{text}"')
    return faults


def main(paths):
    faults = [fault for path in paths for fault in faults_of(path)]
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} entries to see to", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
