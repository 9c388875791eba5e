#!/usr/bin/env python3
"""A corpus of real translated text, each language in each of its character
sets, and how well the program and two detectors read it back.

The texts come from Debian's translated manual pages (manpages-*) and, for
languages those lack, from the message catalogs of installed packages
(/usr/share/locale/*/LC_MESSAGES/*.mo, read with msgunfmt). sources.tsv in
the corpus folder names the file each text was taken from. Nothing of it is
kept in the tree or shipped: it is made anew from the packages.

  corpus.py make FOLDER            the texts and their files
  corpus.py run FOLDER PROGRAM     the program headless in the language's
                                   locale and in C.UTF-8, ICU's detector and
                                   uchardet, each on every file; prints the
                                   tables and writes FOLDER/report.md
"""
import collections
import gzip
import os
import random
import re
import subprocess
import sys
import unicodedata

# language: (locale, [character sets beside UTF-8 and UTF-16])
LANGUAGES = {
    'da': ('da_DK', ['cp1252', 'iso8859-1', 'iso8859-15']),
    'de': ('de_DE', ['cp1252', 'iso8859-1', 'iso8859-15']),
    'es': ('es_ES', ['cp1252', 'iso8859-1', 'iso8859-15']),
    'fi': ('fi_FI', ['cp1252', 'iso8859-1', 'iso8859-15']),
    'fr': ('fr_FR', ['cp1252', 'iso8859-1', 'iso8859-15']),
    'id': ('id_ID', ['cp1252', 'iso8859-1']),
    'it': ('it_IT', ['cp1252', 'iso8859-1', 'iso8859-15']),
    'nb': ('nb_NO', ['cp1252', 'iso8859-1', 'iso8859-15']),
    'nl': ('nl_NL', ['cp1252', 'iso8859-1', 'iso8859-15']),
    'pt': ('pt_PT', ['cp1252', 'iso8859-1', 'iso8859-15']),
    'pt_BR': ('pt_BR', ['cp1252', 'iso8859-1', 'iso8859-15']),
    'sv': ('sv_SE', ['cp1252', 'iso8859-1', 'iso8859-15']),
    'ca': ('ca_ES', ['cp1252', 'iso8859-1', 'iso8859-15']),
    'cs': ('cs_CZ', ['cp1250', 'iso8859-2']),
    'hu': ('hu_HU', ['cp1250', 'iso8859-2']),
    'pl': ('pl_PL', ['cp1250', 'iso8859-2']),
    'ro': ('ro_RO', ['cp1250', 'iso8859-2']),
    'sk': ('sk_SK', ['cp1250', 'iso8859-2']),
    'hr': ('hr_HR', ['cp1250', 'iso8859-2']),
    'ru': ('ru_RU', ['cp1251', 'koi8-r', 'iso8859-5']),
    'uk': ('uk_UA', ['cp1251', 'koi8-u']),
    'bg': ('bg_BG', ['cp1251', 'iso8859-5']),
    'mk': ('mk_MK', ['cp1251', 'iso8859-5']),
    'sr': ('sr_RS', ['cp1251', 'iso8859-5']),
    'el': ('el_GR', ['cp1253', 'iso8859-7']),
    'tr': ('tr_TR', ['cp1254', 'iso8859-9']),
    'he': ('he_IL', ['cp1255', 'iso8859-8']),
    'ar': ('ar_EG', ['cp1256', 'iso8859-6']),
    'et': ('et_EE', ['cp1257', 'iso8859-13', 'iso8859-15']),
    'lv': ('lv_LV', ['cp1257', 'iso8859-13']),
    'lt': ('lt_LT', ['cp1257', 'iso8859-13']),
    'vi': ('vi_VN', ['cp1258']),
    'th': ('th_TH', ['cp874', 'tis-620']),
    'ja': ('ja_JP', ['cp932', 'euc-jp']),
    'zh_CN': ('zh_CN', ['gbk']),
    'zh_TW': ('zh_TW', ['big5']),
    'ko': ('ko_KR', ['cp949', 'euc-kr']),
}
UNICODE_SETS = ['utf-8', 'utf-16le-bom', 'utf-16be-bom', 'utf-16le', 'utf-16be']
SIZES = {'word': 20, 'line': 20, 'paragraph': 10}
MAN = '/usr/share/man'
LOCALE_MO = '/usr/share/locale'


