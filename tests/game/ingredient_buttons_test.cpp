// Ingredient and juice buttons: a tap on the button raises the ingredient event for its target
// location, through the real tap path and the channel's listener.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "Infraestructure/Content/EventChannels/InstanciarIngredienteEvent.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/JugoSO.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "support/KitchenWorld.h"

using Domain::EstadoIngrediente;
using Domain::Ubicacion;
using Infraestructure::EventChannels::InstanciarIngredienteEvent;
using nlohmann::json;
using zampira_test::assetDoc;

namespace {

// Keeps a copy of each event in order of arrival, so tests can check both how many were raised and
// which came first.
struct EventProbe : motor::Component {
    std::vector<InstanciarIngredienteEvent> received;
    void Recibir(const InstanciarIngredienteEvent& evt) { received.push_back(evt); }
};

// Builds the scene entry of one button: a collider to hit, the tap input, and the component that
// raises the event. The box is 1 by 1, so buttons placed at -2 and 2 do not overlap and a tap
// lands on one of them only. The fields are passed through unchanged, which lets a test leave some
// of them out.
json button(const std::string& name, json position, json fields) {
    return {{"name", name},
            {"position", position},
            {"components",
             {{{"type", "BoxCollider2D"}, {"fields", {{"size", {1, 1}}}}},
              {{"type", "tappableObject"}},
              {{"type", "MesaBtnIngredienteUI"}, {"fields", fields}}}}};
}

class IngredientButtons : public zampira_test::KitchenWorld {
protected:
    void SetUp() override {
        KitchenWorld::SetUp();
        // The arepa asset below names this picture, so the file is written before the assets are
        // loaded.
        writePicture("sprites/arepa/crudo.svg");
        // Scene data refers to the probe and its operation by name, so both are registered before
        // any scene is loaded.
        motor::Registry::instance().component<EventProbe>("EventProbe").operation("Recibir", &EventProbe::Recibir);
        // The egg starts in a different state from the arepa, so a test can tell that the state
        // sent comes from the asset and is not a fixed value.
        ASSERT_TRUE(loadAssets(
            {{"assets/botones.json",
              {{"assets",
                {assetDoc("InstanciarIngredienteEventChannel", "canal_ingredientes"),
                 assetDoc("IngredienteSO", "arepa",
                          {{"nombrePlato", "Arepa de huevo"},
                           {"nombreIngrediente", "Arepa"},
                           {"estadoInicial", "Crudo"},
                           {"estados", {"Crudo"}},
                           {"spritesEstados", {"sprites/arepa/crudo.svg"}}}),
                 assetDoc("IngredienteSO", "huevo", {{"nombreIngrediente", "Huevo"}, {"estadoInicial", "Incompleto2"}}),
                 assetDoc("JugoSO", "corozo", {{"nombreJugo", "Jugo de corozo"}})}}}}}))
            << ::testing::PrintToString(errors());
    }
    // The buttons as a list, so one button is a list of one whichever compiler builds the test.
    void load(std::initializer_list<json> list) {
        json buttons = json::array();
        for (const json& b : list) buttons.push_back(b);
        // Adds the receiving end to each scene. The listener names the same channel asset as the
        // buttons, and its response calls Recibir on the probe that sits on the same object.
        buttons.push_back({{"name", "Oyente"},
                           {"components",
                            {{{"type", "InstanciarIngredienteListener"},
                              {"fields",
                               {{"EventChannel", "canal_ingredientes"},
                                {"Response", {{{"object", "Oyente"}, {"component", "EventProbe"}, {"operation", "Recibir"}}}}}}},
                             {{"type", "EventProbe"}}}}});
        ASSERT_TRUE(loadScene(buttons)) << loadErrors();
        // The world owns the probe, so this pointer is fetched again after each load and is good
        // only while that scene's object lives.
        probe = world.find("Oyente")->getComponent<EventProbe>();
        runUntil(1.0);
    }
    EventProbe* probe = nullptr;
    std::string lastError;
};

TEST_F(IngredientButtons, AnIngredientButtonSendsItsAssetItsInitialStateAndItsTarget) {
    load(
        {button("BtnArepa", {-2, 0},
                {{"_ingredienteSo", "arepa"}, {"_ubicacionAInstanciar", "Estufa2"}, {"_eventoInstanciar", "canal_ingredientes"}}),
         button("BtnHuevo", {2, 0},
                {{"_ingredienteSo", "huevo"}, {"_ubicacionAInstanciar", "Mesa1"}, {"_eventoInstanciar", "canal_ingredientes"}})});
    tapAndStep("BtnArepa");
    tapAndStep("BtnHuevo");
    // Stops here unless both events arrived, because the lines below index into the list.
    ASSERT_EQ(probe->received.size(), 2u);
    const auto& a = probe->received[0];
    EXPECT_EQ(a.NombreIngrediente, "Arepa");
    // Compares with the asset held by the world, so the event must carry that loaded asset and not
    // just one with an equal name.
    EXPECT_EQ(a.IngredienteSO, world.assets().get<Infraestructure::IngredienteSO>("arepa"));
    EXPECT_EQ(a.Estado, EstadoIngrediente::Crudo);
    EXPECT_EQ(a.ubicacion, Ubicacion::Estufa2);
    EXPECT_FALSE(a.iniciarPedido);
    EXPECT_EQ(probe->received[1].Estado, EstadoIngrediente::Incompleto2);
    EXPECT_EQ(probe->received[1].ubicacion, Ubicacion::Mesa1);
    EXPECT_TRUE(logged("Evento lanzado: Arepa → Estufa2", motor::LogSeverity::Plain));
    EXPECT_TRUE(logged("Evento lanzado: Huevo → Mesa1", motor::LogSeverity::Plain));
}

TEST_F(IngredientButtons, AJuiceButtonSendsARunTimeAssetNamingTheJuiceServed) {
    // With isJugo set, the button takes its subject from _jugoSo, and no _ingredienteSo is given
    // at all.
    load({button("BtnCorozo", {0, 0},
                 {{"_jugoSo", "corozo"},
                  {"isJugo", true},
                  {"_ubicacionAInstanciar", "Vasos1"},
                  {"_eventoInstanciar", "canal_ingredientes"}})});
    tapAndStep("BtnCorozo");
    ASSERT_EQ(probe->received.size(), 1u);
    const auto& e = probe->received[0];
    EXPECT_EQ(e.NombreIngrediente, "Jugo de corozo");
    EXPECT_EQ(e.Estado, EstadoIngrediente::Servido);
    EXPECT_EQ(e.ubicacion, Ubicacion::Vasos1);
    // The event still has to carry an ingredient asset, although the button was given none. Its
    // jugo field points to the loaded juice while its own two names stay empty, so a receiver
    // recognises a juice by that field and not by the names.
    ASSERT_TRUE(e.IngredienteSO);
    EXPECT_EQ(e.IngredienteSO->jugo, world.assets().get<Infraestructure::JugoSO>("corozo"));
    EXPECT_TRUE(e.IngredienteSO->nombrePlato.empty());
    EXPECT_TRUE(e.IngredienteSO->nombreIngrediente.empty());
    EXPECT_TRUE(logged("Evento lanzado: Jugo de corozo → Vasos1", motor::LogSeverity::Plain));
}

// Two thumbs: taps that begin in the same frame on two buttons raise both events, in that
// frame, and a thumb that rests on one button never blocks a tap on another.
TEST_F(IngredientButtons, TwoTouchesInOneFrameOnTwoButtonsPressBoth) {
    load(
        {button("BtnArepa", {-2, 0},
                {{"_ingredienteSo", "arepa"}, {"_ubicacionAInstanciar", "Estufa1"}, {"_eventoInstanciar", "canal_ingredientes"}}),
         button("BtnCorozo", {2, 0},
                {{"_jugoSo", "corozo"},
                 {"isJugo", true},
                 {"_ubicacionAInstanciar", "Vasos1"},
                 {"_eventoInstanciar", "canal_ingredientes"}})});
    // Both taps are queued before the single step, so they begin in the same frame. The events are
    // expected in the order of the taps.
    tap("BtnArepa");
    tap("BtnCorozo");
    step();
    ASSERT_EQ(probe->received.size(), 2u);
    EXPECT_EQ(probe->received[0].NombreIngrediente, "Arepa");
    EXPECT_EQ(probe->received[1].NombreIngrediente, "Jugo de corozo");

    // A finger held on the arepa while the other taps the juice: the juice still counts.
    auto& input = motor::Input::of(world);
    const auto held = motor::screenPositionOf(world, *world.find("BtnArepa"), lastError);
    const auto juice = motor::screenPositionOf(world, *world.find("BtnCorozo"), lastError);
    // Either position can be missing, in which case lastError goes into the failure message. Both
    // are checked before they are dereferenced below.
    ASSERT_TRUE(held && juice) << lastError;
    // Finger 1 goes down first and stays down while finger 2 makes a whole tap on the other
    // button. The ids keep the two touches apart, so each end must use the id of its own
    // beginning.
    input.feedBegan(1, *held);
    step();
    input.feedBegan(2, *juice);
    step();
    input.feedEnded(2, *juice);
    step(3);
    input.feedEnded(1, *held);
    step(2);
    // The first part left two events, so two more make four. The arepa comes at index 2 although
    // its finger was lifted last: the order follows the beginning of the touches, not their end.
    ASSERT_EQ(probe->received.size(), 4u);
    EXPECT_EQ(probe->received[2].NombreIngrediente, "Arepa");
    EXPECT_EQ(probe->received[3].NombreIngrediente, "Jugo de corozo");
}

// One incomplete set of button fields. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct MissingCase {
    const char* name;
    json fields;
};

