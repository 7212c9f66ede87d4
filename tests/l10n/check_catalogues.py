#!/usr/bin/env python3
"""The catalogues in translations/ are current and sound:
- lupdate, run over the sources into a scratch copy, finds no text that the
  committed catalogue lacks and none it should drop;
- every text of a shipped catalogue is translated and marked finished;
- every placeholder (%1, %2, ...) of a source text is in its translation."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d+)")


def messages(path):
    """(context, source, comment) -> translation text or None."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            translation = message.find("translation")
            text = None
            # lrelease leaves out a text not marked finished: the window would
            # show it in English, so it counts as untranslated.
            if translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete"):
                text = translation.text or ""
            found[key] = text
    return found


def main() -> int:
    root = sys.argv[1]
    committed = sorted(f for f in os.listdir(os.path.join(root, "translations")) if f.endswith(".ts"))
    if not committed:
        print("no catalogue in translations/")
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, VORELLE_TS_DIR=scratch)
        run = subprocess.run([os.path.join(root, "scripts", "update-translations.sh")], env=env,
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            return 1
        for name in committed:
            old = messages(os.path.join(root, "translations", name))
            new = messages(os.path.join(scratch, name))
            for key in sorted(set(new) - set(old)):
                failures.append(f"{name}: new text not in the catalogue: [{key[0]}] {key[1]!r}")
            for key in sorted(set(old) - set(new)):
                failures.append(f"{name}: text no longer in the sources: [{key[0]}] {key[1]!r}")
    for name in committed:
        for (context, source, _), translation in messages(os.path.join(root, "translations", name)).items():
            if not translation:
                failures.append(f"{name}: [{context}] {source!r} is not translated")
                continue
            missing = set(PLACEHOLDER.findall(source)) - set(PLACEHOLDER.findall(translation))
            if missing:
                failures.append(f"{name}: [{context}] {source!r}: the translation lacks "
                                + ", ".join("%" + n for n in sorted(missing)))
    for f in failures:
        print(f)
    if failures:
        print("Run scripts/update-translations.sh and commit translations/." if any("text" in f for f in failures)
              else "")
        return 1
    print(f"{len(committed)} catalogues current and complete, placeholders kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
