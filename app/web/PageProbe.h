#pragma once
// What the web page (its test, or a developer at the browser console) can ask the running
// game: the scene, frames and game time, the run report's figures, where an object is on the
// canvas, and which taps the automatic cook would make now. The page then touches the canvas
// itself, so every tap goes the way a finger's does. Asking changes nothing in the game.
//
//   Module.ccall('zampira_probe_state', 'string')            -> {"scene", "frames", ...}
//   Module.ccall('zampira_probe_where', 'string', ['string'], ['Mesa/Plato0'])  -> {"x", "y"}
//   Module.ccall('zampira_probe_cook', 'string')             -> [{"at", "tap"}, ...]
//   Module.ccall('zampira_probe_stars', 'string', ['string'], ['Caribe-1'])  -> {"stars": n or null}
//     (what the save holds for a level; null: never reached)
#include <cstdint>
#include <memory>
#include <string>

namespace motor {
class World;
}
namespace Presentation::Kitchen {
class CocineroAutomatico;
}

namespace zampira::web {

class PageProbe {
public:
    explicit PageProbe(motor::World& world);
    ~PageProbe();
    PageProbe(const PageProbe&) = delete;
    PageProbe& operator=(const PageProbe&) = delete;

    // Around each frame's work (events, steps, drawing).
    void frameBegins();
    void frameDone();

    const char* state();
    const char* where(const char* path);
    const char* cook();
    const char* stars(const char* levelId);

private:
    motor::World& m_world;
    std::uint64_t m_frames = 0;
    double m_firstFrameAt = -1.0;  // the page's clock (ms since navigation)
    double m_frameBegan = 0.0;
    double m_workMs = 0.0;  // the frames' work, summed (the page divides by frames)
    std::unique_ptr<Presentation::Kitchen::CocineroAutomatico> m_cook;
    std::string m_cookScene;
    std::size_t m_tapsSeen = 0;
    std::string m_answer;
};

}  // namespace zampira::web
