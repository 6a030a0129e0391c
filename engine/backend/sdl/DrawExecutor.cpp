#include "engine/backend/sdl/DrawExecutor.h"

#include <algorithm>
#include <cmath>

namespace motor::sdl {
namespace {
constexpr float kPi = 3.14159265358979f;

Vec2 rotateAbout(Vec2 p, Vec2 centre, float cosA, float sinA) {
    const Vec2 d = p - centre;
    return {centre.x + d.x * cosA - d.y * sinA, centre.y + d.x * sinA + d.y * cosA};
}

TexturePtr makeDot(SDL_Renderer* renderer) {
    constexpr int kSize = 32;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    auto* pixels = static_cast<Uint8*>(s->pixels);
    const float r = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            Uint8* p = pixels + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<Uint8>(std::lround(std::clamp(r - d, 0.f, 1.f) * 255.f));  // one pixel of soft edge
        }
    TexturePtr t(SDL_CreateTextureFromSurface(renderer, s.get()));
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}
}  // namespace

DrawExecutor::DrawExecutor(SDL_Renderer* renderer)
    : m_renderer(renderer), m_textures(renderer), m_texts(renderer), m_dot(makeDot(renderer)) {
    SDL_RendererInfo info{};
    m_hideCovered = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

Uint8 colourByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

int DrawExecutor::rasterWidth(const DrawCommand& c) { return c.imageW > 0 ? c.imageW : static_cast<int>(std::lround(c.dst.w)); }
int DrawExecutor::rasterHeight(const DrawCommand& c) { return c.imageH > 0 ? c.imageH : static_cast<int>(std::lround(c.dst.h)); }

SDL_FRect DrawExecutor::bounds(const DrawCommand& c) {
    // Turned about its centre, the picture stays within the circle through its corners.
    const float halfW = c.dst.w * 0.5f, halfH = c.dst.h * 0.5f;
    const float reachX = c.angle == 0.f ? halfW : std::hypot(halfW, halfH);
    const float reachY = c.angle == 0.f ? halfH : reachX;
    return {c.dst.x + halfW - reachX, c.dst.y + halfH - reachY, 2.f * reachX, 2.f * reachY};
}

bool DrawExecutor::offScreen(const DrawCommand& c, const SDL_Rect& screen) {
    // A label may spill out of its box; a screen of no size is one not known.
    if (c.kind != DrawKind::Sprite || screen.w <= 0 || screen.h <= 0) return false;
    const SDL_FRect b = bounds(c);
    return b.x + b.w <= 0.f || b.y + b.h <= 0.f || b.x >= static_cast<float>(screen.w) || b.y >= static_cast<float>(screen.h);
}

namespace {
bool within(const SDL_FRect& inner, float x, float y, float w, float h) {
    return inner.x >= x && inner.y >= y && inner.x + inner.w <= x + w && inner.y + inner.h <= y + h;
}
}  // namespace

bool DrawExecutor::heldBack(const std::vector<DrawCommand>& commands, std::size_t index) const {
    const SDL_FRect b = bounds(commands[index]);
    for (const Backdrop& later : m_backdrops) {
        const PixelRect& d = commands[later.index].dst;
        if (later.index > index && !later.heldBack && within(b, d.x, d.y, d.w, d.h)) return true;
    }
    return false;
}

bool DrawExecutor::hidden(const std::vector<DrawCommand>& commands, std::size_t index) {
    const SDL_FRect b = bounds(commands[index]);
    for (const Backdrop& later : m_backdrops) {
        if (later.index <= index || later.heldBack) continue;
        const DrawCommand& c = commands[later.index];
        const SDL_Rect r = solidOnScreen(c, m_textures.get(*c.image, rasterWidth(c), rasterHeight(c)));
        if (within(b, static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)))
            return true;
    }
    return false;
}

