"""The picture templates. Each draws one picture of a given size as SVG from the palette:
rounded, outlined in ink, shaded from a light top to a darker lip, with captions outlined so
they read on any colour. A template takes (ctx, w, h, options, caption) and returns an Svg.

Options every template understands: tone (a palette tone), icon (a vector icon name or
"emoji:X"), plus its own, listed in its docstring."""

import base64
import math

from .art import (
    Svg, circle, ellipse, fit_caption, fmt, group, has_cjk, path, polygon, rrect, emoji_png, star_points,
    text_width,
)

TEMPLATES = {}


def template(name):
    def register(fn):
        TEMPLATES[name] = fn
        return fn

    return register


class Ctx:
    def __init__(self, palette, fonts):
        self.palette, self.fonts = palette, fonts

    def tone(self, opt, default):
        return self.palette.tone(opt.get("tone", default))

    def c(self, name, which="base"):
        return self.palette.shade(name, which)


def outline_width(w, h):
    return max(2.5, min(5.0, round(min(w, h) * 0.06 * 2) / 2))


def caption_text(svg, ctx, text, cx, cy, max_w, max_h, fill=None, role="title", stroke=None, max_size=None):
    """An outlined caption centred at (cx, cy), shrunk until it fits max_w x max_h."""
    if not text:
        return
    size, role = fit_caption(ctx.fonts, text, role, max_w, max_h, max_size)
    sw = max(2, size * 0.2)
    # A soft drop under the letters, then the letters with their ink rim.
    svg.text(ctx.fonts, cx, cy + max(1.5, size * 0.07), text, role, size, ctx.c("shadow"), ctx.c("shadow"), sw, extra=' opacity="0.35"')
    svg.text(ctx.fonts, cx, cy, text, role, size, fill or ctx.c("caption"), stroke or ctx.c("ink"), sw)


def draw_icon(svg, ctx, name, cx, cy, size, colour=None):
    """A vector icon (white with an ink rim unless a colour is given) or an emoji."""
    ink = ctx.c("ink")
    if name.startswith("emoji:"):
        px = max(8, int(round(size)))
        svg.image(cx - px / 2, cy - px / 2, px, px, emoji_png(ctx.fonts.file("emoji"), name[6:], px))
        return
    fill = colour or ctx.c("caption")
    s = size / 2
    sw = max(2, size * 0.11)
    if name == "cross":
        a = s * 0.62
        d = f"M{fmt(cx-a)},{fmt(cy-a)} L{fmt(cx+a)},{fmt(cy+a)} M{fmt(cx+a)},{fmt(cy-a)} L{fmt(cx-a)},{fmt(cy+a)}"
        svg.add(path(d, "none", ink, size * 0.36))
        svg.add(path(d, "none", fill, size * 0.2))
    elif name == "check":
        d = f"M{fmt(cx-s*0.62)},{fmt(cy+s*0.02)} L{fmt(cx-s*0.15)},{fmt(cy+s*0.5)} L{fmt(cx+s*0.68)},{fmt(cy-s*0.55)}"
        svg.add(path(d, "none", ink, size * 0.34))
        svg.add(path(d, "none", fill, size * 0.19))
    elif name == "plus":
        a = s * 0.62
        d = f"M{fmt(cx-a)},{fmt(cy)} L{fmt(cx+a)},{fmt(cy)} M{fmt(cx)},{fmt(cy-a)} L{fmt(cx)},{fmt(cy+a)}"
        svg.add(path(d, "none", ink, size * 0.36))
        svg.add(path(d, "none", fill, size * 0.2))
    elif name in ("left", "right", "down", "up"):
        pts = [(-0.45, -0.6), (0.5, 0), (-0.45, 0.6)]
        angle = {"right": 0, "down": 90, "left": 180, "up": 270}[name]
        pts = [_rot(x * s, y * s, angle) for x, y in pts]
        svg.add(polygon([(cx + x, cy + y) for x, y in pts], fill, ink, sw))
    elif name == "star":
        svg.add(polygon(star_points(cx, cy, s, s * 0.48), colour or ctx.c("yellow"), ink, sw))
        svg.add(polygon(star_points(cx - s * 0.12, cy - s * 0.14, s * 0.42, s * 0.2), ctx.c("yellow", "light"), extra=' opacity="0.8"'))
    elif name == "heart":
        d = (
            f"M{fmt(cx)},{fmt(cy+s*0.8)} C{fmt(cx-s*1.1)},{fmt(cy+s*0.05)} {fmt(cx-s*0.85)},{fmt(cy-s*0.95)} "
            f"{fmt(cx)},{fmt(cy-s*0.35)} C{fmt(cx+s*0.85)},{fmt(cy-s*0.95)} {fmt(cx+s*1.1)},{fmt(cy+s*0.05)} {fmt(cx)},{fmt(cy+s*0.8)} Z"
        )
        svg.add(path(d, colour or ctx.c("pink"), ink, sw))
        svg.add(ellipse(cx - s * 0.42, cy - s * 0.3, s * 0.2, s * 0.13, "#ffffff", ' opacity="0.7"'))
    elif name == "coin":
        svg.add(circle(cx, cy + s * 0.08, s * 0.9, ctx.c("yellow", "dark"), ink, sw))
        svg.add(circle(cx, cy, s * 0.9, ctx.c("yellow"), ink, sw))
        svg.add(circle(cx, cy, s * 0.6, "none", ctx.c("yellow", "dark"), sw * 0.8))
        svg.add(ellipse(cx - s * 0.3, cy - s * 0.35, s * 0.22, s * 0.14, "#ffffff", ' opacity="0.8"'))
    elif name == "diamond":
        top, mid, bot = cy - s * 0.7, cy - s * 0.2, cy + s * 0.85
        svg.add(polygon([(cx - s * 0.5, top), (cx + s * 0.5, top), (cx + s * 0.9, mid), (cx, bot), (cx - s * 0.9, mid)], ctx.c("blue"), ink, sw))
        svg.add(polygon([(cx - s * 0.5, top), (cx + s * 0.5, top), (cx + s * 0.9, mid), (cx - s * 0.9, mid)], ctx.c("blue", "light")))
        svg.add(polygon([(cx - s * 0.3, mid), (cx + s * 0.3, mid), (cx, bot)], ctx.c("sky", "light"), extra=' opacity="0.7"'))
        svg.add(polygon([(cx - s * 0.5, top), (cx + s * 0.5, top), (cx + s * 0.9, mid), (cx, bot), (cx - s * 0.9, mid)], "none", ink, sw))
    elif name == "question":
        svg.text(ctx.fonts, cx, cy, "?", "title", size * 1.1, fill, ink, size * 0.14)
    elif name in ("boy", "girl"):
        tone = "blue" if name == "boy" else "pink"
        svg.add(circle(cx, cy, s * 0.92, ctx.c(tone), ink, sw))
        svg.add(ellipse(cx - s * 0.3, cy - s * 0.4, s * 0.3, s * 0.18, "#ffffff", ' opacity="0.55"'))
        glyph = "\u2642" if name == "boy" else "\u2640"
        svg.text(ctx.fonts, cx, cy + s * 0.04, glyph, "body", size * 0.95, "#ffffff", ink, size * 0.08)
    elif name == "lock":
        svg.add(path(f"M{fmt(cx-s*0.45)},{fmt(cy)} V{fmt(cy-s*0.35)} A{fmt(s*0.45)},{fmt(s*0.45)} 0 0 1 {fmt(cx+s*0.45)},{fmt(cy-s*0.35)} V{fmt(cy)}", "none", ink, sw * 2.2))
        svg.add(path(f"M{fmt(cx-s*0.45)},{fmt(cy)} V{fmt(cy-s*0.35)} A{fmt(s*0.45)},{fmt(s*0.45)} 0 0 1 {fmt(cx+s*0.45)},{fmt(cy-s*0.35)} V{fmt(cy)}", "none", ctx.c("grey", "light"), sw * 1.1))
        svg.add(rrect(cx - s * 0.75, cy - s * 0.1, s * 1.5, s * 0.95, s * 0.18, ctx.c("yellow"), ink, sw))
        svg.add(circle(cx, cy + s * 0.3, s * 0.14, ink))
    elif name == "egg":
        # A bright speckled egg, a little taller than wide, with a shine on its upper left.
        rx, ry = s * 0.72, s * 0.92
        shell = svg.vgrad([(0, "#ffffff"), (0.6, ctx.c("cloud")), (1, ctx.c("cloud", "dark"))])
        svg.add(ellipse(cx, cy + s * 0.04, rx, ry, shell, f' stroke="{ink}" stroke-width="{fmt(sw * 0.8)}"'))
        for dx, dy, r, tone in ((-0.3, -0.3, 0.15, "pink"), (0.28, -0.05, 0.18, "sky"), (-0.18, 0.4, 0.16, "yellow"), (0.3, 0.5, 0.1, "leaf")):
            svg.add(circle(cx + s * dx, cy + s * dy, s * r, ctx.c(tone)))
        svg.add(ellipse(cx - s * 0.3, cy - s * 0.55, s * 0.16, s * 0.24, "#ffffff", ' opacity="0.85"'))
    else:
        raise ValueError(f"unknown icon {name!r}")


