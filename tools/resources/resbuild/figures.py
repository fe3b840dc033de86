"""Rigs: figures whose pieces and movements are made in code, so that an animation set can name
its animations by movement instead of writing every pose by hand.

    set monster1
    rig beast  shape=imp tone=green size=1.1     # the figure's pieces (an equipment per part)
    anim stand          idle                     # an animation made by a movement
    anim ranged_attack1 shoot
    anim bullet         fx:spin look=orb tone=purple

A rig adds equipment (drawn by the drawers below or by those of rigs.py) and knows the base pose
of its pieces; a movement turns the base pose into frames. "fx:MOVE" animations are effects:
their pieces are drawn from a look (orb, star, ice, ...) and belong to the set's effect part.

Tiles can only move, turn and mirror, so growing and fading pieces are drawn again at each scale
and opacity that a frame uses (Placement.scale and Placement.alpha; the builder bakes them)."""

import math

from .art import Svg, circle, ellipse, fmt, path, polygon, rrect, star_points
from .rigs import drawer
from .templates import draw_icon

# ----- drawers of monsters ----------------------------------------------------------------------


def _tone(ctx, name):
    if name.startswith("#"):
        return name, name, name
    return ctx.palette.tone(name)


def _piece(pieces, s, name, w, h, pivot, draw, widen=1.0):
    """Draws a piece designed at w x h at the figure's scale s, widened by `widen` across; the
    pivot scales with it."""
    W, H = int(round(w * s * widen)), int(round(h * s))
    svg = Svg(W, H, view=(0, 0, w, h), stretch=widen != 1.0)
    draw(svg, w, h)
    pieces[name] = (svg, W, H, (pivot[0] * s * widen, pivot[1] * s))


