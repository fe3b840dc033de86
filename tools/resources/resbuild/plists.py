"""XML property lists in the engine's form (dictionaries, arrays, strings, integers, reals,
booleans), written the same way every time: keys in byte order, fixed number forms. Used for
the per-language property list, sprite-sheet frame lists and particle files."""

import math


def _escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def _real(v):
    if not math.isfinite(v):
        raise ValueError("a property list holds finite numbers only")
    text = repr(float(v))
    return text[:-2] if text.endswith(".0") else text


def _value(out, v, depth):
    pad = "\t" * depth
    if isinstance(v, bool):
        out.append(f"{pad}<{'true' if v else 'false'}/>")
    elif isinstance(v, int):
        out.append(f"{pad}<integer>{v}</integer>")
    elif isinstance(v, float):
        out.append(f"{pad}<real>{_real(v)}</real>")
    elif isinstance(v, str):
        out.append(f"{pad}<string>{_escape(v)}</string>")
    elif isinstance(v, dict):
        if not v:
            out.append(f"{pad}<dict/>")
            return
        out.append(f"{pad}<dict>")
        for k in sorted(v, key=lambda s: s.encode("utf-8")):
            out.append(f"{pad}\t<key>{_escape(k)}</key>")
            _value(out, v[k], depth + 1)
        out.append(f"{pad}</dict>")
    elif isinstance(v, (list, tuple)):
        out.append(f"{pad}<array>")
        for item in v:
            _value(out, item, depth + 1)
        out.append(f"{pad}</array>")
    else:
        raise TypeError(f"no property-list form for {type(v).__name__}")


def write_plist(root):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">']
    _value(out, root, 0)
    out += ["</plist>", ""]
    return "\n".join(out).encode("utf-8")


def point(x, y):
    return "{%s,%s}" % (_num(x), _num(y))


def rect(x, y, w, h):
    return "{{%s,%s},{%s,%s}}" % (_num(x), _num(y), _num(w), _num(h))


def _num(v):
    return str(int(v)) if float(v).is_integer() else _real(v)


def sheet_plist(texture_file, frames, size):
    """A sprite-sheet frame list: frames is [(name, x, y, w, h)] in the texture."""
    return write_plist(
        {
            "frames": {
                name: {
                    "frame": rect(x, y, w, h),
                    "offset": point(0, 0),
                    "rotated": False,
                    "sourceColorRect": rect(0, 0, w, h),
                    "sourceSize": point(w, h),
                }
                for name, x, y, w, h in frames
            },
            "metadata": {"format": 2, "size": point(*size), "textureFileName": texture_file},
        }
    )