def _rot(x, y, degrees):
    a = math.radians(degrees)
    return x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)


def gloss(svg, x, y, w, h, r, opacity=0.38):
    """The shine on the upper part of a shape: white fading to nothing."""
    fill = svg.vgrad([(0, "#ffffff", opacity), (1, "#ffffff", 0.04)])
    svg.add(rrect(x, y, w, h, r, fill))


# ----- panels ---------------------------------------------------------------------------------


@template("panel")
def panel(ctx, w, h, opt, caption):
    """A light paper panel in a wooden rim. Options: tone (rim), rim (width), paper (tone), top
    (a clear band of that many pixels above the panel, for panels placed by their top edge
    above the window), icon (a picture on the paper) at iconx, icony (fractions of the size,
    default the centre) sized iconsize (of the paper's shorter side); the caption at captionx,
    captiony (fractions of the paper, default across the top) at most captionw wide."""
    top = float(opt.get("top", 0))
    if top > 0:
        inner = panel(ctx, w, h - top, {k: v for k, v in opt.items() if k != "top"}, caption)
        svg = Svg(w, h)
        svg.defs.extend(inner.defs)
        svg.add(group("".join(inner.body), f"translate(0 {fmt(top)})"))
        return svg
    svg = Svg(w, h)
    ink = ctx.c("ink")
    sw = 4
    rim = float(opt.get("rim", max(10, min(18, min(w, h) * 0.045))))
    shadow = max(4, min(w, h) * 0.02)
    r = min(34, min(w, h) * 0.12)
    light, base, dark = ctx.tone(opt, "rim")
    m = sw / 2
    svg.add(rrect(m, m + shadow, w - sw, h - sw - shadow, r, ctx.c("shadow"), extra=' opacity="0.3"'))
    svg.add(rrect(m, m, w - sw, h - sw - shadow, r, svg.vgrad([(0, light), (0.5, base), (1, dark)]), ink, sw))
    gloss(svg, m + sw, m + sw * 0.6, w - 2 * sw - m, rim * 0.9, r * 0.8, 0.45)
    pl, pb, pd = ctx.palette.tone(opt.get("paper", "paper"))
    ix, iy = m + rim, m + rim
    iw, ih = w - sw - 2 * rim, h - sw - shadow - 2 * rim
    svg.add(rrect(ix, iy, iw, ih, max(6, r - rim * 0.6), svg.vgrad([(0, pl), (0.75, pb), (1, pd)]), dark, 2.5))
    # A faint inner line, like stitching on a cushion.
    svg.add(rrect(ix + 7, iy + 7, iw - 14, ih - 14, max(4, r - rim * 0.6 - 5), "none", pd, 1.5, ' stroke-dasharray="6 5" opacity="0.8"'))
    # Four studs on the rim.
    for sx, sy in ((m + rim / 2 + 2, m + rim / 2 + 2), (w - m - rim / 2 - 2, m + rim / 2 + 2),
                   (m + rim / 2 + 2, h - m - shadow - rim / 2 - 2), (w - m - rim / 2 - 2, h - m - shadow - rim / 2 - 2)):
        if r > rim:
            sx += (1 if sx < w / 2 else -1) * (r - rim) * 0.35
            sy += (1 if sy < h / 2 else -1) * (r - rim) * 0.35
        svg.add(circle(sx, sy, rim * 0.26, ctx.c("yellow", "light"), ink, 1.5))
    if "icon" in opt:
        size = min(iw, ih) * float(opt.get("iconsize", 0.4))
        draw_icon(svg, ctx, opt["icon"], w * float(opt.get("iconx", 0.5)), h * float(opt.get("icony", 0.5)), size)
    if caption:
        # The caption sits across the top unless the panel places it (fractions of the paper).
        cx = ix + iw * float(opt.get("captionx", 0.5))
        cy = iy + ih * float(opt.get("captiony", 0.15))
        caption_text(svg, ctx, caption, cx, cy, iw * float(opt.get("captionw", 0.8)), ih * 0.16)
    return svg


@template("plate")
def plate(ctx, w, h, opt, caption):
    """A dark translucent pill that white text reads on (notices). Options: opacity."""
    svg = Svg(w, h)
    o = float(opt.get("opacity", 0.78))
    svg.add(rrect(2, 2, w - 4, h - 4, (h - 4) / 2, ctx.c("shadow"), ctx.c("paper", "light"), 2.5, f' fill-opacity="{fmt(o)}" stroke-opacity="0.9"'))
    gloss(svg, 8, 5, w - 16, h * 0.35, h * 0.3, 0.18)
    return svg


@template("pane")
def pane(ctx, w, h, opt, caption):
    """A dark translucent pane with rounded corners that white text reads on (message lists,
    banners), rimmed in a tone. Options: tone, radius, opacity, fill (a palette colour in place
    of the dark one, for a pane that dark text must read on too)."""
    svg = Svg(w, h)
    light, base, dark = ctx.tone(opt, "rim")
    o = float(opt.get("opacity", 0.7))
    r = min(float(opt.get("radius", 18)), h / 2 - 2)
    fill = ctx.c(opt.get("fill", "shadow"))
    svg.add(rrect(2, 2, w - 4, h - 4, r, fill, base, 3, f' fill-opacity="{fmt(o)}"'))
    svg.add(rrect(6, 5, w - 12, min(h * 0.3, 24), max(r - 4, 2), "#ffffff", extra=' opacity="0.08"'))
    return svg


@template("card")
def card(ctx, w, h, opt, caption):
    """A light paper card in a rim of a tone that dark text reads on (letter paper, name plates,
    tinted backdrops). Options: tone (rim), opacity (of the paper), radius, and captionw: the
    caption stands in that fraction of the width at the left, the rest stays clear for text."""
    svg = Svg(w, h)
    light, base, dark = ctx.tone(opt, "rim")
    o = float(opt.get("opacity", 1))
    r = min(float(opt.get("radius", 14)), h / 2 - 2)
    svg.add(rrect(2, 2, w - 4, h - 4, r, ctx.c("paper", "light"), base, 3, f' fill-opacity="{fmt(o)}"'))
    svg.add(rrect(7, 6, w - 14, min(h * 0.22, 18), max(r - 5, 2), light, extra=' opacity="0.35"'))
    share = float(opt.get("captionw", 0))
    if caption and share > 0:
        cw = w * share
        svg.add(rrect(5, 5, cw - 6, h - 10, max(r - 3, 2), base, extra=' opacity="0.9"'))
        caption_text(svg, ctx, caption, 2 + cw / 2, h / 2, cw - 16, h * 0.7)
    elif caption:
        caption_text(svg, ctx, caption, w / 2, h / 2, w - 16, h * 0.7)
    return svg


