#pragma once
// A sprite: a picture file under content/ (SVG or PNG), the pixel rectangle used from it,
// a pivot and a pixels-per-unit scale. Authored by path, as a string or as an object:
//
//   "sprite": "sprites/dishes/arepa/crudo.svg"
//   "sprite": {"path": "sprites/ui/boton.svg", "pivot": [0.5, 0], "pixelsPerUnit": 200,
//              "rect": [0, 0, 64, 32]}
//
// The picture's size comes from the file itself (the SVG root's width and height, or its
// viewBox; the PNG header), read without decoding the picture, the first time anything asks
// for it: a run reads only the pictures it lays out, draws or hit-tests, not every picture its
// content names (every dish of every region). The hit-test alpha mask is
// coarse: headless, a sprite is opaque over its whole rectangle; the window backend, once it
// has decoded the picture, fills a low-resolution mask with setAlphaMask.
//
// Sprites are shared by every world of the process, on any thread: the size is read once, under
// a lock, by whichever thread asks first, and never changes after; the mask is set whole and
// read through its own pointer.
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/world/Geometry.h"

namespace motor {

struct SpriteOptions {
    Vec2 pivot{0.5f, 0.5f};  // 0..1 across the rectangle, from its lower-left corner
    float pixelsPerUnit = 100.f;
    bool hasRect = false;  // false: the whole picture
    Rect rect{};           // pixels, lower-left origin of the picture
    bool operator==(const SpriteOptions&) const = default;
    bool isDefault() const { return *this == SpriteOptions{}; }
};

class Sprite {
public:
    // A sprite whose picture is already measured.
    Sprite(std::string path, std::filesystem::path file, Vec2 textureSize, bool decoded, const SpriteOptions& options);
    // A sprite measured from its file the first time its size is asked for.
    Sprite(std::string path, std::filesystem::path file, const SpriteOptions& options);

    // The content path, "sprites/dishes/arepa/crudo.svg", and the file on disk.
    const std::string& path() const { return m_path; }
    const std::filesystem::path& file() const { return m_file; }
    // False when the file's header could not be read: the backend draws a placeholder.
    bool decoded() const {
        measure();
        return m_decoded;
    }
    // Unique per loaded sprite, for caches (textures, rasterised sizes).
    std::uint32_t id() const { return m_id; }

    // The whole picture, pixels.
    Vec2 textureSize() const {
        measure();
        return m_textureSize;
    }
    // The part used, pixels.
    const Rect& rect() const {
        measure();
        return m_options.rect;
    }
    Vec2 pivot() const { return m_options.pivot; }
    float pixelsPerUnit() const { return m_options.pixelsPerUnit; }
    const SpriteOptions& options() const {
        measure();
        return m_options;
    }
    // Size in world units and local bounds around the pivot (before any transform).
    Vec2 worldSize() const { return rect().size() * (1.f / m_options.pixelsPerUnit); }
    Bounds bounds() const;

    // Alpha 0..1 at a point of the rectangle given as 0..1 (u right, v up). Outside: 0.
    float alphaAt(Vec2 uv) const;
    bool hasAlphaMask() const { return mask() != nullptr; }
    // A coarse alpha mask, row by row from the top row of the picture (as decoders give it).
    void setAlphaMask(int width, int height, std::vector<std::uint8_t> alpha);

private:
    void measure() const {
        if (!m_measured.load(std::memory_order_acquire)) measureFile();
    }
    void measureFile() const;
    void settle(Vec2 textureSize, bool decoded) const;

    std::string m_path;
    std::filesystem::path m_file;
    // Written once, before m_measured turns true, and only read after it has.
    mutable Vec2 m_textureSize;
    mutable bool m_decoded = false;
    mutable SpriteOptions m_options;
    mutable std::atomic<bool> m_measured{false};
    mutable std::mutex m_measureMutex;
    std::uint32_t m_id;
    struct AlphaMask {
        int width = 0, height = 0;
        std::vector<std::uint8_t> alpha;
    };
    std::shared_ptr<const AlphaMask> mask() const;
    mutable std::mutex m_maskMutex;  // only around m_mask itself: a mask is replaced whole, never changed
    std::shared_ptr<const AlphaMask> m_mask;
};

using SpriteRef = std::shared_ptr<Sprite>;

// Sprites by content path and options, loaded once per process and shared by every world, on
// any thread.
class SpriteLibrary {
public:
    static SpriteLibrary& instance();
    // Null with `error` set for a path that is not a picture under content/ or a file that
    // is missing. A file whose size cannot be read is a placeholder, with one engine error when
    // its size is first asked for (at once for a sprite with a rect, which must fit the picture).
    SpriteRef load(const std::string& path, const SpriteOptions& options, std::string& error);
    SpriteRef load(const std::string& path, std::string& error) { return load(path, SpriteOptions{}, error); }
    void clear();
    // Every sprite loaded so far (the window backend warms its textures from it).
    std::vector<SpriteRef> loaded() const;

private:
    // A request as it was written: the content folder, the path and the options' bits. Asked
    // again (a template's pictures, each time it is instantiated in a frame), it is found
    // without building the normalised key below.
    struct Request {
        std::string folder, path;
        std::array<std::uint32_t, 8> options{};
    };
    struct RequestView {
        std::string_view folder, path;
        std::array<std::uint32_t, 8> options{};
    };
    struct RequestOrder {
        using is_transparent = void;
        // Both sides compared as views, so a Request and a RequestView order alike.
        template <class R>
        static auto key(const R& r) {
            return std::tuple<std::string_view, std::string_view, const std::array<std::uint32_t, 8>&>(r.path, r.folder,
                                                                                                       r.options);
        }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return key(a) < key(b);
        }
    };
    static std::array<std::uint32_t, 8> optionBits(const SpriteOptions& options);
    // The content folder as the cache keys name it; the last one asked is kept.
    std::string normalFolder(const std::string& folder);

    mutable std::mutex m_mutex;
    std::map<std::string, SpriteRef> m_cache;  // by normalised file and options
    std::map<Request, SpriteRef, RequestOrder> m_requests;
    std::pair<std::string, std::string> m_folder;  // a folder as given, and its normal form
};

// The size of a picture file from its header. False with a reason when it cannot be read.
bool readPictureSize(const std::filesystem::path& file, Vec2& size, std::string& reason);
// A content path a sprite may use: relative, inside content/, without "..", ending .svg or .png.
bool isSafeContentPicturePath(const std::string& path, std::string& reason);

template <>
struct FieldCodec<SpriteRef> {
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, SpriteRef& out, LoadContext& ctx, const std::string& path);
    static Json write(const SpriteRef& v);
};

}  // namespace motor
