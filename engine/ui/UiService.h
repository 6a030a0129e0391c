#pragma once
// The interface of a world: its canvases, the layout pass, the draw list the backend walks,
// the pointer hit test, and the dispatch of pointer events.
//
// Each frame, at the Input phase (after the touches are applied), the layout runs and the
// primary pointer's press, moves and release become pointer events on the topmost raycast
// target under it. The layout runs again after the frame, before drawing.
//
// Draw order: canvases by sorting order (then the order they were enabled); inside a
// canvas, depth first in scene order, so later siblings draw on top of earlier ones and
// children on top of their parent.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEvents.h"
#include "engine/world/Physics2D.h"

namespace motor {

class Canvas;
class Graphic;
class RectTransform;

class UiService : public System, public ScreenCover {
public:
    static UiService& of(World& world);
    UiService();

    // Lays every canvas out and rebuilds the draw list (no allocation once it has grown).
    void layout();
    // Back to front, active and enabled graphics only, as of the last layout.
    const std::vector<Graphic*>& drawList() const { return m_drawList; }
    const std::vector<Canvas*>& canvases() const { return m_canvases; }

    // The topmost raycast target under the screen point, as of the last layout; or null.
    Graphic* raycast(Vec2 screen) const;
    bool coversScreenPoint(Vec2 screen) const override { return raycast(screen) != nullptr; }

    void onPhase(World& world, FramePhase phase) override;

    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);
    void canvasOrderChanged();
    // A graphic going away leaves the draw list at once, so nothing walks a freed one.
    void forget(Graphic& g);

private:
    void visit(GameObject& o, const RectTransform* parent, Vec2 parentSize);
    void dispatchPointer();
    void endPress();
    World* m_world = nullptr;
    std::vector<Canvas*> m_canvases;
    std::vector<Graphic*> m_drawList;
    std::uint64_t m_nextCanvasSequence = 0;

    // The press in progress.
    bool m_pressing = false;
    bool m_dragging = false;
    Vec2 m_pressPosition{};
    Vec2 m_lastPosition{};
    Ref<Component> m_clickTarget;
    Ref<Component> m_dragTarget;
};

}  // namespace motor