@template("strip")
def strip(ctx, w, h, opt, caption):
    """A narrow translucent band for names and counts on item icons."""
    svg = Svg(w, h)
    svg.add(rrect(1, 1, w - 2, h - 2, (h - 2) / 2, ctx.c("shadow"), extra=' opacity="0.62"'))
    svg.add(rrect(1, 1, w - 2, h * 0.45, (h - 2) / 2, "#ffffff", extra=' opacity="0.12"'))
    return svg


@template("field")
def field(ctx, w, h, opt, caption):
    """A text-entry box: white, sunken, outlined. Option: ink=dark for boxes whose text is
    white (the room popups')."""
    svg = Svg(w, h)
    r = min(h / 2 - 2, 16)
    fill = ctx.c("ink") if opt.get("ink") == "dark" else ctx.c("paper", "light")
    svg.add(rrect(2, 2, w - 4, h - 4, r, fill, ctx.c("ink"), 3))
    # The sunken shade under the top rim stays a thin band on tall boxes.
    shade = min(h * 0.28, 12)
    band = ctx.c("shadow") if opt.get("ink") == "dark" else ctx.c("paper", "dark")
    svg.add(rrect(5, 5, w - 10, shade, min(r * 0.8, shade / 2), band, extra=' opacity="0.55"'))
    return svg


@template("line")
def line(ctx, w, h, opt, caption):
    """A dotted divider."""
    svg = Svg(w, h)
    dot = max(2, h)
    svg.add(path(f"M{fmt(dot)},{fmt(h/2)} L{fmt(w-dot)},{fmt(h/2)}", "none", ctx.c("rim", "dark"), h * 0.8, f' stroke-dasharray="{fmt(dot*2)} {fmt(dot*1.5)}" opacity="0.8"'))
    return svg


# ----- buttons --------------------------------------------------------------------------------


@template("button")
def button(ctx, w, h, opt, caption):
    """A chunky pill button with a lip, a shine and an outlined caption. Options: tone, icon."""
    svg = Svg(w, h)
    ink = ctx.c("ink")
    light, base, dark = ctx.tone(opt, "green")
    sw = outline_width(w, h)
    lip = max(3, round(h * 0.1))
    m = sw / 2 + 0.5
    bh = h - 2 * m - lip
    r = min(bh / 2, float(opt.get("radius", bh * 0.42)))
    svg.add(rrect(m, m + lip, w - 2 * m, bh, r, dark, ink, sw))
    svg.add(rrect(m, m, w - 2 * m, bh, r, svg.vgrad([(0, light), (0.55, base), (1, base)]), ink, sw))
    gloss(svg, m + sw + r * 0.25, m + sw * 0.8, w - 2 * m - 2 * sw - r * 0.5, bh * 0.4, r * 0.7)
    cy = m + bh / 2
    icon = opt.get("icon")
    if icon and caption:
        isz = bh * 0.62
        draw_icon(svg, ctx, icon, m + sw + r * 0.35 + isz / 2, cy, isz)
        left = m + sw + r * 0.35 + isz
        caption_text(svg, ctx, caption, (left + w - m - sw * 2) / 2, cy, w - left - m - sw * 3, bh * 0.56)
    elif icon:
        draw_icon(svg, ctx, icon, w / 2, cy, bh * 0.62)
    else:
        caption_text(svg, ctx, caption, w / 2, cy, w - 2 * m - 2 * r * 0.6 - 8, bh * 0.56)
    return svg


@template("tile")
def tile(ctx, w, h, opt, caption):
    """A square-ish button with a lip: the icon on top, the caption under it (bars of feature
    buttons). Options: tone, icon."""
    svg = Svg(w, h)
    ink = ctx.c("ink")
    light, base, dark = ctx.tone(opt, "orange")
    sw = outline_width(w, h)
    lip = max(3, round(h * 0.08))
    m = sw / 2 + 0.5
    bh = h - 2 * m - lip
    r = min(w, bh) * 0.22
    svg.add(rrect(m, m + lip, w - 2 * m, bh, r, dark, ink, sw))
    svg.add(rrect(m, m, w - 2 * m, bh, r, svg.vgrad([(0, light), (0.55, base), (1, base)]), ink, sw))
    gloss(svg, m + sw + r * 0.3, m + sw * 0.8, w - 2 * m - 2 * sw - r * 0.6, bh * 0.3, r * 0.6)
    icon = opt.get("icon")
    if icon:
        isz = bh * (0.52 if caption else 0.7)
        draw_icon(svg, ctx, icon, w / 2, m + bh * (0.36 if caption else 0.5), isz)
    if caption:
        caption_text(svg, ctx, caption, w / 2, m + bh * (0.8 if icon else 0.5), w - 2 * m - 2 * sw - 4, bh * 0.3)
    return svg


@template("round")
def round_button(ctx, w, h, opt, caption):
    """A round button with a lip carrying an icon (close, arrows, plus). Options: tone, icon."""
    svg = Svg(w, h)
    ink = ctx.c("ink")
    light, base, dark = ctx.tone(opt, "red")
    sw = outline_width(w, h)
    lip = max(2, round(h * 0.07))
    r = (min(w, h - lip) - sw) / 2 - 0.5
    cx, cy = w / 2, r + sw / 2 + 0.5
    svg.add(circle(cx, cy + lip, r, dark, ink, sw))
    svg.add(circle(cx, cy, r, svg.vgrad([(0, light), (0.6, base), (1, base)]), ink, sw))
    svg.add(ellipse(cx, cy - r * 0.45, r * 0.62, r * 0.34, svg.vgrad([(0, "#ffffff", 0.55), (1, "#ffffff", 0.05)])))
    draw_icon(svg, ctx, opt.get("icon", "cross"), cx, cy, r * 1.05)
    if caption:
        caption_text(svg, ctx, caption, cx, cy, r * 1.5, r)
    return svg


@template("tab")
def tab(ctx, w, h, opt, caption):
    """A tab with rounded top corners; the lower edge stays open to join its panel."""
    svg = Svg(w, h)
    ink = ctx.c("ink")
    light, base, dark = ctx.tone(opt, "orange")
    sw = outline_width(w, h)
    r = min(h * 0.45, 22)
    m = sw / 2 + 0.5
    d = f"M{fmt(m)},{fmt(h+sw)} V{fmt(m+r)} Q{fmt(m)},{fmt(m)} {fmt(m+r)},{fmt(m)} H{fmt(w-m-r)} Q{fmt(w-m)},{fmt(m)} {fmt(w-m)},{fmt(m+r)} V{fmt(h+sw)} Z"
    svg.add(path(d, svg.vgrad([(0, light), (1, base)]), ink, sw))
    gloss(svg, m + sw + 4, m + sw, w - 2 * m - 2 * sw - 8, h * 0.32, r * 0.6)
    caption_text(svg, ctx, caption, w / 2, h * 0.52, w - 2 * r - 4, h * 0.5)
    return svg


@template("check")
def check(ctx, w, h, opt, caption):
    """A check box; option "ticked" draws the tick, "radio" makes it round."""
    svg = Svg(w, h)
    ink = ctx.c("ink")
    sw = outline_width(w, h)
    m = sw / 2 + 1
    fill = svg.vgrad([(0, ctx.c("paper", "light")), (1, ctx.c("paper", "dark"))])
    if "radio" in opt:
        svg.add(circle(w / 2, h / 2, min(w, h) / 2 - m, fill, ink, sw))
        if "ticked" in opt:
            svg.add(circle(w / 2, h / 2, min(w, h) * 0.24, svg.vgrad([(0, ctx.c("green", "light")), (1, ctx.c("green", "dark"))]), ink, sw * 0.7))
    else:
        svg.add(rrect(m, m, w - 2 * m, h - 2 * m, min(w, h) * 0.22, fill, ink, sw))
        if "ticked" in opt:
            draw_icon(svg, ctx, "check", w / 2 + 1, h / 2, min(w, h) * 0.9, ctx.c("green"))
    return svg


# ----- titles and words -----------------------------------------------------------------------