@drawer("beast")
def beast(ctx, opt):
    """A monster of the island: a round body, a big head with ears or horns, stubby arms and legs.
    Options: shape=imp|ogre|golem|crab|squid|yeti|knight|pharaoh|titan, tone, size (scale), eyes,
    widen (a factor across: a squat ogre or a slender spire of the same pieces)."""
    s = float(opt.get("size", "1"))
    widen = float(opt.get("widen", "1"))
    ink = ctx.c("ink")
    tone = _tone(ctx, opt.get("tone", "green"))
    shape = opt.get("shape", "imp")
    belly = _tone(ctx, opt.get("belly", "sand"))
    sw = 3 * max(1.0, s * 0.75)
    pieces = {}

    def piece(name, w, h, pivot, draw):
        _piece(pieces, s, name, w, h, pivot, draw, widen)

    def torso(svg, w, h):
        fill = svg.vgrad([(0, tone[0]), (1, tone[2])])
        if shape == "golem":
            svg.add(rrect(4, 6, w - 8, h - 10, 10, fill, ink, sw / s))
            svg.add(rrect(w * 0.3, h * 0.35, w * 0.4, h * 0.3, 5, belly[1], ink, 2))
        elif shape == "knight":
            svg.add(path(f"M6,{h-4} L10,10 Q{w/2},2 {w-10},10 L{w-6},{h-4} Z", fill, ink, sw / s))
            svg.add(path(f"M{w/2},14 L{w/2},{h-8}", "none", tone[0], 3))
        elif shape == "titan":
            # A giant in a breastplate: broad shoulders with spiked pads over a narrow waist.
            svg.add(path(f"M2,12 Q{w/2},0 {w-2},12 L{w-12},{h-4} L12,{h-4} Z", fill, ink, sw / s))
            svg.add(path(f"M{w*0.3},{h*0.3} L{w*0.7},{h*0.3} L{w*0.62},{h*0.78} L{w*0.38},{h*0.78} Z", belly[1], ink, 2))
            for sx in (0, 1):
                x0 = 2 if sx == 0 else w - 16
                svg.add(rrect(x0, 6, 14, 12, 5, belly[2], ink, 2))
                svg.add(polygon([(x0 + 3, 8), (x0 + 7, -1), (x0 + 11, 8)], "#ffffff", ink, 1.5))
            for rx in (w * 0.36, w * 0.64):
                svg.add(circle(rx, h * 0.38, 1.8, ink))
        else:
            svg.add(ellipse(w / 2, h / 2 + 2, w / 2 - 4, h / 2 - 5, fill, f' stroke="{ink}" stroke-width="{fmt(sw / s)}"'))
            svg.add(ellipse(w / 2, h / 2 + 6, w * 0.26, h * 0.28, belly[1]))
        svg.add(ellipse(w * 0.34, h * 0.3, w * 0.12, h * 0.08, "#ffffff", ' opacity="0.35"'))

    def head(svg, w, h):
        fill = svg.vgrad([(0, tone[0]), (1, tone[1])])
        cx, cy, r = w / 2, h * 0.56, min(w, h) * 0.4
        if shape in ("imp", "yeti"):
            for sx in (-1, 1):
                svg.add(polygon([(cx + sx * r * 0.5, cy - r * 0.7), (cx + sx * r * 1.05, cy - r * 1.35), (cx + sx * r * 0.95, cy - r * 0.35)], tone[2], ink, 2.5))
        if shape in ("ogre", "knight", "pharaoh"):
            for sx in (-1, 1):
                svg.add(path(f"M{fmt(cx+sx*r*0.55)},{fmt(cy-r*0.6)} Q{fmt(cx+sx*r*1.2)},{fmt(cy-r*0.9)} {fmt(cx+sx*r*1.0)},{fmt(cy-r*1.5)} Q{fmt(cx+sx*r*0.95)},{fmt(cy-r*0.9)} {fmt(cx+sx*r*0.3)},{fmt(cy-r*0.85)} Z", ctx.c("cloud", "light"), ink, 2.5))
        if shape == "crab":
            for sx in (-1, 1):
                svg.add(path(f"M{fmt(cx+sx*r*0.4)},{fmt(cy-r*0.8)} L{fmt(cx+sx*r*0.6)},{fmt(cy-r*1.4)}", "none", ink, 3))
                svg.add(circle(cx + sx * r * 0.6, cy - r * 1.45, 5, "#ffffff", ink, 2))
        if shape == "squid":
            svg.add(path(f"M{fmt(cx-r)},{fmt(cy+r*0.2)} Q{fmt(cx)},{fmt(cy-r*2.2)} {fmt(cx+r)},{fmt(cy+r*0.2)} Z", fill, ink, sw / s))
        else:
            svg.add(circle(cx, cy, r, fill, ink, sw / s))
        if shape == "pharaoh":
            gold = ctx.palette.tone("yellow")
            svg.add(path(f"M{fmt(cx-r*1.05)},{fmt(cy+r*0.5)} L{fmt(cx-r*0.8)},{fmt(cy-r*0.9)} Q{fmt(cx)},{fmt(cy-r*1.4)} {fmt(cx+r*0.8)},{fmt(cy-r*0.9)} L{fmt(cx+r*1.05)},{fmt(cy+r*0.5)} L{fmt(cx+r*0.7)},{fmt(cy)} L{fmt(cx-r*0.7)},{fmt(cy)} Z", gold[1], ink, 2.5))
        if shape == "knight":
            svg.add(rrect(cx - r * 0.9, cy - r * 0.2, r * 1.8, r * 0.35, 3, ctx.c("grey", "dark"), ink, 2))
        if shape == "titan":
            # A drake's swept-back horns, a spiked iron crown and a heavy jaw guard.
            for sx in (-1, 1):
                svg.add(path(f"M{fmt(cx+sx*r*0.6)},{fmt(cy-r*0.5)} Q{fmt(cx+sx*r*1.5)},{fmt(cy-r*0.6)} {fmt(cx+sx*r*1.45)},{fmt(cy-r*1.35)} Q{fmt(cx+sx*r*1.15)},{fmt(cy-r*0.75)} {fmt(cx+sx*r*0.75)},{fmt(cy-r*0.8)} Z", ctx.c("cloud", "light"), ink, 2.5))
            gold = ctx.palette.tone("yellow")
            spikes = [(cx - r * 0.95, cy - r * 0.55)]
            for i in range(5):
                x = cx - r * 0.95 + (i + 0.5) * r * 0.38
                spikes += [(x, cy - r * (1.45 if i == 2 else 1.2)), (x + r * 0.19, cy - r * 0.8)]
            spikes += [(cx + r * 0.95, cy - r * 0.55)]
            svg.add(polygon(spikes, gold[1], ink, 2.5))
            svg.add(circle(cx, cy - r * 0.68, r * 0.12, ctx.c("red"), ink, 1.5))
            svg.add(path(f"M{fmt(cx-r*0.8)},{fmt(cy+r*0.45)} Q{fmt(cx)},{fmt(cy+r*1.15)} {fmt(cx+r*0.8)},{fmt(cy+r*0.45)} L{fmt(cx+r*0.55)},{fmt(cy+r*0.7)} L{fmt(cx-r*0.55)},{fmt(cy+r*0.7)} Z", ctx.c("grey", "dark"), ink, 2))
        svg.add(ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.22, r * 0.12, "#ffffff", ' opacity="0.4"'))

    def face(svg, w, h):
        eye = opt.get("eyes", "angry")
        for ex in (w * 0.3, w * 0.7):
            svg.add(ellipse(ex, h * 0.42, 5.5, 6.5, "#ffffff", f' stroke="{ink}" stroke-width="2"'))
            svg.add(circle(ex + 1, h * 0.45, 3, ctx.c("shadow")))
            if eye == "angry":
                inner = 1 if ex < w / 2 else -1
                svg.add(path(f"M{fmt(ex-7)},{fmt(h*0.2 + (0 if inner > 0 else 5))} L{fmt(ex+7)},{fmt(h*0.2 + (5 if inner > 0 else 0))}", "none", ink, 3))
        svg.add(path(f"M{fmt(w*0.3)},{fmt(h*0.72)} Q{fmt(w*0.5)},{fmt(h*0.95)} {fmt(w*0.7)},{fmt(h*0.72)} Z", ctx.c("red", "dark"), ink, 2))
        for fx in (w * 0.38, w * 0.62):
            svg.add(polygon([(fx - 3, h * 0.74), (fx + 3, h * 0.74), (fx, h * 0.86)], "#ffffff"))

    def arm(svg, w, h):
        fill = svg.vgrad([(0, tone[1]), (1, tone[2])])
        if shape == "crab":
            svg.add(path(f"M4,{h/2} Q{w*0.4},{h*0.1} {w-4},{h*0.25} L{w*0.7},{h/2} L{w-4},{h*0.75} Q{w*0.4},{h*0.9} 4,{h/2} Z", ctx.c("red"), ink, 2.5))
        elif shape == "titan":
            # A spiked gauntlet at the end of a banded arm.
            svg.add(rrect(3, h * 0.25, w - 12, h * 0.5, h * 0.2, fill, ink, 2.5))
            svg.add(path(f"M{w*0.35},{h*0.25} L{w*0.35},{h*0.75}", "none", belly[2], 3))
            svg.add(rrect(w - 18, h * 0.12, 15, h * 0.76, 4, belly[2], ink, 2.5))
            svg.add(polygon([(w - 14, h * 0.12), (w - 10, -1), (w - 6, h * 0.12)], "#ffffff", ink, 1.5))
        else:
            svg.add(rrect(3, h * 0.25, w - 10, h * 0.5, h * 0.25, fill, ink, 2.5))
            svg.add(circle(w - 8, h / 2, h * 0.3, tone[0], ink, 2.5))

    def leg(svg, w, h):
        svg.add(rrect(4, 1, w - 8, h - 8, 5, tone[2], ink, 2.5))
        svg.add(ellipse(w / 2, h - 5, w / 2 - 1, 5, ctx.c("rim", "dark"), f' stroke="{ink}" stroke-width="2"'))

    piece("torso", 60, 52, (30, 48), torso)
    piece("head", 70, 64, (35, 60), head)
    piece("face", 44, 28, (22, 14), face)
    piece("arm", 40, 22, (6, 11), arm)
    piece("leg_back", 20, 24, (10, 3), leg)
    piece("leg_front", 20, 24, (10, 3), leg)
    return pieces


