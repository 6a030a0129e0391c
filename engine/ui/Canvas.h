#pragma once
// The root of an interface tree, drawn over the world in screen space. Its size follows the
// screen, scaled from a reference resolution: the scale factor blends the width ratio and
// the height ratio (in log space) by matchWidthOrHeight (0 width, 1 height), so a phone
// wider than the reference keeps the full height of the interface and gains width.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/world/Geometry.h"

namespace motor {

class Transform;

// The reference resolution: two sizes above zero, authored as [1280, 720].
struct ReferenceResolution {
    Vec2 size{1280.f, 720.f};
    bool operator==(const ReferenceResolution&) const = default;
};

template <>
struct FieldCodec<ReferenceResolution> {
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, ReferenceResolution& out, LoadContext& ctx, const std::string& path);
    static Json write(const ReferenceResolution& v) { return FieldCodec<Vec2>::write(v.size); }
};

class Canvas : public Component {
public:
    static void registerType();

    Vec2 referenceResolution() const { return m_reference.size; }
    // Ignored unless both sizes are above zero.
    void setReferenceResolution(Vec2 size);
    float matchWidthOrHeight() const { return m_match; }
    void setMatchWidthOrHeight(float m);
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order);

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's own size in canvas units: the screen over the scale factor.
    Vec2 canvasSize() const;
    std::uint64_t sequence() const { return m_sequence; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Internal: puts the canvas's Transform over the screen (centre, scale).
    void placeOnScreen(Transform& t) const;

private:
    friend class UiService;
    ReferenceResolution m_reference;
    float m_match = 0.5f;
    // The scale for the screen as it was at that revision (hit tests ask for it often).
    mutable float m_cachedScale = 0.f;
    mutable std::uint32_t m_cachedRevision = 0;
    mutable Vec2 m_cachedReference{};
    mutable float m_cachedMatch = -1.f;
    int m_sortingOrder = 0;
    std::uint64_t m_sequence = 0;
};

}  // namespace motor
