#!/usr/bin/env python3
"""Collect the string ids and their English texts from the design documents.

Usage: collect_strings.py DOCS_FOLDER [OUTPUT_FILE]

The documents name a localised text in many ways: "string 2696 "..."",
""..." (string 2612)", ""..." (52)", lists such as "ids 2792 "...", 2793
"..."", and tables with an id column next to a text column.  Every pair found
is written, sorted by id, in the table format the program loads:
id TAB text, with backslash, CR, LF and TAB escaped.  Ids given different texts
and ids named without any text are reported on stderr.

Ids above the documents' highest id are the program's own texts: they are written
by hand at the end of the English table and are carried over from it unchanged.
"""

import collections
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_OUTPUT = HERE.parents[1] / "src/core/foundation/l10n/strings/strings_1033.txt"
# texts read by hand where the wording of the documents defeats the patterns below
EXTRA_TEXTS = HERE / "extra_1033.txt"

MAX_ID = 3064  # the highest string id the documents use
# the table that holds the program's own texts, above MAX_ID
OWN_TEXTS = DEFAULT_OUTPUT
QUOTED = r'"([^"]*)"'
NUM = r'(\d{1,4})'

# "text" (string 2612), "text" (id 104), "text" (52), "text" (2163, replaced ...)
TEXT_THEN_ID = re.compile(QUOTED + r'\s*\((string ids?|string id|strings?|ids?)?\s*'
                          + NUM + r'(?:\)|[,;](?!\s*\d))')
# "a", "b" and "c" (string ids 2044, 2043, 2045)
TEXTS_THEN_IDS = re.compile(r'((?:' + QUOTED + r'(?:,| and| or)\s*)+' + QUOTED
                            + r')\s*\((?:string ids?|ids?)?\s*(\d{1,4}(?:,\s*\d{1,4})+)\)?')
# "text", string 2259 / "text", id 2457 / ("Printer" 2458, "Printer settings" 2490)
# / ("UTC", 2411, at load)
TEXT_COMMA_ID = re.compile(r'(?:' + QUOTED + r',\s*(?:string id|string|id)\s+' + NUM + r'\s*(?=[),;])'
                           + r'|\(\s*' + QUOTED + r',?\s+' + NUM + r'\s*(?=[),;])'
                           + r'|,\s*' + QUOTED + r'\s+' + NUM + r'\))')
# "PU Program 1" to "PU Program 4" (string ids 2969, 2968, 2967, 2966), "F1" to "F8" (1402 to 1409)
NUMBERED_TEXTS = re.compile(r'"([^"]*?)(\d+)" to "\1(\d+)"\s*\((?:string ids?\s+)?'
                            r'(\d{1,4}(?:(?:,\s*|\s+to\s+)\d{1,4})+)\)')
# "5 bit", "7 bit", "8 bit" (2155 to 2157)
TEXTS_THEN_RANGE = re.compile(r'((?:' + QUOTED + r',\s*)+' + QUOTED + r')\s*\('
                              + NUM + r'\s+to\s+' + NUM + r'\)')
# string 2696 "text", ids 2792 "text", (`FileMenu`, 1977 "&File")
TRIGGER = (r'(?:\bstring ids?|\bstring|\bstrings|\bids?|\btexts?|\btitled|\btitles?'
           r'|\bcaptions?|\blabels?|\btips?|`[A-Za-z_][\w.()]*`,?)')
ID_THEN_TEXT = re.compile(TRIGGER + r'\s+(?:id\s+)?' + NUM + r'\s+' + QUOTED)
# string id 2647, "Select a key" / `Label1`, 2310, "Service Providers:" / title 2124, "Select Language"
ID_COMMA_TEXT = re.compile(r'(?:\bstring id|\btitle|`[A-Za-z_][\w.()]*`,?)\s+' + NUM + r',\s+' + QUOTED)
# caption id 1904 ("Define Signature"), string 2566 (":")
ID_THEN_PAREN_TEXT = re.compile(r'(?:\bids?|\bstring(?: id)?)\s+' + NUM + r'\s*\(' + QUOTED + r'\)')
# once a line names string ids, further ", 2724 "text"" in it are ids too
LINE_NAMES_IDS = re.compile(r'string table|string ids?|\(ids ')
LOOSE_ID_THEN_TEXT = re.compile(r'(?:[,;(]|\band\b|\bthen\b)\s*' + NUM + r'\s+(?:caption\s+)?' + QUOTED)
# continuation of such a list: , 2793 "text" / ; 2725 "text" / and 2795 "text"
LIST_NEXT = re.compile(r'\s*(?:,|;|,? and|,? or|,? then)\s+' + NUM + r'\s+' + QUOTED)
# a cell of a caption or id column: 1939 "Send" / 1986 "Cut", 1987 "Copy"
CELL_ID_THEN_TEXT = re.compile(r'(?:^|[\s(,])' + NUM + r'\s+' + QUOTED)
ID_HEADER = re.compile(r'\bids?\b|caption|label|tip', re.I)
# ids mentioned, with or without a text: string 2806, string ids 2859 to 2868, (id 2583,
# id 1908 in ..., and every number of "(ids 2277 caption, 2261-2264 ocean labels, ...)"
MENTION = re.compile(r'(?:\b(?:string ids?|strings?|string id|caption ids?|text ids?)'
                     r'|(?:[(;,]|\bof|\btitle|\bcaption|\btext)\s*id)\s+'
                     + NUM + r'(?:\s*(?:to|-|–)\s*' + NUM + r')?')
