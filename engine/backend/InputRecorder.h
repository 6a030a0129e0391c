#pragma once
// Records what the player does, as the game sees it, into an input script that replays it:
// each touch that begins and lifts without travelling becomes a tap, held as long as it was
// held; one that travels becomes a drag. Times are the game times of the steps that saw the
// touch begin and end, so a replay at the same step lands on the very same steps.
//
// A tap names what it touched (an interface element, or the world object whose collider took
// the ray), so the replay hits it at any screen size; when that object's own centre would not
// hit it again (something else on top there, a name two objects share) the screen point is
// kept instead. Drags keep their screen points. Scripted touches count like real ones: a
// scripted window run records to a script that plays the same.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/InputScript.h"
#include "engine/core/World.h"
#include "engine/world/Geometry.h"

namespace motor {

class InputRecorder : public System {
public:
    // Joins the world's Input phase after every system installed so far (the touches of the
    // frame are applied and the interface laid out by then).
    InputRecorder(World& world, ScriptSettings settings);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void onPhase(World& world, FramePhase phase) override;

    // {"madeWith": {...}, "steps": [...]}; touches still down are left out.
    nlohmann::json script() const;
    std::size_t recorded() const { return m_steps.size(); }
    // Writes script() atomically; empty on success, otherwise the reason.
    std::string write(const std::filesystem::path& file) const;

    // What a tap at `screen` touches now, as a script target: an object path when tapping
    // that object's centre hits it again, otherwise the point itself.
    static nlohmann::json targetAt(World& world, Vec2 screen);

private:
    struct Down {
        int fingerId;
        double beganAt;
        Vec2 start;
        Vec2 last;
        float travelled;  // farthest from the start, in pixels
        nlohmann::json target;
    };
    void finish(const Down& d, double endedAt);

    World& m_world;
    ScriptSettings m_settings;
    std::vector<Down> m_down;
    nlohmann::json m_steps = nlohmann::json::array();
};

}  // namespace motor
