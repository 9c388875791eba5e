#!/usr/bin/env python3
"""Writes encoding/CommonCharacters.inc: the ideographs and Hangul
syllables that text in Chinese, Japanese and Korean is mostly made of, by
code point and by the bytes of each double-byte set.

The text is the translated messages and manual pages of Debian's packages
as installed (/usr/share/locale/LANGUAGE/LC_MESSAGES/*.mo, read with
msgunfmt, and /usr/share/man/LANGUAGE/) in ja, ko, zh_CN and zh_TW. A
character is common where it is seen at least MIN_SEEN times in all of
them. A catalog or page named in the corpus's sources.tsv
(bench/charsets/corpus.sh), if one is given, is left out, so that the
corpus measures text the table has not seen.

  make-common-characters.py [corpus/sources.tsv] > encoding/CommonCharacters.inc
"""
import collections
import glob
import gzip
import os
import re
import subprocess
import sys

LANGUAGES = ['ja', 'ko', 'zh_CN', 'zh_TW']
LOCALE_MO = '/usr/share/locale'
MANUALS = '/usr/share/man'
MIN_SEEN = 5
IDEOGRAPHS = (0x4E00, 0xA000)
SYLLABLES = (0xAC00, 0xD7A4)
# The double-byte sets, by the name of their table and the codec that reads
# them: a bit for each pair of a lead byte 81-FE and a trail byte 40-FE
# that is a common ideograph or syllable.
PAIR_SETS = [('ShiftJis', 'cp932'), ('Uhc', 'cp949'), ('EucJp', 'euc_jp'),
             ('Gbk', 'gbk'), ('Big5', 'cp950')]
LEADS = (0x81, 0xFF)
TRAILS = (0x40, 0xFF)


def catalog_texts(path):
    po = subprocess.run(['msgunfmt', path], capture_output=True,
                        timeout=60).stdout.decode('utf-8', 'replace')
    for match in re.finditer(r'msgstr(?:\[\d\])? ((?:"(?:[^"\\]|\\.)*"\s*)+)',
                             po):
        yield ''.join(re.findall(r'"((?:[^"\\]|\\.)*)"', match.group(1)))


def manual_text(path):
    # The markup is ASCII: the characters counted are the text's.
    with gzip.open(path) if path.endswith('.gz') else open(path, 'rb') as f:
        return f.read().decode('utf-8', 'replace')


def seen(left_out):
    counts = collections.Counter()
    sources = []

    def count(text):
        counts.update(c for c in text
                      if IDEOGRAPHS[0] <= ord(c) < IDEOGRAPHS[1] or
                      SYLLABLES[0] <= ord(c) < SYLLABLES[1])

    for language in LANGUAGES:
        for path in sorted(glob.glob(f'{LOCALE_MO}/{language}/LC_MESSAGES/*.mo')):
            if path in left_out:
                continue
            sources.append(path)
            for text in catalog_texts(path):
                count(text)
        for path in sorted(glob.glob(f'{MANUALS}/{language}/man*/*')):
            if path in left_out or not os.path.isfile(path):
                continue
            sources.append(path)
            count(manual_text(path))
    return counts, sources


def bitmap(name, first, end, found):
    bits = bytearray((end - first + 7) // 8)
    for c in found:
        if first <= c < end:
            bits[(c - first) // 8] |= 1 << ((c - first) % 8)
    print(f'// U+{first:04X} to U+{end - 1:04X}, a bit each, low bit first.')
    print(f'constexpr char32_t k{name}First = 0x{first:04X};')
    print(f'constexpr char32_t k{name}End = 0x{end:04X};')
    print(f'constexpr unsigned char k{name}[] = {{')
    for start in range(0, len(bits), 16):
        print('    ' + ' '.join(f'0x{b:02X},' for b in bits[start:start + 16]))
    print('};')


def pair_bitmap(name, codec, found):
    trails = TRAILS[1] - TRAILS[0]
    bits = bytearray(((LEADS[1] - LEADS[0]) * trails + 7) // 8)
    for lead in range(*LEADS):
        for trail in range(*TRAILS):
            try:
                text = bytes([lead, trail]).decode(codec)
            except UnicodeDecodeError:
                continue
            if len(text) == 1 and ord(text) in found:
                at = (lead - LEADS[0]) * trails + trail - TRAILS[0]
                bits[at // 8] |= 1 << (at % 8)
    print(f'// {codec}: lead bytes {LEADS[0]:02X}-{LEADS[1] - 1:02X} by trail '
          f'bytes {TRAILS[0]:02X}-{TRAILS[1] - 1:02X}.')
    print(f'constexpr unsigned char kCommon{name}Pairs[] = {{')
    for start in range(0, len(bits), 16):
        print('    ' + ' '.join(f'0x{b:02X},' for b in bits[start:start + 16]))
    print('};')


def main():
    left_out = set()
    if len(sys.argv) > 1:
        with open(sys.argv[1]) as sources:
            left_out = {line.rstrip('\n').split('\t')[3]
                        for line in sources if line.count('\t') >= 3}
    counts, sources = seen(left_out)
    found = {ord(c) for c, n in counts.items() if n >= MIN_SEEN}
    print('// Made by encoding/letters/make-common-characters.py; do not edit.')
    print(f'// The ideographs and Hangul syllables seen {MIN_SEEN} times or more')
    print(f'// in {len(sources)} catalogs and manual pages of Debian packages')
    print(f'// in {", ".join(LANGUAGES)}.')
    bitmap('CommonIdeographs', *IDEOGRAPHS, found)
    bitmap('CommonSyllables', *SYLLABLES, found)
    print(f'constexpr unsigned char kFirstLead = 0x{LEADS[0]:02X};')
    print(f'constexpr unsigned char kFirstTrail = 0x{TRAILS[0]:02X};')
    print(f'constexpr unsigned kTrails = {TRAILS[1] - TRAILS[0]};')
    for name, codec in PAIR_SETS:
        pair_bitmap(name, codec, found)


if __name__ == '__main__':
    main()
