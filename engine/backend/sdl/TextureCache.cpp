/*
 * Turns image files into textures kept by path and size, along with an opaque rectangle found in
 * each. get() serves one picture: infoFor() and keyFor() give the key, and a miss goes through
 * decode(), makeTexture() and insert(). prefetch() does the same for a batch, decoding on several
 * threads while textures are made and entries stored on the calling thread. Both paths end in
 * insert(), which on failure logs the reason and marks the path, so that get() answers with the
 * placeholder.
 */
#include "engine/backend/sdl/TextureCache.h"

#include "engine/backend/sdl/CacheSweep.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/backend/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/world/Sprite.h"
#include "engine/world/SvgCheck.h"

namespace motor::sdl {
namespace {
constexpr std::uint64_t kEvictAfterFrames = 600;  // ten seconds at 60 fps
constexpr std::uint64_t kSweepEveryFrames = 120;

bool endsWithSvg(std::string_view path) {
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".svg";
}

TexturePtr makePlaceholder(SDL_Renderer* renderer) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    return TexturePtr(SDL_CreateTextureFromSurface(renderer, s.get()));
}
}  // namespace

std::size_t TextureCache::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.path);
    h ^= static_cast<std::size_t>(k.w) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(k.h) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    return h;
}

// Rounds up to a ladder of eight steps per doubling, so nearby sizes share one raster and none is
// smaller than asked. For 65, 8 * log2(65 / 8) is 24.18, rounded up to 25, and 8 * 2^(25 / 8) is
// 69.8, giving 70; 65 to 69 all land there. The small subtractions keep floating-point noise from
// lifting an exact step: 64 stays 64.
int TextureCache::ladderSize(int pixels) {
    if (pixels <= 8) return pixels;
    const double steps = std::ceil(8.0 * std::log2(pixels / 8.0) - 1e-9);
    return static_cast<int>(std::ceil(8.0 * std::exp2(steps / 8.0) - 1e-6));
}

// Peels see-through edges, checks the inside, then takes a margin on the peeled sides; an empty
// result means no useful solid part. In a 100x100 picture where only the top row is clear, the
// first pass counts top 100, left 1 and right 1 and drops the top; the next finds every edge
// solid. The margin moves y0 from 1 to 2, giving {0, 2, 100, 98}.
SDL_Rect TextureCache::solidPart(const SDL_Surface& surface) {
    constexpr int kMostPeeled = 2;      // edge rows or columns given up on each side
    constexpr int kSmallest = 64 * 64;  // below this, nothing is worth leaving undrawn behind it
    const SDL_PixelFormat& f = *surface.format;
    if (surface.w * surface.h < kSmallest) return {};
    if (f.Amask == 0) return {0, 0, surface.w, surface.h};
    // solidAt() reads 32-bit pixels straight from memory, so other layouts and surfaces that need
    // locking are turned away.
    if (f.BytesPerPixel != 4 || SDL_MUSTLOCK(&surface)) return {};
    const auto solidAt = [&](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        return (row[x] & f.Amask) == f.Amask;
    };
    const auto clearInRow = [&](int y, int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x) n += !solidAt(x, y);
        return n;
    };
    const auto clearInColumn = [&](int x, int from, int to) {
        int n = 0;
        for (int y = from; y < to; ++y) n += !solidAt(x, y);
        return n;
    };
    int x0 = 0, y0 = 0, x1 = surface.w, y1 = surface.h;  // [x0, x1) x [y0, y1)
    // Peels the edge with the most see-through pixels until every edge is solid.
    for (int peel = 0; peel <= 4 * kMostPeeled && x0 < x1 && y0 < y1; ++peel) {
        const int top = clearInRow(y0, x0, x1), bottom = clearInRow(y1 - 1, x0, x1);
        const int left = clearInColumn(x0, y0, y1), right = clearInColumn(x1 - 1, y0, y1);
        const int most = std::max({top, bottom, left, right});
        if (most == 0) break;
        if (most == top)
            ++y0;
        else if (most == bottom)
            --y1;
        else if (most == left)
            ++x0;
        else
            --x1;
    }
    // Two peels on each of four sides make eight, yet the loop can run nine times: a ninth peel
    // must push some side past two, and the picture is rejected here.
    if (y0 > kMostPeeled || x0 > kMostPeeled || surface.h - y1 > kMostPeeled || surface.w - x1 > kMostPeeled) return {};
    for (int y = y0; y < y1; ++y)
        if (clearInRow(y, x0, x1) > 0) return {};
    // A scaled picture blends each pixel with its neighbours: keep a solid one on every side.
    if (x0 > 0) ++x0;
    if (y0 > 0) ++y0;
    if (x1 < surface.w) --x1;
    if (y1 < surface.h) --y1;
    if ((x1 - x0) * (y1 - y0) < kSmallest) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

