// Every dish's four cooking states must read without colour (a colour-blind player, a dim phone
// in the sun). Each state is drawn the way the stove shows it, with the game's own picture path
// (the texture cache rasterising the SVGs) on the software renderer: the pan or pot, the dish's
// look, and the steam or smoke child the stove shows in that state. Then the picture is turned
// to grey and every pair of states must differ clearly.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl/TextureCache.h"
#include "support/SoftwareCanvas.h"

using nlohmann::json;

namespace {

const std::filesystem::path kContent = ZAMPIRA_DEFAULT_CONTENT_DIR;
constexpr int kSize = 300;  // the canvas: a pan slot with room for the plume above it

json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

// The drawn size of an SVG is its own width and height (pixels on the reference screen).
std::pair<int, int> svgSize(const std::string& relative) {
    std::ifstream in(kContent / relative);
    std::string head(400, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    auto attr = [&](const char* name) {
        const auto at = head.find(std::string(name) + "=\"");
        return at == std::string::npos ? 0 : std::atoi(head.c_str() + at + std::char_traits<char>::length(name) + 2);
    };
    return {attr(" width"), attr(" height")};
}

// The sprite of a template's child ("VaporCocinado"), as the stove shows it.
std::string childSprite(const json& tpl, const std::string& child) {
    for (const auto& c : tpl.value("children", json::array()))
        if (c.value("name", "") == child)
            for (const auto& comp : c.value("components", json::array()))
                if (comp.value("type", "") == "SpriteRenderer") return comp["fields"].value("sprite", "");
    return {};
}
std::string ownSprite(const json& tpl) {
    for (const auto& comp : tpl.value("components", json::array()))
        if (comp.value("type", "") == "SpriteRenderer") return comp["fields"].value("sprite", "");
    return {};
}

class DishStates : public sdltest::SoftwareCanvas {
protected:
    void SetUp() override {
        SoftwareCanvas::SetUp();
        motor::ContentFolder::setPath(kContent);  // the game's own art
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_DestroyRenderer(renderer);
        renderer = SDL_CreateSoftwareRenderer(surface.get());
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        cache = std::make_unique<motor::sdl::TextureCache>(renderer);
    }
    void TearDown() override {
        cache.reset();
        SoftwareCanvas::TearDown();
    }
    // Centred on the slot, as the utensil, the dish and the steam all stand on the slot's point.
    void draw(const std::string& sprite) {
        const auto [w, h] = svgSize(sprite);
        ASSERT_GT(w, 0) << sprite;
        const motor::sdl::TextureView t = cache->get(sprite, w, h);
        ASSERT_FALSE(t.placeholder) << sprite;
        const SDL_Rect dst{(kSize - w) / 2, (kSize - h) / 2, w, h};
        SDL_RenderCopy(renderer, t.texture, nullptr, &dst);
    }
    // The greys of one composed state (luma, 0..255), row by row.
    std::vector<float> greyState(const std::vector<std::string>& layers) {
        clear(0x8a, 0x6a, 0x55);  // the stove top under the pan
        for (const auto& l : layers) draw(l);
        SDL_RenderFlush(renderer);
        saveForLooking();
        std::vector<float> grey(static_cast<std::size_t>(kSize * kSize));
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                grey[static_cast<std::size_t>(y * kSize + x)] = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
            }
        return grey;
    }
    // With ZAMPIRA_GREY_OUT set, each dish's four states are also saved there side by side in
    // grey (N.png, in the order of the dishes' file), to look at.
    void saveForLooking() {
        const char* out = std::getenv("ZAMPIRA_GREY_OUT");
        if (!out) return;
        if (!sheet) sheet.reset(SDL_CreateRGBSurfaceWithFormat(0, kSize * 4, kSize, 32, SDL_PIXELFORMAT_RGBA32));
        const int slot = saved % 4;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                auto* q = static_cast<Uint8*>(sheet->pixels) + y * sheet->pitch + (slot * kSize + x) * 4;
                q[0] = q[1] = q[2] = static_cast<Uint8>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]);
                q[3] = 255;
            }
        if (slot == 3) IMG_SavePNG(sheet.get(), (std::string(out) + "/" + std::to_string(saved / 4) + ".png").c_str());
        ++saved;
    }
    motor::sdl::SurfacePtr sheet;
    std::unique_ptr<motor::sdl::TextureCache> cache;
    int saved = 0;
};

// Two states read apart when enough of the slot changes visibly in grey: shapes that appear
// or go (steam, shine, a smaller charred shape) and a change of tone both count. A pixel
// changes visibly past kVisibleStep grey levels; kClearlyDifferent is the share of the canvas
// that must change (about a 50 x 50 pixel patch).
constexpr float kVisibleStep = 16.f;
constexpr float kClearlyDifferent = 0.03f;

float changedShare(const std::vector<float>& a, const std::vector<float>& b) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i) changed += std::abs(a[i] - b[i]) >= kVisibleStep ? 1 : 0;
    return static_cast<float>(changed) / static_cast<float>(a.size());
}

}  // namespace

TEST_F(DishStates, EveryPairOfCookingStatesOfEveryDishDiffersClearlyInGrey) {
    const json dishes = readJson(kContent / "assets/cocina/platos.json");
    ASSERT_TRUE(dishes.is_object()) << "assets/cocina/platos.json";
    const json pan = readJson(kContent / "templates/Sarten.json"), pot = readJson(kContent / "templates/Caldero.json");
    const char* states[] = {"Crudo", "Cocinando", "Cocinado", "Quemado"};
    int checked = 0;
    for (const auto& asset : dishes["assets"]) {
        const json& f = asset["fields"];
        const json& utensil = f.value("utensilioNecesario", "Sarten") == "Olla" ? pot : pan;
        std::vector<std::vector<float>> greys;
        for (const char* st : states) {
            std::string look;
            for (std::size_t k = 0; k < f["estados"].size(); ++k)
                if (f["estados"][k] == st) look = f["spritesEstados"][k];
            ASSERT_FALSE(look.empty()) << asset["id"] << " has no look for " << st;
            std::vector<std::string> layers{ownSprite(utensil), look};
            // What the stove shows with each state: steam while cooking and cooked, smoke when burnt.
            if (std::string(st) == "Cocinando" || std::string(st) == "Cocinado")
                layers.push_back(childSprite(utensil, "VaporCocinado"));
            if (std::string(st) == "Quemado") layers.push_back(childSprite(utensil, "VaporQuemado"));
            greys.push_back(greyState(layers));
        }
        for (std::size_t a = 0; a < greys.size(); ++a)
            for (std::size_t b = a + 1; b < greys.size(); ++b) {
                const float d = changedShare(greys[a], greys[b]);
                EXPECT_GE(d, kClearlyDifferent)
                    << asset["id"] << ": " << states[a] << " and " << states[b] << " read alike in grey";
                std::printf("%s %s-%s %.3f\n", asset["id"].get<std::string>().c_str(), states[a], states[b], d);
            }
        ++checked;
    }
    EXPECT_EQ(checked, 18);  // six regions, three dishes each
}
