#pragma once
// The interface of a world: its canvases, the layout pass, the draw list the backend walks,
// the pointer hit test, and the dispatch of pointer events.
//
// Each frame, at the Input phase (after the touches are applied), the layout runs and every
// touch's press, moves and release become pointer events on the topmost raycast target under
// it. Each touch is its own pointer: two thumbs press two buttons in the same frame, and a
// finger that lands or lifts never ends another finger's press or drag. The layout runs again
// after the frame, before drawing. Both passes are skipped when nothing that moves an element
// or changes what is drawn has happened since the last one (see World::markLayoutChanged).
//
// Draw order: canvases by sorting order (then the order they were enabled); inside a
// canvas, depth first in scene order, so later siblings draw on top of earlier ones and
// children on top of their parent.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/world/Physics2D.h"

namespace motor {

class Screen;

class Canvas;
class Graphic;
class RectTransform;

class UiService : public System, public ScreenCover {
public:
    static UiService& of(World& world);
    UiService();

    // Lays every canvas out and rebuilds the draw list (no allocation once it has grown).
    void layout();
    // The same, only when something it depends on changed since the last pass (the world's
    // layout revision or the screen); true when it laid out. The frame calls this one.
    bool layoutIfChanged();
    // Passes laid out so far (benchmarks and tests watch that still frames skip it).
    std::uint64_t layoutPasses() const { return m_layoutPasses; }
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

    // Every click of any button, after its own onClick (the game's tap sound listens here).
    Notification<> buttonClicked;

private:
    // The last pass is this world's and nothing it depends on changed since.
    bool laidOutFor(const World& world) const;
    // One finger's press in progress.
    struct Press {
        int fingerId = -1;  // -1: a free entry
        bool dragging = false;
        bool seen = false;  // its finger is still among this frame's touches
        Vec2 pressPosition{};
        Vec2 lastPosition{};
        Ref<Component> clickTarget;
        Ref<Component> dragTarget;
    };

    void visit(GameObject& o, const RectTransform* parent, Vec2 parentSize);
    // onPhase's work when something moved or a finger is down.
    [[gnu::noinline]] void phaseWork(World& world, FramePhase phase);
    void dispatchPointers();
    void dispatchTouch(const Touch& touch);
    void beginPress(Press& press, const Touch& touch);
    void movePress(Press& press, Vec2 position);
    void releasePress(Press& press, Vec2 position, bool canceled);
    Press* pressOf(int fingerId);
    // Its world, with the world's screen and touches found once: each frame asks them twice.
    void attach(World& world);
    World* m_world = nullptr;
    const Screen* m_screen = nullptr;
    const Input* m_input = nullptr;
    std::vector<Canvas*> m_canvases;
    std::vector<Graphic*> m_drawList;
    std::uint64_t m_nextCanvasSequence = 0;
    // What the last pass saw: the world's layout revision and the screen's.
    std::uint64_t m_laidOutRevision = 0;
    std::uint32_t m_laidOutScreen = 0;
    std::uint64_t m_layoutPasses = 0;

    std::array<Press, Input::kMaxTouches> m_presses{};
    bool m_pressing = false;  // some entry of m_presses holds a finger
};

}  // namespace motor
