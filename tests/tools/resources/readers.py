"""Small readers of the package formats, written from the client's rules (not from the
builder's writers), so the checks prove that what ships is read as meant."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "resources"))


class Node:
    def __init__(self, name, parent=None):
        self.name, self.parent, self.value, self.children = name, parent, None, []


def _find(data, pattern, start, end=None):
    end = len(data) if end is None else end
    if start >= end:
        return -1
    i = data.find(pattern, start)
    return -1 if i < 0 or i >= end else i


def mini_xml(data):
    """The client's own scan: elements, text, comments, processing instructions and CDATA;
    attributes, self-closing elements and declarations are dropped. The root, or None."""
    doc = {"root": None}

    def scan(parent, start, end):
        if _find(data, b"<", start, end) < 0:
            if parent is None:
                return -1
            if end > start:
                parent.value = data[start:end]
            return 0
        result, b = -1, start
        while b < end:
            c = _find(data, b"<", b, end)
            if c < 0:
                break
            if c + 1 < end:
                if data.startswith(b"<?", c):
                    k = data.find(b"?>", c)
                    if k < 0:
                        return result
                    b = k + 2
                    continue
                if data.startswith(b"<!--", c):
                    k = data.find(b"-->", c)
                    if k < 0:
                        return result
                    b = k + 3
                    continue
                if data.startswith(b"<![CDATA[", c):
                    if parent is None:
                        return -1
                    k = data.find(b"]]>", c)
                    if k < 0:
                        return result
                    content = data[c + 9 : k]
                    parent.value = content if content else None
                    return 0
            n = c + 1
            while n < end and data[n : n + 1] in (b"\t", b"\r", b"\n", b" "):
                n += 1
            gt = data.find(b">", n)
            if gt < 0:
                break
            sp = data.find(b" ", n)
            stop = gt if sp < 0 or sp > gt else sp
            name = data[n:stop]
            node = Node(name, parent)
            if parent is None:
                previous = doc["root"]
                doc["root"] = node
            else:
                parent.children.append(node)
            close = _find(data, b"</" + name + b">", b, end)
            if close < 0:
                if parent is None:
                    doc["root"] = previous
                else:
                    parent.children.pop()
                b = gt + 1
                continue
            r = scan(node, gt + 1, close)
            if r != 0:
                return r
            result = 0
            b = close + len(name) + 3
        return result

    if not data:
        return Node(b"root")
    return doc["root"] if scan(None, 0, len(data)) == 0 else None


def client_texts(data):
    """The key-to-text walk over a parsed client-text file (first text of a key stays)."""
    root = mini_xml(data)
    if root is None:
        return None
    d = next((c for c in root.children if c.name == b"dict"), None)
    out = {}
    if d is None:
        return out
    kids, i = d.children, 0
    while i < len(kids):
        if kids[i].name.startswith(b"key"):
            key = (kids[i].value or b"").decode("utf-8")
            if i + 1 < len(kids) and kids[i + 1].name.startswith(b"string"):
                out.setdefault(key, (kids[i + 1].value or b"").decode("utf-8"))
            i += 2
        else:
            i += 1
    return out