void DrawExecutor::draw(const DrawList& list) {
    // What lies wholly outside the screen is neither drawn nor rasterised: a wall kept above
    // a wide screen for tall ones costs nothing until a tall screen shows it.
    SDL_Rect screen{0, 0, 0, 0};
    SDL_RenderGetViewport(m_renderer, &screen);
    const std::vector<DrawCommand>& commands = list.commands();
    m_shown.assign(commands.size(), false);
    // Nor is what a later solid picture of a quarter of the screen or more hides wholly (a
    // wall that only a screen wider than the kitchen's picture shows). Such a picture is made
    // after the frame's others, once those that could hide it are made and their solid parts
    // known.
    m_backdrops.clear();
    const float quarter = static_cast<float>(screen.w) * static_cast<float>(screen.h) / 4.f;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (plain(commands[i]) && commands[i].dst.w * commands[i].dst.h >= quarter && !offScreen(commands[i], screen))
            m_backdrops.push_back({i, false});
    for (std::size_t k = m_backdrops.size(); k-- > 0;) m_backdrops[k].heldBack = heldBack(commands, m_backdrops[k].index);
    m_requests.clear();
    m_heldBack.clear();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (offScreen(c, screen)) continue;
        m_shown[i] = c.color.a > 0.f && c.dst.w > 0.f && c.dst.h > 0.f;
        if (c.kind != DrawKind::Sprite || !c.image) continue;
        // A picture faded out is made all the same: it is ready when it fades in.
        if (!m_backdrops.empty() && heldBack(commands, i))
            m_heldBack.push_back(i);
        else
            m_requests.push_back({*c.image, rasterWidth(c), rasterHeight(c)});
    }
    m_textures.prefetch(m_requests);
    if (!m_heldBack.empty()) {
        m_requests.clear();
        for (std::size_t i : m_heldBack) {
            const DrawCommand& c = commands[i];
            if (hidden(commands, i))
                m_shown[i] = false;
            else
                m_requests.push_back({*c.image, rasterWidth(c), rasterHeight(c)});
        }
        m_textures.prefetch(m_requests);
    }
    findCovers(list);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (!m_shown[i]) continue;
        switch (c.kind) {
            case DrawKind::Sprite: drawSprite(c, i); break;
            case DrawKind::Text: drawText(c); break;
            case DrawKind::Solid: drawSolid(c); break;
            case DrawKind::Dot: drawDot(c); break;
        }
    }
}

void DrawExecutor::endFrame() {
    m_textures.endFrame();
    m_texts.endFrame();
}

