#pragma once
// The yardstick for our renderer: a bare SDL loop that blits the same textures with the same
// rectangles in the same order as the runner's last draw list, nothing else; and a reporter
// that keeps each benchmark's time per frame so alternated runs are compared by their medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlRunner.h"

namespace benchsdl {

struct Blit {
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    double angle;
};

// Replays the draw list's texture lookups once, so the bare loop blits exactly what we drew.
inline std::vector<Blit> captureBlits(motor::sdl::SdlRunner& runner) {
    std::vector<Blit> blits;
    auto& ex = runner.executor();
    for (const auto& c : runner.drawList().commands()) {
        if (c.kind == motor::DrawKind::Sprite && c.image) {
            const auto t = ex.textures().get(*c.image, c.imageW, c.imageH);
            const SDL_Rect src{static_cast<int>(std::lround(c.uv.x * t.w)), static_cast<int>(std::lround(c.uv.y * t.h)),
                               static_cast<int>(std::lround(c.uv.w * t.w)), static_cast<int>(std::lround(c.uv.h * t.h))};
            blits.push_back({t.texture, src, {c.dst.x, c.dst.y, c.dst.w, c.dst.h}, c.angle});
        } else if (c.kind == motor::DrawKind::Text && c.text) {
            const auto t = ex.texts().get(*c.font, c.fontSize, 0x331a0d, *c.text, static_cast<int>(c.dst.w), 1);
            if (!t.texture) continue;
            const float x = std::round(c.dst.x + (c.dst.w - t.w) * 0.5f), y = std::round(c.dst.y + (c.dst.h - t.h) * 0.5f);
            blits.push_back({t.texture, {0, 0, t.w, t.h}, {x, y, static_cast<float>(t.w), static_cast<float>(t.h)}, 0.0});
        }
    }
    return blits;
}

inline void bareFrame(motor::sdl::SdlRunner& runner, const std::vector<Blit>& blits) {
    SDL_Renderer* r = runner.window().renderer();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Blit& b : blits) {
        if (b.angle == 0.0)
            SDL_RenderCopyF(r, b.texture, &b.src, &b.dst);
        else
            SDL_RenderCopyExF(r, b.texture, &b.src, &b.dst, b.angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(r);
}

// Keeps each benchmark's time per frame for the figures printed at the end.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> msPerFrame;
    FigureReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                msPerFrame[r.run_name.function_name].push_back(r.GetAdjustedRealTime() /
                                                               benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3);
        ConsoleReporter::ReportRuns(runs);
    }
    double median(const std::string& name) const {
        const auto it = msPerFrame.find(name);
        if (it == msPerFrame.end() || it->second.empty()) return 0.0;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

}  // namespace benchsdl