@template("ribbon")
def ribbon(ctx, w, h, opt, caption):
    """A title ribbon with folded tails. Options: tone."""
    svg = Svg(w, h)
    ink = ctx.c("ink")
    light, base, dark = ctx.tone(opt, "red")
    sw = outline_width(w, h) * 0.8
    tail = min(h * 0.9, w * 0.16)
    body_top, body_bot = h * 0.06, h * 0.78
    drop = h * 0.2
    for side in (-1, 1):
        x0 = 0 if side < 0 else w
        xi = tail * 1.25 if side < 0 else w - tail * 1.25
        pts = [(x0 + -side * 2, body_top + drop), (xi, body_top + drop), (xi, body_bot + drop), (x0 + -side * 2, body_bot + drop), (x0 + -side * tail * 0.45, (body_top + body_bot) / 2 + drop)]
        svg.add(polygon(pts, dark, ink, sw))
    body = svg.vgrad([(0, light), (0.6, base), (1, base)])
    svg.add(path(f"M{fmt(tail*0.8)},{fmt(body_top)} Q{fmt(w/2)},{fmt(body_top-h*0.06)} {fmt(w-tail*0.8)},{fmt(body_top)} V{fmt(body_bot)} Q{fmt(w/2)},{fmt(body_bot-h*0.06)} {fmt(tail*0.8)},{fmt(body_bot)} Z", body, ink, sw))
    gloss(svg, tail * 0.8 + sw, body_top + sw, w - tail * 1.6 - 2 * sw, (body_bot - body_top) * 0.32, 4, 0.4)
    caption_text(svg, ctx, caption, w / 2, (body_top + body_bot) / 2 - h * 0.02, w - tail * 2.2, (body_bot - body_top) * 0.66)
    return svg


@template("word")
def word(ctx, w, h, opt, caption):
    """Word art: a big outlined caption in a tone gradient. Options: tone."""
    svg = Svg(w, h)
    light, base, dark = ctx.tone(opt, "yellow")
    size, role = fit_caption(ctx.fonts, caption, "title", w * 0.94, h * 0.8)
    fill = svg.vgrad([(0, light), (0.5, base), (1, dark)])
    sw = size * 0.22
    svg.text(ctx.fonts, w / 2, h / 2 + size * 0.08, caption, role, size, ctx.c("shadow"), ctx.c("shadow"), sw, extra=' opacity="0.4"')
    svg.text(ctx.fonts, w / 2, h / 2, caption, role, size, fill, ctx.c("ink"), sw)
    svg.text(ctx.fonts, w / 2, h / 2, caption, role, size, fill, "#ffffff", sw * 0.18, extra=' stroke-opacity="0.5"')
    return svg


# ----- icons, slots, signs --------------------------------------------------------------------


@template("icon")
def icon(ctx, w, h, opt, caption):
    """One icon with a soft shadow under it. Options: icon; disc (a tone for a round backing)."""
    svg = Svg(w, h)
    size = min(w, h)
    if "disc" in opt:
        light, base, dark = ctx.palette.tone(opt["disc"])
        sw = outline_width(w, h)
        svg.add(circle(w / 2, h / 2, size / 2 - sw, svg.vgrad([(0, light), (1, base)]), ctx.c("ink"), sw))
        draw_icon(svg, ctx, opt.get("icon", "star"), w / 2, h / 2, size * 0.62)
        return svg
    svg.add(ellipse(w / 2, h * 0.9, w * 0.34, h * 0.06, ctx.c("shadow"), ' opacity="0.25"'))
    draw_icon(svg, ctx, opt.get("icon", "star"), w / 2, h * 0.47, size * 0.86)
    return svg


@template("slot")
def slot(ctx, w, h, opt, caption):
    """An item cell: a sunken rounded square. Options: tone (frame)."""
    svg = Svg(w, h)
    ink = ctx.c("ink")
    light, base, dark = ctx.tone(opt, "rim")
    sw = outline_width(w, h) * 0.8
    m = sw / 2 + 1
    r = w * 0.18
    svg.add(rrect(m, m, w - 2 * m, h - 2 * m, r, svg.vgrad([(0, light), (1, dark)]), ink, sw))
    inset = max(5, w * 0.07)
    svg.add(rrect(inset, inset, w - 2 * inset, h - 2 * inset, r * 0.7, svg.vgrad([(0, ctx.c("paper", "dark")), (0.35, ctx.c("paper", "light")), (1, ctx.c("paper"))]), dark, 2))
    gloss(svg, m + sw, m + sw * 0.5, w - 2 * m - 2 * sw, inset * 0.7, r * 0.6, 0.5)
    return svg


@template("sign")
def sign(ctx, w, h, opt, caption):
    """A rank badge: a rosette of the tone with a lighter centre for digits."""
    svg = Svg(w, h)
    ink = ctx.c("ink")
    light, base, dark = ctx.tone(opt, "blue")
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
    svg.add(polygon(star_points(cx, cy, r, r * 0.82, points=12, turn=-90), svg.vgrad([(0, light), (1, dark)]), ink, 2.5))
    svg.add(circle(cx, cy, r * 0.66, svg.vgrad([(0, base), (1, dark)]), ink, 2))
    svg.add(ellipse(cx, cy - r * 0.32, r * 0.45, r * 0.22, "#ffffff", ' opacity="0.35"'))
    return svg


@template("pointer")
def pointer(ctx, w, h, opt, caption):
    """The little triangle that points a pop-up menu at its button (pointing left)."""
    svg = Svg(w, h)
    svg.add(polygon([(w + 2, 2), (2, h / 2), (w + 2, h - 2)], ctx.c("paper", "light"), ctx.c("ink"), 3))
    return svg


# ----- badges, bars, scroll bars --------------------------------------------------------------


def _windowed(w, h, view):
    return Svg(w, h, view)


@template("badgepiece")
def badgepiece(ctx, w, h, opt, caption):
    """One piece of the stretchable counter badge: part=left|mid|right of a red pill."""
    part = opt.get("part", "left")
    total = 200
    view = {"left": (0, 0, w, h), "mid": (total / 2 - w / 2, 0, w, h), "right": (total - w, 0, w, h)}[part]
    svg = _windowed(w, h, view)
    light, base, dark = ctx.tone(opt, "red")
    sw = 2.5
    svg.add(rrect(sw / 2, sw / 2, total - sw, h - sw, (h - sw) / 2, svg.vgrad([(0, light), (0.5, base), (1, dark)]), "#ffffff", sw))
    svg.add(rrect(sw + 2, sw + 1, total - 2 * sw - 4, h * 0.36, h * 0.2, "#ffffff", extra=' opacity="0.3"'))
    return svg


@template("scrollpiece")
def scrollpiece(ctx, w, h, opt, caption):
    """One piece of the three-piece scroll bar: part=top|mid|end."""
    part = opt.get("part", "mid")
    total = 60
    view = {"top": (0, 0, w, h), "mid": (0, total / 2 - h / 2, w, h), "end": (0, total - h, w, h)}[part]
    svg = _windowed(w, h, view)
    svg.add(rrect(1, 1, w - 2, total - 2, (w - 2) / 2, ctx.c("rim", "dark"), ctx.c("paper", "light"), 1.5, ' fill-opacity="0.85"'))
    return svg


@template("bar")
def bar(ctx, w, h, opt, caption):
    """A progress bar: the sunken track, or with "fill" the coloured bar. Options: tone."""
    svg = Svg(w, h)
    r = (h - 2) / 2
    if "fill" in opt:
        light, base, dark = ctx.tone(opt, "green")
        svg.add(rrect(1, 1, w - 2, h - 2, r, svg.vgrad([(0, light), (0.5, base), (1, dark)]), ctx.c("ink"), 1.5))
        gloss(svg, 4, 2.5, w - 8, h * 0.35, r * 0.6, 0.5)
        for x in range(int(h), int(w - h), int(h * 1.4)):
            svg.add(path(f"M{fmt(x)},{fmt(h-2)} L{fmt(x+h*0.6)},2", "none", "#ffffff", h * 0.22, ' opacity="0.18"'))
    else:
        svg.add(rrect(1.5, 1.5, w - 3, h - 3, r, ctx.c("shadow"), ctx.c("ink"), 3, ' fill-opacity="0.55"'))
        svg.add(rrect(4, h * 0.55, w - 8, h * 0.3, r * 0.5, "#ffffff", extra=' opacity="0.1"'))
    return svg


