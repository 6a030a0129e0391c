/*
 * Builds one frame's draw list from the world: sprites seen by the main camera, then the
 * interface, then particles. Sprites and interface graphics are reduced to a centre and two
 * half-edge vectors in y-up screen pixels, which place() turns into a y-down rect, an angle and a
 * mirror flag. What is fully transparent or well off the screen adds no command. Commands point at
 * the sprites' paths, the texts' strings and the font names instead of copying them, so the list
 * must be used before those change or go away.
 */
#include "engine/backend/SceneDraw.h"

#include <cmath>

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleWorld.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/SpriteRenderer.h"

namespace motor {
namespace {
constexpr float kDegreesPerRadian = 57.2957795f;
// Text commands keep the address of these strings, so they must outlive every draw list; a local
// string would leave a dangling pointer.
const std::string kRegularFont = "fonts/DejaVuSans.ttf";
const std::string kBoldFont = "fonts/DejaVuSans-Bold.ttf";

// A rectangle on the screen (y up) given by its centre and its two half-edge vectors, as the
// draw list wants it: an upright rect in SDL's y-down pixels, an angle and a mirror flag.
struct Placement {
    PixelRect dst;
    float angle = 0.f;
    bool mirrored = false;
};
// Centre (100, 50), halfX (20, 0) and halfY (0, 10) on a screen 600 high give the rect {80, 540,
// 40, 20}. The rect is the unrotated one; the angle is applied about its centre.
Placement place(Vec2 centre, Vec2 halfX, Vec2 halfY, float screenHeight) {
    Placement p;
    const float w = 2.f * halfX.length(), h = 2.f * halfY.length();
    p.dst = {centre.x - w * 0.5f, (screenHeight - centre.y) - h * 0.5f, w, h};
    // Counter-clockwise with y up is clockwise on SDL's y-down screen.
    const float ccw = std::atan2(halfX.y, halfX.x) * kDegreesPerRadian;
    // Rounding in the projected points can leave a tiny angle; below a thousandth of a degree it
    // counts as upright.
    p.angle = std::fabs(ccw) < 1e-3f ? 0.f : -ccw;
    // An x scale of -1 gives halfX (-20, 0) and halfY (0, 10): the angle is a half turn and the
    // cross product -200. A half turn plus a vertical flip is a left-right mirror, which is why
    // callers put this flag into flipY.
    p.mirrored = cross(halfX, halfY) < 0.f;
    return p;
}

bool offScreen(const PixelRect& r, float w, float h) {
    // Generous: a rotated rect never reaches further than its diagonal.
    const float reach = r.w + r.h;
    const float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
    return cx + reach < 0.f || cy + reach < 0.f || cx - reach > w || cy - reach > h;
}

// Takes the column of an anchor, as vertical() takes its row: UpperRight gives Right and Top.
// Anchors not named in a switch are centred.
TextAlignH horizontal(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return TextAlignH::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return TextAlignH::Right;
        default: return TextAlignH::Center;
    }
}
TextAlignV vertical(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight: return TextAlignV::Top;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: return TextAlignV::Bottom;
        default: return TextAlignV::Middle;
    }
}

// The part of a sprite's picture used, as 0..1 with a top-left origin, and the pixel size
// the whole picture must be rasterised at for that part to cover w x h pixels.
void useSprite(const Sprite& s, float w, float h, DrawCommand& c) {
    c.image = &s.path();
    const Vec2 tex = s.textureSize();
    const Rect& r = s.rect();
    // Guards the divisions below. The image is already set by then, but uv and the raster size
    // keep the command's own defaults.
    if (tex.x <= 0.f || tex.y <= 0.f || r.width <= 0.f || r.height <= 0.f) return;
    // Sprite rects count y from the bottom, uv from the top. In a 100 x 200 texture the rect (0,
    // 50, 50, 100) gives uv {0, 0.25, 0.5, 0.5}; drawn 80 x 80 it needs the whole picture at 160 x
    // 160.
    c.uv = {r.x / tex.x, 1.f - (r.y + r.height) / tex.y, r.width / tex.x, r.height / tex.y};
    c.imageW = static_cast<int>(std::lround(w * tex.x / r.width));
    c.imageH = static_cast<int>(std::lround(h * tex.y / r.height));
}

