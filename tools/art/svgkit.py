"""A tiny SVG writer limited to what the game's SVG reader draws.

Only paths, basic shapes, groups with transforms, fills, strokes, opacity and
linear/radial gradients in <defs>. Every style is an attribute; there is no
text, no <style>, no <use>, no clip paths, masks, patterns or filters.
"""
import math

OUTLINE = "#4a2a1a"   # the warm dark brown of every outline
SW = 3.0              # outline width at the reference size


def num(v):
    """Short decimal form: one decimal place is plenty at phone size."""
    r = round(float(v), 1)
    if r == int(r):
        return str(int(r))
    return ("%.1f" % r)


# ---------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def dark(c, t=0.25):
    return mix(c, "#2a140a", t)


def light(c, t=0.3):
    return mix(c, "#fffaf0", t)


# ---------------------------------------------------------------- styles

def style(fill=None, stroke=None, sw=None, op=None, fop=None, sop=None,
          lc="round", lj="round", extra=None):
    """Attribute string for a shape. fill/stroke None means 'none'."""
    a = ['fill="%s"' % (fill if fill else "none")]
    if stroke:
        a.append('stroke="%s"' % stroke)
        a.append('stroke-width="%s"' % num(SW if sw is None else sw))
        a.append('stroke-linecap="%s"' % lc)
        a.append('stroke-linejoin="%s"' % lj)
    if op is not None and op < 1:
        a.append('opacity="%s"' % ("%.2f" % op))
    if fop is not None and fop < 1:
        a.append('fill-opacity="%s"' % ("%.2f" % fop))
    if sop is not None and sop < 1:
        a.append('stroke-opacity="%s"' % ("%.2f" % sop))
    if extra:
        a.append(extra)
    return " ".join(a)


def ol(fill, sw=None, **kw):
    """A filled shape with the standard brown outline."""
    return style(fill=fill, stroke=OUTLINE, sw=sw, **kw)


# ---------------------------------------------------------------- shapes

def path(d, st):
    return '<path d="%s" %s/>' % (d, st)


def circle(cx, cy, r, st):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (num(cx), num(cy), num(r), st)


def ellipse(cx, cy, rx, ry, st):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        num(cx), num(cy), num(rx), num(ry), st)


def rect(x, y, w, h, st, rx=0):
    r = ' rx="%s" ry="%s"' % (num(rx), num(rx)) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
        num(x), num(y), num(w), num(h), r, st)


def line(x1, y1, x2, y2, st):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (
        num(x1), num(y1), num(x2), num(y2), st)


def polyline(pts, st):
    return '<polyline points="%s" %s/>' % (_pts(pts), st)


def polygon(pts, st):
    return '<polygon points="%s" %s/>' % (_pts(pts), st)


def _pts(pts):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in pts)


def g(children, transform=None, op=None):
    a = ""
    if transform:
        a += ' transform="%s"' % transform
    if op is not None and op < 1:
        a += ' opacity="%.2f"' % op
    return "<g%s>%s</g>" % (a, "".join(flatten(children)))


def flatten(items):
    out = []
    for it in items:
        if it is None:
            continue
        if isinstance(it, (list, tuple)):
            out.extend(flatten(it))
        else:
            out.append(it)
    return out


def tr(x, y, s=None, rot=None):
    t = "translate(%s %s)" % (num(x), num(y))
    if rot:
        t += " rotate(%s)" % num(rot)
    if s is not None and s != 1:
        if isinstance(s, tuple):
            t += " scale(%.3f %.3f)" % s
        else:
            t += " scale(%.3f)" % s
    return t


# ---------------------------------------------------------------- paths