# ----- bubbles --------------------------------------------------------------------------------


@template("bubble")
def bubble(ctx, w, h, opt, caption):
    """A speech bubble. Option tail=bottom|right|left puts the tail, tailsize pixels deep (a fifth
    of the shorter side unless given); the body fills the rest. A bottom tail points at tipx (a
    fraction of the width from the left, 0.1 unless given) and leans outwards, towards the
    nearer side; a side tail sits in the lower half, or with `high` in the upper half."""
    svg = Svg(w, h)
    ink = ctx.c("ink")
    tail = opt.get("tail", "bottom")
    sw = 3.5
    m = sw / 2 + 1
    t = float(opt.get("tailsize", min(w, h) * 0.2))
    x0, y0, x1, y1 = m, m, w - m, h - m
    if tail == "bottom":
        y1 -= t
    elif tail == "right":
        x1 -= t
    elif tail == "left":
        x0 += t
    r = min(28, (y1 - y0) * 0.3)
    if tail == "bottom":
        p = float(opt.get("tipx", "0.1"))
        a, b = (p + 0.08, p + 0.26) if p <= 0.5 else (p - 0.08, p - 0.26)
        tip = [(x0 + (x1 - x0) * a, y1 - 2), (x0 + (x1 - x0) * p, h - m), (x0 + (x1 - x0) * b, y1 - 2)]
    else:
        # A side tail leans down from the lower half; `high` puts it in the upper half, leaning
        # up (a bubble mirrored upside down then points down).
        rows = (0.52, 0.72, 0.8) if "high" not in opt else (0.48, 0.28, 0.2)
        edge, point = (x1 - 2, w - m) if tail == "right" else (x0 + 2, m)
        tip = [(edge, y0 + (y1 - y0) * rows[0]), (point, y0 + (y1 - y0) * rows[1]),
               (edge, y0 + (y1 - y0) * rows[2])]
    fill = svg.vgrad([(0, "#ffffff"), (1, ctx.c("paper"))])
    svg.add(rrect(x0 + 2, y0 + 4, x1 - x0, y1 - y0, r, ctx.c("shadow"), extra=' opacity="0.2"'))
    svg.add(polygon(tip, fill, ink, sw))
    svg.add(rrect(x0, y0, x1 - x0, y1 - y0, r, fill, ink, sw))
    # Cover the tail's seam so bubble and tail are one shape.
    svg.add(polygon([(tip[0][0], tip[0][1]), (tip[2][0], tip[2][1]), ((tip[0][0] + tip[2][0]) / 2 + (1 if tail == "left" else -1 if tail == "right" else 0) * 3, (tip[0][1] + tip[2][1]) / 2 + (-3 if tail == "bottom" else 0))], fill))
    svg.add(rrect(x0 + 8, y0 + 6, (x1 - x0) * 0.5, 6, 3, "#ffffff", extra=' opacity="0.9"'))
    if caption:
        caption_text(svg, ctx, caption, (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) * 0.8, (y1 - y0) * 0.4, fill=ctx.c("text"), stroke=ctx.c("paper", "light"))
    return svg


# ----- sheets ---------------------------------------------------------------------------------


@template("digits")
def digits(ctx, w, h, opt, caption):
    """A strip of the ten digits 0..9 in equal cells. Options: tone (fill), glyphs (another set),
    width (of a glyph, as a fraction of its cell). A caption in each language (en=, zh=) is the
    set of glyphs of that language's strip; wide glyphs then share one size that fits them all."""
    svg = Svg(w, h)
    glyphs = caption or opt.get("glyphs", "0123456789")
    cell = w / len(glyphs)
    light, base, dark = ctx.tone(opt, "yellow")
    fill = svg.vgrad([(0, light), (0.5, base), (1, dark)]) if opt.get("tone") else "#ffffff"
    widest = max(glyphs, key=lambda g: text_width(ctx.fonts, "cjk" if has_cjk(g) else "title", g, 64))
    size, role = fit_caption(ctx.fonts, "8" if widest.isascii() else widest, "title",
                             cell * float(opt.get("width", 0.95)), h * 0.96)
    for i, g in enumerate(glyphs):
        svg.text(ctx.fonts, cell * (i + 0.5), h / 2, g, role, size, fill, ctx.c("ink"), size * 0.2)
    return svg


@template("glowsheet")
def glowsheet(ctx, w, h, opt, caption):
    """Frames side by side of a glow that swells, with rays turning and sparkles twinkling.
    Options: frames, tone, icon (drawn at the centre of every frame)."""
    n = int(opt.get("frames", 5))
    fw = w / n
    svg = Svg(w, h)
    light, base, dark = ctx.tone(opt, "yellow")
    for i in range(n):
        phase = i / max(1, n - 1)
        cx, cy = fw * (i + 0.5), h / 2
        clip = svg.clip(f'<rect x="{fmt(fw * i)}" y="0" width="{fmt(fw)}" height="{h}"/>')
        inner = []
        rays = svg.rgrad([(0, "#ffffff", 0.9), (0.5, light, 0.5), (1, light, 0)])
        for k in range(12):
            a = math.radians(k * 30 + phase * 24)
            spread = math.radians(6)
            far = fw * 0.55
            pts = [(cx, cy), (cx + far * math.cos(a - spread), cy + far * math.sin(a - spread) * 0.42),
                   (cx + far * math.cos(a + spread), cy + far * math.sin(a + spread) * 0.42)]
            inner.append(polygon(pts, rays))
        grow = 0.7 + 0.3 * math.sin(math.pi * phase)
        glow = svg.rgrad([(0, "#ffffff", 1), (0.3, light, 0.95), (0.65, base, 0.55), (1, base, 0)])
        inner.append(ellipse(cx, cy, fw * 0.5 * grow, h * 0.5 * (0.8 + 0.2 * grow), glow))
        for k in range(6):
            sx = cx + fw * 0.42 * math.cos(math.radians(k * 60 + 20 + phase * 40))
            sy = cy + h * 0.38 * math.sin(math.radians(k * 60 + 20 + phase * 40))
            twinkle = 0.5 + 0.5 * math.sin(math.pi * (phase * 2 + k / 3))
            rr = h * (0.05 + 0.07 * twinkle)
            inner.append(polygon(star_points(sx, sy, rr, rr * 0.3, 4, 0), "#ffffff", extra=f' opacity="{fmt(0.4 + 0.6 * twinkle)}"'))
        svg.add(group("".join(inner), extra=f' clip-path="{clip}"'))
        if "icon" in opt:
            draw_icon(svg, ctx, opt["icon"], cx, cy, min(fw, h) * 0.85)
    return svg


@template("glowframe")
def glowframe(ctx, w, h, opt, caption):
    """A soft glowing rounded ring, drawn to be stretched as nine slices. Options: tone."""
    svg = Svg(w, h)
    light, base, dark = ctx.tone(opt, "blue")
    b = svg.blur(min(w, h) * 0.05)
    inset = min(w, h) * 0.16
    r = min(w, h) * 0.22
    svg.add(rrect(inset, inset, w - 2 * inset, h - 2 * inset, r, "none", base, min(w, h) * 0.16, f' filter="{b}"'))
    svg.add(rrect(inset, inset, w - 2 * inset, h - 2 * inset, r, "none", light, min(w, h) * 0.05))
    return svg


@template("spinner")
def spinner(ctx, w, h, opt, caption):
    """The loading spinner: a ring of dots fading round, so a turn reads as motion."""
    svg = Svg(w, h)
    n = 10
    cx, cy, ring = w / 2, h / 2, min(w, h) * 0.36
    for i in range(n):
        a = math.radians(-90 + i * 360 / n)
        k = i / (n - 1)
        r = min(w, h) * (0.05 + 0.06 * k)
        tone = "yellow" if i == n - 1 else "paper"
        svg.add(circle(cx + ring * math.cos(a), cy + ring * math.sin(a), r, ctx.c(tone, "light"), ctx.c("ink"), 2, f' opacity="{fmt(0.35 + 0.65 * k)}"'))
    return svg