def man_text(path):
    """A manual page as plain text, one paragraph a line."""
    env = dict(os.environ, MANWIDTH='4000', LC_ALL='C.UTF-8')
    out = subprocess.run(['man', '--nh', '--nj', '-E', 'UTF-8', '-l', path],
                         capture_output=True, env=env, timeout=60).stdout
    out = re.sub(rb'.\x08', b'', out)
    return out.decode('utf-8', 'replace').splitlines()


def mo_texts(path):
    po = subprocess.run(['msgunfmt', path], capture_output=True,
                        timeout=60).stdout.decode('utf-8', 'replace')
    texts = []
    for match in re.finditer(r'msgstr(?:\[0\])? ((?:"(?:[^"\\]|\\.)*"\s*)+)',
                             po):
        parts = re.findall(r'"((?:[^"\\]|\\.)*)"', match.group(1))
        text = ''.join(parts).replace('\\n', ' ').replace('\\"', '"')
        text = re.sub(r'\\.', '', text)
        if text and 'Content-Type' not in text:
            texts.append(text)
    return texts


def clean(line):
    line = ''.join(c for c in line
                   if unicodedata.category(c)[0] != 'C' or c == '\t')
    return re.sub(r'\s+', ' ', line).strip()


# The script a language other than a Latin one is written in: the first
# and last code point of its letters.
SCRIPTS = {
    'ru': (0x400, 0x4FF), 'uk': (0x400, 0x4FF), 'bg': (0x400, 0x4FF),
    'mk': (0x400, 0x4FF), 'sr': (0x400, 0x4FF), 'el': (0x370, 0x3FF),
    'he': (0x590, 0x5FF), 'ar': (0x600, 0x6FF), 'th': (0xE00, 0xE7F),
    'ja': (0x3040, 0x9FFF), 'zh_CN': (0x4E00, 0x9FFF),
    'zh_TW': (0x4E00, 0x9FFF), 'ko': (0xAC00, 0xD7AF),
}


def is_of_language(text, language):
    """Text of the language: for a Latin one a letter beyond ASCII; for
    another, most of its letters in its script."""
    letters = [c for c in text if c.isalpha()]
    if language not in SCRIPTS:
        return any(ord(c) > 0x7F for c in letters)
    first, last = SCRIPTS[language]
    own = sum(first <= ord(c) <= last for c in letters)
    return own > 0 and own * 2 >= len(letters)


def words_of(text):
    """The words of a text: runs of letters and their marks."""
    words = []
    for token in re.split(r'[^\w\u0300-\u036F\u0E30-\u0E4E\u064B-\u0670'
                          r'\u05B0-\u05C7]+', text):
        if token and all(unicodedata.category(c)[0] in 'LM' for c in token):
            words.append(token)
    return words


def sources_of(language):
    """(source, lines) pairs: manual pages first, then catalogs."""
    folder = os.path.join(MAN, language)
    pages = []
    for root, _, files in os.walk(folder):
        pages += [os.path.join(root, f) for f in files if f.endswith('.gz')]
    pages.sort()
    random.Random(language).shuffle(pages)
    for page in pages[:40]:
        yield page, man_text(page)
    mo_language = {'pt_BR': 'pt_BR', 'zh_CN': 'zh_CN', 'zh_TW': 'zh_TW'}.get(
        language, language)
    folder = os.path.join(LOCALE_MO, mo_language, 'LC_MESSAGES')
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            if name.endswith('.mo'):
                yield os.path.join(folder, name), mo_texts(
                    os.path.join(folder, name))


