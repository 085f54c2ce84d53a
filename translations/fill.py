#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the translations of texts.py into pelorama_<code>.ts.

    translations/fill.py          read the texts anew from the sources (lupdate), fill every .ts
                                  from texts.py, and list the texts texts.py has no row for
    translations/fill.py --check  change nothing; exit 1 when a .ts has an unfinished, obsolete
                                  or missing translation, or one other than texts.py's
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import texts  # noqa: E402

LANGUAGES = ["fr", "nl", "de", "es", "it"]
# The folders with texts a player reads (the same as src/ui/CMakeLists.txt gives lupdate).
SOURCES = ["src/app", "src/screens", "src/widgets", "src/share", "src/ui"]
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")


def lupdate():
    root = os.path.dirname(HERE)
    files = [os.path.join(HERE, f"pelorama_{code}.ts") for code in LANGUAGES]
    subprocess.run([LUPDATE, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h"]
                   + [os.path.join(root, s) for s in SOURCES] + ["-I", os.path.join(root, "src"), "-ts"] + files, check=True)


def lookup(code, context, source, comment):
    row = (texts.ROWS.get((context, source, comment)) or texts.ROWS.get((context, source, None))
           or texts.ROWS.get((None, source, comment)) or texts.ROWS.get((None, source, None)))
    return None if row is None else row.get(code)


def fill(path, code, check):
    tree = ET.parse(path)
    problems = []
    changed = False
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("obsolete", "vanished"):
                problems.append(f"{name}: obsolete {source!r}")
                continue
            wanted = lookup(code, name, source, message.findtext("comment"))
            if wanted is None:
                problems.append(f"{name}: no {code} text for {source!r}")
                continue
            plural = message.get("numerus") == "yes"
            if plural and not isinstance(wanted, tuple):
                problems.append(f"{name}: {source!r} needs its {code} plural forms")
                continue
            if check:
                have = [f.text or "" for f in translation.findall("numerusform")] if plural else translation.text
                if kind == "unfinished" or have != (list(wanted) if plural else wanted):
                    problems.append(f"{name}: {source!r} is not as texts.py has it in {code}")
                continue
            for child in list(translation):
                translation.remove(child)
            if plural:
                translation.text = None
                for form in wanted:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = wanted
            if "type" in translation.attrib:
                del translation.attrib["type"]
            changed = True
    if changed and not check:
        ET.indent(tree, space="    ")
        with open(path, "wb") as out:
            out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            tree.write(out, encoding="utf-8", xml_declaration=False)
            out.write(b"\n")
    return problems


def main():
    check = "--check" in sys.argv[1:]
    if not check:
        lupdate()
    problems = []
    for code in LANGUAGES:
        problems += [f"pelorama_{code}.ts: {p}" for p in fill(os.path.join(HERE, f"pelorama_{code}.ts"), code, check)]
    if not check:
        lupdate()  # written back in lupdate's own layout, so that the next run changes nothing
    # A text missing in every language is said once.
    missing = {}
    for p in problems:
        name, _, rest = p.partition(": ")
        missing.setdefault(rest.replace(f"no {name[9:11]} text", "no text"), []).append(name[9:11])
    for what, codes in missing.items():
        print(what if len(codes) == len(LANGUAGES) else f"{what} ({', '.join(codes)})")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
