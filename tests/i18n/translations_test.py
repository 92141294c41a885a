"""The translations are complete and safe to show: every text of the sources
has a translation in every language (checked against the sources as they are
now, not against the files' own list), and each translation keeps the
numbered places (%1, %2, ...) of its source, so that no figure is lost or
shown twice. A plural text has a form for each plural case of its language,
each checked on its own; a form may say its count in words ("two prayers")
and leave out the count's place, but no other: %n where the source has it,
else its last numbered place (the sources write the count last: "%1: %2
prayers", the prayer's name and then its count). English, the sources' own language, has a file
of plural forms only.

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
PLACE = re.compile(r"%L?(\d+|n)")



def says_all_but_the_count(places, kept):
    """Whether `kept` is `places` with the count's place left out, once."""
    if not places:
        return False
    count = "n" if "n" in places else max((place for place in places if place != "n"), key=int)
    return sorted(kept + [count]) == places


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
        options = ["-pluralonly"] if language == "en" else []
        subprocess.run([LUPDATE, "-silent", "-no-obsolete", "-locations", "none", *options, SOURCES, "-ts", copy],
                       check=True, capture_output=True)
        for message in ElementTree.parse(copy).getroot().iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            plural = message.get("numerus") == "yes"
            forms = [] if translation is None else \
                ["".join(form.itertext()) for form in translation.iter("numerusform")] if plural \
                else ["".join(translation.itertext())]
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished") \
                    or not forms or not all(form.strip() for form in forms):
                failures.append(f"{language}: no translation of {source!r}")
                continue
            places = sorted(PLACE.findall(source))
            for form in forms:
                kept = sorted(PLACE.findall(form))
                if kept == places:
                    continue
                if plural and says_all_but_the_count(places, kept):
                    continue
                failures.append(f"{language}: {form!r} does not keep the places of {source!r}")

for failure in failures:
    print("FAIL", failure)
print(f"{len(files)} languages checked")
sys.exit(1 if failures else 0)
