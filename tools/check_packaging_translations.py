#!/usr/bin/env python3
"""Checks the gettext catalogues of the menu entry, the AppStream file and the diagrams
(packaging/po/<language>.po) against their template and the list of languages:

    check_packaging_translations.py LINGUAS PO-FOLDER TEMPLATE

TEMPLATE is the template as the sources give it now (tools/translations.sh check makes it with
xgettext); the one kept in PO-FOLDER (zeltrop.pot) must have the same entries. Every language of
LINGUAS has its catalogue, and every catalogue's language is listed; each catalogue has every
entry of the template and no other, none fuzzy, none empty, none left as the English is (unless a
translator's comment says "same as the English:" and why), a list of search words still a list
ending in ";", and French with its spaces before ": ; ? !" and inside « ». Prints each fault as
FILE: "ENTRY": what is wrong, and exits 1 if there is any."""

import os
import re
import sys


def unquote(text):
    out, i = [], 1
    while i < len(text) - 1:
        c = text[i]
        if c == "\\" and i + 1 < len(text) - 1:
            i += 1
            c = {"n": "\n", "t": "\t"}.get(text[i], text[i])
        out.append(c)
        i += 1
    return "".join(out)


def entries_of(path):
    """The entries of a .po or .pot file: a dict from (context, msgid) to a dict with the
    translation, its flags, the translator's comments and whether it is obsolete (#~)."""
    entries = {}
    current = {}
    field = None

    def flush():
        nonlocal current, field
        if "msgid" in current:
            key = (current.get("msgctxt"), current["msgid"])
            entries[key] = current
        current, field = {}, None

    with open(path, encoding="utf-8") as lines:
        for raw in lines:
            line = raw.strip()
            obsolete = line.startswith("#~")
            if obsolete:
                line = line[2:].strip()
                current["obsolete"] = True
            if not line:
                flush()
            elif line.startswith("#,"):
                current.setdefault("flags", set()).update(f.strip() for f in line[2:].split(","))
            elif line.startswith("# ") or line == "#":
                current.setdefault("comments", []).append(line[1:].strip())
            elif line.startswith("#"):
                continue
            else:
                match = re.match(r"(msgctxt|msgid|msgstr)\s+(\".*\")$", line)
                if match:
                    field = match.group(1)
                    current[field] = unquote(match.group(2))
                elif line.startswith('"') and field:
                    current[field] += unquote(line)
    flush()
    entries.pop((None, ""), None)  # the header
    return entries


def languages_of(path):
    with open(path, encoding="utf-8") as lines:
        return [word for line in lines for word in line.split("#", 1)[0].split()]


FRENCH_SPACES = "\u00a0\u202f"


def french_faults(text):
    faults = []
    for match in re.finditer(r"(.)([:;?!»])", text):
        before, mark = match.groups()
        if before not in FRENCH_SPACES and not (mark == ":" and before.isdigit()):
            faults.append(f'no non-breaking space before "{mark}"')
    for match in re.finditer(r"«(.)", text):
        if match.group(1) not in FRENCH_SPACES:
            faults.append('no non-breaking space after "«"')
    if "'" in text:
        faults.append("a straight apostrophe where French writes ’")
    return faults


def is_word_list(source):
    return source.endswith(";") and "; " not in source


def faults_of(path, language, template):
    faults = []
    entries = entries_of(path)

    def fault(key, what):
        faults.append(f'{path}: "{key[1]}": {what}')

    for key in template:
        if key not in entries or entries[key].get("obsolete"):
            fault(key, "missing (run tools/translations.sh update)")
    for key, entry in entries.items():
        if key not in template:
            fault(key, "no longer in the sources (run tools/translations.sh update)")
            continue
        if entry.get("obsolete"):
            continue
        text = entry.get("msgstr", "")
        if "fuzzy" in entry.get("flags", set()):
            fault(key, "fuzzy")
        if not text.strip():
            fault(key, "empty")
            continue
        same_noted = any(c.startswith("same as the English:") for c in entry.get("comments", []))
        if text == key[1] and not same_noted:
            fault(key, "left in English")
        source = key[1]
        if is_word_list(source):
            words = text.split(";")
            if not text.endswith(";") or any(not w.strip() for w in words[:-1]):
                fault(key, f'not a list of words each ended by ";": "{text}"')
        elif language == "fr":
            for what in french_faults(text):
                fault(key, f'{what}: "{text}"')
    return faults


def main(linguas, folder, fresh_template):
    faults = []
    template = {k: e for k, e in entries_of(fresh_template).items() if not e.get("obsolete")}
    kept_path = os.path.join(folder, "zeltrop.pot")
    kept = set(entries_of(kept_path)) if os.path.exists(kept_path) else set()
    if kept != set(template):
        for key in sorted(set(template) - kept, key=str):
            faults.append(f'{kept_path}: "{key[1]}": in the sources, not in the template (run tools/translations.sh update)')
        for key in sorted(kept - set(template), key=str):
            faults.append(f'{kept_path}: "{key[1]}": no longer in the sources (run tools/translations.sh update)')
    languages = languages_of(linguas)
    if not languages:
        faults.append(f"{linguas}: no language listed")
    for language in languages:
        path = os.path.join(folder, language + ".po")
        if not os.path.exists(path):
            faults.append(f"{path}: missing: {linguas} lists {language}")
            continue
        faults.extend(faults_of(path, language, template))
    for name in sorted(os.listdir(folder)):
        if name.endswith(".po") and name[:-3] not in languages:
            faults.append(f"{os.path.join(folder, name)}: its language is not in {linguas}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} entries to see to", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: check_packaging_translations.py LINGUAS PO-FOLDER TEMPLATE")
    sys.exit(main(*sys.argv[1:]))
