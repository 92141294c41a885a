"""The translations are complete and safe to show: every text of the sources
has a translation in every language (checked against the sources as they are
now, not against the files' own list), and each translation keeps the
numbered places (%1, %2, ...) of its source, so that no figure is lost or
shown twice.

Arguments: the lupdate executable, the sources' folder, the translations' folder."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

LUPDATE, SOURCES, I18N = sys.argv[1:4]
PLACE = re.compile(r"%(\d+|n)")

failures = []
files = sorted(glob.glob(os.path.join(I18N, "qada-counter_*.ts")))
if not files:
    failures.append(f"no translation files in {I18N}")

with tempfile.TemporaryDirectory() as scratch:
    for path in files:
        language = os.path.basename(path)[len("qada-counter_"):-len(".ts")]
        # The file brought up to date with the sources, in a copy: a text
        # added to the sources since shows as unfinished.
        copy = os.path.join(scratch, os.path.basename(path))
        shutil.copy(path, copy)
        subprocess.run([LUPDATE, "-silent", "-no-obsolete", "-locations", "none", SOURCES, "-ts", copy],
                       check=True, capture_output=True)
        for message in ElementTree.parse(copy).getroot().iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = "".join(translation.itertext()) if translation is not None else ""
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished") \
                    or not text.strip():
                failures.append(f"{language}: no translation of {source!r}")
                continue
            if sorted(PLACE.findall(source)) != sorted(PLACE.findall(text)):
                failures.append(f"{language}: {text!r} does not keep the places of {source!r}")

for failure in failures:
    print("FAIL", failure)
print(f"{len(files)} languages checked")
sys.exit(1 if failures else 0)
