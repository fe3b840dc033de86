"""Client texts: per-feature tables of KEY | English | Chinese, checked and written as the
client-text property lists of each language.

    # comment
    E_OK            | OK                    | 确定
    E_SHOP_DAYFREE  | Free for %d days      | 免费%d天

"\\n" is a line break and "\\|" a bar inside a text. The build fails when a key is defined twice,
a language lacks a text, or the two texts of a key differ in their format specifiers."""

import os
import re

from .errors import SourceError

LANGS = ("en", "zh-Hans")
KEY = re.compile(r"E_[A-Za-z0-9_]+")
# printf conversions: flags, width, precision, length and the conversion letter.
SPEC = re.compile(r"%(?:(\d+)\$)?([-+ #0']*)(\d+|\*)?(?:\.(\d+|\*))?(hh|h|ll|l|L|q|j|z|t)?([diouxXeEfFgGaAcspn%])")


def format_specifiers(text):
    """The conversions of a printf format in order ("%%" excluded); None when a "%" starts no
    valid conversion."""
    found = []
    i = 0
    while True:
        j = text.find("%", i)
        if j < 0:
            return found
        m = SPEC.match(text, j)
        if not m:
            return None
        if m.group(6) != "%":
            found.append(m.group(0) if not m.group(1) else m.group(0))
        i = m.end()


def _normalized(spec):
    """Two specifiers agree when they read the same argument type (%d and %5d do)."""
    m = SPEC.match(spec)
    conv = m.group(6)
    kind = {"i": "d", "u": "d", "o": "d", "x": "d", "X": "d", "c": "d"}.get(conv, conv)
    kind = {"e": "f", "E": "f", "g": "f", "G": "f", "a": "f", "A": "f", "F": "f"}.get(kind, kind)
    return (m.group(1), (m.group(5) or "") + kind, m.group(3) == "*", m.group(4) == "*")


def _unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({"n": "\n", "|": "|", "\\": "\\", "t": "\t", " ": " "}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def _split(line):
    parts, cur, i = [], [], 0
    while i < len(line):
        if line[i] == "\\" and i + 1 < len(line):
            cur.append(line[i : i + 2])
            i += 2
        elif line[i] == "|":
            parts.append("".join(cur))
            cur = []
            i += 1
        else:
            cur.append(line[i])
            i += 1
    parts.append("".join(cur))
    return [_trim(p) for p in parts]


def _trim(cell):
    """The cell without the blanks around it; an escaped blank at its end stays."""
    text = cell.strip()
    backslashes = len(text) - len(text.rstrip("\\"))
    if backslashes % 2 == 1 and len(cell.rstrip()) < len(cell):
        text += " "
    return text


def parse_table(path, text=None):
    """[(key, {lang: text}, line)] of one table."""
    if text is None:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    rows = []
    for number, raw in enumerate(text.splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        parts = _split(raw)
        if len(parts) != 1 + len(LANGS):
            raise SourceError(path, number, f"expected KEY | {' | '.join(LANGS)} ({len(parts)} columns found)")
        key = parts[0]
        if not KEY.fullmatch(key):
            raise SourceError(path, number, f"{key!r} is not a text key (E_ and letters, digits, _)")
        texts = {lang: _unescape(t) for lang, t in zip(LANGS, parts[1:])}
        for lang, t in texts.items():
            if not t:
                raise SourceError(path, number, f"{key}: no {lang} text")
        rows.append((key, texts, number))
    return rows


def check_and_merge(tables):
    """{key: {lang: text}} of all tables; a SourceError for the first fault."""
    merged, where = {}, {}
    for path, rows in tables:
        for key, texts, number in rows:
            if key in merged:
                raise SourceError(path, number, f"{key} is already defined at {where[key]}")
            specs = {lang: format_specifiers(t) for lang, t in texts.items()}
            for lang, s in specs.items():
                if s is None:
                    raise SourceError(path, number, f"{key}: the {lang} text has a stray % (write %% for a percent sign)")
            first = [_normalized(s) for s in specs[LANGS[0]]]
            for lang in LANGS[1:]:
                if [_normalized(s) for s in specs[lang]] != first:
                    raise SourceError(
                        path, number,
                        f"{key}: format specifiers differ: {LANGS[0]} {specs[LANGS[0]]} vs {lang} {specs[lang]}",
                    )
            merged[key] = texts
            where[key] = f"{path}:{number}"
    return merged


def plist_value(text):
    """A text as the client's property-list reader takes it: it decodes no entities, so "&"
    stays raw and a text holding "<" goes into a CDATA section."""
    if "<" in text or "]]>" in text:
        if "]]>" in text:
            raise ValueError("a text may not contain ]]>")
        return f"<![CDATA[{text}]]>"
    return text


def write_client_texts(merged, lang):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<plist version="1.0">',
        "<dict>",
    ]
    for key in sorted(merged):
        lines.append(f"\t<key>{key}</key>")
        lines.append(f"\t<string>{plist_value(merged[key][lang])}</string>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines).encode("utf-8")


def scan(folder):
    found = []
    for root, _, names in os.walk(folder):
        found += [os.path.join(root, n) for n in names if n.endswith(".texts")]
    return sorted(found)


def build(folder):
    """{file name: bytes} of both client-text files."""
    tables = [(p, parse_table(p)) for p in scan(folder)]
    merged = check_and_merge(tables)
    return {f"gameResources/clientText_{lang}.plist": write_client_texts(merged, lang) for lang in LANGS}, merged