ID_LIST = re.compile(r'\(ids ([^)]*)\)')


class Collector:
    def __init__(self):
        # id -> Counter of texts, and where each text was seen
        self.texts = collections.defaultdict(collections.Counter)
        self.places = collections.defaultdict(list)
        self.mentioned = set()
        self.seen = set()

    def add(self, sid, text, place):
        sid = int(sid)
        # two patterns matching the same words count once
        if 1 <= sid <= MAX_ID and (sid, text, place) not in self.seen:
            self.seen.add((sid, text, place))
            self.texts[sid][text] += 1
            self.places[sid].append((place, text))

    def mention(self, first, last=None):
        last = int(last) if last else int(first)
        for sid in range(int(first), last + 1):
            if 1 <= sid <= MAX_ID:
                self.mentioned.add(sid)

    def scan_inline(self, text, place):
        for m in TEXT_THEN_ID.finditer(text):
            bare = m.group(2) is None
            # "(10)" after a grid key counts columns, "(1, East Atlantic)" is an ocean,
            # "6" (256) is a typed value
            if bare and ('columns)' in text or m.group(1).isdigit()
                         or (not m.group(0).endswith(')') and int(m.group(3)) < 100)):
                continue
            self.add(m.group(3), m.group(1), place)
        for m in TEXTS_THEN_IDS.finditer(text):
            texts = re.findall(QUOTED, m.group(1))
            numbers = re.findall(r'\d+', m.group(m.lastindex))
            if len(texts) == len(numbers):
                for n, t in zip(numbers, texts):
                    self.add(n, t, place)
        for m in TEXT_COMMA_ID.finditer(text):
            found = [g for g in m.groups() if g is not None]
            self.add(found[1], found[0], place)
        for m in ID_COMMA_TEXT.finditer(text):
            self.add(m.group(1), m.group(2), place)
        for m in ID_THEN_PAREN_TEXT.finditer(text):
            self.add(m.group(1), m.group(2), place)
        for m in NUMBERED_TEXTS.finditer(text):
            prefix, first, last = m.group(1), int(m.group(2)), int(m.group(3))
            bounds = re.findall(r'\d+', m.group(4))
            if ' to ' in m.group(4):
                numbers = list(range(int(bounds[0]), int(bounds[-1]) + 1))
            else:
                numbers = [int(b) for b in bounds]
            if len(numbers) == last - first + 1:
                for n, k in zip(numbers, range(first, last + 1)):
                    self.add(n, f"{prefix}{k}", place)
        if LINE_NAMES_IDS.search(text) or ID_THEN_TEXT.search(text):
            for m in LOOSE_ID_THEN_TEXT.finditer(text):
                self.add(m.group(1), m.group(2), place)
        for m in TEXTS_THEN_RANGE.finditer(text):
            texts = re.findall(QUOTED, m.group(1))
            first, last = int(m.group(m.lastindex - 1)), int(m.group(m.lastindex))
            if last - first + 1 == len(texts):
                for sid, t in zip(range(first, last + 1), texts):
                    self.add(sid, t, place)
        for m in ID_THEN_TEXT.finditer(text):
            self.add(m.group(1), m.group(2), place)
            pos = m.end()
            while (nxt := LIST_NEXT.match(text, pos)):
                self.add(nxt.group(1), nxt.group(2), place)
                pos = nxt.end()
        for m in MENTION.finditer(text):
            self.mention(m.group(1), m.group(2))
        for m in ID_LIST.finditer(text):
            for r in re.finditer(r'(?<!")\b(\d{1,4})(?:-(\d{1,4}))?\b', m.group(1)):
                self.mention(r.group(1), r.group(2))

    def scan_table(self, header, rows, place):
        id_cols = [i for i, h in enumerate(header)
                   if ID_HEADER.search(h) and not re.search(r'\+\s*k\b', h)]
        offset = None
        m = re.search(r'(\d+)\s*\+\s*k\b', ' '.join(header))
        if m:
            offset = int(m.group(1))
        for lineno, cells in rows:
            where = f"{place}:{lineno}"
            for i, cell in enumerate(cells):
                self.scan_inline(cell, where)
                if i in id_cols:
                    self.scan_id_cell(cells, i, where)
            if offset is not None:
                self.scan_offset_row(header, cells, offset, where)

    def scan_id_cell(self, cells, i, where):
        cell = cells[i].strip()
        ids = re.fullmatch(r'\d{1,4}(?:\s*,\s*\d{1,4})*', cell)
        if ids:
            numbers = re.findall(r'\d+', cell)
            for n in numbers:
                self.mention(n)
            if i + 1 < len(cells):
                texts = re.findall(QUOTED, cells[i + 1])
                if len(texts) == len(numbers):
                    for n, t in zip(numbers, texts):
                        self.add(n, t, where)
            return
        for m in CELL_ID_THEN_TEXT.finditer(cells[i]):
            self.add(m.group(1), m.group(2), where)

    def scan_offset_row(self, header, cells, offset, where):
        # a table whose ids are "3000 + k": the k column and the text column
        k_col = next(i for i, h in enumerate(header) if re.search(r'\+\s*k\b', h))
        text_col = next((i for i, h in enumerate(header) if h.strip().lower() == 'text'), None)
        if text_col is None or not cells[k_col].strip().isdigit():
            return
        texts = re.findall(QUOTED, cells[text_col])
        if len(texts) == 1:
            self.add(offset + int(cells[k_col]), texts[0], where)