// Joins the kitchen fixture with the parameter interface, so each case gets the same assets,
// listener and tap helpers as the plain tests.
class ButtonWithoutDependencies : public IngredientButtons, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ButtonWithoutDependencies, WarnsAndRaisesNothing) {
    load({button("Btn", {0, 0}, GetParam().fields)});
    tapAndStep("Btn");
    // The tap must be answered by a warning alone: no event reaches the probe, and the line that
    // reports a raised event is absent.
    EXPECT_TRUE(probe->received.empty());
    EXPECT_TRUE(logged("Dependencias no inicializadas", motor::LogSeverity::Warning));
    EXPECT_FALSE(logged("Evento lanzado", motor::LogSeverity::Plain));
}

// Each case lacks either the thing to send or the channel to send it on. JuiceWithoutJuice also
// supplies an ingredient, which shows that a juice button does not fall back to _ingredienteSo
// when its juice is missing.
INSTANTIATE_TEST_SUITE_P(
    Missing, ButtonWithoutDependencies,
    ::testing::Values(MissingCase{"IngredientWithoutAsset", {{"_eventoInstanciar", "canal_ingredientes"}}},
                      MissingCase{"IngredientWithoutChannel", {{"_ingredienteSo", "arepa"}}},
                      MissingCase{"JuiceWithoutJuice",
                                  {{"isJugo", true}, {"_ingredienteSo", "arepa"}, {"_eventoInstanciar", "canal_ingredientes"}}},
                      MissingCase{"JuiceWithoutChannel", {{"isJugo", true}, {"_jugoSo", "corozo"}}}),
    [](const ::testing::TestParamInfo<MissingCase>& testCase) { return testCase.param.name; });

// The object has a collider and the button component but no tappableObject, so a tap on it has
// nothing to pass it on. The warning names the object, which lets a content author find it.
TEST_F(IngredientButtons, AButtonWithoutItsTapInputSaysSoAndNeverCrashes) {
    load({{{"name", "Suelto"},
           {"components",
            {{{"type", "BoxCollider2D"}}, {{"type", "MesaBtnIngredienteUI"}, {"fields", {{"_ingredienteSo", "arepa"}}}}}}}});
    tapAndStep("Suelto");
    EXPECT_TRUE(probe->received.empty());
    EXPECT_TRUE(logged("No se encontró un tappableObject en el botón Suelto", motor::LogSeverity::Warning));
}

}  // namespace
