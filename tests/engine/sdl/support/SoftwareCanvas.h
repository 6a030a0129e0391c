/*
 * Gives each test a 200 by 100 pixel picture in memory, a renderer bound to it and an empty
 * content folder, all made in SetUp. Tests put files into the folder, draw through the renderer,
 * then read single pixels back and compare them with a tolerance. The content path is set through
 * a static call and outlives the fixture, so SetUp keeps the earlier one and TearDown puts it
 * back.
 */
#pragma once
// A software renderer drawing into a plain surface (no window, no display) and a content
// folder of its own, so the window backend's drawing is tested anywhere.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/support/TestFolder.h"

namespace sdltest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

class SoftwareCanvas : public ::testing::Test {
protected:
    motor::LogCapture log;
    std::filesystem::path content;
    std::filesystem::path previousContent;
    motor::sdl::SurfacePtr surface;
    SDL_Renderer* renderer = nullptr;

    void SetUp() override {
        content = motor_test::testFolder("zampira-sdl-");
        std::filesystem::remove_all(content);
        std::filesystem::create_directories(content);
        previousContent = motor::ContentFolder::path();
        motor::ContentFolder::setPath(content);
        // RGBA32 fixes the byte order in memory as r, g, b, a on every platform, which pixel()
        // relies on when it reads the four bytes in turn.
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface);
        renderer = SDL_CreateSoftwareRenderer(surface.get());
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        clear(0, 0, 0);
    }
    void TearDown() override {
        // The renderer goes while its surface still exists: the surface belongs to a member that
        // is released only after TearDown. The check covers a SetUp that stopped at an assertion,
        // since TearDown runs then too.
        if (renderer) SDL_DestroyRenderer(renderer);
        motor::ContentFolder::setPath(previousContent);
        std::error_code ec;
        std::filesystem::remove_all(content, ec);
    }

    void write(const std::string& relative, const std::string& text) {
        const auto file = content / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the caller's next line reads it.
        std::ofstream(file, std::ios::binary) << text;
    }
    // A copy of one of the game's own content files (the bundled fonts).
    void copyFromGame(const std::string& relative) {
        const auto to = content / relative;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(ZAMPIRA_DEFAULT_CONTENT_DIR) / relative, to,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void clear(Uint8 r, Uint8 g, Uint8 b) {
        SDL_SetRenderDrawColor(renderer, r, g, b, 255);
        SDL_RenderClear(renderer);
    }
    Rgba pixel(int x, int y) {
        // SDL may queue drawing commands, so without the flush the surface could still hold the
        // picture from before the last draw.
        SDL_RenderFlush(renderer);
        // Rows are pitch bytes apart, which may be more than the width times 4. With a pitch of
        // 800, pixel (3, 2) starts at byte 2 * 800 + 3 * 4 = 1612. x must be within 0..199 and y
        // within 0..99.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // A solid SVG rectangle of one colour filling its whole picture.
    static std::string solidSvg(const char* fill, int w = 40, int h = 40) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
               "\"><rect x=\"0\" y=\"0\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" +
               fill + "\"/></svg>";
    }
};

// Each channel is compared by itself and the limit is inclusive: against 255, a value of 231
// passes and 230 does not. Alpha is ignored.
inline bool near(const Rgba& p, int r, int g, int b, int tolerance = 24) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

}  // namespace sdltest
