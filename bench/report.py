#!/usr/bin/env python3
"""Writes the benchmark report from the CSV files the measuring scripts wrote.

    bench/report.py DIR

Reads DIR/machine.csv, reader.csv, encoding.csv, no-display.csv,
time-to-box.csv, long-line.csv, terminal-box.csv and wine-box.csv (each one
row per figure: program,locale,text,round,figure,value), writes
DIR/results.md and DIR/time-to-box.png, and prints the report. A section
whose CSV is missing is left out, so that one measuring script can be run
and reported on its own. Every figure is the median of its rounds; every
verdict is taken from the worse locale.
"""

import csv
import os
import statistics
import subprocess
import sys
import tempfile

LOCALES = ("C.UTF-8", "ja_JP.UTF-8")


class Figures:
    """The rows of one CSV, asked for by their fields."""

    def __init__(self, path):
        self.rows = []
        with open(path, newline="") as file:
            self.rows = list(csv.DictReader(file))

    def values(self, program, figure, text="-", locale="-"):
        return [
            row["value"] for row in self.rows
            if row["program"] == program and row["figure"] == figure and
            row["text"] == text and row["locale"] == locale
        ]

    def median(self, program, figure, text="-", locale="-"):
        """The median of the figure's numbers, None when it has none."""
        numbers = []
        for value in self.values(program, figure, text, locale):
            try:
                number = float(value)
            except ValueError:
                continue
            if number == number:  # NaN: a run that gave nothing.
                numbers.append(number)
        return statistics.median(numbers) if numbers else None

    def rounds(self, figure=None):
        return max((int(row["round"]) for row in self.rows
                    if figure is None or row["figure"] == figure), default=0)

    def paired_ratio(self, a, b, figure, text, locale):
        """The median of A's figure over B's, taken round by round."""
        def by_round(program):
            return {
                row["round"]: float(row["value"]) for row in self.rows
                if row["program"] == program and row["figure"] == figure and
                row["text"] == text and row["locale"] == locale
            }
        of_a, of_b = by_round(a), by_round(b)
        ratios = [of_a[r] / of_b[r] for r in of_a
                  if r in of_b and of_a[r] == of_a[r] and of_b[r] == of_b[r] and
                  of_b[r] > 0]
        return statistics.median(ratios) if ratios else None


def ratio(a, b):
    return None if a is None or b is None or b == 0 else a / b


def worse(*figures):
    """The larger figure: every target is a figure at most a limit."""
    known = [f for f in figures if f is not None]
    return max(known) if len(known) == len(figures) else None


def verdict(figure, limit, strict=False):
    if figure is None:
        return "**missed** (no figure)"
    met = figure < limit if strict else figure <= limit
    return "met" if met else "**missed**"


def number(value, form="%.3f"):
    return "-" if value is None else form % value


def table(header, rows, align):
    lines = ["| " + " | ".join(header) + " |",
             "|" + "|".join("---:" if a == "r" else "---" for a in align) + "|"]
    lines += ["| " + " | ".join(str(cell) for cell in row) + " |" for row in rows]
    return lines


class Target:
    """One target: a figure per locale (or one for all) against a limit."""

    def __init__(self, text, figures, limit, strict=False, form="%.3f"):
        self.text, self.figures, self.limit = text, figures, limit
        self.strict, self.form = strict, form

    def figure(self):
        return " / ".join(number(f, self.form) for f in self.figures)

    def verdict(self):
        return verdict(worse(*self.figures), self.limit, self.strict)

    def row(self):
        return [self.text, self.figure(), self.verdict()]


def target_table(targets):
    return table(["Target", "Figure", "Verdict"], [t.row() for t in targets],
                 "lrl")


