#!/usr/bin/env python3
"""Checks Qt Linguist catalogues (.ts): every entry finished and not empty, none vanished or
obsolete, and each translation with the same placeholders (%1, %2, ...) and the same number of
accelerators (&x) as its English. Prints each fault as FILE: CONTEXT: "SOURCE": what is wrong,
and exits 1 if there is any."""

import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(\d+)")
# An accelerator is an ampersand before a letter or digit; "&&" is a literal ampersand.
ACCELERATOR = re.compile(r"(?<!&)&(?=[^&\s])")


def faults_of(path):
    faults = []
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = "" if translation is None else (translation.text or "")
            kind = None if translation is None else translation.get("type")

            def fault(what):
                faults.append(f'{path}: {name}: "{source}": {what}')

            if kind in ("vanished", "obsolete"):
                fault("no longer in the sources (run tools/translations.sh update)")
                continue
            if kind == "unfinished":
                fault("unfinished")
            if not text.strip():
                fault("empty")
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                fault(f'placeholders differ: "{text}"')
            if len(ACCELERATOR.findall(source)) != len(ACCELERATOR.findall(text)):
                fault(f'accelerators differ: "{text}"')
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
