/*
 * Runs the game in a window: each frame reads SDL's events, runs the world steps that have fallen
 * due, draws the result and waits to keep the wanted pace. Pointer events pass through the
 * translator into the world's input, and window changes reach the game through its app events. The
 * run loop repeats frames until its game time is used up or a quit is seen.
 */
#include "engine/backend/sdl/SdlRunner.h"

#include "engine/backend/sdl/AlphaMask.h"
#include "engine/core/AppEvents.h"
#include "engine/core/Log.h"
#include "engine/core/StopSignal.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/world/Screen.h"

namespace motor::sdl {
namespace {
// A minimised window draws nothing and idles at this pace (the game decides whether to pause).
constexpr int kMinimisedFramesPerSecond = 10;
}  // namespace

std::unique_ptr<SdlRunner> SdlRunner::open(World& world, const WindowOptions& options, std::string& why) {
    // Taken before the window opens, so the first-frame time measured in draw() includes opening
    // it.
    const auto opened = FramePacer::Clock::now();
    auto window = SdlWindow::open(options, why);
    if (!window) return nullptr;
    std::unique_ptr<SdlRunner> runner(new SdlRunner(world, std::move(window)));
    runner->m_opened = opened;
    return runner;
}

// The executor is built from the window's renderer, so m_window must be declared before m_executor
// in the class: members are initialised in declaration order.
SdlRunner::SdlRunner(World& world, std::unique_ptr<SdlWindow> window)
    : m_world(world), m_window(std::move(window)), m_executor(std::make_unique<DrawExecutor>(m_window->renderer())) {
    syncScreenSize();
    m_executor->textures().setOnFirstDecode(fillSpriteMasks);
}

SdlRunner::~SdlRunner() {
    m_executor.reset();  // textures go before their renderer
}

void SdlRunner::syncScreenSize() {
    Screen& screen = Screen::of(m_world);
    const int w = m_window->pixelWidth(), h = m_window->pixelHeight();
    if (w != screen.width() || h != screen.height()) screen.setSize(w, h);
}

std::string SdlRunner::resizeWindow(int width, int height) {
    std::string why = m_window->resize(width, height);
    syncScreenSize();
    return why;
}

// Gives a touch a small number that stays the same while it lasts: its slot plus one, since 0 is
// the mouse. Only a beginning touch may claim a slot, the lowest free one; a move or end of a
// finger not being followed gives -1 and is ignored by feed().
int SdlRunner::fingerFor(std::int64_t id, bool beginning) {
    for (std::size_t i = 0; i < m_fingers.size(); ++i)
        if (m_fingerUsed[i] && m_fingers[i] == id) return static_cast<int>(i) + 1;
    if (!beginning) return -1;
    for (std::size_t i = 0; i < m_fingers.size(); ++i)
        if (!m_fingerUsed[i]) {
            m_fingerUsed[i] = true;
            m_fingers[i] = id;
            return static_cast<int>(i) + 1;
        }
    return -1;  // more fingers than we follow
}

void SdlRunner::feed(const PointerEvent& e) {
    Input& input = Input::of(m_world);
    int finger = 0;  // the mouse
    if (!e.fromMouse) {
        finger = fingerFor(e.id, e.phase == PointerPhase::Began);
        if (finger < 0) return;
        // The slot is freed before the input is told, but `finger` keeps its number for the call
        // below. The next new finger may then take the same number.
        if (e.phase == PointerPhase::Ended || e.phase == PointerPhase::Canceled)
            m_fingerUsed[static_cast<std::size_t>(finger - 1)] = false;
    }
    switch (e.phase) {
        case PointerPhase::Began: input.feedBegan(finger, e.position); break;
        case PointerPhase::Moved: input.feedMoved(finger, e.position); break;
        case PointerPhase::Ended: input.feedEnded(finger, e.position); break;
        case PointerPhase::Canceled: input.feedCanceled(finger); break;
    }
}

void SdlRunner::pumpEvents() {
    AppEvents& app = m_world.service<AppEvents>();
    const PointerSpace space{static_cast<float>(m_window->pixelWidth()), static_cast<float>(m_window->pixelHeight()),
                             m_window->pixelScaleX(), m_window->pixelScaleY()};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Each event is offered to the translator and also to windowChange() below, because a loss
        // of focus means something to both.
        if (auto p = m_pointer.translate(e, space)) feed(*p);
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) m_window->toggleFullscreen();
        // A new window shows, hides and shows itself again, and takes focus, while it opens:
        // that is not the player leaving, so nothing is told to the game before the first
        // drawn frame (the window's own state is still followed).
        const bool opening = m_firstFrameMs < 0.0;
        switch (windowChange(e)) {
            case WindowChange::Close: m_quit = true; break;
            case WindowChange::FocusGained:
                if (!opening) app.setFocus(true);
                break;
            case WindowChange::FocusLost:
                if (!opening) app.setFocus(false);
                break;
            case WindowChange::Hidden:
                m_minimised = true;
                if (!opening) app.setPaused(true);
                break;
            case WindowChange::Shown:
                m_minimised = false;
                if (!opening) app.setPaused(false);
                break;
            case WindowChange::Resized: syncScreenSize(); break;
            case WindowChange::None: break;
        }
    }
}

