/*
 * Loads pictures as shared sprites, and measures, hit-tests and serialises them. A JSON field
 * passes through FieldCodec<SpriteRef>::read to SpriteLibrary::load, which checks the path, looks
 * in two caches and only then creates a Sprite. Its size is read later, through measureFile and
 * settle, unless a rect has to be checked at load. The library's mutex guards both caches and the
 * remembered folder; each sprite has separate mutexes for its measuring and its mask.
 */
#include "engine/world/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace motor {
namespace {
// Atomic because sprites may be built on several threads at once. The first id handed out is 1.
std::uint32_t nextSpriteId() {
    static std::atomic<std::uint32_t> next{0};
    return ++next;
}
}  // namespace

Sprite::Sprite(std::string path, std::filesystem::path file, Vec2 textureSize, bool decoded, const SpriteOptions& options)
    : Sprite(std::move(path), std::move(file), options) {
    settle(textureSize, decoded);
}

Sprite::Sprite(std::string path, std::filesystem::path file, const SpriteOptions& options)
    : m_path(std::move(path)), m_file(std::move(file)), m_options(options), m_id(nextSpriteId()) {
    // Written as a negation so that NaN is replaced too, not only zero and negatives: worldSize
    // divides by this value.
    if (!(m_options.pixelsPerUnit > 0.f)) m_options.pixelsPerUnit = 100.f;
}

// The flag is stored last, with release order, to pair with the acquire load in measure(): a
// thread that sees it true also sees the size and options written before it. Without an authored
// rect the whole picture becomes the rect, but hasRect stays false, which optionBits and write
// rely on.
void Sprite::settle(Vec2 textureSize, bool decoded) const {
    m_textureSize = textureSize;
    m_decoded = decoded;
    if (!m_options.hasRect) m_options.rect = {0.f, 0.f, textureSize.x, textureSize.y};
    m_measured.store(true, std::memory_order_release);
}

void Sprite::measureFile() const {
    const std::lock_guard lock(m_measureMutex);
    if (m_measured.load(std::memory_order_relaxed)) return;  // another thread measured it meanwhile
    Vec2 size;
    std::string reason;
    const bool decoded = readPictureSize(m_file, size, reason);
    if (!decoded) {
        // The game goes on: the backend shows a placeholder of this size in its place.
        Log::error("Sprite file \"" + m_path + "\" cannot be read (" + reason + "); a placeholder is shown instead");
        // One world unit square at the default 100 pixels per unit. The failure is settled like a
        // success, so the file is not read again and the error is logged once per sprite.
        size = {100.f, 100.f};
    }
    settle(size, decoded);
}

Bounds Sprite::bounds() const {
    const Vec2 size = worldSize();
    const Vec2 pivot = m_options.pivot;
    // The centre is the offset from the pivot to the middle of the rectangle. A 2 x 1 sprite with
    // pivot (0.5, 0) gets centre (0, 0.5) and extents (1, 0.5): it stands on its pivot.
    return {{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.f}, {size.x * 0.5f, size.y * 0.5f, 0.f}};
}

float Sprite::alphaAt(Vec2 uv) const {
    // The negated test also turns NaN coordinates away, before they are cast to int below.
    if (!(uv.x >= 0.f && uv.x <= 1.f && uv.y >= 0.f && uv.y <= 1.f)) return 0.f;
    const std::shared_ptr<const AlphaMask> mask = this->mask();
    if (!mask) return 1.f;  // bounds-only: opaque over its whole rectangle
    // The min is for the far edge: with a width of 4, u = 1 gives column 4, which is pulled back
    // to 3. Rows count from the top while v grows upwards, hence 1 - v: v = 1 is row 0.
    const int col = std::min(static_cast<int>(uv.x * static_cast<float>(mask->width)), mask->width - 1);
    const int row = std::min(static_cast<int>((1.f - uv.y) * static_cast<float>(mask->height)), mask->height - 1);
    return static_cast<float>(mask->alpha[static_cast<std::size_t>(row * mask->width + col)]) / 255.f;
}

void Sprite::setAlphaMask(int width, int height, std::vector<std::uint8_t> alpha) {
    if (width <= 0 || height <= 0 || alpha.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Log::error("Sprite " + m_path + ": alpha mask of the wrong size ignored");
        return;
    }
    // Built before the lock is taken, so readers wait only for a pointer swap. An alphaAt call
    // already running holds its own reference, and the old mask lives until it finishes.
    auto mask = std::make_shared<const AlphaMask>(AlphaMask{width, height, std::move(alpha)});
    const std::lock_guard lock(m_maskMutex);
    m_mask = std::move(mask);
}

std::shared_ptr<const Sprite::AlphaMask> Sprite::mask() const {
    const std::lock_guard lock(m_maskMutex);
    return m_mask;
}

// ---------------------------------------------------------------- library

SpriteLibrary& SpriteLibrary::instance() {
    static SpriteLibrary library;
    return library;
}

