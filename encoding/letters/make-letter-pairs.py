#!/usr/bin/env python3
"""Writes encoding/LetterPairs.inc: for each single-byte set, how often each
pair of letters side by side is in text of the languages written in it.

The text is the translated messages of Debian's packages as installed
(/usr/share/locale/LANGUAGE/LC_MESSAGES/*.mo, read with msgunfmt): for each
language the catalogs from the end of the alphabet back, until enough text.
A catalog named in the corpus's sources.tsv (bench/charsets/corpus.sh), if
one is given, is left out, so that the corpus measures text the tables have
not seen.

  make-letter-pairs.py [corpus/sources.tsv] > encoding/LetterPairs.inc
"""
import collections
import math
import os
import re
import subprocess
import sys
import unicodedata

# Each set: its code page number, the codec that writes it, the languages
# whose text it is made from.
SETS = [
    (1252, 'cp1252', 'da de es fi fr id it nb nl pt pt_BR sv ca'),
    (1250, 'cp1250', 'cs hu pl ro sk hr sl'),
    (1251, 'cp1251', 'ru uk bg mk sr'),
    (1253, 'cp1253', 'el'),
    (1254, 'cp1254', 'tr'),
    (1255, 'cp1255', 'he'),
    (1256, 'cp1256', 'ar'),
    (1257, 'cp1257', 'et lv lt'),
    (1258, 'CP1258', 'vi'),
    (874, 'cp874', 'th'),
    (20866, 'koi8_r', 'ru'),
    (21866, 'koi8_u', 'uk'),
    (28592, 'iso8859_2', 'cs hu pl ro sk hr sl'),
    (28595, 'iso8859_5', 'ru bg mk sr'),
    (28596, 'iso8859_6', 'ar'),
    (28605, 'iso8859_15', 'da de es fi fr id it nb nl pt pt_BR sv ca et'),
]
TEXT_PER_LANGUAGE = 400000  # Characters.
LOCALE_MO = '/usr/share/locale'
# A pair never seen costs as much as one seen once in this many.
UNSEEN = 1 << 20
# The share of a set's pairs of letters, the commonest first, that cost
# nothing.
LIKELY_MASS = 0.97


def catalog_texts(path):
    po = subprocess.run(['msgunfmt', path], capture_output=True,
                        timeout=60).stdout.decode('utf-8', 'replace')
    for match in re.finditer(r'msgstr(?:\[\d\])? ((?:"(?:[^"\\]|\\.)*"\s*)+)',
                             po):
        text = ''.join(re.findall(r'"((?:[^"\\]|\\.)*)"', match.group(1)))
        text = re.sub(r'\\.', ' ', text)
        if text and 'Content-Type' not in text:
            yield text


def language_text(language, left_out, used):
    folder = os.path.join(LOCALE_MO, language, 'LC_MESSAGES')
    if not os.path.isdir(folder):
        return ''
    texts, size = [], 0
    for name in sorted(os.listdir(folder), reverse=True):
        path = os.path.join(folder, name)
        if not name.endswith('.mo') or path in left_out:
            continue
        used.append(path)
        for text in catalog_texts(path):
            texts.append(text)
            size += len(text)
        if size >= TEXT_PER_LANGUAGE:
            break
    return unicodedata.normalize('NFC', '\n'.join(texts))[:TEXT_PER_LANGUAGE]


def encoded(text, codec):
    if codec == 'CP1258':
        # Vietnamese in 1258 has its tone marks apart, as iconv writes it.
        out = []
        for line in text.split('\n'):
            done = subprocess.run(['iconv', '-f', 'UTF-8', '-t', 'CP1258'],
                                  input=line.encode(), capture_output=True)
            if done.returncode == 0:
                out.append(done.stdout)
        return b'\n'.join(out)
    out = bytearray()
    for c in text:
        try:
            out += c.encode(codec)
        except UnicodeError:
            out += b' '
    return bytes(out)


def folding(codec):
    """The class of each byte 0x80-0xFF: 0 no letter, else a class from 27
    on, a capital in the class of its small letter."""
    classes, fold = {}, []
    for byte in range(0x80, 0x100):
        try:
            c = bytes([byte]).decode('cp1258' if codec == 'CP1258' else codec)
        except UnicodeError:
            fold.append(0)
            continue
        if not (c.isalpha() or unicodedata.category(c).startswith('M')):
            fold.append(0)
            continue
        small = c.lower()
        try:
            if len(small) != 1:
                raise UnicodeError
            small.encode('cp1258' if codec == 'CP1258' else codec)
        except UnicodeError:
            small = c
        fold.append(classes.setdefault(small, 27 + len(classes)))
    return fold, 27 + len(classes)


def class_of(byte, fold):
    if byte >= 0x80:
        return fold[byte - 0x80]
    if 0x41 <= byte <= 0x5A:
        return byte - 0x40
    if 0x61 <= byte <= 0x7A:
        return byte - 0x60
    return 0


def main():
    left_out = set()
    if len(sys.argv) > 1:
        with open(sys.argv[1]) as sources:
            left_out = {line.rstrip('\n').split('\t')[3]
                        for line in sources if '\t' in line}
    texts, used = {}, []
    print('// Made by encoding/letters/make-letter-pairs.py; do not edit.')
    print('// How often letters of a single-byte set stand side by side in '
          'text of its')
    print('// languages, from these catalogs of Debian packages:')
    tables = []
    for code_page, codec, languages in SETS:
        fold, count = folding(codec)
        # Each language weighs alike, however much text it has.
        weights = collections.Counter()
        for language in languages.split():
            if language not in texts:
                texts[language] = language_text(language, left_out, used)
            data = encoded(texts[language], codec)
            pairs = collections.Counter()
            previous = 0
            for byte in data:
                now = class_of(byte, fold)
                if previous >= 27 or now >= 27:
                    pairs[previous * count + now] += 1
                previous = now
            total = sum(pairs.values())
            for pair, seen in pairs.items():
                weights[pair] += seen / total
        total = sum(weights.values())
        half_bits = [min(40, round(-2 * math.log2(max(
            weights[pair] / total, 1 / UNSEEN)))) for pair in range(count * count)]
        # The pairs that make up most of the set's text cost nothing; a
        # rarer one what it is less likely than they are (LetterPairs::Cost).
        likely, mass = 0, 0.0
        for pair in sorted(range(count * count), key=lambda p: half_bits[p]):
            mass += weights[pair] / total
            likely = half_bits[pair]
            if mass >= LIKELY_MASS:
                break
        tables.append((code_page, fold, count, likely, half_bits))
    for path in sorted(set(used)):
        print('//   ' + path)
    print()
    for code_page, fold, count, likely, rarity in tables:
        print(f'constexpr unsigned char kFold{code_page}[128] = {{')
        for i in range(0, 128, 16):
            print('    ' + ', '.join(str(c) for c in fold[i:i + 16]) + ',')
        print('};')
        print(f'constexpr unsigned char kRarity{code_page}[{count * count}] = {{')
        for i in range(0, len(rarity), 24):
            print('    ' + ', '.join(str(r) for r in rarity[i:i + 24]) + ',')
        print('};')
    print('constexpr LetterPairs kLetterPairs[] = {')
    for code_page, fold, count, likely, rarity in tables:
        print(f'    {{{code_page}, {count}, {likely}, kFold{code_page}, '
              f'kRarity{code_page}}},')
    print('};')


main()
