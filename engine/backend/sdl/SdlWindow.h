#pragma once
// The game's window and its renderer. Hardware rendering when the machine has it, the
// software renderer otherwise (or when asked: --software, SDL_RENDER_DRIVER=software), with
// SDL's render batching on either way.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlHandles.h"

namespace motor::sdl {

struct WindowOptions {
    std::string title = "Zampira";
    int width = 1280;  // a phone held sideways, at the art's reference size
    int height = 720;
    bool software = false;
    bool vsync = false;
    bool fullscreen = false;
};

class SdlWindow {
public:
    // Null, with `why` set, when there is no display or no renderer can be made.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string& why);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return m_window.get(); }
    SDL_Renderer* renderer() const { return m_renderer.get(); }
    const std::string& rendererName() const { return m_rendererName; }
    bool isSoftware() const { return m_software; }

    // Drawable size in pixels (larger than the window's size on a high-density screen).
    int pixelWidth() const;
    int pixelHeight() const;
    // Pixels per window unit, to turn mouse coordinates into drawable pixels.
    float pixelScaleX() const;
    float pixelScaleY() const;

    void toggleFullscreen();
    // Gives the window a new size in window units and waits (a second at most) until the
    // window system and the renderer report it. Empty on success, otherwise the reason.
    std::string resize(int width, int height);
    // Applies the game's vertical sync choice when it changes.
    void setVSync(bool on);
    bool vsync() const { return m_vsync; }

    // Saves what has been drawn this frame (call before present) as a PNG. Empty on success,
    // otherwise the reason.
    std::string saveScreenshot(const std::filesystem::path& file) const;

private:
    SdlWindow() = default;
    WindowPtr m_window;
    RendererPtr m_renderer;
    std::string m_rendererName;
    bool m_software = false;
    bool m_vsync = false;
};

// Saves a renderer's current target as a PNG (the window, or a software renderer's surface).
std::string saveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace motor::sdl