@drawer("flyer")
def flyer(ctx, opt):
    """A round flying creature (little dragon, bird, bee): body, head, wings and tail.
    Options: tone, size, kind=dragon|bird|bee."""
    s = float(opt.get("size", "1"))
    ink = ctx.c("ink")
    tone = _tone(ctx, opt.get("tone", "orange"))
    kind = opt.get("kind", "dragon")
    pieces = {}

    def piece(name, w, h, pivot, draw):
        _piece(pieces, s, name, w, h, pivot, draw)

    def body(svg, w, h):
        fill = svg.vgrad([(0, tone[0]), (1, tone[2])])
        svg.add(ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, fill, f' stroke="{ink}" stroke-width="3"'))
        if kind == "bee":
            for x in (w * 0.38, w * 0.62):
                svg.add(rrect(x - 4, 5, 8, h - 10, 3, ctx.c("shadow"), extra=' opacity="0.7"'))
        else:
            svg.add(ellipse(w / 2, h * 0.62, w * 0.28, h * 0.25, ctx.c("sand", "light")))

    def head(svg, w, h):
        fill = svg.vgrad([(0, tone[0]), (1, tone[1])])
        svg.add(circle(w / 2, h / 2 + 2, min(w, h) / 2 - 4, fill, ink, 3))
        if kind == "dragon":
            svg.add(polygon([(w * 0.3, h * 0.25), (w * 0.22, 2), (w * 0.45, h * 0.18)], ctx.c("cloud", "light"), ink, 2))
            svg.add(polygon([(w * 0.7, h * 0.25), (w * 0.78, 2), (w * 0.55, h * 0.18)], ctx.c("cloud", "light"), ink, 2))
        elif kind == "bird":
            svg.add(polygon([(w - 6, h * 0.5), (w + 6, h * 0.6), (w - 6, h * 0.7)], ctx.c("yellow"), ink, 2))
        elif kind == "bee":
            for sx in (0.35, 0.65):
                svg.add(path(f"M{fmt(w*sx)},{fmt(h*0.2)} L{fmt(w*sx + (sx-0.5)*20)},0", "none", ink, 2))
        for ex in (w * 0.38, w * 0.64):
            svg.add(circle(ex, h * 0.52, 4.5, ctx.c("shadow")))
            svg.add(circle(ex - 1.4, h * 0.48, 1.6, "#ffffff"))
        svg.add(path(f"M{fmt(w*0.42)},{fmt(h*0.7)} Q{fmt(w*0.52)},{fmt(h*0.8)} {fmt(w*0.62)},{fmt(h*0.7)}", "none", ink, 2))

    def wing(svg, w, h):
        if kind == "bee":
            svg.add(ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 6, ctx.c("cloud", "light"), f' stroke="{ink}" stroke-width="2.5" opacity="0.85"'))
        elif kind == "bird":
            svg.add(path(f"M{w-3},{h-4} Q{w*0.4},0 2,{h*0.3} Q{w*0.3},{h*0.6} {w*0.5},{h-2} Z", tone[0], ink, 2.5))
        else:
            svg.add(path(f"M{w-3},{h-4} L{w*0.6},2 L{w*0.45},{h*0.35} L{w*0.2},{h*0.1} L{w*0.15},{h*0.5} L2,{h*0.45} Q{w*0.3},{h} {w-3},{h-4} Z", tone[2], ink, 2.5))

    def tail(svg, w, h):
        svg.add(path(f"M{w-2},{h*0.3} Q{w*0.4},{h*0.2} 4,{h*0.7} Q{w*0.5},{h*0.6} {w-2},{h*0.75} Z", tone[1], ink, 2.5))

    piece("torso", 54, 44, (27, 22), body)
    piece("head", 48, 44, (24, 40), head)
    piece("wing_back", 40, 36, (36, 32), wing)
    piece("wing_front", 40, 36, (36, 32), wing)
    piece("tail", 34, 22, (32, 8), tail)
    return pieces


