// The refusal bar: ShowHideBar's fades on a small interface, and every refused action of a real
// kitchen arriving through the one refusal channel with its message, its object and its sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Infraestructure/Content/EventChannels/RechazoEventChannel.h"
#include "Presentation/Common/ShowHideBar.h"
#include "Presentation/EstufaUI.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/support/ContentTestSupport.h"
#include "game/support/RealKitchen.h"

namespace {

using nlohmann::json;

json barScene() {
    json clear = {1, 1, 1, 0};
    return {{"objects",
             {{{"name", "UI"},
               {"components",
                {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}}}}}},
               {"children",
                {{{"name", "Barra"},
                  {"components",
                   {{{"type", "RectTransform"}},
                    {{"type", "Image"}, {"fields", {{"color", clear}}}},
                    {{"type", "ShowHideBar"},
                     {"fields",
                      {{"targetImages", {"UI/Barra", "UI/Barra/Texto"}},
                       {"fadeInDuration", 0.2},
                       {"fadeOutDuration", 1.0},
                       {"visibleDuration", 2.0}}}}}},
                  {"children",
                   {{{"name", "Texto"},
                     {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}, {"fields", {{"color", clear}}}}}}}}}}}}}}}};
}

class ShowHideBarTest : public zampira_test::GameWorldTest {
protected:
    static constexpr double kFrame = 0.1;  // a round frame makes the fades' steps exact
    ShowHideBar* bar = nullptr;