TextureCache::TextureCache(SDL_Renderer* renderer) : m_renderer(renderer), m_placeholder(makePlaceholder(renderer)) {}

// prefetch() keeps pointers to these records while later calls add more, so m_paths must not move
// its elements on insertion.
TextureCache::PathInfo& TextureCache::infoFor(std::string_view path) {
    auto it = m_paths.find(path);
    if (it == m_paths.end()) {
        it = m_paths.emplace(std::string(path), PathInfo{}).first;
        it->second.vector = endsWithSvg(path);
    }
    return it->second;
}

// A raster image has one entry whatever size is asked, keyed 0x0. An SVG is keyed by its exact
// size until insert() has counted kExactSizesPerImage rasters, then by the ladder, so one that
// grows smoothly does not need a new texture for every pixel. The key borrows `path`.
TextureCache::KeyView TextureCache::keyFor(std::string_view path, const PathInfo& info, int w, int h) const {
    if (!info.vector) return {path, 0, 0};
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (info.sizes >= kExactSizesPerImage) {
        w = ladderSize(w);
        h = ladderSize(h);
    }
    return {path, w, h};
}

TextureView TextureCache::get(std::string_view path, int w, int h) {
    PathInfo& info = infoFor(path);
    if (info.failed) return placeholderView();
    const KeyView key = keyFor(path, info, w, h);
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUsed = m_frame;
        return {it->second.texture.get(), it->second.w, it->second.h, false, it->second.solid};
    }
    std::string why;
    const auto file = contentFile(path, why);
    // Failure is passed along: no file gives a null surface, that gives a null texture, and
    // insert() logs the `why`.
    SurfacePtr surface = file.empty() ? nullptr : decode(file.string(), info.vector, key.w, key.h, why);
    TexturePtr texture = makeTexture(surface.get(), why);
    return insert(key, info, std::move(texture), surface.get(), std::move(why));
}

// prefetch() runs this on worker threads, so it touches no members and reports through `why`
// instead of logging.
SurfacePtr TextureCache::decode(const std::string& file, bool vector, int w, int h, std::string& why) {
    if (!vector) {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (!rw) {
            why = "file not found (" + file + ")";
            return nullptr;
        }
        // The 1 makes SDL_image close rw, on failure too; the SVG loader below leaves that to its
        // caller.
        SurfacePtr surface(IMG_Load_RW(rw, 1));
        if (!surface || surface->w <= 0 || surface->h <= 0) {
            why = std::string("could not be read as an image (") + IMG_GetError() + ")";
            return nullptr;
        }
        return surface;
    }
    // The SVG reader is handed only sound documents with a sane size: it leaks what it parsed
    // from one without a size, and a cut-short, huge or 1e9-pixel one would stall or exhaust
    // the window.
    std::string text;
    const SvgCheck check = checkSvgFile(file, "", &text);
    if (!check) {
        why = "could not be read as SVG (" + check.reason + ")";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SurfacePtr surface(rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        why = std::string("could not be read as SVG (") + IMG_GetError() + ")";
        return nullptr;
    }
    return surface;
}

// A null surface leaves `why` as the earlier step set it. This uses the renderer, so it stays off
// the worker threads.
TexturePtr TextureCache::makeTexture(SDL_Surface* surface, std::string& why) const {
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(m_renderer, surface));
    if (!texture) why = std::string("no texture could be made (") + SDL_GetError() + ")";
    return texture;
}

// The key must not be in m_entries yet: on a duplicate, emplace would destroy the new texture
// while `raw` still pointed to it. get() has just missed, and prefetch() drops repeats. `surface`
// may be null only when `texture` is. `measured` carries a worker's results and is null from
// get().
TextureView TextureCache::insert(const KeyView& key, PathInfo& info, TexturePtr texture, SDL_Surface* surface, std::string why,
                                 const Measured* measured) {
    if (!texture) {
        // One error per file: the placeholder then stands in for every size of it.
        info.failed = true;
        Log::error("image \"" + std::string(key.path) + "\": " + why + "; drawing a placeholder");
        return placeholderView();
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const SDL_Rect solid = measured ? measured->solid : solidPart(*surface);
    // Called for a picture's first size, while sizes is still 0, unless a worker has already made
    // the call.
    if (info.sizes == 0 && m_onFirstDecode && !(measured && measured->firstDecodeSeen)) m_onFirstDecode(key.path, *surface);
    ++info.sizes;
    ++m_rasterisations;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &tw, &th);
    SDL_Texture* raw = texture.get();
    m_entries.emplace(Key{std::string(key.path), key.w, key.h}, Entry{std::move(texture), tw, th, m_frame, solid});
    return {raw, tw, th, false, solid};
}