@drawer("blob")
def blob(ctx, opt):
    """A jelly creature, a body with a face. Options: tone, size, ears=0|1."""
    s = float(opt.get("size", "1"))
    ink = ctx.c("ink")
    tone = _tone(ctx, opt.get("tone", "teal"))
    w, h = 64, 52
    W, H = int(round(w * s)), int(round(h * s))
    svg = Svg(W, H, view=(0, 0, w, h))
    fill = svg.vgrad([(0, tone[0]), (1, tone[2])])
    if opt.get("ears") == "1":
        for sx in (0.25, 0.75):
            svg.add(circle(w * sx, 10, 8, tone[1], ink, 2.5))
    svg.add(path(f"M4,{h-4} Q2,10 {w/2},8 Q{w-2},10 {w-4},{h-4} Q{w/2},{h+2} 4,{h-4} Z", fill, ink, 3))
    svg.add(ellipse(w * 0.32, 18, 8, 5, "#ffffff", ' opacity="0.5"'))
    pieces = {"torso": (svg, W, H, (w / 2 * s, (h - 2) * s))}
    fw, fh = 40, 24
    face_svg = Svg(int(round(fw * s)), int(round(fh * s)), view=(0, 0, fw, fh))
    for ex in (fw * 0.28, fw * 0.72):
        face_svg.add(ellipse(ex, fh * 0.4, 4, 5, ctx.c("shadow")))
        face_svg.add(circle(ex - 1.2, fh * 0.3, 1.5, "#ffffff"))
    face_svg.add(path(f"M{fw*0.4},{fh*0.7} Q{fw*0.5},{fh*0.9} {fw*0.6},{fh*0.7}", "none", ink, 2))
    pieces["face"] = (face_svg, int(round(fw * s)), int(round(fh * s)), (fw / 2 * s, fh / 2 * s))
    return pieces


@drawer("jet")
def jet(ctx, opt):
    """What lifts a hero without wings: a puff of cloud (kind=puff) or a little jet flame."""
    ink = ctx.c("ink")
    if opt.get("kind") == "puff":
        svg = Svg(36, 18)
        for cx, r in ((10, 7), (18, 8), (26, 7)):
            svg.add(circle(cx, 10, r, ctx.c("cloud", "light"), ink, 1.5))
        return {"jet": (svg, 36, 18, (18, 4))}
    svg = Svg(22, 34)
    svg.add(path("M11,2 Q21,14 15,28 Q11,34 7,28 Q1,14 11,2 Z", ctx.c("orange"), ink, 2))
    svg.add(path("M11,10 Q16,18 13,26 Q11,29 9,26 Q6,18 11,10 Z", ctx.c("yellow", "light")))
    return {"jet": (svg, 22, 34, (11, 4))}


@drawer("blank")
def blank(ctx, opt):
    """Nothing to see: the default of a part that a figure wears only when it is named (no wing
    unless one is worn). One transparent tile, because a part's default is its first equipment
    that has a tile."""
    return {"blank": (Svg(2, 2), 2, 2, (1, 1))}


# ----- effect looks -----------------------------------------------------------------------------


