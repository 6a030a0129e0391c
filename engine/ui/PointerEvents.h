#pragma once
// Pointer events of the interface. A component that implements one of these handlers
// receives the event when the pointer acts on the topmost raycast target of its object or
// of one of its descendants (the event goes up to the nearest object that handles it).
//
//   press on an element        -> onPointerDown
//   move beyond kDragThreshold  -> onBeginDrag, then onDrag for each move, onEndDrag on release
//   release on the same element without having dragged -> onPointerClick
#include "engine/world/Geometry.h"

namespace motor {

struct PointerEventData {
    Vec2 position{};       // screen pixels, lower-left origin
    Vec2 delta{};          // since the previous event of this press
    Vec2 pressPosition{};  // where the press began
    int pointerId = 0;     // the finger
};

// Pixels a press must travel before it becomes a drag (a shaky tap stays a tap).
inline constexpr float kDragThreshold = 10.f;

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& e) = 0;
};

}  // namespace motor
