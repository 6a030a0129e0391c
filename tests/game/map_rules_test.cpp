// The map's rules on a small map (tests/fixtures/mapa): which levels and regions open, the map
// that follows the progress, the drag within its markers, the level start menu and the bus.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/Mapa/AvisoMapa.h"
#include "Presentation/Mapa/BtnLevel.h"
#include "Presentation/Mapa/ChangingMaps.h"
#include "Presentation/Mapa/MapDrag.h"
#include "Presentation/Mapa/MovimientoChiva.h"
#include "Presentation/Mapa/StartLevelMenu.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Screen.h"
#include "game/support/RealGameWorld.h"

namespace {

using Infraestructure::Database::LevelEntityRepository;
using Infraestructure::Database::RegionLevel;
using Infraestructure::Helpers::GameParams;
using Presentation::AvisoMapa;
using Presentation::BtnLevel;
using Presentation::ChangingMaps;
using Presentation::MapDrag;
using Presentation::MovimientoChiva;
using Presentation::StartLevelMenu;

constexpr const char* kVista = "UI/Vista";
constexpr const char* kMapa = "UI/Pais/Mapa";

// Runs the rules on the fixture's map scene. Records are saved through the repository first and
// the world is built afterwards, because the map reads them when its scene starts.
class MapRules : public zampira_test::RealGameTest {
protected:
    void SetUp() override { abrirContenido(std::filesystem::path(ZAMPIRA_TEST_FIXTURES) / "mapa"); }

    // Each call uses a new repository, so what a test saves is seen by the map and by leer through
    // the shared store and not through an object.
    static void guardar(const std::string& id, int estrellas) { LevelEntityRepository().SaveRegionLevel({id, estrellas}); }
    static std::optional<RegionLevel> leer(const std::string& id) { return LevelEntityRepository().GetRegionLevel(id); }