def look_svg(ctx, look, tone_name, px, word="", width=0):
    """One effect piece of px x px (words are wider, a note as wide as asked): the look's shape
    in the tone."""
    ink = ctx.c("ink")
    tone = _tone(ctx, tone_name)
    w = h = px
    if look == "word":
        w = max(px, int(px * 0.62 * max(1, len(word))))
    elif look == "note":
        w = max(px, width)
    svg = Svg(w, h, view=(0, 0, w * 100 / px, 100))
    W = w * 100 / px
    sw = 5
    grad = svg.vgrad([(0, tone[0]), (1, tone[2])])
    if look == "star":
        svg.add(polygon(star_points(50, 52, 46, 20), grad, ink, sw))
    elif look == "spark":
        svg.add(polygon(star_points(50, 50, 48, 12, points=4, turn=0), tone[0], ink, 3))
    elif look == "ring":
        svg.add(circle(50, 50, 40, "none", tone[1], 12))
        svg.add(circle(50, 50, 40, "none", "#ffffff", 3, ' opacity="0.7"'))
    elif look == "glow":
        svg.add(circle(50, 50, 48, svg.rgrad([(0, "#ffffff", 0.95), (0.45, tone[0], 0.8), (1, tone[1], 0)])))
    elif look == "orb":
        svg.add(circle(50, 50, 40, svg.rgrad([(0, "#ffffff"), (0.4, tone[0]), (1, tone[2])], 0.38, 0.35, 0.7), ink, sw))
        svg.add(ellipse(38, 34, 12, 7, "#ffffff", ' opacity="0.6"'))
    elif look == "shell":
        svg.add(path("M12,50 Q12,26 50,22 L80,30 Q96,50 80,70 L50,78 Q12,74 12,50 Z", grad, ink, sw))
        svg.add(path("M24,40 Q46,30 70,34", "none", "#ffffff", 6, ' opacity="0.5"'))
    elif look == "ice":
        for a in (0, 60, 120):
            svg.add(polygon([(50 + 44 * math.cos(math.radians(a + d)), 50 + 44 * math.sin(math.radians(a + d))) for d in (0, 8, 180, 188)], ctx.c("cloud", "light"), ink, 3))
        svg.add(polygon(star_points(50, 50, 24, 12, points=6, turn=0), ctx.c("sky", "light"), ink, 3))
    elif look == "flame":
        svg.add(path("M50,4 Q84,38 76,66 Q70,96 50,96 Q28,96 24,66 Q18,40 50,4 Z", svg.vgrad([(0, ctx.c("yellow", "light")), (1, ctx.c("red"))]), ink, sw))
        svg.add(path("M50,40 Q66,60 60,76 Q56,88 50,88 Q42,88 40,76 Q36,60 50,40 Z", ctx.c("yellow", "light")))
    elif look == "bolt":
        svg.add(polygon([(58, 2), (20, 56), (46, 56), (34, 98), (82, 38), (54, 38), (70, 2)], svg.vgrad([(0, "#ffffff"), (1, ctx.c("yellow"))]), ink, sw))
    elif look == "leaf":
        svg.add(path("M10,90 Q10,20 90,10 Q80,90 10,90 Z", svg.vgrad([(0, ctx.c("leaf", "light")), (1, ctx.c("leaf", "dark"))]), ink, sw))
        svg.add(path("M16,84 Q48,52 80,18", "none", ctx.c("leaf", "dark"), 4))
    elif look == "heart":
        draw_icon(svg, ctx, "heart", 50, 52, 90, tone[1])
    elif look == "drop":
        svg.add(path("M50,6 Q86,54 80,70 Q74,94 50,94 Q26,94 20,70 Q14,54 50,6 Z", grad, ink, sw))
        svg.add(ellipse(38, 60, 8, 12, "#ffffff", ' opacity="0.5"'))
    elif look == "smoke":
        for cx, cy, r in ((34, 60, 26), (62, 56, 28), (50, 36, 24)):
            svg.add(circle(cx, cy, r, ctx.c("grey", "light"), ink, 3))
    elif look == "swirl":
        svg.add(path("M50,50 m-6,0 a6,6 0 1,1 12,0 a14,14 0 1,1 -28,0 a22,22 0 1,1 44,0 a30,30 0 1,1 -60,0", "none", tone[1], 8))
    elif look == "shield":
        svg.add(path("M50,6 L88,18 Q88,70 50,94 Q12,70 12,18 Z", grad, ink, sw))
        svg.add(path("M50,20 L74,28 Q72,62 50,80 Z", "#ffffff", extra=' opacity="0.35"'))
    elif look == "chain":
        for cx in (22, 50, 78):
            svg.add(ellipse(cx, 50, 16, 24, "none", f' stroke="{tone[1]}" stroke-width="9"'))
    elif look == "wave":
        svg.add(path("M2,70 Q20,30 40,60 Q58,86 76,50 Q88,28 98,44 L98,98 L2,98 Z", svg.vgrad([(0, ctx.c("sea", "light")), (1, ctx.c("sea", "dark"))]), ink, sw))
        svg.add(path("M10,66 Q24,44 38,62", "none", "#ffffff", 5))
    elif look == "fish":
        svg.add(path("M14,50 Q40,20 70,40 L92,24 L88,50 L92,76 L70,60 Q40,80 14,50 Z", grad, ink, sw))
        svg.add(circle(30, 46, 5, ctx.c("shadow")))
    elif look == "sand":
        svg.add(path("M20,96 Q10,60 40,50 Q10,40 40,22 Q60,6 70,24 Q96,36 70,50 Q96,64 80,96 Z", svg.vgrad([(0, ctx.c("sand", "light")), (1, ctx.c("sand", "dark"))]), ink, sw))
        svg.add(path("M30,40 Q50,30 66,42 M34,68 Q54,58 70,72", "none", ctx.c("sand", "dark"), 4))
    elif look == "egg":
        svg.add(ellipse(50, 54, 36, 44, svg.vgrad([(0, tone[0]), (1, tone[2])]), f' stroke="{ink}" stroke-width="{sw}"'))
        for cx, cy in ((36, 40), (62, 58), (44, 74)):
            svg.add(circle(cx, cy, 7, "#ffffff", extra=' opacity="0.75"'))
    elif look == "note":
        # A soft highlight card that a text sits on: pale, lightly rimmed, a shine along its top.
        svg.add(rrect(3, 3, W - 6, 94, 16, svg.vgrad([(0, "#ffffff"), (1, tone[0])]), tone[2], 2.5, ' opacity="0.92"'))
        svg.add(rrect(10, 9, W * 0.55, 6, 3, "#ffffff", extra=' opacity="0.9"'))
    elif look == "crack":
        svg.add(path("M14,50 L28,40 L40,56 L52,38 L64,58 L76,42 L88,52", "none", ink, 5))
    elif look == "finger":
        draw_icon(svg, ctx, "emoji:\U0001F446", 50, 50, 96)
    elif look == "arrow":
        svg.add(polygon([(50, 96), (10, 52), (32, 52), (32, 6), (68, 6), (68, 52), (90, 52)], grad, ink, sw))
    elif look == "sword":
        svg.add(polygon([(50, 2), (62, 18), (58, 70), (42, 70), (38, 18)], ctx.c("cloud", "light"), ink, 4))
        svg.add(rrect(24, 68, 52, 10, 4, tone[1], ink, 3))
        svg.add(rrect(44, 76, 12, 22, 3, ctx.c("rim", "dark"), ink, 3))
    elif look == "crown":
        svg.add(polygon([(10, 80), (6, 24), (30, 50), (50, 14), (70, 50), (94, 24), (90, 80)], svg.vgrad([(0, ctx.c("yellow", "light")), (1, ctx.c("yellow", "dark"))]), ink, sw))
        svg.add(circle(50, 62, 8, ctx.c("red"), ink, 3))
    elif look == "word":
        svg.text(ctx.fonts, W / 2, 50, word, "title", 78, tone[0], ink, 12)
    elif look.startswith("emoji:"):
        draw_icon(svg, ctx, look, 50, 50, 96)
    else:
        raise ValueError(f"unknown look {look!r}")
    return svg, w, h


# ----- rigs ---------------------------------------------------------------------------------------

