/*
 * Builds raw SDL events by hand and checks what the pointer translator and the window-change
 * mapping make of them, with no window opened. Mouse and finger events become touches with a
 * phase, an id and a position in pixels measured up from the bottom. The translator remembers
 * whether the mouse is held, so a test's events must be fed to one instance in order. An event
 * that makes no touch gives an empty result, which is why results are asserted before they are
 * read.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlEvents.h"

using namespace motor;
using namespace motor::sdl;

namespace {
// The event is zeroed first because SDL_Event is a union. A `which` of 0 stands for a real mouse;
// passing SDL_TOUCH_MOUSEID marks the event as one SDL made from a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// Finger coordinates are fractions of the window, not pixels: 0.5 across a 1280 wide screen is
// 640. The default device must differ from SDL_MOUSE_TOUCHID, or the finger would count as made
// from a mouse.
SDL_Event finger(Uint32 type, float x, float y, SDL_TouchID device = 3, SDL_FingerID id = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Width and height in pixels, then the scale from mouse coordinates to pixels on each axis, here
// one to one.
const PointerSpace kScreen{1280.f, 720.f, 1.f, 1.f};

TEST(PointerTranslator, MouseIsOneTouchBeganMovedEnded) {
    PointerTranslator t;
    EXPECT_FALSE(t.translate(mouseMotion(10, 10), kScreen));  // hovering is no touch
    const auto began = t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 20), kScreen);
    const auto moved = t.translate(mouseMotion(110, 30), kScreen);
    const auto ended = t.translate(mouseButton(SDL_MOUSEBUTTONUP, 120, 40), kScreen);
    ASSERT_TRUE(began && moved && ended);
    EXPECT_EQ(began->phase, PointerPhase::Began);
    EXPECT_EQ(moved->phase, PointerPhase::Moved);
    EXPECT_EQ(ended->phase, PointerPhase::Ended);
    EXPECT_EQ(began->id, PointerEvent::kMouseId);
    // Window y is down from the top; screen y is up from the bottom.
    EXPECT_EQ(began->position, (Vec2{100.f, 700.f}));
    EXPECT_EQ(ended->position, (Vec2{120.f, 680.f}));
    // After the release, motion is hovering again and makes no touch, yet the position still
    // follows it: 720 - 50 = 670.
    EXPECT_FALSE(t.translate(mouseMotion(130, 50), kScreen));
    EXPECT_EQ(t.mousePosition(), (Vec2{130.f, 670.f}));
}

TEST(PointerTranslator, EventsMadeUpFromTheOtherKindAreDropped) {
    PointerTranslator t;
    // A finger tap, and the mouse events SDL may make from it: one touch, handled once.
    const SDL_Event events[] = {
        finger(SDL_FINGERDOWN, 0.5f, 0.5f),
        mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID),
        mouseMotion(641, 361, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERUP, 0.5f, 0.5f),
        mouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID),
        // A mouse click, and the finger SDL may make from it.
        mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10),
        finger(SDL_FINGERDOWN, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),
        finger(SDL_FINGERUP, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),
        mouseButton(SDL_MOUSEBUTTONUP, 10, 10),
    };
    std::vector<PointerEvent> out;
    for (const auto& e : events)
        if (auto p = t.translate(e, kScreen)) out.push_back(*p);
    // Nine events go in and four come out: the real finger's down and up, then the real mouse's
    // down and up.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_FALSE(out[0].fromMouse);
    EXPECT_FALSE(out[1].fromMouse);
    EXPECT_TRUE(out[2].fromMouse);
    EXPECT_TRUE(out[3].fromMouse);
    EXPECT_EQ(out[0].position, (Vec2{640.f, 360.f}));
}

TEST(PointerTranslator, OtherButtonsAndRepeatedPressesAreNoTouch) {
    PointerTranslator t;
    EXPECT_FALSE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT), kScreen));
    EXPECT_FALSE(t.translate(mouseButton(SDL_MOUSEBUTTONUP, 1, 1), kScreen));  // a release never pressed
    EXPECT_TRUE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), kScreen));
    // A second press while the button is held gives nothing, so one touch cannot begin twice.
    EXPECT_FALSE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), kScreen));
}

TEST(PointerTranslator, FingersOfTwoDevicesNeverShareAnId) {
    PointerTranslator t;
    // Both devices report finger 0, so the touch id has to depend on the device as well as the
    // finger.
    const auto a = t.translate(finger(SDL_FINGERDOWN, 0.f, 0.f, 1, 0), kScreen);
    const auto b = t.translate(finger(SDL_FINGERDOWN, 0.f, 0.f, 2, 0), kScreen);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->id, b->id);
    EXPECT_NE(a->id, PointerEvent::kMouseId);
}

TEST(PointerTranslator, HighDensityWindowsScaleMouseToPixels) {
    PointerTranslator t;
    const PointerSpace retina{2560.f, 1440.f, 2.f, 2.f};
    // Scaling comes before the flip: x is 100 * 2 = 200, and y is 1440 - 100 * 2 = 1240.
    const auto p = t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), retina);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->position, (Vec2{200.f, 1240.f}));
}

TEST(PointerTranslator, LosingFocusCancelsAHeldMouse) {
    PointerTranslator t;
    // Only the held state matters here; without it the focus loss would have no touch to cancel.
    t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), kScreen);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    const auto p = t.translate(e, kScreen);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->phase, PointerPhase::Canceled);
    EXPECT_FALSE(t.mouseHeld());
}

TEST(WindowChanges, MapToFocusAndBackground) {
    const std::pair<Uint8, WindowChange> cases[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, WindowChange::FocusGained}, {SDL_WINDOWEVENT_FOCUS_LOST, WindowChange::FocusLost},
        {SDL_WINDOWEVENT_MINIMIZED, WindowChange::Hidden},         {SDL_WINDOWEVENT_RESTORED, WindowChange::Shown},
        {SDL_WINDOWEVENT_SIZE_CHANGED, WindowChange::Resized},     {SDL_WINDOWEVENT_MOVED, WindowChange::None},
    };
    for (const auto& [event, change] : cases) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        // The cast prints the event as a number; a Uint8 would be streamed as a character.
        EXPECT_EQ(windowChange(e), change) << int(event);
    }
    // Going to the background is an application event told apart by its type alone, with no window
    // event code set.
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_EQ(windowChange(bg), WindowChange::Hidden);
}
}  // namespace