@template("disc")
def disc(ctx, w, h, opt, caption):
    """A dark translucent rounded square behind the spinner."""
    svg = Svg(w, h)
    r = min(w, h) * 0.24
    svg.add(rrect(3, 3, w - 6, h - 6, r, ctx.c("shadow"), ctx.c("paper", "light"), 3, ' fill-opacity="0.72" stroke-opacity="0.8"'))
    gloss(svg, 10, 7, w - 20, h * 0.3, r * 0.6, 0.16)
    return svg


# ----- scenery --------------------------------------------------------------------------------


@template("backdrop")
def backdrop(ctx, w, h, opt, caption):
    """The island under a bright sky: sun, clouds, sea and a sandy island with palms.
    Options: seed (moves clouds and hills), time=day|dusk, clear=X,Y,W,H (no cloud reaches into
    that box, top-left origin, so that white texts a screen puts there read on the sky)."""
    svg = Svg(w, h)
    seed = int(opt.get("seed", 1))
    sky = ctx.palette.tone("sky")
    if opt.get("time") == "dusk":
        sky = ("#ffd6a0", "#ff9f7a", "#8a6cf0")
    svg.add(f'<rect x="0" y="0" width="{w}" height="{h}" fill="{svg.vgrad([(0, sky[2]), (0.55, sky[1]), (1, sky[0])])}"/>')
    sun = svg.rgrad([(0, "#ffffff", 1), (0.35, ctx.c("yellow", "light"), 1), (0.6, ctx.c("yellow"), 0.6), (1, ctx.c("yellow"), 0)])
    sx = w * (0.78 if seed % 2 else 0.22)
    svg.add(circle(sx, h * 0.2, h * 0.2, sun))
    clear = tuple(float(v) for v in opt["clear"].split(",")) if "clear" in opt else None
    for i in range(5):
        cx = (w * (0.12 + 0.21 * i) + seed * 97) % w
        cy = h * (0.12 + 0.09 * ((i + seed) % 3))
        s = h * (0.05 + 0.015 * ((i * 7 + seed) % 3))
        if clear and _cloud_meets(cx, cy, s, clear):
            continue
        _cloud(svg, ctx, cx, cy, s)
    horizon = h * 0.58
    sea = ctx.palette.tone("sea")
    svg.add(f'<rect x="0" y="{fmt(horizon)}" width="{w}" height="{fmt(h-horizon)}" fill="{svg.vgrad([(0, sea[0]), (0.4, sea[1]), (1, sea[2])])}"/>')
    # Far islands, then the near one.
    for i, (fx, fw, fh) in enumerate(((0.08, 0.22, 0.08), (0.62, 0.3, 0.11))):
        x0 = w * ((fx + seed * 0.13) % 0.8)
        svg.add(path(f"M{fmt(x0)},{fmt(horizon+2)} Q{fmt(x0+w*fw/2)},{fmt(horizon-h*fh*2)} {fmt(x0+w*fw)},{fmt(horizon+2)} Z", ctx.c("leaf", "dark"), extra=' opacity="0.55"'))
    for k in range(7):
        y = horizon + (h - horizon) * (0.12 + 0.13 * k)
        svg.add(path(f"M{fmt(w*0.05+k*37%90)},{fmt(y)} q30,-8 60,0 t60,0", "none", "#ffffff", 3, ' opacity="0.45"'))
    ix, iw = w * 0.2, w * 0.6
    top = h * 0.7
    svg.add(ellipse(ix + iw / 2, h * 0.9, iw * 0.56, h * 0.07, sea[0], ' opacity="0.7"'))
    sand = ctx.palette.tone("sand")
    svg.add(path(f"M{fmt(ix)},{fmt(h*0.92)} Q{fmt(ix+iw*0.1)},{fmt(top)} {fmt(ix+iw*0.5)},{fmt(top-h*0.02)} Q{fmt(ix+iw*0.9)},{fmt(top)} {fmt(ix+iw)},{fmt(h*0.92)} Z", svg.vgrad([(0, sand[0]), (1, sand[2])]), ctx.c("ink"), 3))
    leaf = ctx.palette.tone("leaf")
    svg.add(path(f"M{fmt(ix+iw*0.18)},{fmt(top+h*0.05)} Q{fmt(ix+iw*0.5)},{fmt(top-h*0.16)} {fmt(ix+iw*0.82)},{fmt(top+h*0.05)} Q{fmt(ix+iw*0.5)},{fmt(top+h*0.01)} {fmt(ix+iw*0.18)},{fmt(top+h*0.05)} Z", svg.vgrad([(0, leaf[0]), (1, leaf[2])]), ctx.c("ink"), 3))
    for px, ph in ((0.3, 0.26), (0.66, 0.3), (0.48, 0.22)):
        _palm(svg, ctx, ix + iw * px, top + h * 0.02, h * ph)
    return svg


def _cloud_meets(cx, cy, s, box):
    """Whether a cloud of size s at (cx, cy) reaches into the box (x, y, w, h)."""
    bx, by, bw, bh = box
    # The puffs reach 2.5 sizes to either side, 1.5 above and 1 below the centre.
    return cx + 2.5 * s > bx and cx - 2.5 * s < bx + bw and cy + s > by and cy - 1.5 * s < by + bh


def _cloud(svg, ctx, cx, cy, s):
    light, base, dark = ctx.palette.tone("cloud")
    puffs = [(-1.3, 0.25, 0.75), (-0.5, -0.15, 1.0), (0.5, -0.3, 1.15), (1.35, 0.2, 0.8)]
    for dx, dy, k in puffs:
        svg.add(circle(cx + dx * s, cy + dy * s + s * 0.12, s * k, dark, extra=' opacity="0.9"'))
    for dx, dy, k in puffs:
        svg.add(circle(cx + dx * s, cy + dy * s, s * k, light))
    svg.add(rrect(cx - s * 2, cy, s * 4, s * 0.9, s * 0.45, light))


def _palm(svg, ctx, x, y, hgt, tone="leaf"):
    ink = ctx.c("ink")
    trunk = f"M{fmt(x)},{fmt(y)} Q{fmt(x+hgt*0.18)},{fmt(y-hgt*0.5)} {fmt(x+hgt*0.05)},{fmt(y-hgt)}"
    svg.add(path(trunk, "none", ink, hgt * 0.11))
    svg.add(path(trunk, "none", ctx.c("rim", "dark"), hgt * 0.07))
    tx, ty = x + hgt * 0.05, y - hgt
    leaf = ctx.palette.tone(tone)
    for a in (-160, -120, -60, -20, 20, 200):
        r = math.radians(a)
        ex, ey = tx + hgt * 0.55 * math.cos(r), ty + hgt * 0.35 * math.sin(r) + hgt * 0.15
        mx, my = tx + hgt * 0.3 * math.cos(r), ty - hgt * 0.18 + hgt * 0.2 * math.sin(r)
        svg.add(path(f"M{fmt(tx)},{fmt(ty)} Q{fmt(mx)},{fmt(my)} {fmt(ex)},{fmt(ey)} Q{fmt(mx)},{fmt(my+hgt*0.12)} {fmt(tx)},{fmt(ty)} Z", leaf[1], ink, 2.5))
    svg.add(circle(tx - hgt * 0.03, ty + hgt * 0.04, hgt * 0.05, ctx.c("rim", "dark"), ink, 2))
    svg.add(circle(tx + hgt * 0.05, ty + hgt * 0.06, hgt * 0.05, ctx.c("rim", "dark"), ink, 2))