# The hero's base pose: origin at the feet, y downwards. Shared by every hero set.
HERO_BASE = {
    "wing_back": (-6, -44, -12, 0),
    "wing_front": (-2, -42, 4, 1),
    "jet": (-6, -30, 0, 1),
    "leg_back": (-7, -22, 0, 2),
    "torso": (0, -18, 0, 3),
    "leg_front": (7, -22, 0, 4),
    "head": (2, -50, 0, 5),
    "face": (8, -78, 0, 6),
    "weapon": (10, -34, 0, 7),
    "anger": (30, -104, 0, 8),
}

BEAST_BASE = {
    "tail": (-24, -30, 0, 0),
    "leg_back": (-10, -24, 0, 1),
    "torso": (0, -20, 0, 2),
    "leg_front": (10, -24, 0, 3),
    "head": (4, -62, 0, 4),
    "face": (10, -90, 0, 5),
    "arm": (14, -48, 0, 6),
}

FLYER_BASE = {
    "wing_back": (-6, -62, -10, 0),
    "tail": (-26, -44, 0, 1),
    "torso": (0, -50, 0, 2),
    "head": (18, -66, 0, 3),
    "wing_front": (0, -58, 6, 4),
}

BLOB_BASE = {
    "torso": (0, -2, 0, 0),
    "face": (2, -24, 0, 1),
}

RIGS = {"hero": HERO_BASE, "beast": BEAST_BASE, "flyer": FLYER_BASE, "blob": BLOB_BASE}


class P:
    """A placement while movements are worked out: x, y, turn, z, scale, alpha, flips."""

    __slots__ = ("x", "y", "rot", "z", "scale", "alpha", "flipx", "flipy")

    def __init__(self, x, y, rot=0.0, z=0, scale=1.0, alpha=1.0, flipx=False, flipy=False):
        self.x, self.y, self.rot, self.z = x, y, rot, z
        self.scale, self.alpha, self.flipx, self.flipy = scale, alpha, flipx, flipy

    def copy(self):
        return P(self.x, self.y, self.rot, self.z, self.scale, self.alpha, self.flipx, self.flipy)


def base_pose(rig, size, widen=1.0):
    """The rig's pieces at a figure size (widened across by `widen`). A hero's pieces are drawn
    at one size by the item drawers, so they grow here; the other rigs draw their pieces at the
    figure's size."""
    grow = size if rig == "hero" else 1
    return {k: P(x * size * widen, y * size, r, z, scale=grow) for k, (x, y, r, z) in RIGS[rig].items()}


def _pose(base, changes=(), whole=None):
    """A frame from the base pose: per-piece changes {piece: (dx, dy, turn)} then a change of the
    whole figure (dx, dy, turn about the feet, scale, alpha)."""
    out = {k: v.copy() for k, v in base.items()}
    for names, (dx, dy, dr) in changes:
        for n in names:
            if n in out:
                out[n].x += dx
                out[n].y += dy
                out[n].rot += dr
    if whole:
        dx, dy, dr, sc, al = whole
        a = math.radians(dr)
        for p in out.values():
            x, y = p.x * sc, p.y * sc
            p.x = x * math.cos(a) - y * math.sin(a) + dx
            p.y = x * math.sin(a) + y * math.cos(a) + dy
            p.rot += dr
            p.scale *= sc
            p.alpha *= al
    return out


def _without(pose, *names):
    return {k: v for k, v in pose.items() if k not in names}


def _only(pose, *names):
    return {k: v for k, v in pose.items() if k in names}


UP = ("head", "face", "weapon", "wing_back", "wing_front", "arm", "anger")
HEAD = ("head", "face", "anger")
LEGS_B = ("leg_back",)
LEGS_F = ("leg_front",)
WINGS = ("wing_back", "wing_front")
ARM = ("weapon", "arm")