    // The map scene with its region view shown, every start run.
    void abrirVista() {
        ASSERT_TRUE(abrir("Mapa"));
        // Shown directly and not through the region's button, so the level tests need no finished
        // region.
        objeto(kVista)->setActive(true);
        frames(1);
    }
    // The second argument lets find return inactive objects too, which the hidden view, menu and
    // locks are.
    motor::GameObject* objeto(const std::string& ruta) const { return world->find(ruta, true); }
    motor::Image* imagen(const std::string& ruta) const { return componente<motor::Image>(ruta); }
    MovimientoChiva* chiva() const { return componente<MovimientoChiva>("UI/Vista/Chiva"); }
    StartLevelMenu* menu() const { return componente<StartLevelMenu>("UI/Vista/Menu"); }
    motor::Vec2 posicionChiva() const { return componente<motor::RectTransform>("UI/Vista/Chiva")->anchoredPosition(); }
    // The spot's place as the bus itself computes it, so the tests hold no coordinates. k must be
    // a valid spot, since it indexes the list unchecked.
    motor::Vec2 punto(int k) const { return chiva()->ScreenPositions()[static_cast<std::size_t>(k)]; }
    // The play button as the player presses it: on the menu the bus has opened.
    void pulsarJugar() {
        objeto("UI/Vista/Menu")->setActive(true);
        componente<motor::Button>("UI/Vista/Menu/Jugar")->click();
    }
    // The menu and its backdrop have to be shown together; one without the other counts as not
    // visible.
    bool menuVisible() const { return objeto("UI/Vista/Menu")->activeSelf() && objeto("UI/Vista/Fondo")->activeSelf(); }
    std::string spriteDe(const std::string& ruta) const {
        // An image without a sprite gives an empty path, so a comparison fails cleanly and doesn't
        // dereference null.
        const auto& s = imagen(ruta)->sprite();
        return s ? s->path() : "";
    }
};

// ---------------------------------------------------------------- level spots

TEST_F(MapRules, AFreshSaveOpensLevelOneWithItsZeroStarRecordAndLeavesLevelTwoLocked) {
    // Nothing is saved beforehand: opening the view is what creates the record of level one.
    abrirVista();
    const auto uno = leer("Caribe-1");
    ASSERT_TRUE(uno);
    EXPECT_EQ(uno->Stars, 0);
    EXPECT_EQ(spriteDe("UI/Vista/Nivel1"), "sprites/nivel_abierto.svg");
    // A locked level gets no record. The presence of a record is what later tells an open level
    // from a locked one.
    EXPECT_FALSE(leer("Caribe-2"));
    EXPECT_EQ(spriteDe("UI/Vista/Nivel2"), "sprites/nivel_cerrado.svg");
    // With no listener a tap on the locked spot can't send the bus or open the menu.
    EXPECT_EQ(componente<motor::Button>("UI/Vista/Nivel2")->onClick.listenerCount(), 0u);
    EXPECT_TRUE(motor::Log::contains("ID: Caribe-1"));
}

TEST_F(MapRules, LevelTwoOpensOnceLevelOneHasAStar) {
    struct Caso {
        int estrellasNivel1;
        bool abre;
    };
    for (const Caso c : {Caso{0, false}, Caso{1, true}, Caso{2, true}, Caso{3, true}}) {
        SCOPED_TRACE(c.estrellasNivel1);
        // The saved records outlive the world, so each case clears them, saves its own and only
        // then starts a new world.
        LevelEntityRepository().DeleteAllRegionLevels();
        guardar("Caribe-1", c.estrellasNivel1);
        nuevoMundo();
        abrirVista();
        EXPECT_EQ(leer("Caribe-2").has_value(), c.abre);
        EXPECT_EQ(componente<BtnLevel>("UI/Vista/Nivel2")->Abierto(), c.abre);
        EXPECT_EQ(spriteDe("UI/Vista/Nivel2"), c.abre ? "sprites/nivel_abierto.svg" : "sprites/nivel_cerrado.svg");
        if (c.abre) {
            // The newly opened level starts at zero stars and doesn't take over the stars of level
            // one.
            EXPECT_EQ(leer("Caribe-2")->Stars, 0);
        }
        // Even three stars on level one open just the next level: level two has only its new
        // zero-star record, which isn't enough for level three.
        EXPECT_FALSE(leer("Caribe-3"));
    }
}

TEST_F(MapRules, IdsKeepTheMapsCaseAndMeetTheKitchensLowerCaseWrite) {
    abrirVista();
    ASSERT_EQ(leer("Caribe-1")->Id, "Caribe-1");
    guardar("caribe-1", 2);  // what the level flow writes at the end of the level
    // The lower-case write landed on the existing record. Two records here would mean that case
    // makes a different level.
    EXPECT_EQ(LevelEntityRepository().GetRegionLevelsByRegion("caribe-1").size(), 1u);
    nuevoMundo();
    abrirVista();
    // The 2 stars were saved under "caribe-1", yet the spot that looks for "Caribe-1" finds them
    // and opens level two.
    EXPECT_TRUE(componente<BtnLevel>("UI/Vista/Nivel2")->Abierto());
    componente<motor::Button>("UI/Vista/Nivel1")->click();
    EXPECT_TRUE(motor::Log::contains("Cargar nivel Caribe-1"));
    // With 2 stars the second star is opaque and the third is dimmed to 0.25.
    EXPECT_EQ(imagen("UI/Vista/Menu/Estrella2")->color().a, 1.f);
    EXPECT_EQ(imagen("UI/Vista/Menu/Estrella3")->color().a, 0.25f);
}

// ---------------------------------------------------------------- regions

TEST_F(MapRules, ARegionOpensOnlyWhenTheRegionBeforeItIsFinished) {
    struct Caso {
        // No value means no record is saved at all, which must be refused just like a record with
        // zero stars.
        std::optional<int> estrellas;  // of Caribe-5
        bool abre;
    };
    for (const Caso c : {Caso{std::nullopt, false}, Caso{0, false}, Caso{1, true}, Caso{3, true}}) {
        SCOPED_TRACE(c.estrellas ? std::to_string(*c.estrellas) : "sin registro");
        LevelEntityRepository().DeleteAllRegionLevels();
        if (c.estrellas) guardar("Caribe-5", *c.estrellas);
        nuevoMundo();
        // contains searches everything logged so far, so a line from the previous case would
        // otherwise satisfy this one.
        motor::Log::clear();
        ASSERT_TRUE(abrir("Mapa"));
        componente<motor::Button>("UI/Pais/Mapa/Region")->click();
        EXPECT_EQ(objeto(kVista)->activeSelf(), c.abre);
        // The country view and the region view swap: exactly one of them is active after the tap.
        EXPECT_EQ(objeto("UI/Pais")->activeSelf(), !c.abre);
        EXPECT_EQ(motor::Log::contains("Nivel no encontrado o no completado: Caribe-5", motor::LogSeverity::Warning), !c.abre);
        EXPECT_EQ(motor::Log::contains("Nivel requerido encontrado y completado: Caribe-5"), c.abre);
        auto* aviso = componente<AvisoMapa>("UI/Aviso");
        EXPECT_EQ(aviso->Visible(), !c.abre);
        if (!c.abre) {
            EXPECT_EQ(componente<motor::Text>("UI/Aviso/Caja/Texto")->text(),
                      "Termina el nivel 5 de Caribe para abrir Centro Oriente.");
            // The notice goes away by itself, without a tap, within these three seconds.
            segundos(3.0);
            EXPECT_FALSE(aviso->Visible());
        }
    }
}

TEST_F(MapRules, ATapOnTheTransparentCornerOfARegionMissesIt) {
    ASSERT_TRUE(abrir("Mapa"));
    // The mask set next is two pixels wide with alphas 10 and 255. 10 of 255 is about 0.04, under
    // the 0.1 threshold, so the left half lets taps through; the right half is at 1 and takes
    // them.
    EXPECT_FLOAT_EQ(imagen("UI/Pais/Mapa/Region")->alphaHitThreshold(), 0.1f);
    // The left half of the region's picture is clear, as around an irregular shape.
    imagen("UI/Pais/Mapa/Region")->sprite()->setAlphaMask(2, 1, {10, 255});
    // Goes through scripted input and not click(), because only a real screen point is tested
    // against the picture's alpha.
    motor::ScriptedInput::of(*world).add(motor::InputStep::tap(motor::Time::time(), motor::InputTarget::screenPoint({460, 360})));
    frames(3);
    EXPECT_FALSE(motor::Log::contains("Nivel no encontrado o no completado"));
    // The same height but in the opaque half, which shows that the first miss was due to the alpha
    // and not to a badly aimed tap.
    motor::ScriptedInput::of(*world).add(motor::InputStep::tap(motor::Time::time(), motor::InputTarget::screenPoint({820, 360})));
    frames(3);
    EXPECT_TRUE(motor::Log::contains("Nivel no encontrado o no completado: Caribe-5"));
}

// ---------------------------------------------------------------- the map's progress

TEST_F(MapRules, LocksAndPictureFollowTheFinishedRegions) {
    struct Caso {
        std::vector<std::pair<std::string, int>> registros;
        // One flag per region in map order. With Caribe and Pacifico finished, locks 0 and 3 are
        // hidden, and the picture is m4, that of the later of the two.
        std::vector<bool> candadosOcultos;
        std::string mapa;
    };
    const std::vector<Caso> casos = {
        {{}, {false, false, false, false, false}, "sprites/mapa.svg"},
        {{{"Caribe-5", 0}, {"Caribe-4", 3}}, {false, false, false, false, false}, "sprites/mapa.svg"},
        {{{"Caribe-5", 1}}, {true, false, false, false, false}, "sprites/m1.svg"},
        // the most advanced finished region decides the picture, not the first one
        {{{"Caribe-5", 2}, {"Pacifico-5", 1}}, {true, false, false, true, false}, "sprites/m4.svg"},
        {{{"caribe-5", 1}, {"centro_oriente-5", 1}, {"eje_cafetero-5", 1}, {"pacifico-5", 1}, {"amazonas-5", 1}},
         {true, true, true, true, true},
         "sprites/m5.svg"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mapa + " " + std::to_string(c.registros.size()));
        // Clears what the previous case saved; a finished region left behind would hide its lock
        // here too.
        LevelEntityRepository().DeleteAllRegionLevels();
        for (const auto& [id, estrellas] : c.registros) guardar(id, estrellas);
        nuevoMundo();
        ASSERT_TRUE(abrir("Mapa"));
        frames(1);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(!objeto(std::string(kMapa) + "/Candado" + std::to_string(k))->activeSelf(), c.candadosOcultos[k]) << k;
        EXPECT_EQ(spriteDe(kMapa), c.mapa);
    }
}

TEST_F(MapRules, AMapWithFewerThanFivePicturesOrLocksLogsOnceAndTouchesNothingBeyondThem) {
    // Amazonas is the fifth region, so its picture would be m5, which the shortened list below
    // lacks. Caribe is the first, and its lock is still in the list.
    guardar("Amazonas-5", 1);
    guardar("Caribe-5", 1);
    std::string texto;
    ASSERT_TRUE(motor::readTextFile(motor::ContentFolder::path() / "scenes" / "Mapa.json", texto));
    auto escena = nlohmann::json::parse(texto);
    // Follows the fixture's object order by position, so moving objects or components in Mapa.json
    // means changing these indices.
    auto& campos = escena["objects"][3]["children"][0]["children"][0]["components"][3]["fields"];
    // Confirms that the path reached the component with the maps field; otherwise the next lines
    // would just add fields to some other one.
    ASSERT_EQ(campos.count("maps"), 1u);
    campos["maps"] = {"sprites/m1.svg", "sprites/m2.svg", "sprites/m3.svg"};
    campos["botonesBloqueados"] = {"UI/Pais/Mapa/Candado0", "UI/Pais/Mapa/Candado1"};
    ASSERT_TRUE(world->loadSceneFromJson(escena, "scenes/Mapa.json", "Mapa"));
    frames(3);
    // Counted after three frames, so an error repeated on every frame would show up as more than
    // one.
    EXPECT_EQ(motor::Log::count(motor::LogSeverity::Error), 1u);
    EXPECT_TRUE(motor::Log::contains("ChangingMaps necesita 5 mapas y 5 candados; tiene 3 mapas y 2 candados."));
    EXPECT_FALSE(objeto("UI/Pais/Mapa/Candado0")->activeSelf());
    // Lock 4 belongs to the finished Amazonas but isn't in the list, so it must stay as the scene
    // had it.
    EXPECT_TRUE(objeto("UI/Pais/Mapa/Candado4")->activeSelf());
    EXPECT_EQ(spriteDe(kMapa), "sprites/mapa.svg");  // the most advanced picture is not there
}

// ---------------------------------------------------------------- the drag

TEST_F(MapRules, ADragThatWouldCarryAMarkerOutOfViewIsUndoneAndTheNextMeasuresFromTheLastAcceptedPoint) {
    // Whether a marker is in view depends on the screen size, so the size is fixed to make the
    // distances below hold.
    motor::Screen::of(*world).setSize(1280, 720);
    ASSERT_TRUE(abrir("Mapa"));
    auto* drag = componente<MapDrag>(kMapa);
    auto* mapa = componente<motor::RectTransform>(kMapa);
    const motor::Vec2 inicio = mapa->anchoredPosition();
    // Calls the drag handler directly with a pointer position. The handler works out the movement
    // itself, from the last point it accepted.
    const auto arrastrar = [&](float x, float y) {
        motor::PointerEventData e;
        e.position = {x, y};
        drag->onDrag(e);
    };
    motor::PointerEventData e;
    e.position = {640, 360};
    drag->onBeginDrag(e);
    arrastrar(740, 360);  // 100 right: every marker still in view
    EXPECT_FLOAT_EQ(mapa->anchoredPosition().x, inicio.x + 100);
    arrastrar(940, 360);  // 200 more would carry the right markers off the screen
    EXPECT_FLOAT_EQ(mapa->anchoredPosition().x, inicio.x + 100);
    // The refused drag must not move the reference point: it stays at 740 and doesn't become 940.
    EXPECT_FLOAT_EQ(drag->lastMousePos.x, 740);
    // 790 - 740 = 50, which on top of the first 100 gives 150. Measured from 940 the map would
    // have jumped 150 to the left.
    arrastrar(790, 360);  // measured from 740, not from 940
    EXPECT_FLOAT_EQ(mapa->anchoredPosition().x, inicio.x + 150);
    // 600 from the accepted height of 360, refused as a whole, so the reference point stays at
    // (790, 360).
    arrastrar(790, 960);  // far down: the top markers would leave
    EXPECT_FLOAT_EQ(mapa->anchoredPosition().y, inicio.y);
    // 720 - 360 = 360, which is accepted. Had the refused 960 been kept, this would have been a
    // move of -240.
    arrastrar(790, 720);  // up by 360 from the last accepted point: the south comes into view
    EXPECT_FLOAT_EQ(mapa->anchoredPosition().y, inicio.y + 360);
}

// ---------------------------------------------------------------- the level start menu

TEST_F(MapRules, StarsShowTheLevelsStarsAndLogEachOne) {
    abrirVista();
    motor::Log::clear();
    // The id is split at the dash: "Caribe-2" becomes the region "caribe", in lower case, and the
    // level "2", which the title also uses.
    menu()->ConfigurarMenu({"Caribe-2", 2});
    EXPECT_EQ(componente<motor::Text>("UI/Vista/Menu/Titulo")->text(), "Nivel 2");
    const float alfas[] = {1.f, 1.f, 0.25f};
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(imagen("UI/Vista/Menu/Estrella" + std::to_string(k + 1))->color().a, alfas[k]);
    EXPECT_TRUE(motor::Log::contains("Estrella 1 completa para el nivel Caribe-2"));
    EXPECT_TRUE(motor::Log::contains("Estrella 2 completa para el nivel Caribe-2"));
    EXPECT_TRUE(motor::Log::contains("Estrella 3 opaca para el nivel Caribe-2"));
    EXPECT_EQ(menu()->Region(), "caribe");
    EXPECT_EQ(menu()->Nivel(), "2");
}

TEST_F(MapRules, ConfiguringTwiceAndPressingPlayOnceChangesSceneOnceWithTheSecondLevel) {
    abrirVista();
    // Other sequences may already be running in the scene, so only the difference is compared.
    const std::size_t antes = world->sequences().runningCount();
    menu()->ConfigurarMenu({"Caribe-1", 3});
    menu()->ConfigurarMenu({"Caribe-2", 1});
    pulsarJugar();
    // Exactly one more: the second configuration replaces the first one's click handler. If
    // handlers piled up, one press would start two loads.
    EXPECT_EQ(world->sequences().runningCount(), antes + 1);
    EXPECT_EQ(GameParams::GetRegion(), "caribe");
    EXPECT_EQ(GameParams::GetNivel(), "2");
    EXPECT_EQ(GameParams::GetActualStars(), 1);
    EXPECT_TRUE(motor::Log::contains("Cargando el nivel: Región = caribe, Nivel = 2"));
    // The scene stays for 59 frames after the press and changes on the sixtieth.
    frames(59);
    EXPECT_EQ(world->sceneName(), "Mapa");
    frames(1);
    EXPECT_EQ(world->sceneName(), "Caribe");
}

TEST_F(MapRules, TheKitchenSceneIsTheRegionWithAnUpperCaseFirstLetter) {
    EXPECT_EQ(StartLevelMenu::NombreEscena("caribe"), "Caribe");
    EXPECT_EQ(StartLevelMenu::NombreEscena("centro_oriente"), "Centro_oriente");
    // The whole name is lowered before its first letter is raised, so the part after the
    // underscore ends in lower case whatever the id looked like.
    EXPECT_EQ(StartLevelMenu::NombreEscena("EJE_CAFETERO"), "Eje_cafetero");
    // An empty region has no first letter to raise, so there is no scene name at all.
    EXPECT_EQ(StartLevelMenu::NombreEscena(""), std::nullopt);
    abrirVista();
    menu()->ConfigurarMenu({"Centro_Oriente-1", 0});
    pulsarJugar();
    segundos(1.0);
    EXPECT_EQ(world->sceneName(), "Centro_oriente");
    EXPECT_EQ(GameParams::GetRegion(), "centro_oriente");
}

TEST_F(MapRules, AnIdThatIsNotRegionDashNumberIsRefusedAndPlayChangesNoScene) {
    // In turn: no dash, no region before it, no number after it, and nothing at all.
    for (const std::string id : {"Caribe", "-3", "Caribe-", ""}) {
        SCOPED_TRACE(id);
        nuevoMundo();
        // The parameters are static and survive a new world, so a region left by an earlier round
        // must not stand in for a valid one.
        GameParams::Reset();
        abrirVista();
        menu()->ConfigurarMenu({"Caribe-1", 0});  // a good level first: a refused one must not keep it
        motor::Log::clear();
        menu()->ConfigurarMenu({id, 0});
        EXPECT_TRUE(motor::Log::contains("no tiene la forma Región-Número", motor::LogSeverity::Error));
        pulsarJugar();
        EXPECT_TRUE(
            motor::Log::contains("El nivel actual no está configurado. No se puede cargar el nivel sin región y nivel válidos."));
        // Longer than the sixty frames a valid press takes, so a late scene change would be caught
        // as well.
        segundos(1.5);
        EXPECT_EQ(world->sceneName(), "Mapa");
        EXPECT_FALSE(motor::Log::contains("Parámetros de nivel establecidos"));
    }
}

TEST_F(MapRules, APlayButtonWithoutAButtonIsAnErrorNamingIt) {
    abrirVista();
    // Points the menu at an object that exists but has no Button; the message has to name both the
    // field and that object.
    menu()->btnJugar = objeto("UI/Vista/Menu/SinBoton");
    menu()->ConfigurarMenu({"Caribe-1", 0});
    EXPECT_TRUE(motor::Log::contains("btnJugar (SinBoton) no tiene un componente Button", motor::LogSeverity::Error));
}

// ---------------------------------------------------------------- the bus

TEST_F(MapRules, TheBusOnTheTappedSpotShowsTheMenuAtOnce) {
    abrirVista();
    // The bus already stands on spot 0, so there is no step to walk and the menu shows in the same
    // call, before any frame runs.
    componente<motor::Button>("UI/Vista/Nivel1")->click();
    EXPECT_TRUE(menuVisible());
    EXPECT_FALSE(objeto("UI/Vista/Cerrar")->activeSelf());
    EXPECT_FALSE(chiva()->Andando());
    EXPECT_EQ(posicionChiva(), punto(0));
}

TEST_F(MapRules, TwoSpotsTakeTwoStepsMirroredWhileGoingLeftWithSmokeAndEngine) {
    abrirVista();
    // Each step takes one second: spot 1 is reached at 1.0 s and spot 2 at 2.0 s. The checks below
    // fall in the first step, in the second, just before the end and just after it.
    chiva()->MoveToPosition(2);  // spot 1 is to the right, spot 2 back to the left
    frames(1);
    EXPECT_TRUE(componente<motor::ParticleSystem>("Humo")->isPlaying());
    EXPECT_TRUE(componente<motor::AudioSource>("UI/Vista/Chiva")->isPlaying());
    EXPECT_GT(objeto("UI/Vista/Chiva")->transform().localScale().y, 0.f);
    segundos(1.5);  // half-way through the second, leftward step
    EXPECT_EQ(chiva()->currentPositionIndex, 1);
    // A negative y scale is the mirroring; it was positive on the rightward step.
    EXPECT_LT(objeto("UI/Vista/Chiva")->transform().localScale().y, 0.f);
    EXPECT_FALSE(menuVisible());
    // With the one frame and the 1.5 s already run, this stops one frame short of 2.0 s, where the
    // menu must still be hidden.
    segundos(0.5 - 2 * kPaso);
    EXPECT_FALSE(menuVisible());
    frames(2);  // two steps of moveDuration since the request
    EXPECT_TRUE(menuVisible());
    EXPECT_EQ(chiva()->currentPositionIndex, 2);
    EXPECT_EQ(posicionChiva(), punto(2));
    // The mirroring has to be undone on arrival, or the bus would stand flipped and start its next
    // walk that way.
    EXPECT_EQ(objeto("UI/Vista/Chiva")->transform().localScale(), (motor::Vec3{1.f, 1.f, 1.f}));
    EXPECT_FALSE(componente<motor::ParticleSystem>("Humo")->isPlaying());
    EXPECT_FALSE(componente<motor::AudioSource>("UI/Vista/Chiva")->isPlaying());
}

TEST_F(MapRules, ANewRequestMidWalkStartsFromTheLastSpotReached) {
    abrirVista();
    chiva()->MoveToPosition(2);
    segundos(1.5);  // between spot 1 and spot 2
    ASSERT_EQ(chiva()->currentPositionIndex, 1);
    ASSERT_NE(posicionChiva(), punto(1));
    chiva()->MoveToPosition(0);
    // The bus jumps back in the same call. Starting between two spots would leave the index and
    // the position out of step.
    EXPECT_EQ(posicionChiva(), punto(1));  // back on the last spot reached, then on to spot 0
    // From spot 1 to spot 0 is a single step. Had the walk to spot 2 still been running, the bus
    // would end up there.
    segundos(1.0);
    EXPECT_EQ(chiva()->currentPositionIndex, 0);
    EXPECT_EQ(posicionChiva(), punto(0));
    EXPECT_TRUE(menuVisible());
}

TEST_F(MapRules, ASpotOutOfRangeIsIgnored) {
    abrirVista();
    // The fixture has spots 0 to 2, so -1 and 3 are the nearest values outside the range on each
    // side.
    for (int k : {-1, 3, 40}) chiva()->MoveToPosition(k);
    segundos(2.0);
    EXPECT_EQ(chiva()->currentPositionIndex, 0);
    EXPECT_FALSE(menuVisible());
}

}  // namespace