// Sprites still referenced elsewhere live on, but the next load of the same path makes a new
// object with a new id.
void SpriteLibrary::clear() {
    const std::lock_guard lock(m_mutex);
    m_cache.clear();
    m_requests.clear();
}

// Exact bit patterns give the maps a strict order even for NaN, which would break float
// comparison. Without a rect the last five entries are 0, so whatever options.rect holds cannot
// split the cache.
std::array<std::uint32_t, 8> SpriteLibrary::optionBits(const SpriteOptions& o) {
    // memcpy, not std::bit_cast: the browser build's standard library has no bit_cast yet.
    const auto bits = [](float f) {
        std::uint32_t b = 0;
        std::memcpy(&b, &f, sizeof b);
        return b;
    };
    if (!o.hasRect) return {bits(o.pivot.x), bits(o.pivot.y), bits(o.pixelsPerUnit), 0, 0, 0, 0, 0};
    return {bits(o.pivot.x), bits(o.pivot.y), bits(o.pixelsPerUnit), 1,
            bits(o.rect.x),  bits(o.rect.y),  bits(o.rect.width),    bits(o.rect.height)};
}

std::string SpriteLibrary::normalFolder(const std::string& folder) {
    const std::lock_guard lock(m_mutex);
    if (folder != m_folder.first) {
        // "./content/" becomes "content/" and then "content". The size test keeps a root folder
        // "/" from being stripped to nothing.
        std::string normal = std::filesystem::path(folder).lexically_normal().string();
        while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
        m_folder = {folder, std::move(normal)};
    }
    // Returned by value, because another thread may replace m_folder once the lock is gone.
    return m_folder.second;
}

std::vector<SpriteRef> SpriteLibrary::loaded() const {
    const std::lock_guard lock(m_mutex);
    std::vector<SpriteRef> out;
    out.reserve(m_cache.size());
    for (const auto& [key, sprite] : m_cache) out.push_back(sprite);
    return out;
}

SpriteRef SpriteLibrary::load(const std::string& path, const SpriteOptions& options, std::string& error) {
    const std::string& folder = ContentFolder::path().native();
    const RequestView asked{folder, path, optionBits(options)};
    {
        // This lock ends with its block: normalFolder takes the same mutex below, and a std::mutex
        // cannot be locked twice by one thread.
        const std::lock_guard lock(m_mutex);
        if (const auto it = m_requests.find(asked); it != m_requests.end()) return it->second;
    }
    // Call it only with m_mutex held. Failed loads never get here, so a missing file is looked for
    // again on the next request.
    const auto remember = [&](const SpriteRef& sprite) {
        m_requests.emplace(Request{folder, path, asked.options}, sprite);
        return sprite;
    };
    if (!isSafeContentPicturePath(path, error)) return nullptr;
    // A safe path has no ".", ".." or empty parts, so the folder's normal form and the path
    // name the file; the options' bits tell sprites of one picture apart.
    std::string key = normalFolder(folder);
    key += '/';
    key += path;
    // With default options "content/sprites/a.svg" is followed by
    // |1056964608|1056964608|1120403456|0|0|0|0|0, the bits of 0.5, 0.5 and 100, then no rect.
    for (const std::uint32_t bits : asked.options) {
        key += '|';
        key += std::to_string(bits);
    }
    // Held while the file is looked for (and a sprite with a rect measured): a second world
    // asking for the same sprite waits for this one and gets the same object.
    const std::lock_guard lock(m_mutex);
    // Reached when the folder was spelled differently, or when another thread loaded the sprite
    // since the first look.
    if (const auto it = m_cache.find(key); it != m_cache.end()) return remember(it->second);

    // The folder joined to the safe relative path as one string: the same file name as
    // `folder / path`, without splitting and copying both paths' parts for every sprite.
    std::string joined = folder;
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += path;
    std::filesystem::path file(std::move(joined));

    // With an error code a failing file query does not throw; it ends as "not found".
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "sprite file \"" + path + "\" not found (looked for " + file.string() + ")";
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(path, std::move(file), options);
    // A rect must lie inside the picture, so only those sprites are measured now.
    if (options.hasRect && sprite->decoded()) {
        const Rect& r = options.rect;
        const Vec2 size = sprite->textureSize();
        // An unreadable picture skips this test and keeps its rect, as there is no real size to
        // compare with. Returning here leaves the sprite out of both caches.
        if (!(r.width > 0.f && r.height > 0.f) || r.x < 0.f || r.y < 0.f || r.xMax() > size.x || r.yMax() > size.y) {
            error = "sprite rect [" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
                    std::to_string(r.height) + "] lies outside the " + std::to_string(static_cast<int>(size.x)) + "x" +
                    std::to_string(static_cast<int>(size.y)) + " picture \"" + path + "\"";
            return nullptr;
        }
    }
    m_cache.emplace(std::move(key), sprite);
    return remember(sprite);
}