@template("guidepage")
def guidepage(ctx, w, h, opt, caption):
    """A page of the picture guide: the island's sky and shore, dimmed, with a paper note that
    explains the screen (the caption; "|" breaks its lines) and a ring of light where the page's
    button will stand. Options: seed, note=X,Y,W,H (fractions of the page, top-left origin),
    ring=X,Y,R (pixels from the lower left, as the screen places its button), icon (on the note)."""
    svg = backdrop(ctx, w, h, {"seed": opt.get("seed", 1)}, "")
    svg.add(f'<rect x="0" y="0" width="{w}" height="{h}" fill="{ctx.c("shadow")}" opacity="0.35"/>')
    if "ring" in opt:
        rx, ry, rr = (float(v) for v in opt["ring"].split(","))
        glow_fill = svg.rgrad([(0, "#ffffff", 0.55), (0.6, ctx.c("yellow", "light"), 0.35), (1, ctx.c("yellow"), 0)])
        svg.add(circle(rx, h - ry, rr, glow_fill))
    nx, ny, nw, nh = (float(v) for v in opt.get("note", "0.1,0.06,0.8,0.22").split(","))
    x, y, bw, bh = w * nx, h * ny, w * nw, h * nh
    pl, pb, pd = ctx.palette.tone("paper")
    svg.add(rrect(x + 4, y + 8, bw, bh, 22, ctx.c("shadow"), extra=' opacity="0.35"'))
    svg.add(rrect(x, y, bw, bh, 22, svg.vgrad([(0, pl), (0.7, pb), (1, pd)]), ctx.c("ink"), 4))
    left = x + 20
    if "icon" in opt:
        isz = bh * 0.62
        draw_icon(svg, ctx, opt["icon"], x + 20 + isz / 2, y + bh / 2, isz)
        left = x + 30 + isz
    lines = [line for line in caption.split("|") if line] if caption else []
    for i, line in enumerate(lines):
        cy = y + bh * (i + 0.5) / len(lines)
        caption_text(svg, ctx, line, (left + x + bw - 20) / 2, cy, x + bw - 20 - left, bh * 0.8 / len(lines))
    return svg


@template("appicon")
def appicon(ctx, w, h, opt, caption):
    """The application icon: the island emoji on a sky tile."""
    svg = Svg(w, h)
    sky = ctx.palette.tone("sky")
    svg.add(rrect(2, 2, w - 4, h - 4, w * 0.22, svg.vgrad([(0, sky[0]), (1, sky[2])]), ctx.c("ink"), 4))
    gloss(svg, 8, 6, w - 16, h * 0.35, w * 0.16, 0.4)
    draw_icon(svg, ctx, opt.get("icon", "emoji:\U0001F3DD"), w / 2, h * 0.55, w * 0.7)
    return svg


@template("glow")
def glow(ctx, w, h, opt, caption):
    """A soft light of the tone behind an item or a figure. Options: tone, shape=blob|ring|rune
    (a magic circle of runes)|spark (a small four-pointed twinkle)."""
    svg = Svg(w, h)
    light, base, dark = ctx.tone(opt, "yellow")
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    shape = opt.get("shape", "blob")
    if shape == "spark":
        svg.add(circle(cx, cy, r * 0.7, svg.rgrad([(0, "#ffffff", 0.9), (1, light, 0)])))
        svg.add(polygon(star_points(cx, cy, r * 0.95, r * 0.22, points=4, turn=0), "#ffffff", base, max(1, r * 0.08)))
        return svg
    if shape in ("ring", "rune"):
        svg.add(circle(cx, cy, r * 0.8, "none", light, r * 0.14, ' opacity="0.85"'))
        svg.add(circle(cx, cy, r * 0.8, "none", "#ffffff", r * 0.04))
        if shape == "rune":
            svg.add(circle(cx, cy, r * 0.55, "none", base, r * 0.05))
            for k in range(8):
                a = math.radians(k * 45)
                x, y = cx + r * 0.67 * math.cos(a), cy + r * 0.67 * math.sin(a)
                svg.add(polygon(star_points(x, y, r * 0.1, r * 0.04, points=4, turn=k * 45), "#ffffff", base, 1))
            svg.add(polygon(star_points(cx, cy, r * 0.5, r * 0.2, points=6, turn=-90), "none", light, r * 0.04))
        return svg
    svg.add(circle(cx, cy, r, svg.rgrad([(0, "#ffffff", 0.95), (0.35, light, 0.85), (0.7, base, 0.45), (1, base, 0)])))
    return svg


# ----- guides ---------------------------------------------------------------------------------


@template("ringsheet")
def ringsheet(ctx, w, h, opt, caption):
    """Frames side by side of a glowing rounded ring that swells and brightens: the highlight
    laid around a control while a hint points at it. Options: frames, tone, band (the rings
    stay in the top rows of that height, for sheets that some languages cut lower), fit (the
    share of the frame the rings are laid in, for rings that hug a control smaller than the
    frame)."""
    n = int(opt.get("frames", 3))
    fw = w / n
    svg = Svg(w, h)
    h = min(h, float(opt.get("band", h)))
    light, base, dark = ctx.tone(opt, "yellow")
    margin = (1 - float(opt.get("fit", 1))) / 2
    for i in range(n):
        phase = i / max(1, n - 1)
        inset = min(fw, h) * (margin + 0.12 - 0.05 * phase)
        x, y, rw, rh = fw * i + inset, inset, fw - 2 * inset, h - 2 * inset
        r = min(rw, rh) * 0.18
        thick = min(fw, h) * (0.07 + 0.03 * phase)
        b = svg.blur(thick * 0.8)
        svg.add(rrect(x, y, rw, rh, r, "none", base, thick * 2.2, f' filter="{b}" opacity="{fmt(0.55 + 0.35 * phase)}"'))
        svg.add(rrect(x, y, rw, rh, r, "none", light, thick, f' opacity="{fmt(0.75 + 0.25 * phase)}"'))
        svg.add(rrect(x, y, rw, rh, r, "none", "#ffffff", thick * 0.3, ' opacity="0.85"'))
    return svg


@template("finger")
def finger(ctx, w, h, opt, caption):
    """The pointing hand of the guides, its fingertip near the upper-left corner; `pressed`
    draws it pushed a little into the screen (smaller, with a flash at the tip)."""
    svg = Svg(w, h)
    pressed = "pressed" in opt
    size = min(w, h) * (1.08 if pressed else 1.2)
    hand = emoji_png(ctx.fonts.file("emoji"), "\U0001F446", int(round(size)))
    cx, cy = w * 0.55, h * 0.55
    if pressed:
        svg.add(circle(w * 0.16, h * 0.16, min(w, h) * 0.13, ctx.c("yellow", "light"), extra=' opacity="0.8"'))
    inner = (f'<image x="{fmt(cx - size / 2)}" y="{fmt(cy - size / 2)}" width="{fmt(size)}" '
             f'height="{fmt(size)}" href="data:image/png;base64,'
             f'{base64.b64encode(hand).decode("ascii")}"/>')
    svg.add(group(inner, f"rotate(-32 {fmt(cx)} {fmt(cy)})"))
    return svg


@template("chestsheet")
def chestsheet(ctx, w, h, opt, caption):
    """Frames side by side of a gift box that bounces and swells, about to open."""
    n = int(opt.get("frames", 3))
    fw = w / n
    svg = Svg(w, h)
    light = ctx.c("yellow", "light")
    for i in range(n):
        phase = i / max(1, n - 1)
        cx, cy = fw * (i + 0.5), h * (0.56 - 0.06 * math.sin(math.pi * phase))
        glow = svg.rgrad([(0, "#ffffff", 0.9), (0.5, light, 0.5), (1, light, 0)])
        svg.add(ellipse(cx, h * 0.5, fw * 0.48, h * 0.46, glow))
        size = min(fw, h) * (0.7 + 0.08 * phase)
        svg.image(cx - size / 2, cy - size / 2, size, size, emoji_png(ctx.fonts.file("emoji"), "\U0001F381", int(round(size))))
    return svg

# The island hub's own templates and figure drawers register themselves.
from . import island_art  # noqa: E402,F401


@template("glowring")
def glowring(ctx, w, h, opt, caption):
    """A soft glowing circle ring: the rings that spread from a tapping fingertip. Options: tone."""
    svg = Svg(w, h)
    light, base, dark = ctx.tone(opt, "yellow")
    r = min(w, h) * 0.36
    b = svg.blur(min(w, h) * 0.04)
    svg.add(circle(w / 2, h / 2, r, "none", base, min(w, h) * 0.12, f' filter="{b}"'))
    svg.add(circle(w / 2, h / 2, r, "none", light, min(w, h) * 0.05))
    svg.add(circle(w / 2, h / 2, r, "none", "#ffffff", min(w, h) * 0.015, ' opacity="0.8"'))
    return svg