void addSprites(World& world, const Camera& camera, float sw, float sh, DrawList& list) {
    for (const SpriteRenderer* r : SpriteDrawList::of(world).renderers()) {
        const Sprite* s = r->sprite().get();
        if (!s || r->color().a <= 0.f) continue;
        // The sprite's rectangle around its pivot, in the object's space (world units).
        const Vec2 size = s->worldSize();
        // The object's origin sits at the pivot. With pivot (0.5, 0) and size 2 x 4 the centre
        // lies at (0, 2).
        const Vec2 centreLocal{(0.5f - s->pivot().x) * size.x, (0.5f - s->pivot().y) * size.y};
        const Affine2D m = r->transform().worldMatrix();
        const Vec3 c = camera.worldToScreenPoint(m.apply(Vec3(centreLocal)));
        const Vec3 ex = camera.worldToScreenPoint(m.apply(Vec3(centreLocal + Vec2{size.x * 0.5f, 0.f})));
        const Vec3 ey = camera.worldToScreenPoint(m.apply(Vec3(centreLocal + Vec2{0.f, size.y * 0.5f})));
        const Placement p = place(c.xy(), ex.xy() - c.xy(), ey.xy() - c.xy(), sh);
        if (p.dst.w < 0.5f || p.dst.h < 0.5f || offScreen(p.dst, sw, sh)) continue;
        DrawCommand& d = list.add(DrawKind::Sprite);
        d.dst = p.dst;
        d.angle = p.angle;
        d.color = r->color();
        d.flipX = r->flipX();
        // Two flips cancel out: a sprite with flipY set on a mirrored object is drawn without a
        // vertical flip.
        d.flipY = r->flipY() != p.mirrored;
        useSprite(*s, p.dst.w, p.dst.h, d);
    }
}

void addImage(const Image& image, const Placement& p, DrawList& list) {
    const Sprite* s = image.sprite().get();
    DrawCommand& d = list.add(s ? DrawKind::Sprite : DrawKind::Solid);
    d.dst = p.dst;
    d.angle = p.angle;
    d.flipY = p.mirrored;
    d.color = image.drawColor();
    if (!s) return;
    if (image.preserveAspect() && s->rect().width > 0.f && s->rect().height > 0.f) {
        // Fit the picture inside the rectangle, centred.
        const float aspect = s->rect().width / s->rect().height;
        // A square sprite in a 200 x 100 box gets w = min(200, 100 * 1) = 100 and h = 100, and
        // moves 50 pixels right. The centre stays put, so the angle still fits.
        const float w = std::min(d.dst.w, d.dst.h * aspect), h = w / aspect;
        d.dst = {d.dst.x + (d.dst.w - w) * 0.5f, d.dst.y + (d.dst.h - h) * 0.5f, w, h};
    }
    // Must follow the aspect fit, since the raster size is worked out from the final rect.
    useSprite(*s, d.dst.w, d.dst.h, d);
    if (image.type() != ImageType::Filled) return;
    d.fillAmount = image.fillAmount();
    switch (image.fillMethod()) {
        case FillMethod::Horizontal: d.fill = DrawFill::Horizontal; break;
        case FillMethod::Vertical: d.fill = DrawFill::Vertical; break;
        case FillMethod::Radial360: d.fill = DrawFill::Radial; break;
    }
    d.fillFromEnd = image.fillOrigin() == 1;
    d.fillOrigin = image.fillOrigin();
    d.fillClockwise = image.fillClockwise();
}