def motion(name, base, k, opts):
    """The frames (poses) of one movement of a figure. k scales distances to the figure's size."""
    P_ = lambda changes=(), whole=None: _pose(base, changes, whole)
    hidden = ("anger", "jet")

    def std(frames):
        return [_without(f, *hidden) for f in frames]

    if name in ("idle", "standby", "room"):
        return std([P_(), P_([(UP, (0, -1 * k, 0))]), P_([(UP, (0, -2 * k, 0))]), P_([(UP, (0, -1 * k, 0))])])
    if name == "fidget":
        return std([P_(), P_([(HEAD, (-1 * k, 0, -8))]), P_([(HEAD, (-1 * k, 0, -8))]), P_([(HEAD, (1 * k, 0, 8))]), P_([(HEAD, (1 * k, 0, 8))]), P_()])
    if name == "cheer":
        return std([P_(), P_([(ARM, (0, -8 * k, -40))], (0, -6 * k, 0, 1, 1)), P_([(ARM, (0, -10 * k, -60))], (0, -12 * k, 0, 1, 1)),
                    P_([(ARM, (0, -8 * k, -40))], (0, -6 * k, 0, 1, 1)), P_()])
    if name == "sad":
        return std([P_([(HEAD, (0, 3 * k, 12))]), P_([(HEAD, (0, 4 * k, 14)), (ARM, (0, 2 * k, 20))]), P_([(HEAD, (0, 3 * k, 12))])])
    if name == "walk":
        return std([P_([(LEGS_B, (1 * k, -1 * k, 24)), (LEGS_F, (1 * k, -1 * k, -24)), (UP, (0, -2 * k, 3))]), P_(),
                    P_([(LEGS_B, (-1 * k, -1 * k, -20)), (LEGS_F, (-1 * k, -1 * k, 20)), (UP, (0, -2 * k, -3))]), P_()])
    if name == "item":
        return std([P_([(ARM, (0, -4 * k, -30))]), P_([(ARM, (0, -8 * k, -70))]), P_([(ARM, (0, -8 * k, -70))], (0, -3 * k, 0, 1, 1)), P_([(ARM, (0, -4 * k, -30))])])
    if name in ("aim", "aim2"):
        lean = 2 if name == "aim2" else 1
        return std([P_([(ARM, (2 * k, -2 * k, -12 * lean)), (HEAD, (-1 * k, 0, -4))]), P_([(ARM, (3 * k, -3 * k, -20 * lean)), (HEAD, (-2 * k, 0, -6 * lean))], (-2 * k * lean, 0, -3 * lean, 1, 1))])
    if name in ("fire", "fire2"):
        kick = 2 if name == "fire2" else 1
        return std([P_([(ARM, (-4 * k * kick, 0, -16))], (-3 * k * kick, 0, -4, 1, 1)), P_([(ARM, (-2 * k, 0, -8))], (-1 * k, 0, -2, 1, 1)), P_()])
    if name in ("toss", "toss2"):
        big = 1.5 if name == "toss2" else 1
        return std([P_([(ARM, (-6 * k, -10 * k, -90 * big))]), P_([(ARM, (4 * k, -14 * k, -30))], (2 * k, 0, 4, 1, 1)), P_([(ARM, (8 * k, -4 * k, 30))], (3 * k, 0, 6, 1, 1))])
    if name == "throw":
        return std([P_([(ARM, (6 * k, -4 * k, 40))], (3 * k, 0, 5, 1, 1)), P_([(ARM, (2 * k, -2 * k, 10))]), P_()])
    if name == "fly":
        frames = []
        for i, dy in enumerate((0, -3, -5, -3)):
            flap = (-28, -10, 14, -10)[i]
            frames.append(_without(P_([(WINGS, (0, 0, flap))], (0, (dy - 8) * k, 0, 1, 1)), "anger"))
        return frames
    if name == "ghost":
        return [_without(_only(P_(whole=(0, (-10 - 4 * i) * k, 0, 1, 0.55)), "head", "face", "torso"), "anger") for i in range(4)]
    if name == "anger":
        grow = base["anger"].scale
        return [{"anger": _with(base["anger"], scale=grow * s)} for s in (0.8, 1.1, 1.3, 1.1)]
    if name == "hurt":
        return std([P_(whole=(-5 * k, 0, -8, 1, 1)), P_(whole=(-3 * k, 0, -4, 1, 0.5)), P_(whole=(-5 * k, 0, -8, 1, 1)), P_(whole=(0, 0, 0, 1, 0.5))])
    if name == "melee":
        return std([P_([(ARM, (-6 * k, -6 * k, -50))], (-3 * k, 0, -3, 1, 1)), P_([(ARM, (10 * k, 2 * k, 40))], (6 * k, 0, 6, 1, 1)),
                    P_([(ARM, (14 * k, 4 * k, 60))], (8 * k, 0, 8, 1, 1)), P_()])
    if name == "shoot":
        return std([P_([(ARM, (-4 * k, -4 * k, -30))]), P_([(ARM, (8 * k, -2 * k, -10)), (HEAD, (2 * k, 0, 6))], (4 * k, 0, 3, 1, 1)), P_([(ARM, (4 * k, 0, 0))]), P_()])
    if name == "slam":
        return std([P_([(ARM, (0, -14 * k, -80))], (0, -4 * k, 0, 1, 1)), P_([(ARM, (0, -16 * k, -100))], (0, -16 * k, 0, 1, 1)),
                    P_([(ARM, (6 * k, 6 * k, 40))], (0, 2 * k, 0, 1.05, 1)), P_()])
    if name == "die":
        return std([P_(whole=(0, 0, -15, 1, 1)), P_(whole=(-6 * k, 0, -45, 1, 1)), P_(whole=(-12 * k, 0, -75, 1, 1)), P_(whole=(-16 * k, 4 * k, -90, 1, 1))])
    if name == "dead":
        return std([P_(whole=(-16 * k, 4 * k, -90, 1, 1)), P_(whole=(-16 * k, 4 * k, -90, 1, 0.7))])
    if name == "rage":
        return std([P_(whole=(-2 * k, 0, 0, 1.05, 1)), P_(whole=(2 * k, 0, 0, 1.1, 1)), P_(whole=(-2 * k, 0, 0, 1.1, 1)), P_(whole=(2 * k, 0, 0, 1.05, 1))])
    if name == "guard":
        return std([P_([(ARM, (-4 * k, -6 * k, -70)), (HEAD, (0, 4 * k, 0))], (0, 3 * k, 0, 1, 1))] * 2 + [P_([(ARM, (-4 * k, -7 * k, -75)), (HEAD, (0, 5 * k, 0))], (0, 3 * k, 0, 1, 1))])
    if name == "summon":
        return std([P_([(ARM, (0, -10 * k, -90))]), P_([(ARM, (0, -12 * k, -110))], (0, -6 * k, 0, 1, 1)), P_([(ARM, (0, -12 * k, -110))], (0, -8 * k, 0, 1, 1)), P_()])
    if name == "morph":
        return std([P_(whole=(0, 0, 0, s, a)) for s, a in ((1, 1), (1.1, 0.8), (1.2, 0.6), (1.3, 0.4), (1.4, 0.2))])
    if name == "rise":
        return std([P_(whole=(0, -h * k, 0, 1, 1)) for h in (0, 12, 28, 45)])
    if name == "land":
        return std([P_(whole=(0, -h * k, 0, 1, 1)) for h in (45, 25, 8, 0)])
    if name == "hover":
        return std([P_([(WINGS, (0, 0, f))], (0, dy * k, 0, 1, 1)) for f, dy in ((-24, 0), (0, -3), (18, -5), (0, -3))])
    if name == "bite":
        return std([P_([(HEAD, (6 * k, 4 * k, 20))], (4 * k, 0, 6, 1, 1)), P_([(HEAD, (12 * k, 6 * k, 30))], (10 * k, 0, 10, 1, 1)), P_()])
    if name == "squash":
        return std([P_(whole=(0, 0, 0, s, 1)) for s in (1.0, 0.9, 1.1, 1.0)])
    raise ValueError(f"unknown movement {name!r}")


