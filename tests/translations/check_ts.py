#!/usr/bin/python3
"""Every text the user sees is translated, and each translation can stand in
for its source: lupdate, run over the sources into a copy of each .ts, must
find nothing new, changed or gone, and every translation keeps its
source's placeholders (%1, %2...), line breaks and one accelerator mark.

Usage: check_ts.py <lupdate> <source folder> <file.ts>...
"""
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile


def messages(text):
    for m in re.finditer(r'<message>\s*<source>(.*?)</source>\s*<translation([^>]*)>(.*?)</translation>',
                         text, re.S):
        source, attrs, translation = (html.unescape(x.replace('<byte value="xd"/>', '\r'))
                                      for x in m.groups())
        yield source, attrs, translation


def accelerators(s):
    return len(re.findall(r'&', s.replace('&&', '')))


def problems(text):
    for source, attrs, translation in messages(text):
        if 'unfinished' in attrs or 'vanished' in attrs or 'obsolete' in attrs or not translation:
            yield 'not translated: %r' % source
            continue
        if sorted(re.findall(r'%\d', source)) != sorted(re.findall(r'%\d', translation)):
            yield 'placeholders differ: %r -> %r' % (source, translation)
        if source.count('\n') != translation.count('\n') or source.count('\r') != translation.count('\r'):
            yield 'line breaks differ: %r -> %r' % (source, translation)
        if accelerators(source) != accelerators(translation):
            yield 'accelerator differs: %r -> %r' % (source, translation)


def main():
    lupdate, sources, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        for ts in files:
            copy = os.path.join(tmp, os.path.basename(ts))
            shutil.copy(ts, copy)
            subprocess.run([lupdate, '-silent', '-locations', 'none', '-no-obsolete', sources,
                            '-ts', copy], check=True)
            with open(ts, encoding='utf-8') as f:
                before = f.read()
            with open(copy, encoding='utf-8') as f:
                after = f.read()
            if before != after:
                failed = True
                print('%s: out of step with the sources (make update_translations, then '
                      'translate what is new)' % ts)
            for p in problems(after):
                failed = True
                print('%s: %s' % (ts, p))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