class Report:

    def __init__(self, folder):
        self.folder = folder
        self.lines = []
        self.summary = []  # The targets every section adds, for the end.
        machine = os.path.join(folder, "machine.csv")
        self.machine = Figures(machine) if os.path.exists(machine) else None

    def figures(self, name):
        path = os.path.join(self.folder, name)
        return Figures(path) if os.path.exists(path) else None

    def add(self, *lines):
        self.lines.extend(lines)

    def load(self, section):
        """The load average as the section started and ended."""
        if self.machine is None:
            return []
        start = self.machine.values("load", "load1", section + ":start")
        end = self.machine.values("load", "load1", section + ":end")
        if not start or not end:
            return []
        return ["", "Load average (1 minute) %s at the start of this section, "
                "%s at its end." % (start[0], end[0])]

    def header(self):
        m = self.machine
        if m is None:
            self.add("# Benchmark results", "")
            return
        meta = {row["figure"]: row["value"] for row in m.rows
                if row["program"] == "machine"}
        self.add(
            "# Benchmark results", "",
            "Made by `./bench.sh` at commit %s on %s:" %
            (meta.get("commit", "unknown"), meta.get("date", "unknown")),
            "%s cores (%s), Release build, load average %s at the start and "
            "%s at the end (1 minute; the machine may be shared; each section "
            "says its own)." %
            (meta.get("cores", "?"), meta.get("cpu", "?"),
             meta.get("load_start", "?"), meta.get("load_end", "?")),
            "Where a target is missed, [profile.md](profile.md) says what "
            "costs the time.")

    def reader(self):
        f = self.figures("reader.csv")
        if f is None:
            return
        ms = lambda name: f.median(name, "ms")
        self.add(
            "", "## Reading and joining a file", "",
            "ReadTextFile through the Linux platform against a bare loop of 128-byte",
            "blocks read through the same platform calls (the platform reads a",
            "regular file from the system 64 KB at a time), and against a loop that",
            "makes one `read` system call per 128 bytes, as the reader did before",
            "the read-ahead. \"New memory\" writes the text's bytes into a new text",
            "128 at a time, room made as the reader makes it: no reader that returns",
            "the whole text avoids it, so the bare loop plus this is the least a",
            "reader can cost. Page cache warm, fresh memory for every text, median",
            "of %d repetitions." % f.rounds(), "")
        rows = []
        for size in (10, 100):
            system = ms("BM_SystemReadLoop/%d" % size)
            bare = ms("BM_BareReadLoop/%d" % size)
            fill = ms("BM_FillNewText/%d" % size)
            join = ms("BM_ReadTextFile/%d" % size)
            rows.append([
                "%d MB" % size, number(system, "%.1f"), number(bare, "%.1f"),
                number(fill, "%.1f"), number(join, "%.1f"),
                "%+.0f%%" % ((join / bare - 1) * 100),
                "%+.0f%%" % ((join / (bare + fill) - 1) * 100),
                "%+.0f%%" % ((join / system - 1) * 100)
            ])
        self.add(*table([
            "File", "128-byte system reads (ms)", "Bare 128-byte blocks (ms)",
            "New memory (ms)", "ReadTextFile (ms)", "Joining adds to the blocks",
            "Over the least a reader can cost", "Against the system reads"
        ], rows, "lrrrrrrr"))
        added = ms("BM_ReadTextFile/100") / ms("BM_BareReadLoop/100") - 1
        linear = ratio(ms("BM_ReadTextFile/100"), ms("BM_ReadTextFile/10"))
        self.add("", *table(["Target", "Figure", "Verdict"], [
            ["joining adds at most 30% to the bare loop of 128-byte blocks (100 MB)",
             "%+.0f%%" % (added * 100), verdict(added, 0.30)],
            ["100 MB takes about 10x the 10 MB time (linear)",
             "%.3fx" % linear, verdict(linear, 12)],
        ], "lrl"))
        self.add(*self.load("reader"))

    def encoding(self):
        f = self.figures("encoding.csv")
        if f is None:
            return
        ms = lambda name: f.median(name, "ms")
        names = ["ASCII", "Western UTF-8", "Japanese UTF-8", "Japanese Shift_JIS"]
        self.add(
            "", "## Deciding the character set", "",
            "DecideFileEncoding on lines of prose, as a user of the text's language",
            "has it (de_DE.UTF-8, ja_JP.UTF-8): every candidate reads the text in",
            "one pass, and drops out as soon as it is far behind the best. The 10 MB",
            "box decides and decodes to UTF-8; decoding as UTF-8 alone is what the",
            "box did before any decision. Median of %d repetitions." % f.rounds(),
            "")
        ascii100 = ms("BM_DecideOnly/0/100")
        rows, worst = [], 0
        for text, name in enumerate(names):
            decide = ms("BM_DecideOnly/%d/100" % text)
            rows.append([
                name, number(decide, "%.1f"),
                number(ratio(decide, ascii100)) + "x",
                number(ms("BM_DecideAndDecode/%d/10" % text), "%.1f"),
                number(ms("BM_DecodeAsLocale/%d/10" % text), "%.1f")
            ])
            if text:
                worst = max(worst, ratio(decide, ascii100))
        self.add(*table([
            "Text", "Decide 100 MB (ms)", "Against ASCII",
            "Decide and decode 10 MB (ms)", "Decode as UTF-8 alone, 10 MB (ms)"
        ], rows, "lrrrr"))
        self.add("", *table(["Target", "Figure", "Verdict"], [[
            "100 MB of Western UTF-8, Japanese UTF-8 and Shift_JIS each decided "
            "in at most 2x the time of 100 MB of ASCII",
            "%.3fx" % worst, verdict(worst, 2)
        ]], "lrl"))
        self.add(*self.load("encoding"))

    def no_display(self):
        f = self.figures("no-display.csv")
        if f is None:
            return
        runs = f.rounds()
        self.add(
            "", "## No display", "",
            "The program with no display named and no controlling terminal (its",
            "text goes to standard error) against `cat` of the same file, both",
            "started by a shell in turn, median of %d runs; the start of a" % runs,
            "process is included, as a user waits for it. The 1 MB row is for",
            "information: besides reading, the program decides the text's character",
            "set and writes it to standard error checked for control characters.",
            "")
        rows, worst = [], []
        for locale in LOCALES:
            for size in ("1K", "1M"):
                c = f.median("cat", "ms", size, locale)
                v = f.median("vosperin", "ms", size, locale)
                if size == "1K":
                    worst.append(ratio(v, c))
                rows.append([locale, size + "B", number(c), number(v),
                             number(ratio(v, c))])
        self.add(*table(["Locale", "File", "cat (ms)", "Vosperin (ms)", "Ratio"],
                        rows, "llrrr"))
        loaded = f.median("vosperin", "qt_libraries", "1K", "C.UTF-8")
        self.add("", *table(["Target", "Figure", "Verdict"], [
            ["no display: 1 KB at most 2x cat (worse locale)",
             number(worse(*worst)), verdict(worse(*worst), 2.0)],
            ["no display: no Qt library loaded", "%d loaded" % loaded,
             verdict(loaded, 0)],
        ], "lrl"))
        self.add(*self.load("no-display"))

    def time_to_box(self):
        f = self.figures("time-to-box.csv")
        if f is None:
            return
        runs = f.rounds("ms")
        tools = ["vosperin", "qt-floor", "xmessage", "gxmessage", "zenity", "yad"]
        sizes = ["1K", "1M", "10M"]
        self.add(
            "", "## Time to box", "",
            "From the start of the process to the mapping of its first window (at",
            "least 20x20) on Xvfb 1920x1080, no window manager, a session bus of",
            "its own (dbus-run-session); median of %d rounds" % runs,
            "in which the programs take turns. Peak memory is the maximum resident",
            "set size that `/usr/bin/time -v` reports. The same text for all: prose",
            "lines, CR LF for Vosperin, LF for the others; qt-floor shows it in a",
            "label. 100 MB is timed for Vosperin alone. The 1 KB box is held",
            "against qt-floor in pairs besides, one run right after the other, and",
            "the ratio taken pair by pair. Raw figures:",
            "[time-to-box.csv](time-to-box.csv) (with the size of the window that",
            "mapped first).", "")
        rows = []
        for tool in tools:
            for locale in LOCALES:
                times = [number(f.median(tool, "ms", s, locale), "%.1f")
                         for s in sizes + ["100M"]]
                peaks = [number(ratio(f.median(tool, "peak_kb", s, locale), 1024),
                                "%.1f") for s in sizes + ["100M"]]
                rows.append([tool, locale] + times + peaks)
        self.add(*table(
            ["Program", "Locale"] +
            ["%s (ms)" % s.replace("K", " KB").replace("M", " MB")
             for s in sizes + ["100M"]] +
            ["%s peak (MB)" % s.replace("K", " KB").replace("M", " MB")
             for s in sizes + ["100M"]],
            rows, "ll" + "r" * 8))

        def per_locale(compute):
            return [compute(locale) for locale in LOCALES]

        def box(tool, size, locale, figure="ms"):
            return f.median(tool, figure, size, locale)

        def against(tool):
            return per_locale(
                lambda l: ratio(box("vosperin", "1K", l), box(tool, "1K", l)))

        def grows(size):
            return per_locale(
                lambda l: ratio(box("vosperin", size, l), box("vosperin", "1K", l)))

        def bytes_of(size):
            return f.median("vosperin", "bytes", size)

        def peak_over_limit(locale):
            # The 10 MB peak over 3x the file plus the 1 KB peak: at most 1.
            limit = 3 * bytes_of("10M") / 1024 + box("vosperin", "1K", locale,
                                                     "peak_kb")
            return ratio(box("vosperin", "10M", locale, "peak_kb"), limit)

        def bytes_per_byte(locale):
            above = (box("vosperin", "100M", locale, "peak_kb") -
                     box("vosperin", "1K", locale, "peak_kb"))
            return ratio(above * 1024, bytes_of("100M"))

        desktop_100m = Target("desktop box, 100 MB: time to box at most 3x the "
                              "1 KB box", grows("100M"), 3.0)
        desktop_peak = Target(
            "desktop box, 100 MB: peak memory at most 1.25 bytes per byte of "
            "file above the 1 KB box", per_locale(bytes_per_byte), 1.25)
        floor = Target(
            "1 KB box at most 1.03x qt-floor (the same text in a Qt label; "
            "median of %d pairs)" % f.rounds("pair_ms"),
            per_locale(lambda l: f.paired_ratio("vosperin", "qt-floor",
                                                "pair_ms", "1K", l)), 1.03)
        peers = [
            Target("1 KB box ahead of %s (ratio < 1)" % peer, against(peer),
                   1.0, strict=True) for peer in ("zenity", "yad", "gxmessage")
        ]
        targets = [
            Target("1 KB no slower than xmessage (ratio <= 1.0)",
                   against("xmessage"), 1.0),
            Target("1 KB at least 4x faster than zenity (ratio <= 0.25)",
                   against("zenity"), 0.25),
            Target("10 MB box within 2x the 1 KB time", grows("10M"), 2.0),
            Target("10 MB peak at most 3x the file plus the 1 KB peak (ratio "
                   "to that limit <= 1.0)", per_locale(peak_over_limit), 1.0),
            desktop_100m, desktop_peak, floor
        ] + peers
        self.summary += [desktop_100m, desktop_peak]
        self.floors = [floor] + peers
        self.add("", "Figures in C.UTF-8 / ja_JP.UTF-8; each verdict is the "
                 "worse of the two.", "", *target_table(targets))
        self.add(
            "", "For information, the floor with Qt: qt-floor against xmessage.",
            "", *table(["Ratio", "Figure"], [[
                "qt-floor against xmessage", " / ".join(
                    number(ratio(box("qt-floor", "1K", l), box("xmessage", "1K", l)))
                    for l in LOCALES)
            ]], "lr"))
        self.new_memory(f, box)
        self.add(*self.load("time-to-box"))
        self.plot(f, tools, sizes, runs)

    def new_memory(self, f, box):
        """What the 100 MB box's new memory costs on this machine."""
        rested = f.median("new-memory", "rested_ms", "112M")
        if rested is None:
            return
        at_once = f.median("new-memory", "at_once_ms", "112M")
        self.add(
            "", "For information, where the 100 MB box's time goes beyond the",
            "1 KB box's: it writes its text and the text's line index, 112 MB,",
            "into new memory. Writing 112 MB of new memory on this machine",
            "(bench/NewMemory.cc, in large pages as the program asks; median of",
            "%d) takes %s ms after five seconds of rest and %s ms again at once."
            % (f.rounds("rested_ms"), number(rested, "%.1f"),
               number(at_once, "%.1f")),
            "The system time of each box (`/usr/bin/time`), most of it spent",
            "making new memory:", "",
            *table(["Box", "C.UTF-8 (ms)", "ja_JP.UTF-8 (ms)"], [[
                name, *(number(ratio(box("vosperin", size, l, "system_s"), 0.001),
                               "%.0f") for l in LOCALES)
            ] for name, size in (("1 KB", "1K"), ("100 MB", "100M"))], "lrr"))

    def plot(self, f, tools, sizes, runs):
        """The PNG: each program's worse locale at each size."""
        with tempfile.NamedTemporaryFile("w", suffix=".dat", delete=False) as data:
            data.write("size " + " ".join(tools) + "\n")
            for size in sizes:
                cells = []
                for tool in tools:
                    w = worse(*(f.median(tool, "ms", size, l) for l in LOCALES))
                    cells.append("NaN" if w is None else "%g" % w)
                data.write(size + "B " + " ".join(cells) + "\n")
        png = os.path.join(self.folder, "time-to-box.png")
        script = "\n".join([
            'set terminal pngcairo size 900,520 font "sans,11"',
            'set output "%s"' % png,
            'set title "Time from process start to the box\'s window mapped '
            '(median of %d)"' % runs,
            'set ylabel "milliseconds (log scale)"', "set logscale y",
            "set style data histograms", "set style histogram clustered gap 1",
            "set style fill solid 0.85 border -1", "set key top left Left reverse",
            "set grid ytics",
            'plot for [i=2:%d] "%s" using i:xtic(1) title columnheader(i)' %
            (len(tools) + 1, data.name), ""
        ])
        try:
            subprocess.run(["gnuplot"], input=script, text=True, check=True)
        finally:
            os.unlink(data.name)

    def long_line(self):
        f = self.figures("long-line.csv")
        if f is None:
            return
        files = ("short-lines", "one-line")
        self.add(
            "", "## One long line", "",
            "The same 10 MB of prose as CR LF lines of 80 bytes and as one line, on",
            "the same display; median of %d runs. Idle: from the start until the" %
            f.rounds(),
            "last CPU time the process used before a second without any.", "")
        self.add(*table(["File", "Time to box (ms)", "Time until idle (ms)"], [[
            "10 MB, " + name,
            number(f.median("vosperin", "box_ms", name), "%g"),
            number(f.median("vosperin", "idle_ms", name), "%g")
        ] for name in files], "lrr"))
        r = ratio(f.median("vosperin", "box_ms", "one-line"),
                  f.median("vosperin", "box_ms", "short-lines"))
        self.add("", *table(["Target", "Figure", "Verdict"], [[
            "one line within 2x the short lines to the box",
            number(r, "%.2fx"), verdict(r, 2)
        ]], "lrl"))
        self.add(*self.load("long-line"))

    def terminal(self):
        f = self.figures("terminal-box.csv")
        if f is None:
            return
        files = ("1KB", "10MB", "100MB", "10MB-line")
        self.add(
            "", "## Terminal box", "",
            "Short lines of ASCII (10MB-line: 10 MB in one line with no break)",
            "on a terminal of 80x24, no display; median of",
            "%d runs. First screen: from the start of the process until its" %
            f.rounds(),
            "buttons are written to a terminal of its own (bench/PtyWatch.cc),",
            "timed as the desktop box is to its window (bench/MapWatch.cc) on the",
            "same 100 MB in the same round, each of the two on 100 MB after five",
            "seconds of rest. End: in a tmux pane, from the key until the last",
            "line is in view (on the one line: until the pane changes); Page Up",
            "after it, until the pane changes; Close: from Enter until the",
            "program has ended.", "")
        term = lambda figure, text, locale: f.median("terminal", figure, text,
                                                     locale)
        self.add(*table(
            ["Locale", "File", "First screen (s)", "End (s)", "Page Up (s)",
             "Close (s)", "Peak memory (KB)"], [[
                locale, text,
                number(term("first_screen_s", text, locale)),
                number(term("end_s", text, locale)),
                number(term("page_up_s", text, locale)),
                number(term("close_s", text, locale)),
                number(term("peak_kb", text, locale), "%d")
            ] for locale in LOCALES for text in files], "llrrrrr"))
        end = Target("terminal box, 100 MB: End under 0.5 s",
                     [term("end_s", "100MB", l) for l in LOCALES], 0.5,
                     strict=True)
        peak = Target(
            "terminal box, 100 MB: peak memory at most 1.25 bytes per byte above "
            "the 1 KB box", [
                ratio((term("peak_kb", "100MB", l) - term("peak_kb", "1KB", l)) *
                      1024, 100 * 1024 * 1024) for l in LOCALES
            ], 1.25)
        first = Target(
            "terminal box, 100 MB: first screen no slower than the desktop box "
            "(ratio <= 1.0)", [
                ratio(term("first_screen_s", "100MB", l),
                      f.median("desktop", "first_screen_s", "100MB", l))
                for l in LOCALES
            ], 1.0)
        self.add("", "Figures in C.UTF-8 / ja_JP.UTF-8; each verdict is the "
                 "worse of the two. The desktop box: %s s." % " / ".join(
                     number(f.median("desktop", "first_screen_s", "100MB", l))
                     for l in LOCALES), "", *target_table([first, peak, end]))
        self.summary += [first, peak, end]
        self.add(*self.load("terminal-box"))

    def wine(self):
        f = self.figures("wine-box.csv")
        if f is None:
            return
        self.add(
            "", "## Windows box under Wine", "",
            "The 64-bit Windows program on 1 KB under Wine (`wine64`), beside a",
            "program that only reads the file and calls `MessageBoxA` with its text",
            "and style 0 (bench/MessageBoxFloor.cc); from the start of the process",
            "to the mapping of the box's window on a private Xvfb, the programs in",
            "turn, median of %d rounds, in C.UTF-8 (code page 1252) and" % f.rounds(),
            "ja_JP.UTF-8 (932), one prefix and one wineserver for all rounds.",
            "The floor carries the program's application manifest, so that the",
            "system draws the same box: with Common Controls 6, the buttons in the",
            "system's visual style. The bare floor has no manifest and gets the",
            "classic box; what Common Controls 6 costs to load is the difference",
            "between the two floors.", "")
        w = lambda program, locale: f.median(program, "ms", "1K", locale)
        self.add(*table([
            "Locale", "Vosperin (ms)", "MessageBoxA, same manifest (ms)",
            "Ratio", "MessageBoxA, no manifest (ms)", "Ratio to it"
        ], [[
            l, number(w("vosperin", l), "%.1f"), number(w("floor", l), "%.1f"),
            number(ratio(w("vosperin", l), w("floor", l))),
            number(w("bare-floor", l), "%.1f"),
            number(ratio(w("vosperin", l), w("bare-floor", l)))
        ] for l in LOCALES], "lrrrrr"))
        target = Target(
            "Windows under Wine: 1 KB box at most 1.05x MessageBoxA (the same "
            "manifest)", [ratio(w("vosperin", l), w("floor", l)) for l in LOCALES],
            1.05)
        self.add("", *target_table([target]))
        self.wine_target = target
        self.add(*self.load("wine-box"))

    def at_a_glance(self):
        targets = (self.summary + getattr(self, "floors", []) +
                   ([self.wine_target] if hasattr(self, "wine_target") else []))
        if not targets:
            return
        self.add("", "## Large files and the floors at a glance", "",
                 "The targets for large files and against the floors and peers,",
                 "from the sections above.", "", *table(
                     ["Target", "C.UTF-8", "ja_JP.UTF-8", "Verdict"], [[
                         t.text, number(t.figures[0]), number(t.figures[1]),
                         t.verdict()
                     ] for t in targets], "lrrl"))

    def write(self):
        self.header()
        self.reader()
        self.encoding()
        self.no_display()
        self.time_to_box()
        self.long_line()
        self.terminal()
        self.wine()
        self.at_a_glance()
        text = "\n".join(self.lines) + "\n"
        with open(os.path.join(self.folder, "results.md"), "w") as file:
            file.write(text)
        sys.stdout.write(text)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: bench/report.py DIR")
    Report(sys.argv[1]).write()