@template("rim")
def rim(ctx, w, h, opt, caption):
    """A frame with a clear middle, laid over a picture beneath it (portrait frames, gauge
    rims). Options: tone, round (a circle instead of a rounded square), width (of the rim, as
    a fraction of the smaller side), fill (the middle shaded in the tone, as a backing)."""
    svg = Svg(w, h)
    ink = ctx.c("ink")
    light, base, dark = ctx.tone(opt, "rim")
    t = min(w, h) * float(opt.get("width", 0.12))
    sw = outline_width(w, h) * 0.6
    if "round" in opt:
        r = min(w, h) / 2 - t / 2 - sw
        svg.add(circle(w / 2, h / 2, r, "none", ink, t + 2 * sw))
        svg.add(circle(w / 2, h / 2, r, "none", svg.vgrad([(0, light), (1, dark)]), t))
        svg.add(circle(w / 2, h / 2 - t * 0.15, r, "none", "#ffffff", t * 0.25, ' opacity="0.35"'))
        return svg
    m = t / 2 + sw
    r = min(w, h) * 0.2
    if "fill" in opt:
        svg.add(rrect(m, m, w - 2 * m, h - 2 * m, r, svg.vgrad([(0, light), (1, base)])))
    svg.add(rrect(m, m, w - 2 * m, h - 2 * m, r, "none", ink, t + 2 * sw))
    svg.add(rrect(m, m, w - 2 * m, h - 2 * m, r, "none", svg.vgrad([(0, light), (1, dark)]), t))
    return svg


@template("arrow")
def arrow(ctx, w, h, opt, caption):
    """A fat arrow pointing right with room in its body for a number laid over it (the wind).
    Options: tone, point (right, down, left or up: where the arrow points)."""
    svg = Svg(w, h)
    light, base, dark = ctx.tone(opt, "sky")
    sw = outline_width(w, h)
    m = sw / 2 + 1
    head = w * 0.34
    body = h * 0.28
    pts = [(m, h / 2 - body), (w - head, h / 2 - body), (w - head, m), (w - m, h / 2),
           (w - head, h - m), (w - head, h / 2 + body), (m, h / 2 + body)]
    shape = polygon(pts, svg.vgrad([(0, light), (0.55, base), (1, dark)]), ctx.c("ink"), sw)
    turn = {"right": 0, "down": 90, "left": 180, "up": 270}[opt.get("point", "right")]
    svg.add(group(shape, f"rotate({turn} {fmt(w / 2)} {fmt(h / 2)})") if turn else shape)
    return svg


@template("arena")
def arena(ctx, w, h, opt, caption):
    """The battle screens' backdrop: an evening sky over two grassy cliffs facing each other
    across a valley, with a dark board for rows or cards laid over the middle. Options: seed
    (moves the clouds), tone (the sky: sky, purple or orange), board=X,Y,W,H (fractions of the
    size; none without it)."""
    svg = Svg(w, h)
    seed = int(opt.get("seed", 3))
    sky = ctx.palette.tone(opt.get("tone", "sky"))
    svg.add(f'<rect x="0" y="0" width="{w}" height="{h}" fill="{svg.vgrad([(0, sky[2]), (0.6, sky[1]), (1, sky[0])])}"/>')
    for i in range(4):
        cx = (w * (0.15 + 0.24 * i) + seed * 131) % w
        cy = h * (0.1 + 0.07 * ((i + seed) % 3))
        _cloud(svg, ctx, cx, cy, h * (0.04 + 0.012 * ((i * 5 + seed) % 3)))
    leaf = ctx.palette.tone("leaf")
    sand = ctx.palette.tone("sand")
    ink = ctx.c("ink")
    # Distant hills, then the two cliffs with their grass tops.
    svg.add(path(f"M0,{fmt(h*0.78)} Q{fmt(w*0.25)},{fmt(h*0.6)} {fmt(w*0.5)},{fmt(h*0.74)} T{fmt(w)},{fmt(h*0.7)} L{fmt(w)},{fmt(h)} L0,{fmt(h)} Z", leaf[2], extra=' opacity="0.45"'))
    for side in (0, 1):
        x0, x1 = (0, w * 0.3) if side == 0 else (w, w * 0.7)
        top = h * 0.8
        body = f"M{fmt(x0)},{fmt(h)} L{fmt(x0)},{fmt(top)} Q{fmt((x0+x1)/2)},{fmt(top-h*0.05)} {fmt(x1)},{fmt(top+h*0.02)} L{fmt(x1 + (w*0.04 if side == 0 else -w*0.04))},{fmt(h)} Z"
        svg.add(path(body, svg.vgrad([(0, sand[1]), (1, sand[2])]), ink, 3))
        grass = f"M{fmt(x0)},{fmt(top+h*0.03)} L{fmt(x0)},{fmt(top)} Q{fmt((x0+x1)/2)},{fmt(top-h*0.05)} {fmt(x1)},{fmt(top+h*0.02)} L{fmt(x1)},{fmt(top+h*0.05)} Q{fmt((x0+x1)/2)},{fmt(top)} {fmt(x0)},{fmt(top+h*0.03)} Z"
        svg.add(path(grass, svg.vgrad([(0, leaf[0]), (1, leaf[2])]), ink, 3))
    if "board" in opt:
        bx, by, bw, bh = (float(v) for v in opt["board"].split(","))
        x, y, bw, bh = w * bx, h * by, w * bw, h * bh
        svg.add(rrect(x + 3, y + 6, bw, bh, 24, ctx.c("shadow"), extra=' opacity="0.25"'))
        svg.add(rrect(x, y, bw, bh, 24, ctx.c("shadow"), ctx.c("rim", "light"), 4, ' fill-opacity="0.62"'))
        svg.add(rrect(x + 8, y + 7, bw - 16, min(bh * 0.2, 40), 18, "#ffffff", extra=' opacity="0.07"'))
    return svg


@template("titles")
def titles(ctx, w, h, opt, caption):
    """A column of short outlined titles, one a row, for a table whose rows the screen draws
    beside it: the caption's parts separated by "|". Options: first (the first row's centre from
    the top, pixels), pitch (pixels between rows), tone (the plate behind the column)."""
    svg = Svg(w, h)
    parts = [p.strip() for p in (caption or "").split("|") if p.strip()]
    first = float(opt.get("first", 20))
    pitch = float(opt.get("pitch", 36))
    light, base, dark = ctx.tone(opt, "orange")
    svg.add(rrect(2, 2, w - 4, h - 4, 16, ctx.c("shadow"), base, 3, ' fill-opacity="0.55"'))
    for i, text in enumerate(parts):
        caption_text(svg, ctx, text, w / 2, first + pitch * i, w * 0.86, pitch * 0.8)
    return svg


@template("heads")
def heads(ctx, w, h, opt, caption):
    """A row of column titles over a table whose rows the screen draws below it: the caption's
    parts separated by "|", centred at the x positions of `at` (pixels, separated by ","), on a
    band of the tone."""
    svg = Svg(w, h)
    parts = [p.strip() for p in (caption or "").split("|")]
    xs = [float(x) for x in str(opt.get("at", "")).split(",") if x.strip()]
    light, base, dark = ctx.tone(opt, "orange")
    svg.add(rrect(2, 2, w - 4, h - 4, (h - 4) / 2, svg.vgrad([(0, light), (1, dark)]), ctx.c("ink"), 2.5))
    for i, text in enumerate(parts):
        if i >= len(xs) or not text:
            continue
        left = xs[i - 1] if i > 0 else 0
        right = xs[i + 1] if i + 1 < len(xs) else w
        room = max(20.0, min(xs[i] - left, right - xs[i]) * 1.6)
        caption_text(svg, ctx, text, xs[i], h / 2, room, h * 0.75)
    return svg