    void SetUp() override {
        motor::installEngineSystems(world);
        motor::Time::setTimeScale(1.f);
        ASSERT_TRUE(world.loadSceneFromJson(barScene(), "scenes/Barra.json", "Barra"))
            << ::testing::PrintToString(world.lastLoadErrors());
        world.step(kFrame);
        bar = world.find("UI/Barra")->getComponent<ShowHideBar>();
    }
    void TearDown() override { motor::Time::setTimeScale(1.f); }
    float alpha() const { return world.find("UI/Barra")->getComponent<motor::Image>()->color().a; }
    float textAlpha() const { return world.find("UI/Barra/Texto")->getComponent<motor::Text>()->color().a; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
};

TEST_F(ShowHideBarTest, FadesInStaysAndFadesOutImagesAndLabelsTogether) {
    bar->ShowAndAutoHide();
    // The fade-in's first step already advances by the frame it starts in.
    EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
    frames(1);
    EXPECT_NEAR(alpha(), 1.f, 1e-4f);
    EXPECT_NEAR(textAlpha(), 1.f, 1e-4f);
    frames(18);  // 1.9 s after the request: still fully shown
    EXPECT_NEAR(alpha(), 1.f, 1e-4f);
    frames(1);  // 2 s: the fade-out starts and takes its first step
    EXPECT_NEAR(alpha(), 0.9f, 1e-4f);
    frames(10);
    EXPECT_NEAR(alpha(), 0.f, 1e-4f);
    EXPECT_NEAR(textAlpha(), 0.f, 1e-4f);
}

TEST_F(ShowHideBarTest, ARequestWhileShownStartsNoFadeInAndPostponesTheHiding) {
    bar->ShowAndAutoHide();
    frames(11);  // 1.1 s: fully shown
    ASSERT_NEAR(alpha(), 1.f, 1e-4f);
    bar->ShowAndAutoHide();
    EXPECT_FALSE(bar->Fading());
    frames(19);  // 3.0 s after the first request, 1.9 s after the second: still shown
    EXPECT_NEAR(alpha(), 1.f, 1e-4f);
    frames(1);
    EXPECT_LT(alpha(), 1.f);
}

TEST_F(ShowHideBarTest, ARequestDuringTheFadeOutFadesInFromTheAlphaReached) {
    bar->ShowAndAutoHide();
    frames(24);  // the fade-out has run 0.5 s
    const float reached = alpha();
    ASSERT_GT(reached, 0.f);
    ASSERT_LT(reached, 1.f);
    bar->ShowAndAutoHide();
    // Half of the 0.2 s fade-in from where it was, not from 0.
    EXPECT_NEAR(alpha(), reached + (1.f - reached) * 0.5f, 1e-4f);
    frames(1);
    EXPECT_NEAR(alpha(), 1.f, 1e-4f);
}

TEST_F(ShowHideBarTest, APausedGameHoldsTheBarWhereItIs) {
    bar->ShowAndAutoHide();
    frames(25);
    const float held = alpha();
    motor::Time::setTimeScale(0.f);
    frames(50);
    EXPECT_FLOAT_EQ(alpha(), held);
    motor::Time::setTimeScale(1.f);
    frames(10);
    EXPECT_NEAR(alpha(), 0.f, 1e-4f);
}

// ---- the real kitchen's refusals

// What the channel carried, heard by a second subscriber as the object's own reaction would be.
std::vector<Infraestructure::EventChannels::RechazoEvent> gHeard;
void hear(motor::Component&, const Infraestructure::EventChannels::RechazoEvent& e) { gHeard.push_back(e); }

class KitchenRefusals : public zampira_test::RealKitchenTest {
protected:
    void SetUp() override {
        RealKitchenTest::SetUp();
        gHeard.clear();
        ASSERT_TRUE(abrir("Caribe", 5));
        auto canal = world->assets().get<Infraestructure::EventChannels::RechazoEventChannel>("RechazoEventChannel");
        ASSERT_TRUE(canal);
        canal->OnEventRaised.add({motor::Ref<motor::Component>(world->find("GameManager")->components().front().get()), &hear});
    }
    std::string barText() const { return world->find("HUD/BarraRechazo/Texto")->getComponent<motor::Text>()->text(); }
    float barAlpha() const { return world->find("HUD/BarraRechazo")->getComponent<motor::Image>()->color().a; }
    std::size_t refusalSounds() { return motor::AudioService::of(*world).headless()->playCount("sounds/rechazo.wav"); }
};

struct Refusal {
    const char* name;
    std::vector<std::string> taps;  // the last one is refused
    const char* message;
    const char* refusingObject;  // path of the object the refusal names
};

class KitchenRefusalCases : public KitchenRefusals, public ::testing::WithParamInterface<Refusal> {};

TEST_P(KitchenRefusalCases, TheBarShowsTheMessageAndTheRefusalSoundPlaysOnce) {
    const Refusal& c = GetParam();
    for (std::size_t i = 0; i + 1 < c.taps.size(); ++i) tocar(c.taps[i]);
    ASSERT_EQ(barText(), "") << "refused too early";
    ASSERT_EQ(refusalSounds(), 0u);
    tocar(c.taps.back());
    EXPECT_EQ(barText(), c.message);
    EXPECT_GT(barAlpha(), 0.f);
    EXPECT_EQ(refusalSounds(), 1u);
    ASSERT_EQ(gHeard.size(), 1u);
    EXPECT_EQ(gHeard[0].Mensaje, c.message);
    EXPECT_EQ(gHeard[0].Objeto.get(), world->find(c.refusingObject));
    segundos(3.5);
    EXPECT_FLOAT_EQ(barAlpha(), 0.f) << "the bar hides again";
}

INSTANTIATE_TEST_SUITE_P(
    Caribe, KitchenRefusalCases,
    ::testing::Values(Refusal{"FullStove",
                              {"Botones/Plato_arepa_de_huevo", "Botones/Plato_arepa_de_huevo", "Botones/Plato_arepa_de_huevo"},
                              "No hay espacio en la estufa",
                              "Estufa1"},
                      Refusal{"SideWithoutAPlate", {"Botones/Mesa_limon"}, "No hay plato para este acompañamiento", "Mesa"},
                      Refusal{"NoFreeGlass",
                              {"Botones/Jugo_corozo", "Botones/Jugo_corozo", "Botones/Jugo_corozo", "Botones/Jugo_corozo"},
                              "No hay vasos libres",
                              "Mesa"}),
    [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// A tap on the dish a stove shows in its first slot.
std::string dishTapPath(motor::World& world, const std::string& stove) {
    auto* estufa = world.find(stove)->getComponent<Presentation::EstufaUI>();
    motor::GameObject* dish = estufa->_ingredientesEnEstufa.at(0).get();
    return dish ? dish->findChild("Toque")->path() : std::string();
}

TEST_F(KitchenRefusals, ADishTappedBeforeItIsReadyNamesTheDishAndWhatItWaitsFor) {
    tocar("Botones/Plato_arepa_de_huevo");
    segundos(1.0);
    const std::string dish = dishTapPath(*world, "Estufa1");
    ASSERT_FALSE(dish.empty());
    tocar(dish, 40);  // past the double-tap wait, so this is one plain tap
    ASSERT_EQ(gHeard.size(), 1u);
    EXPECT_EQ(gHeard[0].Mensaje, "Primero añade lo que le falta al plato");
    EXPECT_EQ(gHeard[0].Objeto.get(),
              world->find("Estufa1")->getComponent<Presentation::EstufaUI>()->_ingredientesEnEstufa[0].get());

    tocar("Botones/Estufa_huevo");
    tocar(dish, 40);
    ASSERT_EQ(gHeard.size(), 2u);
    EXPECT_EQ(gHeard[1].Mensaje, "Primero cocina el plato");
    EXPECT_EQ(barText(), "Primero cocina el plato");
}

}  // namespace