bool isSafeContentPicturePath(const std::string& path, std::string& reason) {
    const auto refuse = [&](const std::string& why) {
        reason = "expected a picture path under content/ (\"sprites/.../name.svg\"), got \"" + path + "\": " + why;
        return false;
    };
    if (path.empty()) return refuse("it is empty");
    if (path.front() == '/' || path.find('\\') != std::string::npos || path.find(':') != std::string::npos)
        return refuse("only relative paths with '/' are allowed");
    if (path.find('\0') != std::string::npos) return refuse("it contains a NUL byte");
    const std::string_view whole(path);
    std::string_view name;  // the last part
    // The <= lets a trailing slash be seen: for "a/" the second round starts at 2, equal to the
    // size, finds an empty name and refuses it.
    for (std::size_t start = 0; start <= whole.size();) {
        const std::size_t slash = std::min(whole.find('/', start), whole.size());
        name = whole.substr(start, slash - start);
        if (name.empty() || name == "." || name == "..") return refuse("empty, '.' or '..' parts are not allowed");
        start = slash + 1;
    }
    // The extension as std::filesystem has it: from the last dot, unless the name starts there.
    const std::size_t dot = name.rfind('.');
    // A file named just ".svg" has no extension and is refused, while "a.SVG" passes once lowered.
    std::string ext(dot == std::string_view::npos || dot == 0 ? std::string_view() : name.substr(dot));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".svg" && ext != ".png") return refuse("only .svg and .png pictures are drawn");
    return true;
}

// ---------------------------------------------------------------- field codec

namespace {
// Goes on after a bad key, so one pass can report several mistakes in the same object.
bool readSpriteOptions(const Json& j, std::string& spritePath, SpriteOptions& options, LoadContext& ctx,
                       const std::string& path) {
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
        const std::string at = joinPath(path, key);
        if (key == "path") {
            if (value.is_string()) {
                spritePath = value.get<std::string>();
            } else {
                ctx.error(at, "expected the picture's path under content/, got " + describeJson(value));
                ok = false;
            }
        } else if (key == "pivot") {
            // The read stands before "&& ok" so that it still runs, and reports, after an earlier
            // failure.
            ok = FieldCodec<Vec2>::read(value, options.pivot, ctx, at) && ok;
        } else if (key == "pixelsPerUnit") {
            if (FieldCodec<float>::read(value, options.pixelsPerUnit, ctx, at) && !(options.pixelsPerUnit > 0.f)) {
                ctx.error(at, "expected a number of pixels per unit above 0, got " + value.dump());
                ok = false;
            }
        } else if (key == "rect") {
            float r[4];
            if (readFloats(value, r, 4, ctx, at)) {
                options.hasRect = true;
                options.rect = {r[0], r[1], r[2], r[3]};
            } else {
                ok = false;
            }
        } else {
            ctx.error(at, "unknown key \"" + key + "\" of a sprite (path, pivot, pixelsPerUnit, rect)");
            ok = false;
        }
    }
    // Reported only when nothing else went wrong, so a path of the wrong type does not give two
    // errors.
    if (spritePath.empty() && ok) {
        ctx.error(joinPath(path, "path"), "expected the picture's path under content/");
        ok = false;
    }
    return ok;
}
}  // namespace

bool FieldCodec<SpriteRef>::read(const Json& j, SpriteRef& out, LoadContext& ctx, const std::string& path) {
    // Cleared first, so a failed read leaves no sprite behind. A JSON null is a valid "no sprite".
    out.reset();
    if (j.is_null()) return true;
    std::string spritePath;
    SpriteOptions options;
    if (j.is_string()) {
        spritePath = j.get<std::string>();
    } else if (j.is_object()) {
        if (!readSpriteOptions(j, spritePath, options, ctx, path)) return false;
    } else {
        ctx.error(path, "expected a sprite path \"sprites/....svg\" or {\"path\": ...}, got " + describeJson(j));
        return false;
    }
    std::string error;
    out = SpriteLibrary::instance().load(spritePath, options, error);
    if (!out) {
        ctx.error(path, error);
        return false;
    }
    return true;
}

Json FieldCodec<SpriteRef>::write(const SpriteRef& v) {
    if (!v) return nullptr;
    const SpriteOptions& o = v->options();
    // Measuring fills in the rect even when none was authored; it is blanked in this copy,
    // otherwise isDefault would never hold and each sprite would be written as an object.
    SpriteOptions asAuthored = o;
    if (!asAuthored.hasRect) asAuthored.rect = {};
    if (asAuthored.isDefault()) return v->path();
    Json j = {{"path", v->path()}, {"pivot", {o.pivot.x, o.pivot.y}}, {"pixelsPerUnit", o.pixelsPerUnit}};
    if (o.hasRect) j["rect"] = {o.rect.x, o.rect.y, o.rect.width, o.rect.height};
    return j;
}

}  // namespace motor