void SdlRunner::applyPacing() {
    const Screen& screen = Screen::of(m_world);
    SDL_DisplayMode mode{};
    int refresh = 0;
    // If the query fails the refresh rate stays 0 and the plan is made with that.
    if (SDL_GetWindowDisplayMode(m_window->window(), &mode) == 0) refresh = mode.refresh_rate;
    const PacingPlan plan =
        FramePacer::plan(screen.targetFrameRate(), screen.vSyncCount(), refresh, !m_window->isSoftware(), m_maxFramesPerSecond);
    // This runs every frame, so the renderer's setting is touched only when the plan differs from
    // it.
    if (plan.rendererVSync != m_window->vsync()) m_window->setVSync(plan.rendererVSync);
    m_plan = plan;
}

void SdlRunner::draw(const std::function<void()>& afterDraw) {
    m_drawer.build(m_world, m_list);
    const Color& bg = m_drawer.background();
    SDL_Renderer* r = m_window->renderer();
    SDL_SetRenderDrawColor(r, colourByte(bg.r), colourByte(bg.g), colourByte(bg.b), 255);
    SDL_RenderClear(r);
    m_executor->draw(m_list);
    // Called before presenting, while the finished picture can still be read back; SDL does not
    // promise the back buffer's contents afterwards.
    if (afterDraw) afterDraw();
    SDL_RenderPresent(r);
    m_executor->endFrame();
    ++m_framesDrawn;
    if (m_firstFrameMs < 0.0) {
        m_firstFrame = FramePacer::Clock::now();
        m_firstFrameMs = std::chrono::duration<double, std::milli>(m_firstFrame - m_opened).count();
    }
}

void SdlRunner::redraw(const std::function<void()>& afterDraw) { draw(afterDraw); }

bool SdlRunner::frame(const std::function<void()>& afterDraw, const AfterStep& afterStep) {
    const double real = m_pacer.beginFrame();
    // A clock set on the runner replaces the measured time for stepping, but the pacer's frame is
    // begun either way.
    const double seconds = m_clock ? m_clock() : real;
    pumpEvents();  // what happened since the last frame reaches the first step below
    const int due = m_steps.take(seconds);
    for (int i = 0; i < due; ++i) {
        // Checked before each step, because one frame may owe several and would otherwise run past
        // the end that run() set. The epsilon keeps rounding in the summed time from letting in
        // one step too many.
        if (m_endAtUnscaled >= 0.0 && Time::unscaledTime() >= m_endAtUnscaled - kTimeEpsilon) break;
        m_world.step(m_steps.step());
        ++m_stepsRun;
        if (m_world.service<AppEvents>().quitRequested || stopSignal()) m_quit = true;
        if (m_quit || (afterStep && afterStep())) {
            // Steps that were due but not run are handed back: with 3 due and a stop after the
            // first, i is 0 and 2 go back. A true result from afterStep ends only this frame's
            // steps; the frame is still drawn, and run() goes on unless m_quit is set.
            m_steps.giveBack(due - i - 1);
            break;
        }
    }
    // Asked again because a frame with no step due never reaches the test inside the loop.
    if (m_world.service<AppEvents>().quitRequested || stopSignal()) m_quit = true;
    if (!m_minimised)
        draw(afterDraw);
    else if (afterDraw)
        afterDraw();
    // Done after the steps, so a frame rate the game has just changed already applies to the wait
    // below.
    applyPacing();
    m_pacer.waitForNextFrame(m_minimised ? kMinimisedFramesPerSecond : m_plan.framesPerSecond);
    return !m_quit;
}

std::uint64_t SdlRunner::run(const WindowRunOptions& options, const std::function<void()>& afterDraw,
                             const AfterStep& afterStep) {
    const double start = Time::unscaledTime();
    const std::uint64_t before = m_stepsRun;
    // A close seen in an earlier run must not end this one at its first frame.
    m_quit = false;
    setStep(options.step);
    m_maxFramesPerSecond = options.maxFramesPerSecond;
    applyPacing();
    // Like the headless runner, unscaled game time decides the end, so a paused game still
    // ends, after exactly as many steps as a headless run of the same seconds.
    m_endAtUnscaled = options.seconds > 0.0 ? start + options.seconds : -1.0;
    // Zero or negative seconds means no time limit, so only a quit ends the loop.
    while (options.seconds <= 0.0 || Time::unscaledTime() - start < options.seconds - kTimeEpsilon)
        if (!frame(afterDraw, afterStep)) break;
    // Both limits belong to this run alone; left set, they would also bind a later direct call to
    // frame().
    m_endAtUnscaled = -1.0;
    m_maxFramesPerSecond = 0;
    return m_stepsRun - before;
}

}  // namespace motor::sdl