def split_row(line):
    return [c for c in line.strip().strip('|').split('|')]


def scan_document(collector, path):
    lines = path.read_text(encoding='utf-8').splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        is_table = (line.startswith('|') and i + 1 < len(lines)
                    and re.fullmatch(r'\|(\s*:?-+:?\s*\|)+', lines[i + 1].strip()))
        if is_table:
            header = split_row(line)
            rows = []
            i += 2
            while i < len(lines) and lines[i].startswith('|'):
                rows.append((i + 1, split_row(lines[i])))
                i += 1
            collector.scan_table(header, rows, path.name)
            continue
        collector.scan_inline(line, f"{path.name}:{i + 1}")
        i += 1


def escape(text):
    return (text.replace('\\', '\\\\').replace('\r', '\\r')
            .replace('\n', '\\n').replace('\t', '\\t'))


def unescape(text):
    codes = {'\\': '\\', 'r': '\r', 'n': '\n', 't': '\t'}
    return re.sub(r'\\(.)', lambda m: codes.get(m.group(1), m.group(0)), text)


def read_table(path):
    """Entries of a file in the string-table format, in file order."""
    entries = []
    for line in path.read_text(encoding='utf-8').splitlines():
        if line and not line.startswith('#'):
            sid, text = line.split('\t', 1)
            entries.append((int(sid), unescape(text)))
    return entries


def choose(counter):
    # the most frequent text; among equals the longest
    return max(counter.items(), key=lambda kv: (kv[1], len(kv[0])))[0]


def blank_note(text):
    ends = [name for name, cond in (("begins", text[:1] == ' '), ("ends", text[-1:] == ' ')) if cond]
    return f"# {' and '.join(ends)} with a blank\n" if ends else ""


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    folder = pathlib.Path(argv[1])
    output = pathlib.Path(argv[2]) if len(argv) == 3 else DEFAULT_OUTPUT
    collector = Collector()
    for document in sorted(folder.glob("*.md")):
        scan_document(collector, document)
    for sid, text in read_table(EXTRA_TEXTS):
        collector.add(sid, text, EXTRA_TEXTS.name)

    chosen = {}
    if OWN_TEXTS.exists():
        chosen.update((sid, text) for sid, text in read_table(OWN_TEXTS) if sid > MAX_ID)
    for sid, counter in sorted(collector.texts.items()):
        chosen[sid] = choose(counter)
        if len(counter) > 1:
            print(f"conflict {sid}: chose {chosen[sid]!r}", file=sys.stderr)
            for place, text in collector.places[sid]:
                print(f"    {place}: {text!r}", file=sys.stderr)

    missing = sorted(collector.mentioned - chosen.keys())
    if missing:
        print("ids mentioned without a text: " + ", ".join(map(str, missing)),
              file=sys.stderr)

    output.parent.mkdir(parents=True, exist_ok=True)
    with output.open('w', encoding='utf-8', newline='\n') as out:
        out.write("# English texts by string id, collected from the design documents\n"
                  "# by tools/strings/collect_strings.py; do not edit by hand up to id 3064.\n"
                  "# Ids above it are the program's own: add them by hand, in id order, at the end.\n")
        for sid, text in sorted(chosen.items()):
            out.write(f"{blank_note(text)}{sid}\t{escape(text)}\n")
    print(f"{len(chosen)} ids")
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