void DrawExecutor::copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, const DrawCommand& c) {
    SDL_SetTextureColorMod(texture, colourByte(c.color.r), colourByte(c.color.g), colourByte(c.color.b));
    SDL_SetTextureAlphaMod(texture, colourByte(c.color.a));
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    if (c.angle == 0.f && flip == 0) {
        SDL_RenderCopyF(m_renderer, texture, src, &dst);
    } else {
        SDL_RenderCopyExF(m_renderer, texture, src, &dst, static_cast<double>(c.angle), nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

bool DrawExecutor::plain(const DrawCommand& c) {
    return c.kind == DrawKind::Sprite && c.image && colourByte(c.color.a) == 255 && c.angle == 0.f && !c.flipX && !c.flipY &&
           (c.fill == DrawFill::None || c.fillAmount >= 1.f) && c.uv.x == 0.f && c.uv.y == 0.f && c.uv.w == 1.f &&
           c.uv.h == 1.f && c.dst.w > 0.f && c.dst.h > 0.f;
}

SDL_Rect DrawExecutor::solidOnScreen(const DrawCommand& c, const TextureView& t) {
    if (t.placeholder || t.solid.w <= 0 || t.solid.h <= 0 || t.w <= 0 || t.h <= 0) return {};
    const float sx = c.dst.w / static_cast<float>(t.w), sy = c.dst.h / static_cast<float>(t.h);
    // Whole pixels whose centres fall inside the solid part (smooth scaling stays inside it).
    const int left = static_cast<int>(std::ceil(c.dst.x + static_cast<float>(t.solid.x) * sx));
    const int top = static_cast<int>(std::ceil(c.dst.y + static_cast<float>(t.solid.y) * sy));
    const int right = static_cast<int>(std::floor(c.dst.x + static_cast<float>(t.solid.x + t.solid.w) * sx));
    const int bottom = static_cast<int>(std::floor(c.dst.y + static_cast<float>(t.solid.y + t.solid.h) * sy));
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

void DrawExecutor::findCovers(const DrawList& list) {
    constexpr int kSmallest = 64 * 64;  // smaller pictures hide too little to be worth it
    m_covers.clear();
    if (!m_hideCovered) return;
    const std::vector<DrawCommand>& commands = list.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (!m_shown[i] || !plain(c) || c.dst.w * c.dst.h < static_cast<float>(kSmallest)) continue;
        const SDL_Rect r = solidOnScreen(c, m_textures.get(*c.image, rasterWidth(c), rasterHeight(c)));
        if (r.w * r.h >= kSmallest) m_covers.push_back({i, r});
    }
}

bool DrawExecutor::drawAround(const DrawCommand& c, const TextureView& t, const SDL_Rect& src, const SDL_Rect& cover) {
    const float x0 = c.dst.x, y0 = c.dst.y, x1 = c.dst.x + c.dst.w, y1 = c.dst.y + c.dst.h;
    const float cx0 = std::max(x0, static_cast<float>(cover.x)), cy0 = std::max(y0, static_cast<float>(cover.y));
    const float cx1 = std::min(x1, static_cast<float>(cover.x + cover.w));
    const float cy1 = std::min(y1, static_cast<float>(cover.y + cover.h));
    const SDL_Color colour{colourByte(c.color.r), colourByte(c.color.g), colourByte(c.color.b), 255};
    const float tw = static_cast<float>(t.w), th = static_cast<float>(t.h);
    // The same place-to-picture mapping as the whole copy, so every pixel drawn is the one it draws.
    const auto vertex = [&](float x, float y) {
        const float u = (static_cast<float>(src.x) + (x - x0) / c.dst.w * static_cast<float>(src.w)) / tw;
        const float v = (static_cast<float>(src.y) + (y - y0) / c.dst.h * static_cast<float>(src.h)) / th;
        return SDL_Vertex{{x, y}, colour, {u, v}};
    };
    m_vertices.clear();
    const auto piece = [&](float px0, float py0, float px1, float py1) {
        if (px1 <= px0 || py1 <= py0) return;
        const SDL_Vertex a = vertex(px0, py0), b = vertex(px1, py0), d = vertex(px1, py1), e = vertex(px0, py1);
        m_vertices.insert(m_vertices.end(), {a, b, d, a, d, e});
    };
    piece(x0, y0, x1, cy0);    // above the cover
    piece(x0, cy1, x1, y1);    // below it
    piece(x0, cy0, cx0, cy1);  // left of it
    piece(cx1, cy0, x1, cy1);  // right of it
    if (m_vertices.empty()) return false;
    SDL_RenderGeometry(m_renderer, t.texture, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr, 0);
    return true;
}

void DrawExecutor::drawSprite(const DrawCommand& c, std::size_t index) {
    if (!c.image) return;
    const TextureView t = m_textures.get(*c.image, rasterWidth(c), rasterHeight(c));
    if (!t.texture) return;
    // A picture opaque all over, upright and at full alpha, leaves nothing of what is under it
    // wherever it lands: copied rather than blended, the same pixels for less work.
    const bool opaque = !t.placeholder && t.solid.x == 0 && t.solid.y == 0 && t.solid.w == t.w && t.solid.h == t.h &&
                        colourByte(c.color.a) == 255 && c.angle == 0.f;
    SDL_SetTextureBlendMode(t.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The placeholder shows as the whole magenta square, whatever part was asked for.
    const PixelRect uv = t.placeholder ? PixelRect{0.f, 0.f, 1.f, 1.f} : c.uv;
    SDL_FRect src{uv.x * static_cast<float>(t.w), uv.y * static_cast<float>(t.h), uv.w * static_cast<float>(t.w),
                  uv.h * static_cast<float>(t.h)};
    SDL_FRect dst{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
    const float amount = std::clamp(c.fillAmount, 0.f, 1.f);
    if (c.fill != DrawFill::None && amount <= 0.f) return;
    if (c.fill == DrawFill::Radial && amount < 1.f) {
        drawRadial(c, t, src);
        return;
    }
    if (c.fill == DrawFill::Horizontal && amount < 1.f) {
        const float keep = 1.f - amount;
        if (c.fillFromEnd) {  // shows the right part
            src.x += src.w * keep;
            dst.x += dst.w * keep;
        }
        src.w *= amount;
        dst.w *= amount;
    } else if (c.fill == DrawFill::Vertical && amount < 1.f) {
        const float keep = 1.f - amount;
        if (!c.fillFromEnd) {  // grows from the bottom: shows the lower part
            src.y += src.h * keep;
            dst.y += dst.h * keep;
        }
        src.h *= amount;
        dst.h *= amount;
    }
    const SDL_Rect isrc{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                        std::max(1, static_cast<int>(std::lround(src.w))), std::max(1, static_cast<int>(std::lround(src.h)))};
    // A later solid picture over part of this one: only what stays in sight is drawn. Whatever
    // is drawn under a solid pixel ends up as that pixel, so the frame looks the same.
    if (plain(c) && !t.placeholder) {
        for (const Cover& cover : m_covers) {
            if (cover.index <= index) continue;
            const SDL_FRect r{static_cast<float>(cover.rect.x), static_cast<float>(cover.rect.y),
                              static_cast<float>(cover.rect.w), static_cast<float>(cover.rect.h)};
            const bool overlaps = r.x < dst.x + dst.w && dst.x < r.x + r.w && r.y < dst.y + dst.h && dst.y < r.y + r.h;
            if (!overlaps) continue;
            drawAround(c, t, isrc, cover.rect);
            return;
        }
    }
    copy(t.texture, &isrc, dst, c);
}

// A pie growing from its origin (the top, then quarter turns clockwise), either way round: a fan of triangles from the centre to points on the
// rectangle's edge, each vertex carrying its own texture coordinate.
void DrawExecutor::drawRadial(const DrawCommand& c, const TextureView& t, const SDL_FRect& src) {
    const float amount = std::clamp(c.fillAmount, 0.f, 1.f);
    const int segments = std::max(2, static_cast<int>(std::ceil(amount * 48.f)));
    const Vec2 centre{c.dst.x + c.dst.w * 0.5f, c.dst.y + c.dst.h * 0.5f};
    const float radians = c.angle * kPi / 180.f;
    const float cosA = std::cos(radians), sinA = std::sin(radians);
    const SDL_Color colour{colourByte(c.color.r), colourByte(c.color.g), colourByte(c.color.b), colourByte(c.color.a)};
    const float tw = static_cast<float>(t.w), th = static_cast<float>(t.h);
    const auto vertex = [&](float fx, float fy) {  // fx, fy: -1..1 across the rectangle
        Vec2 p{centre.x + fx * c.dst.w * 0.5f, centre.y + fy * c.dst.h * 0.5f};
        p = rotateAbout(p, centre, cosA, sinA);
        const float u = (src.x + (fx * (c.flipX ? -1.f : 1.f) + 1.f) * 0.5f * src.w) / tw;
        const float v = (src.y + (fy * (c.flipY ? -1.f : 1.f) + 1.f) * 0.5f * src.h) / th;
        return SDL_Vertex{{p.x, p.y}, colour, {u, v}};
    };
    m_vertices.clear();
    const SDL_Vertex middle = vertex(0.f, 0.f);
    SDL_Vertex previous{};
    for (int i = 0; i <= segments; ++i) {
        const float sweep = 2.f * kPi * amount * static_cast<float>(i) / static_cast<float>(segments);
        const float a = static_cast<float>(c.fillOrigin) * 0.5f * kPi + (c.fillClockwise ? sweep : -sweep);
        // The direction from the top, clockwise on screen (y down), pushed out to the edge.
        const float dx = std::sin(a), dy = -std::cos(a);
        const float reach = 1.f / std::max(std::fabs(dx), std::fabs(dy));
        const SDL_Vertex edge = vertex(dx * reach, dy * reach);
        if (i > 0) {
            m_vertices.push_back(middle);
            m_vertices.push_back(previous);
            m_vertices.push_back(edge);
        }
        previous = edge;
    }
    SDL_RenderGeometry(m_renderer, t.texture, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr, 0);
}

void DrawExecutor::drawText(const DrawCommand& c) {
    if (!c.text || c.text->empty()) return;
    const std::uint32_t rgb = (static_cast<std::uint32_t>(colourByte(c.color.r)) << 16) |
                              (static_cast<std::uint32_t>(colourByte(c.color.g)) << 8) | colourByte(c.color.b);
    const int wrap = c.wrap ? std::max(1, static_cast<int>(c.dst.w)) : 0;
    const int align = c.alignH == TextAlignH::Center ? 1 : c.alignH == TextAlignH::Right ? 2 : 0;
    const TextTexture t =
        m_texts.get(c.font ? std::string_view(*c.font) : std::string_view(), c.fontSize, rgb, *c.text, wrap, align);
    if (!t.texture) return;
    const float w = static_cast<float>(t.w), h = static_cast<float>(t.h);
    float x = c.dst.x, y = c.dst.y;
    if (c.alignH == TextAlignH::Center) x += (c.dst.w - w) * 0.5f;
    if (c.alignH == TextAlignH::Right) x += c.dst.w - w;
    if (c.alignV == TextAlignV::Middle) y += (c.dst.h - h) * 0.5f;
    if (c.alignV == TextAlignV::Bottom) y += c.dst.h - h;
    // Whole pixels keep glyphs crisp.
    const SDL_FRect dst{std::round(x), std::round(y), w, h};
    SDL_SetTextureAlphaMod(t.texture, colourByte(c.color.a));
    if (c.angle == 0.f) {
        SDL_RenderCopyF(m_renderer, t.texture, nullptr, &dst);
    } else {
        const SDL_FPoint pivot{c.dst.x + c.dst.w * 0.5f - dst.x, c.dst.y + c.dst.h * 0.5f - dst.y};
        SDL_RenderCopyExF(m_renderer, t.texture, nullptr, &dst, static_cast<double>(c.angle), &pivot, SDL_FLIP_NONE);
    }
}

void DrawExecutor::drawSolid(const DrawCommand& c) {
    SDL_SetRenderDrawColor(m_renderer, colourByte(c.color.r), colourByte(c.color.g), colourByte(c.color.b),
                           colourByte(c.color.a));
    const SDL_FRect r{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
    SDL_RenderFillRectF(m_renderer, &r);
}

void DrawExecutor::drawDot(const DrawCommand& c) {
    if (!m_dot) return drawSolid(c);
    const SDL_FRect dst{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
    copy(m_dot.get(), nullptr, dst, c);
}

}  // namespace motor::sdl