def _with(p, **changes):
    q = p.copy()
    for k, v in changes.items():
        setattr(q, k, v)
    return q


# Movements of effects: frames of the pieces core, and spark0..spark5 around it.
FX_MOTIONS = ("shine", "burst", "pulse", "spin", "orbit", "rise", "fall", "blink", "pop", "shake", "fly", "beam", "wave", "drift", "press", "tap", "lift", "grow", "rain", "split")


def fx_motion(name, prefix, px, opts):
    """Frames of an effect: {piece name: P}, the pieces being prefix + "core" and "spark"."""
    n = int(opts.get("frames", "6"))
    core, spark = prefix + "core", prefix + "spark"
    r = px * 0.7
    out = []
    for i in range(n):
        t = i / max(1, n - 1)
        f = {}
        if name == "shine":
            # Stays where it is and only glimmers, so what stands on it keeps its place.
            f[core] = P(0, 0, 0, 1, 1, 0.8 + 0.2 * math.cos(2 * math.pi * t))
        elif name == "burst":
            f[core] = P(0, 0, 0, 1, 0.4 + t * 1.0, 1 - t * 0.8)
            for j in range(6):
                a = math.radians(j * 60 + 30)
                f[f"{spark}{j}"] = P(math.cos(a) * r * (0.3 + t), math.sin(a) * r * (0.3 + t), j * 30, 2, 0.6, 1 - t * 0.7)
        elif name == "pulse":
            s = 1 + 0.12 * math.sin(2 * math.pi * t)
            f[core] = P(0, 0, 0, 1, s, 0.85 + 0.15 * math.sin(2 * math.pi * t))
        elif name == "spin":
            f[core] = P(0, 0, i * 360 / n, 1)
        elif name == "orbit":
            f[core] = P(0, 0, 0, 1, 0.7, 0.8)
            for j in range(3):
                a = 2 * math.pi * (t + j / 3)
                f[f"{spark}{j}"] = P(math.cos(a) * r, math.sin(a) * r * 0.4, 0, 2, 0.5)
        elif name == "rise":
            for j in range(3):
                u = (t + j / 3) % 1
                f[f"{spark}{j}"] = P((j - 1) * r * 0.5, -u * r * 1.5, 0, 2, 0.6, 1 - u)
            f[core] = P(0, 0, 0, 1, 0.8, 0.7)
        elif name == "fall":
            f[core] = P(0, -r * 3 * (1 - t), i * 20, 1, 1, 1)
        elif name == "blink":
            f[core] = P(0, 0, 0, 1, 1, 1 if i % 2 == 0 else 0.3)
        elif name == "pop":
            s = (0.3, 0.8, 1.2, 1.05, 1.0, 1.0)[min(i, 5)]
            f[core] = P(0, 0, 0, 1, s, 1)
        elif name == "shake":
            f[core] = P((-1) ** i * px * 0.06, 0, (-1) ** i * 8, 1)
        elif name == "fly":
            f[core] = P(0, 0, i * 360 / n, 2)
            for j in range(2):
                f[f"{spark}{j}"] = P(-(j + 1) * px * 0.45, 0, 0, 1, 0.6 - j * 0.2, 0.6 - j * 0.25)
        elif name == "beam":
            for j in range(4):
                f[f"{spark}{j}"] = P(j * px * 0.6, 0, 0, 1, 0.8, 1 if (i + j) % 2 == 0 else 0.5)
        elif name == "wave":
            f[core] = P(-r + 2 * r * t, 0, 0, 1)
            for j in range(3):
                f[f"{spark}{j}"] = P(-r + 2 * r * t - (j + 1) * px * 0.5, (j % 2) * px * 0.2, 0, 1, 0.6, 0.8)
        elif name == "drift":
            f[core] = P(math.sin(2 * math.pi * t) * px * 0.15, -math.sin(math.pi * t) * px * 0.1, 0, 1)
        elif name in ("press", "tap"):
            dy = (0, px * 0.1, px * 0.2, px * 0.2, px * 0.1, 0)[min(i, 5)]
            f[core] = P(0, dy, 0, 1)
            if name == "tap" and i >= 2:
                f[f"{spark}0"] = P(0, px * 0.55, 0, 0, 0.4 + 0.2 * i, 1 - t)
        elif name == "lift":
            f[core] = P(0, -t * px * 0.5, 0, 1)
        elif name == "grow":
            f[core] = P(0, 0, 0, 1, 0.3 + t * 0.9, 1)
        elif name == "rain":
            for j in range(5):
                u = (t + j / 5) % 1
                f[f"{spark}{j}"] = P((j - 2) * px * 0.5, -r * 2 + u * r * 2.5, 0, 1, 0.6)
        elif name == "split":
            for j, sx in enumerate((-1, 1)):
                f[f"{spark}{j}"] = P(sx * t * px * 0.5, t * px * 0.2, sx * t * 40, 1, 1, 1 - t * 0.5)
        else:
            raise ValueError(f"unknown effect movement {name!r}")
        out.append(f)
    return out