def samples(language):
    """Words, lines and paragraphs of the language, each with its source."""
    words, lines, paragraphs = [], [], []
    seen = set()
    for source, raw_lines in sources_of(language):
        texts = [clean(l) for l in raw_lines]
        texts = [t for t in texts if t and is_of_language(t, language)]
        for text in texts:
            if text in seen:
                continue
            seen.add(text)
            if 30 <= len(text) <= 90:
                lines.append((text, source))
            elif 250 <= len(text) <= 800:
                paragraphs.append((text, source))
            for word in words_of(text):
                if (4 <= len(word) <= 16 and is_of_language(word, language)
                        and word not in seen):
                    seen.add(word)
                    words.append((word, source))
        # Catalogs hold short messages: a paragraph is several in a row.
        if source.endswith('.mo') and len(paragraphs) < SIZES['paragraph']:
            run = ''
            for text in texts:
                run = (run + ' ' + text).strip()
                if len(run) >= 250:
                    paragraphs.append((run[:run.rfind(' ', 0, 800)]
                                       if len(run) > 800 else run, source))
                    run = ''
        if (len(words) >= 5 * SIZES['word'] and
                len(lines) >= 3 * SIZES['line'] and
                len(paragraphs) >= 2 * SIZES['paragraph']):
            break
    rng = random.Random('vosperin-' + language)
    chosen = {}
    for kind, pool in (('word', words), ('line', lines),
                       ('paragraph', paragraphs)):
        rng.shuffle(pool)
        chosen[kind] = pool[:SIZES[kind]]
    return chosen


def encode(text, charset):
    if charset == 'cp1258':
        # glibc writes Vietnamese in code page 1258 with its tone marks
        # apart, as Windows does.
        done = subprocess.run(['iconv', '-f', 'UTF-8', '-t', 'CP1258'],
                              input=text.encode(), capture_output=True)
        if done.returncode != 0:
            raise UnicodeError('not in 1258')
        return done.stdout
    if charset.endswith('-bom'):
        base = charset[:-4]
        mark = '\ufeff'.encode(base)
        return mark + text.encode(base)
    return text.encode(charset)


def make(folder):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, 'sources.tsv'), 'w') as sources, \
            open(os.path.join(folder, 'index.tsv'), 'w') as index:
        sources.write('file\tlanguage\tsize\tsource\n')
        for language, (_, sets) in LANGUAGES.items():
            chosen = samples(language)
            made = 0
            for kind, pool in chosen.items():
                for number, (text, source) in enumerate(pool):
                    for charset in sets + UNICODE_SETS:
                        try:
                            data = encode(text, charset)
                        except (UnicodeError, LookupError):
                            continue
                        name = f'{language}-{charset}-{kind}-{number:02d}'
                        with open(os.path.join(folder, name + '.txt'),
                                  'wb') as out:
                            out.write(data)
                        with open(os.path.join(folder, name + '.expected'),
                                  'w', encoding='utf-8') as out:
                            out.write(text)
                        index.write(f'{name}\t{language}\t{charset}\t{kind}\n')
                        sources.write(f'{name}\t{language}\t{kind}\t{source}\n')
                        made += 1
            print(f'{language}: {made} files from '
                  f'{sum(len(p) for p in chosen.values())} texts',
                  file=sys.stderr)


def read_index(folder):
    with open(os.path.join(folder, 'index.tsv')) as index:
        return [line.rstrip('\n').split('\t') for line in index]


def nfc(text):
    return unicodedata.normalize('NFC', text)


def expected_of(folder, name):
    with open(os.path.join(folder, name + '.expected'),
              encoding='utf-8') as f:
        return nfc(f.read())


def make_locales(locales, folder):
    os.makedirs(folder, exist_ok=True)
    for locale in locales:
        if os.path.isdir(os.path.join(folder, locale + '.UTF-8')):
            continue
        subprocess.run(['localedef', '-c', '-i', locale, '-f', 'UTF-8',
                        os.path.join(folder, locale + '.UTF-8')],
                       capture_output=True)


def run_program(folder, program, entries, locale, locpath):
    """Which files the program shows as written, in `locale`."""
    right = {}
    env = {k: v for k, v in os.environ.items()
           if k not in ('DISPLAY', 'WAYLAND_DISPLAY', 'LANGUAGE', 'LANG')
           and not k.startswith('LC_') and not k.startswith('VOSPERIN_')}
    env.update(LC_ALL=locale, LOCPATH=locpath)
    for name, language, charset, kind in entries:
        if callable(locale):
            env['LC_ALL'] = locale(language)
        done = subprocess.run([program, name + '.txt'], cwd=folder, env=env,
                              stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, start_new_session=True,
                              timeout=60)
        shown = done.stderr.decode('utf-8', 'replace')
        prefix = name + ': '
        text = shown[len(prefix):] if shown.startswith(prefix) else shown
        right[name] = nfc(text.rstrip('\n')) == expected_of(folder, name)
    return right


