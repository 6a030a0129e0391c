#include "engine/backend/sdl/SdlWindow.h"

#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <string_view>

#include "engine/compat/Browser.h"

namespace motor::sdl {
namespace {
// SDL falls back to drivers that show nothing (offscreen, dummy) when there is no display;
// those count as a display only when asked for by name.
bool asked(const char* driver) {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && std::string_view(wanted) == driver;
}

std::string noDisplayReason() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        return "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#endif
    return {};
}

// The game reads taps and a few keys, never typed text: X's input method need not read the
// locale's whole table of key compositions as the video starts (about half of SDL's video
// start, some 14 ms before the first frame). A player's own XCOMPOSEFILE is left as it is.
void skipKeyCompositions() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    ::setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
}

bool wantsSoftware(const WindowOptions& options) {
    if (options.software) return true;
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && std::string_view(driver) == "software";
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string& why) {
    // A tap is handled once: SDL makes no mouse events from touches and no touches from the
    // mouse; our pointer layer turns the mouse into the one touch itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (why = noDisplayReason(); !why.empty()) return nullptr;
    skipKeyCompositions();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("no display could be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") && !asked(driver)) {
        why = std::string("no display found (only SDL's \"") + driver + "\" video driver started)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A page's canvas draws with WebGL: made so at once, SDL need not remake it for the renderer
    // (which hides and shows it again, and the game would pause at the hiding).
    if (browser::kInPage) flags |= SDL_WINDOW_OPENGL;
    w->m_window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                       options.height, flags));
    if (!w->m_window) {
        why = std::string("the window could not be made (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    const Uint32 vsyncFlag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (wantsSoftware(options)) {
        // The software renderer's picture goes straight to the window (X11 shared memory),
        // not through an OpenGL texture: a third of a second less to open, faster presents.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->m_renderer.reset(SDL_CreateRenderer(w->m_window.get(), -1, SDL_RENDERER_SOFTWARE | vsyncFlag));
    } else {
        w->m_renderer.reset(SDL_CreateRenderer(w->m_window.get(), -1, SDL_RENDERER_ACCELERATED | vsyncFlag));
        if (!w->m_renderer) w->m_renderer.reset(SDL_CreateRenderer(w->m_window.get(), -1, SDL_RENDERER_SOFTWARE | vsyncFlag));
    }
    if (!w->m_renderer) {
        why = std::string("no renderer could be made (") + SDL_GetError() + ")";
        w->m_window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->m_renderer.get(), &info);
    w->m_rendererName = info.name ? info.name : "unknown";
    w->m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    w->m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(w->m_renderer.get(), SDL_BLENDMODE_BLEND);
    return w;
}

SdlWindow::~SdlWindow() {
    m_renderer.reset();
    m_window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &w, &h);
    return w;
}

int SdlWindow::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &w, &h);
    return h;
}

std::string SdlWindow::resize(int width, int height) {
    if (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN) return "the window is full screen";
    // Drawable pixels per window unit stay what they are (the same display).
    const float sx = pixelScaleX(), sy = pixelScaleY();
    const int pw = static_cast<int>(static_cast<float>(width) * sx + 0.5f),
              ph = static_cast<int>(static_cast<float>(height) * sy + 0.5f);
    SDL_SetWindowSize(m_window.get(), width, height);
    // The window system answers in its own time; the renderer learns the new size from the
    // event SDL queues for it (the events stay queued for the frame loop to read).
    const Uint64 until = SDL_GetTicks64() + 1000;
    for (;;) {
        SDL_PumpEvents();
        int ww = 0, wh = 0;
        SDL_GetWindowSize(m_window.get(), &ww, &wh);
        if (ww == width && wh == height && pixelWidth() == pw && pixelHeight() == ph) return {};
        if (SDL_GetTicks64() >= until)
            return "the window system left it at " + std::to_string(ww) + "x" + std::to_string(wh) + " (drawable " +
                   std::to_string(pixelWidth()) + "x" + std::to_string(pixelHeight()) + ")";
        SDL_Delay(5);
    }
}

float SdlWindow::pixelScaleX() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window.get(), &ww, &wh);
    return ww > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(ww) : 1.f;
}

float SdlWindow::pixelScaleY() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window.get(), &ww, &wh);
    return wh > 0 ? static_cast<float>(pixelHeight()) / static_cast<float>(wh) : 1.f;
}

void SdlWindow::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(m_window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::setVSync(bool on) {
    if (on == m_vsync) return;
    if (SDL_RenderSetVSync(m_renderer.get(), on ? 1 : 0) == 0) m_vsync = on;
}

std::string SdlWindow::saveScreenshot(const std::filesystem::path& file) const { return saveRendererPng(m_renderer.get(), file); }

std::string saveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return std::string("the drawn size is unknown (") + SDL_GetError() + ")";
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot) return std::string("no memory for the picture (") + SDL_GetError() + ")";
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0)
        return std::string("the frame could not be read (") + SDL_GetError() + ")";
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0)
        return "could not write " + file.string() + " (" + IMG_GetError() + ")";
    return {};
}

}  // namespace motor::sdl