// Failed paths, cached keys and repeats are dropped first; a raster image asked for at two sizes
// is one job, as both keys are 0x0. A single new picture is left for get() to load.
void TextureCache::prefetch(const std::vector<ImageRequest>& requests) {
    struct Job {
        KeyView key;
        PathInfo* info = nullptr;
        std::string file;
        bool firstOfPicture = false;  // the picture's first size: its alpha masks come from it
        SurfacePtr surface;
        TexturePtr texture;
        std::string why;
        Measured measured;
    };
    std::vector<Job> jobs;
    for (const ImageRequest& r : requests) {
        PathInfo& info = infoFor(r.path);
        if (info.failed) continue;
        const KeyView key = keyFor(r.path, info, r.w, r.h);
        if (m_entries.find(key) != m_entries.end()) continue;
        const bool queued = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return KeyEq{}(j.key, key); });
        if (queued) continue;
        Job job;
        job.key = key;
        job.info = &info;
        // Two sizes of a new picture both see sizes at 0, since only insert() raises it, so the
        // earlier job takes the role.
        job.firstOfPicture =
            info.sizes == 0 && std::none_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.info == &info; });
        job.file = contentFile(r.path, job.why).string();
        jobs.push_back(std::move(job));
    }
    if (jobs.size() < 2) return;  // one picture: no thread is worth starting
    // Each worker decodes a picture and reads what the frame needs from its pixels (the solid
    // part, the sprites' alpha masks). This thread makes the textures as the pictures come in,
    // so copying the ones done overlaps the rasterising of the rest.
    std::atomic<std::size_t> next{0};
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    std::vector<std::size_t> done, ready;
    // Neither list can outgrow jobs.size(), so push_back under the lock never allocates, even
    // after the two are swapped.
    done.reserve(jobs.size());
    ready.reserve(jobs.size());
    // Each index goes to one thread and `jobs` no longer grows, so a job is filled without a lock.
    // m_onFirstDecode may run on several threads at once, for different pictures.
    const auto decodeJob = [this, &jobs](std::size_t i) {
        Job& j = jobs[i];
        if (j.file.empty()) return;
        j.surface = decode(j.file, j.info->vector, j.key.w, j.key.h, j.why);
        if (!j.surface) return;
        j.measured.solid = solidPart(*j.surface);
        if (j.firstOfPicture && m_onFirstDecode) {
            m_onFirstDecode(j.key.path, *j.surface);
            j.measured.firstDecodeSeen = true;
        }
    };
    // Failed jobs are reported as done too, because the calling thread counts all of them. The
    // mutex also makes the worker's writes to the job visible to the thread that takes the index.
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            decodeJob(i);
            {
                const std::lock_guard lock(doneMutex);
                done.push_back(i);
            }
            doneSignal.notify_one();
        }
    };
    // hardware_concurrency() may give 0, which counts as 1. With 16 cores, 3 jobs get 3 threads
    // and 20 jobs get 8.
    const std::size_t threads = std::min<std::size_t>({jobs.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
    if (threads < 2) {  // one core (a web page has no threads): each in turn, here
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            decodeJob(i);
            jobs[i].texture = makeTexture(jobs[i].surface.get(), jobs[i].why);
        }
    } else {
        std::vector<std::thread> pool;
        pool.reserve(threads);
        for (std::size_t t = 0; t < threads; ++t) pool.emplace_back(work);
        for (std::size_t made = 0; made < jobs.size(); made += ready.size()) {
            // The swap hands the old contents of `ready` to `done`, so without this clear the same
            // indices would come round again. With five jobs arriving as 2, 1 and 2, `made` goes
            // 2, 3, 5 and the loop ends.
            ready.clear();
            {
                std::unique_lock lock(doneMutex);
                doneSignal.wait(lock, [&] { return !done.empty(); });
                ready.swap(done);
            }
            for (std::size_t i : ready) jobs[i].texture = makeTexture(jobs[i].surface.get(), jobs[i].why);
        }
        // The workers use this function's locals by reference, so they must finish before it
        // returns.
        for (auto& t : pool) t.join();
    }
    // In the frame's order, as if each had been drawn in turn: the same errors, in the same order.
    for (Job& j : jobs) insert(j.key, *j.info, std::move(j.texture), j.surface.get(), std::move(j.why), &j.measured);
}

// m_frame is the count that get() and insert() write into entries as their last use.
void TextureCache::endFrame() { sweepUnusedEntries(m_entries, m_frame, kSweepEveryFrames, kEvictAfterFrames); }

}  // namespace motor::sdl