def P(*cmds):
    """Path data from commands: P(('M', x, y), ('C', ...), 'Z')."""
    out = []
    for c in cmds:
        if isinstance(c, str):
            out.append(c)
        else:
            out.append(c[0] + " ".join(num(v) for v in c[1:]))
    return " ".join(out)


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom spline through points, as cubic Bezier path data."""
    n = len(points)
    if n < 2:
        return ""
    d = ["M%s %s" % (num(points[0][0]), num(points[0][1]))]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append("C%s %s %s %s %s %s" % tuple(num(v) for v in (*c1, *c2, *p2)))
    if closed:
        d.append("Z")
    return " ".join(d)


class Rand:
    """Small deterministic generator so every run writes the same files."""

    def __init__(self, seed):
        self.s = (hash_str(str(seed)) or 1) & 0xFFFFFFFF

    def f(self, lo=0.0, hi=1.0):
        self.s = (1103515245 * self.s + 12345) & 0x7FFFFFFF
        return lo + (hi - lo) * (self.s / float(0x7FFFFFFF))

    def i(self, lo, hi):
        return int(self.f(lo, hi + 0.999))


def hash_str(s):
    h = 2166136261
    for ch in s.encode("utf-8"):
        h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
    return h


def blob_pts(cx, cy, rx, ry, wob=0.08, n=10, seed=0, rot=0.0):
    r = Rand(seed)
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n + rot
        f = 1 + r.f(-wob, wob)
        pts.append((cx + math.cos(a) * rx * f, cy + math.sin(a) * ry * f))
    return pts


def blob(cx, cy, rx, ry, st, wob=0.08, n=10, seed=0, rot=0.0):
    return path(smooth(blob_pts(cx, cy, rx, ry, wob, n, seed, rot)), st)


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for k in range(2 * n):
        a = math.radians(rot + 180.0 * k / n)
        r = r1 if k % 2 == 0 else r2
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def rounded_star(cx, cy, r1, r2, n=5, rot=-90, round_k=0.22):
    """A star with softened points: reads friendlier than a sharp polygon."""
    pts = star_pts(cx, cy, r1, r2, n, rot)
    m = len(pts)
    d = []
    for i in range(m):
        p, q = pts[i], pts[(i + 1) % m]
        a = (p[0] + (q[0] - p[0]) * round_k, p[1] + (q[1] - p[1]) * round_k)
        b = (q[0] - (q[0] - p[0]) * round_k, q[1] - (q[1] - p[1]) * round_k)
        if i == 0:
            d.append("M%s %s" % (num(a[0]), num(a[1])))
        else:
            d.append("Q%s %s %s %s" % (num(p[0]), num(p[1]), num(a[0]), num(a[1])))
        d.append("L%s %s" % (num(b[0]), num(b[1])))
    p = pts[0]
    a0 = (p[0] + (pts[1][0] - p[0]) * round_k, p[1] + (pts[1][1] - p[1]) * round_k)
    d.append("Q%s %s %s %s Z" % (num(p[0]), num(p[1]), num(a0[0]), num(a0[1])))
    return " ".join(d)


def arc_pts(cx, cy, r, a0, a1, n=24, ry=None):
    """Points on an arc, angles in degrees, 0 = up, clockwise (clock style)."""
    ry = r if ry is None else ry
    pts = []
    for k in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * k / n)
        pts.append((cx + math.sin(a) * r, cy - math.cos(a) * ry))
    return pts


def wedge(cx, cy, r0, r1, a0, a1, n=24):
    """Ring sector path (clock angles)."""
    outer = arc_pts(cx, cy, r1, a0, a1, n)
    inner = arc_pts(cx, cy, r0, a1, a0, n) if r0 > 0 else [(cx, cy)]
    pts = outer + inner
    return "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts) + " Z"


def poly_d(pts, closed=True):
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts)
    return d + (" Z" if closed else "")


# ---------------------------------------------------------------- document

class Doc:
    """One SVG file: width/height are its drawn size in px."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._gid = 0

    def add(self, *items):
        self.body.extend(flatten(items))
        return self

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Linear gradient, over the shape's box or (user=True) in canvas
        coordinates; returns 'url(#id)'."""
        self._gid += 1
        gid = "lg%d" % self._gid
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            "%.2f" % o, c, (' stop-opacity="%.2f"' % a) if a < 1 else "")
            for o, c, a in _stops(stops))
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append('<linearGradient id="%s"%s x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, units, num(x1), num(y1), num(x2), num(y2), s))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        self._gid += 1
        gid = "rg%d" % self._gid
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            "%.2f" % o, c, (' stop-opacity="%.2f"' % a) if a < 1 else "")
            for o, c, a in _stops(stops))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, cx, cy, r, s))
        return "url(#%s)" % gid

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">' % (self.w, self.h, self.w, self.h))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"


def _stops(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], 1.0))
        else:
            out.append(s)
    return out