def run_icu(folder, detector, entries):
    names = '\n'.join(name + '.txt' for name, *_ in entries) + '\n'
    subprocess.run([detector], input=names.encode(), cwd=folder, check=True)
    right = {}
    for name, *_ in entries:
        with open(os.path.join(folder, name + '.txt.icu'), 'rb') as f:
            text = f.read().decode('utf-8', 'replace')
        right[name] = nfc(text) == expected_of(folder, name)
    return right


def run_uchardet(folder, entries):
    right = {}
    for start in range(0, len(entries), 500):
        batch = entries[start:start + 500]
        out = subprocess.run(['uchardet'] + [n + '.txt' for n, *_ in batch],
                             cwd=folder, capture_output=True).stdout.decode()
        found = dict(line.rsplit(': ', 1) for line in out.splitlines()
                     if ': ' in line)
        for name, *_ in batch:
            charset = found.get(name + '.txt', '').strip()
            text = None
            if charset and charset.lower() not in ('unknown', ''):
                done = subprocess.run(
                    ['iconv', '-f', 'UTF-8' if charset == 'ASCII' else charset,
                     '-t', 'UTF-8', name + '.txt'],
                    cwd=folder, capture_output=True)
                if done.returncode == 0:
                    text = done.stdout.decode('utf-8', 'replace')
                    if text.startswith('\ufeff'):
                        text = text[1:]
            right[name] = text is not None and nfc(text) == expected_of(
                folder, name)
    return right


def percent(right, names):
    names = list(names)
    if not names:
        return '-'
    return f'{100.0 * sum(right[n] for n in names) / len(names):.1f}'


def report(folder, entries, results):
    columns = list(results)
    lines = ['# Character sets read back', '',
             f'{len(entries)} files: {len(LANGUAGES)} languages, a word, a '
             'line and a paragraph, each in its legacy sets, UTF-8, and '
             'UTF-16 with and without a mark. Per cent shown as written.',
             '']

    def table(title, key):
        groups = collections.OrderedDict()
        for entry in entries:
            groups.setdefault(key(entry), []).append(entry[0])
        lines.append(f'## {title}')
        lines.append('')
        lines.append('| ' + title + ' | files | ' + ' | '.join(columns) + ' |')
        lines.append('|---|---:|' + '---:|' * len(columns))
        for group, names in groups.items():
            lines.append(f'| {group} | {len(names)} | ' + ' | '.join(
                percent(results[c], names) for c in columns) + ' |')
        lines.append('')

    lines.append('| all | files | ' + ' | '.join(columns) + ' |')
    lines.append('|---|---:|' + '---:|' * len(columns))
    lines.append(f'| all | {len(entries)} | ' + ' | '.join(
        percent(results[c], [e[0] for e in entries]) for c in columns) + ' |')
    lines.append('')
    table('language', lambda e: e[1])
    table('set', lambda e: e[2])
    table('size', lambda e: e[3])
    text = '\n'.join(lines)
    with open(os.path.join(folder, 'report.md'), 'w') as out:
        out.write(text + '\n')
    print(text)


def run(folder, program, detector):
    entries = read_index(folder)
    locpath = os.path.join(folder, 'locales')
    make_locales([LANGUAGES[l][0] for l in LANGUAGES] + ['C'], locpath)
    results = collections.OrderedDict()
    results['own locale'] = run_program(
        folder, program, entries,
        lambda language: LANGUAGES[language][0] + '.UTF-8', locpath)
    results['C.UTF-8'] = run_program(folder, program, entries, 'C.UTF-8',
                                     locpath)
    results['ICU'] = run_icu(folder, detector, entries)
    results['uchardet'] = run_uchardet(folder, entries)
    report(folder, entries, results)


if __name__ == '__main__':
    if len(sys.argv) == 3 and sys.argv[1] == 'make':
        make(sys.argv[2])
    elif len(sys.argv) == 5 and sys.argv[1] == 'run':
        run(sys.argv[2], os.path.abspath(sys.argv[3]),
            os.path.abspath(sys.argv[4]))
    else:
        sys.exit(__doc__)