void addText(const Text& text, const Placement& p, float pixelsPerUnit, DrawList& list) {
    if (text.text().empty()) return;
    DrawCommand& d = list.add(DrawKind::Text);
    d.dst = p.dst;
    d.angle = p.angle;
    d.color = text.drawColor();
    d.text = &text.text();
    d.font = text.bold() ? &kBoldFont : &kRegularFont;
    // Font size 20 at 1.5 pixels per unit becomes 30. The floor of 1 keeps a strongly shrunk text
    // from asking for size 0.
    d.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * pixelsPerUnit)));
    d.alignH = horizontal(text.alignment());
    d.alignV = vertical(text.alignment());
    d.wrap = true;
}

void addInterface(World& world, float sw, float sh, DrawList& list) {
    Vec2 corners[4];
    for (const Graphic* g : UiService::of(world).drawList()) {
        if (g->drawColor().a <= 0.f) continue;
        const RectTransform& rt = g->rectTransform();
        rt.screenCorners(corners);  // lower-left, upper-left, upper-right, lower-right
        const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        // The lower edge gives halfX and the left edge halfY, so rotation and mirroring of the
        // element carry over into the placement.
        const Placement p = place(centre, (corners[3] - corners[0]) * 0.5f, (corners[1] - corners[0]) * 0.5f, sh);
        if (p.dst.w < 0.5f || p.dst.h < 0.5f || offScreen(p.dst, sw, sh)) continue;
        // Whatever is not an Image is cast to Text, so a new GraphicKind needs its own branch
        // here.
        if (g->kind() == GraphicKind::Image) {
            addImage(static_cast<const Image&>(*g), p, list);
        } else {
            const float localHeight = rt.rect().height;
            // Screen pixels per layout unit: a box 60 units high that covers 90 pixels scales its
            // font by 1.5.
            const float scale = localHeight > 0.f ? p.dst.h / localHeight : 1.f;
            addText(static_cast<const Text&>(*g), p, scale, list);
        }
    }
}
}  // namespace

void SceneDrawer::addParticles(World& world, const Camera& camera, float sw, float sh, DrawList& list) {
    m_particleSystems.clear();
    for (const ParticleSystem* p : ParticleWorld::of(world).systems())
        if (p->aliveCount() > 0 && p->isActiveAndEnabled()) m_particleSystems.push_back(p);
    // Stable, so systems with equal sortingOrder keep the order in which ParticleWorld lists them.
    std::stable_sort(m_particleSystems.begin(), m_particleSystems.end(),
                     [](const ParticleSystem* a, const ParticleSystem* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (const ParticleSystem* p : m_particleSystems)
        for (const Particle& particle : p->particles()) {
            if (particle.color.a <= 0.f || particle.size <= 0.f) continue;
            const Vec3 c = camera.worldToScreenPoint(particle.position);
            const Vec3 edge = camera.worldToScreenPoint(particle.position + Vec3{particle.size, 0.f, 0.f});
            // The size is a world length, measured by projecting a second point that far to the
            // right. At 100 pixels per unit, 0.1 becomes 10 pixels; dots under one pixel are
            // widened to 1 so they do not vanish.
            const float d = std::max(1.f, (edge.xy() - c.xy()).length());
            const PixelRect dst{c.x - d * 0.5f, (sh - c.y) - d * 0.5f, d, d};
            if (offScreen(dst, sw, sh)) continue;
            DrawCommand& cmd = list.add(DrawKind::Dot);
            cmd.dst = dst;
            cmd.color = particle.color;
        }
}

void SceneDrawer::build(World& world, DrawList& list) {
    list.clear();
    const Screen& screen = Screen::of(world);
    const float sw = static_cast<float>(screen.width()), sh = static_cast<float>(screen.height());
    const Camera* camera = Camera::main(world);
    // Without a main camera the background is opaque black and only the interface is drawn, as it
    // needs no camera.
    m_background = camera ? camera->backgroundColor() : Color{0.f, 0.f, 0.f, 1.f};
    if (camera) addSprites(world, *camera, sw, sh, list);
    addInterface(world, sw, sh, list);
    // Particles last, over the interface: the bursts of a served dish show above its button.
    if (camera) addParticles(world, *camera, sw, sh, list);
}

}  // namespace motor
