// The stove station on a small kitchen, driven by taps on the buttons and the dishes: a dish
// takes a slot with its pan or pot, waits for its side ingredients with a hint of the next
// missing one, cooks under its clock with the upgraded times, shows its cooked and burnt looks,
// asks the table to plate it, and slides into the trash.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Domain/Ingrediente/EstadoIngrediente.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "Presentation/MesaBtnIngredienteUI.h"
#include "Presentation/Operations.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "support/StoveKitchen.h"

using Domain::EstadoIngrediente;
using motor::LogSeverity;
using Presentation::RelojManecilla;

namespace {

class StoveStation : public zampira_test::StoveKitchen {};

TEST_F(StoveStation, ADishWithoutSidesTakesTheFirstSlotWithItsPanAndStartsItsClockAtOnce) {
    load();
    press("BtnCarne");
    motor::GameObject* dish = dishAt(estufa1, 0);
    ASSERT_TRUE(dish);
    EXPECT_EQ(dish->name(), "Carne(Clone)");
    EXPECT_EQ(dish->parent(), world.find("Estufa1/Pos0"));
    ASSERT_TRUE(estufa1->_utensiliosEnEstufa[0]);
    EXPECT_EQ(estufa1->_utensiliosEnEstufa[0]->name(), "Sarten(Clone)");
    EXPECT_EQ(estufa1->_utensiliosEnEstufa[0]->parent(), world.find("Estufa1/Pos0"));
    EXPECT_EQ(lookOf(estufa1, 0), "sprites/carne/cruda.svg");
    auto* ui = dish->getComponentInChildren<Presentation::ingredienteUI>();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->currentIndex, 0);
    EXPECT_EQ(ui->estufaui.get(), estufa1);
    EXPECT_EQ(ui->ingredienteEntity.get(), recordAt(estufa1, 0));
    EXPECT_EQ(recordAt(estufa1, 0)->ubicacionActual, Domain::Ubicacion::Estufa1);
    ASSERT_TRUE(clockAt(estufa1, 0));
    EXPECT_EQ(clockAt(estufa1, 0)->name(), "Reloj(Clone)");
    EXPECT_TRUE(clockAt(estufa1, 0)->getComponent<RelojManecilla>()->girando);
    EXPECT_FALSE(estufa1->avisosIngredientes[0]);

    EXPECT_TRUE(logged("Evento recibido. Carne", LogSeverity::Plain));
    EXPECT_TRUE(logged("No hay ingredientes requeridos, se inicia el reloj directamente.", LogSeverity::Plain));
    EXPECT_TRUE(logged("Instanciado reloj: Reloj(Clone)", LogSeverity::Plain));
    // Once when placed, once when the clock starts.
    EXPECT_EQ(countLines("Tiempo cocción: 4, Tiempo quemado: 8, Índice posición: 0"), 2);

    press("BtnSopa");
    ASSERT_TRUE(dishAt(estufa1, 1));
    EXPECT_EQ(estufa1->_utensiliosEnEstufa[1]->name(), "Caldero(Clone)");
    EXPECT_EQ(recordAt(estufa1, 1)->Estado, EstadoIngrediente::Cocinando);
}

TEST_F(StoveStation, ADishWaitsForItsSidesWithAHintOfTheNextMissingOne) {
    load();
    press("BtnArepa");
    motor::GameObject* aviso = estufa1->avisosIngredientes[0].get();
    ASSERT_TRUE(aviso);
    const motor::Vec3 pos0 = world.find("Estufa1/Pos0")->transform().position();
    EXPECT_EQ(aviso->transform().position(), (motor::Vec3{pos0.x, pos0.y + 2.f, 0.f}));
    EXPECT_EQ(aviso->parent(), nullptr);
    auto hintLook = [&] { return aviso->getComponentInChildren<motor::SpriteRenderer>()->sprite()->path(); };
    EXPECT_EQ(hintLook(), "sprites/huevo/icono.svg");
    EXPECT_FALSE(clockAt(estufa1, 0));
    runFor(2.0);
    EXPECT_EQ(recordAt(estufa1, 0)->Estado, EstadoIngrediente::Crudo);
    EXPECT_EQ(recordAt(estufa1, 0)->TiempoCocinado, 0.f);
    EXPECT_EQ(lookOf(estufa1, 0), "sprites/arepa/incompleta.svg");  // the first look until complete

    // Added out of order: the hint shows the first of the list still missing.
    press("BtnQueso");
    EXPECT_TRUE(logged("Agregando ingrediente: Queso", LogSeverity::Plain));
    EXPECT_TRUE(logged("Ingrediente requerido encontrado en la estufa", LogSeverity::Plain));
    EXPECT_EQ(hintLook(), "sprites/huevo/icono.svg");
    EXPECT_FALSE(clockAt(estufa1, 0));

    press("BtnHuevo");
    EXPECT_FALSE(estufa1->avisosIngredientes[0]);  // the hint is gone
    ASSERT_TRUE(clockAt(estufa1, 0));
    EXPECT_TRUE(logged("Todos los ingredientes requeridos están presentes, se inicia el reloj.", LogSeverity::Plain));
    EXPECT_EQ(lookOf(estufa1, 0), "sprites/arepa/cruda.svg");
    EXPECT_EQ(recordAt(estufa1, 0)->Estado, EstadoIngrediente::Cocinando);
    EXPECT_EQ(recordAt(estufa1, 0)->ingsSecundarios.size(), 2u);
    const auto* ui = dishAt(estufa1, 0)->getComponentInChildren<Presentation::ingredienteUI>();
    EXPECT_EQ(ui->addedIngredients.size(), 2u);
    // The side that completes the dish still takes the checks of a placement.
    EXPECT_EQ(countLines("Tiempo cocción: 4, Tiempo quemado: 8, Índice posición: 0"), 2);
}

TEST_F(StoveStation, ASideJoinsEveryIncompleteDishUpToTheFirstItCompletes) {
    load();
    press("BtnArepa");
    press("BtnArepa");
    press("BtnHuevo");  // both lack it: both receive it
    EXPECT_EQ(recordAt(estufa1, 0)->ingsSecundarios.size(), 1u);
    EXPECT_EQ(recordAt(estufa1, 1)->ingsSecundarios.size(), 1u);
    EXPECT_EQ(countLines("Ingrediente requerido encontrado en la estufa"), 2);
    // The stove is full: the side is still added and the warning still written.
    EXPECT_TRUE(logged("No hay espacio en la estufa.", LogSeverity::Warning));

    press("BtnQueso");  // completes slot 0; slot 1 does not receive it
    EXPECT_EQ(recordAt(estufa1, 0)->ingsSecundarios.size(), 2u);
    EXPECT_EQ(recordAt(estufa1, 1)->ingsSecundarios.size(), 1u);
    EXPECT_TRUE(clockAt(estufa1, 0));
    EXPECT_FALSE(clockAt(estufa1, 1));
    EXPECT_EQ(estufa1->avisosIngredientes[1]->getComponentInChildren<motor::SpriteRenderer>()->sprite()->path(),
              "sprites/queso/icono.svg");
    press("BtnHuevo");  // every dish has it: nothing changes
    EXPECT_EQ(recordAt(estufa1, 1)->ingsSecundarios.size(), 1u);
}

TEST_F(StoveStation, AFullStoveRefusesADishAndASecondStoveIgnoresTheFirstStovesEvents) {
    load();
    press("BtnCarne");
    press("BtnCarne");
    motor::Log::clear();
    press("BtnCarne");
    EXPECT_TRUE(logged("No hay espacio en la estufa.", LogSeverity::Warning));
    EXPECT_EQ(world.find("Estufa1/Pos0")->childCount() + world.find("Estufa1/Pos1")->childCount(), 4u);  // two dishes, two pans
    // Only the stove it was meant for took it: nothing, not even a pan, reached the second one.
    EXPECT_FALSE(dishAt(estufa2, 0));
    EXPECT_FALSE(dishAt(estufa2, 1));
    EXPECT_EQ(world.find("Estufa2/Pos0")->childCount() + world.find("Estufa2/Pos1")->childCount(), 0u);
}

TEST_F(StoveStation, EventsForATableOrTheGlassesAreIgnoredByBothStoves) {
    load();
    press("BtnCarneMesa");
    press("BtnCarneVasos");
    EXPECT_FALSE(dishAt(estufa1, 0));
    EXPECT_FALSE(dishAt(estufa2, 0));
    for (const char* pos : {"Estufa1/Pos0", "Estufa1/Pos1", "Estufa2/Pos0", "Estufa2/Pos1"})
        EXPECT_EQ(world.find(pos)->childCount(), 0u) << pos;  // not even a pan
    press("BtnCarne2");
    EXPECT_TRUE(dishAt(estufa2, 0));
    EXPECT_FALSE(dishAt(estufa1, 0));
}

// ---- times by utensil and upgrades

struct TimesCase {
    const char* name;
    bool multiplicadores;
    int sartenLevel, ollaLevel, burnLevel;
    const char* button;
    float coccion, quema;
};

class UpgradedTimes : public zampira_test::StoveKitchen, public ::testing::WithParamInterface<TimesCase> {};

TEST_P(UpgradedTimes, TheDishAndItsClockUseTheMultipliedTimes) {
    const TimesCase& c = GetParam();
    zampira_test::StoveKitchenOptions o;
    o.multiplicadores = c.multiplicadores;
    load(o);
    if (c.multiplicadores) {
        setUpgrade(0, c.sartenLevel);
        setUpgrade(1, c.ollaLevel);
        setUpgrade(4, c.burnLevel);
    }
    press(c.button);
    const Domain::IngredienteEntity* r = recordAt(estufa1, 0);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->tiempoCoccionMULT, c.coccion);
    EXPECT_FLOAT_EQ(r->tiempoQuemaMULT, c.quema);
    const auto* reloj = clockAt(estufa1, 0)->getComponent<RelojManecilla>();
    EXPECT_FLOAT_EQ(reloj->tiempoVerdeAmarillo, c.coccion);
    EXPECT_FLOAT_EQ(reloj->tiempoAzul, c.quema - c.coccion - 1.f);
}

INSTANTIATE_TEST_SUITE_P(ByUtensil, UpgradedTimes,
                         ::testing::Values(TimesCase{"PanWithoutMultiplicadores", false, 0, 0, 0, "BtnCarne", 4.f, 8.f},
                                           TimesCase{"PanAtLevelZero", true, 0, 0, 0, "BtnCarne", 4.f, 8.f},
                                           TimesCase{"PanBurningLevel3", true, 0, 0, 3, "BtnCarne", 4.f, 14.f},
                                           TimesCase{"PanCookingLevel1BurningLevel1", true, 1, 0, 1, "BtnCarne", 3.f, 10.f},
                                           TimesCase{"PanIgnoresThePotUpgrade", true, 0, 3, 0, "BtnCarne", 4.f, 8.f},
                                           TimesCase{"PotCookingLevel2NeverBurnsLater", true, 0, 2, 3, "BtnSopa", 3.f, 12.f},
                                           TimesCase{"PotLevel4CountsAsNoUpgrade", true, 0, 4, 0, "BtnSopa", 6.f, 12.f}),
                         [](const ::testing::TestParamInfo<TimesCase>& testCase) { return testCase.param.name; });

TEST_F(StoveStation, TheMultipliedTimesAreWrittenToTheLog) {
    zampira_test::StoveKitchenOptions o;
    o.multiplicadores = true;
    load(o);
    setUpgrade(4, 3);
    press("BtnCarne");
    EXPECT_EQ(countLines("Tiempo cocción: 4, Tiempo quemado: 14, Índice posición: 0"), 2);
}

TEST_F(StoveStation, AUtensilTemplateWithAnotherNameLeavesTheTimesAtZeroAndTheDishBurnsAtOnce) {
    zampira_test::StoveKitchenOptions o;
    o.sarten = "comal";
    load(o);
    press("BtnCarne");
    EXPECT_EQ(estufa1->_utensiliosEnEstufa[0]->name(), "Comal(Clone)");
    EXPECT_EQ(recordAt(estufa1, 0)->tiempoCoccionMULT, 0.f);
    EXPECT_EQ(recordAt(estufa1, 0)->tiempoQuemaMULT, 0.f);
    EXPECT_EQ(countLines("Tiempo cocción: 0, Tiempo quemado: 0, Índice posición: 0"), 2);
    step();
    EXPECT_EQ(recordAt(estufa1, 0)->Estado, EstadoIngrediente::Quemado);
    EXPECT_EQ(lookOf(estufa1, 0), "sprites/carne/quemada.svg");
}

// ---- cooking

TEST_F(StoveStation, ADishCooksThenBurnsWithItsLooksAndSteam) {
    load();
    const double placed = motor::Time::time();
    press("BtnCarne");
    motor::GameObject* pan = estufa1->_utensiliosEnEstufa[0].get();
    motor::GameObject* vapor = pan->findChild("VaporCocinado");
    motor::GameObject* humo = pan->findChild("VaporQuemado");
    runUntil(placed + 3.9);
    EXPECT_EQ(recordAt(estufa1, 0)->Estado, EstadoIngrediente::Cocinando);
    EXPECT_EQ(lookOf(estufa1, 0), "sprites/carne/cruda.svg");
    runUntil(placed + 4.2);
    EXPECT_EQ(recordAt(estufa1, 0)->Estado, EstadoIngrediente::Cocinado);
    EXPECT_EQ(lookOf(estufa1, 0), "sprites/carne/cocinada.svg");
    EXPECT_TRUE(vapor->activeSelf());
    EXPECT_FALSE(humo->activeSelf());
    runUntil(placed + 8.2);
    EXPECT_EQ(recordAt(estufa1, 0)->Estado, EstadoIngrediente::Quemado);
    EXPECT_EQ(lookOf(estufa1, 0), "sprites/carne/quemada.svg");
    EXPECT_FALSE(vapor->activeSelf());
    EXPECT_TRUE(humo->activeSelf());
}

TEST_F(StoveStation, ADishLooksRawAndStillForHalfItsCookingTimeThenCooksWithSteam) {
    load();
    const double placed = motor::Time::time();
    press("BtnTamal");
    motor::GameObject* pot = estufa2->_utensiliosEnEstufa[0].get();
    ASSERT_TRUE(pot);
    motor::GameObject* vapor = pot->findChild("VaporCocinado");
    struct Case {
        double at;  // seconds after the dish went in (cooks in 4, burns at 8)
        const char* look;
        bool steam;
    };
    for (const Case c : {Case{0.0, "crudo", false}, Case{1.9, "crudo", false}, Case{2.1, "cocinando", true},
                         Case{3.9, "cocinando", true}, Case{4.1, "cocinado", true}, Case{8.1, "quemado", false}}) {
        runUntil(placed + c.at);
        EXPECT_EQ(lookOf(estufa2, 0), std::string("sprites/tamal/") + c.look + ".svg") << c.at << " s";
        EXPECT_EQ(vapor->activeSelf(), c.steam) << c.at << " s";
    }
    EXPECT_TRUE(pot->findChild("VaporQuemado")->activeSelf());
}

// Whatever else changes a dish's look or its pan's steam, the next frame shows the dish's state
// again: the stove does not take its own last write for what is on screen.
TEST_F(StoveStation, TheStoveShowsADishsLookAndSteamAgainAfterSomethingElseChangedThem) {
    struct Case {
        const char* change;
        double at;  // seconds after the meat went in (cooked at 4, burnt at 8)
        std::function<void(motor::SpriteRenderer&, motor::GameObject& steam, motor::GameObject& smoke)> apply;
        const char* look;
        bool steam, smoke;
    };
    const auto picture = [](const char* path) {
        std::string error;
        return motor::SpriteLibrary::instance().load(path, error);
    };
    const Case cases[] = {
        {"nothing while cooked", 5.0, [](motor::SpriteRenderer&, motor::GameObject&, motor::GameObject&) {}, "cocinada", true,
         false},
        {"another picture while cooked", 5.0,
         [&](motor::SpriteRenderer& r, motor::GameObject&, motor::GameObject&) {
             r.setSprite(picture("sprites/carne/cruda.svg"));
         },
         "cocinada", true, false},
        {"no picture while cooked", 5.0,
         [](motor::SpriteRenderer& r, motor::GameObject&, motor::GameObject&) { r.setSprite(nullptr); }, "cocinada", true, false},
        {"the steam hidden while cooked", 5.0,
         [](motor::SpriteRenderer&, motor::GameObject& steam, motor::GameObject&) { steam.setActive(false); }, "cocinada", true,
         false},
        {"another picture while burnt", 9.0,
         [&](motor::SpriteRenderer& r, motor::GameObject&, motor::GameObject&) {
             r.setSprite(picture("sprites/carne/cocinada.svg"));
         },
         "quemada", false, true},
        {"steam and no smoke while burnt", 9.0,
         [](motor::SpriteRenderer&, motor::GameObject& steam, motor::GameObject& smoke) {
             steam.setActive(true);
             smoke.setActive(false);
         },
         "quemada", false, true},
    };
    for (const Case& c : cases) {
        load();
        const double placed = motor::Time::time();
        press("BtnCarne");
        motor::GameObject* pan = estufa1->_utensiliosEnEstufa[0].get();
        ASSERT_TRUE(pan) << c.change;
        motor::GameObject* steam = pan->findChild("VaporCocinado");
        motor::GameObject* smoke = pan->findChild("VaporQuemado");
        runUntil(placed + c.at);
        auto* renderer = estufa1->_ingredientesEnEstufa[0]->getComponentInChildren<motor::SpriteRenderer>(true);
        ASSERT_TRUE(renderer && steam && smoke) << c.change;
        c.apply(*renderer, *steam, *smoke);
        step();
        EXPECT_EQ(lookOf(estufa1, 0), std::string("sprites/carne/") + c.look + ".svg") << c.change;
        EXPECT_EQ(steam->activeSelf(), c.steam) << c.change;
        EXPECT_EQ(smoke->activeSelf(), c.smoke) << c.change;
    }
}

// The stove finds the steam on the slot's utensil as it is now: another pan put in its place
// (the first one left standing) shows its own steam, not the first one's.
TEST_F(StoveStation, AnotherPanInTheSlotShowsItsOwnSteam) {
    load();
    const double placed = motor::Time::time();
    press("BtnCarne");
    motor::GameObject* first = estufa1->_utensiliosEnEstufa[0].get();
    ASSERT_TRUE(first && estufa1->sarten);
    runUntil(placed + 5.0);  // cooked: the pan steams
    ASSERT_TRUE(first->findChild("VaporCocinado")->activeSelf());
    motor::GameObject* second =
        Presentation::Operations::InstanciarUtensilio(*estufa1->sarten, *estufa1->_posicionesEstufa[0].get());
    ASSERT_TRUE(second && second != first);
    ASSERT_FALSE(second->findChild("VaporCocinado")->activeSelf());
    estufa1->_utensiliosEnEstufa[0] = motor::Ref<motor::GameObject>(second);
    step();
    EXPECT_TRUE(second->findChild("VaporCocinado")->activeSelf());
}

TEST_F(StoveStation, WhilePausedNothingCooks) {
    load();
    press("BtnCarne");
    motor::Time::setTimeScale(0.f);
    const float cooked = recordAt(estufa1, 0)->TiempoCocinado;
    step(600);
    EXPECT_EQ(recordAt(estufa1, 0)->TiempoCocinado, cooked);
    motor::Time::setTimeScale(1.f);
}

TEST_F(StoveStation, AStateWithoutALookIsReportedOnceAndTheDishKeepsItsLook) {
    load();
    press("BtnPescado");
    runFor(1.5);  // cooked after 1 s; the asset has no cooked look
    EXPECT_EQ(recordAt(estufa1, 0)->Estado, EstadoIngrediente::Cocinado);
    EXPECT_EQ(lookOf(estufa1, 0), "sprites/pescado/crudo.svg");
    EXPECT_EQ(countLines("No se encontró un sprite para el estado Cocinado del ingrediente en posición 0"), 1);
    runFor(2.0);
    EXPECT_EQ(lookOf(estufa1, 0), "sprites/pescado/quemado.svg");
}

// ---- plating requests

TEST_F(StoveStation, ATapOnADishAsksTheTableToPlateItWhateverItsState) {
    load();
    press("BtnCarne");
    press("BtnCarne");
    tapDish(dishPath("Estufa1", 1, "Carne"));
    ASSERT_EQ(mesa->recibidos.size(), 1u);
    const auto& evt = mesa->recibidos[0];
    EXPECT_EQ(evt.sender.as<Presentation::EstufaUI>().get(), estufa1);
    EXPECT_EQ(evt.indiceEnEstufa, 1);
    EXPECT_EQ(evt.entity.get(), recordAt(estufa1, 1));
    EXPECT_EQ(evt.entity->Estado, EstadoIngrediente::Cocinando);
    EXPECT_TRUE(dishAt(estufa1, 1));  // refused by the table: the dish stays
}

TEST_F(StoveStation, PlatingFreesTheSlotWithItsClockAndTheNextDishTakesIt) {
    load();
    press("BtnCarne");
    mesa->aceptar = true;
    tapDish(dishPath("Estufa1", 0, "Carne"));
    ASSERT_EQ(mesa->recibidos.size(), 1u);
    step();  // destroyed objects go at the end of the frame
    EXPECT_FALSE(dishAt(estufa1, 0));
    EXPECT_FALSE(recordAt(estufa1, 0));
    EXPECT_FALSE(estufa1->_utensiliosEnEstufa[0]);
    EXPECT_FALSE(clockAt(estufa1, 0));
    EXPECT_EQ(world.find("Estufa1/Pos0")->childCount(), 0u);
    // The record left with the table: its state stays as it was.
    EXPECT_EQ(mesa->recibidos[0].entity->ubicacionActual, Domain::Ubicacion::Mesa1);
    press("BtnSopa");
    EXPECT_TRUE(dishAt(estufa1, 0));
}

// ---- the trash

TEST_F(StoveStation, ADiscardedDishSlidesIntoTheTrashAndThenFreesItsSlot) {
    load();
    press("BtnCarne");
    motor::GameObject* dish = dishAt(estufa1, 0);
    motor::GameObject* basura = world.find("Basura", true);
    const motor::Vec3 start = dish->transform().position();
    const motor::Vec3 end = basura->transform().position() + motor::Vec3{-0.5f, 0.f, 0.f};
    doubleTapDish(dishPath("Estufa1", 0, "Carne"));
    EXPECT_TRUE(basura->activeSelf());
    ASSERT_TRUE(dishAt(estufa1, 0));  // the slot stays taken during the slide, and the dish cooks
    const motor::Vec3 early = dish->transform().position();
    EXPECT_GT(early.x, start.x);
    EXPECT_LT((early - start).length(), 0.25f * (end - start).length());  // eases in: slow at first
    runFor(0.6);
    EXPECT_FALSE(basura->activeSelf());
    EXPECT_FALSE(dishAt(estufa1, 0));
    EXPECT_FALSE(clockAt(estufa1, 0));
    EXPECT_FALSE(estufa1->_utensiliosEnEstufa[0]);
    press("BtnSopa");
    EXPECT_TRUE(dishAt(estufa1, 0));
}

TEST_F(StoveStation, TheSlideEasesInAndEndsExactlyOnTheTrash) {
    // The dish is gone in the frame its slide ends, so the slide is watched on an object of its own.
    load();
    motor::GameObject* objeto = world.createObject("Cascara");
    objeto->transform().setPosition({-4, -1, 0});
    const motor::Vec3 start = objeto->transform().position();
    const motor::Vec3 end = world.find("Basura", true)->transform().position() + motor::Vec3{-0.5f, 0.f, 0.f};
    const motor::SequenceHandle h = estufa1->startSequence(estufa1->DesecharIngrediente(objeto, 0.5f, 0));
    EXPECT_EQ(objeto->transform().position(), start);  // the first step shows it where it was
    step(15);
    const float half = (objeto->transform().position() - start).length() / (end - start).length();
    EXPECT_NEAR(half, 0.25f, 0.02f);  // the square of the elapsed half
    step(15);
    EXPECT_EQ(objeto->transform().position(), end);
    EXPECT_FALSE(world.sequences().isRunning(h));
    EXPECT_FALSE(world.find("Basura", true)->activeSelf());
}

TEST_F(StoveStation, DiscardingAnIncompleteDishRemovesItsHintAndClearsItsSlot) {
    load();
    press("BtnArepa");
    ASSERT_TRUE(estufa1->avisosIngredientes[0]);
    doubleTapDish(dishPath("Estufa1", 0, "Arepa"));
    EXPECT_FALSE(estufa1->avisosIngredientes[0]);  // at once, before the slide
    runFor(0.6);
    EXPECT_FALSE(dishAt(estufa1, 0));
    EXPECT_FALSE(clockAt(estufa1, 0));
}

TEST_F(StoveStation, ADishPlatedWhileItSlidesLeavesTheNewerDishInItsSlotAlone) {
    load();
    press("BtnCarne");
    const double t0 = motor::Time::time() + 0.1;  // taps land on the frames of these times
    const std::string path = dishPath("Estufa1", 0, "Carne");
    tapAt(t0, path);
    tapAt(t0 + 0.1, path);        // the discard: the slide runs until about t0 + 0.6
    tapAt(t0 + 0.5, path);        // a new first tap on the sliding dish: plated
    tapAt(t0 + 0.55, "BtnSopa");  // a newer dish takes the freed slot before the slide ends
    runUntil(t0 + 0.3);
    ASSERT_TRUE(world.find("Basura", true)->activeSelf());
    mesa->aceptar = true;  // the table refused the first request (not cooked); now it plates
    runUntil(t0 + 1.5);
    ASSERT_EQ(mesa->recibidos.size(), 2u);  // the first touch of the discard asked too; the third plated
    motor::GameObject* dish = dishAt(estufa1, 0);
    ASSERT_TRUE(dish);
    EXPECT_EQ(dish->name(), "Sopa(Clone)");
    EXPECT_TRUE(clockAt(estufa1, 0));
    EXPECT_TRUE(estufa1->_utensiliosEnEstufa[0]);
    EXPECT_FALSE(world.find("Basura", true)->activeSelf());
}

TEST_F(StoveStation, WithoutATrashTheDiscardClearsTheSlotAtOnce) {
    zampira_test::StoveKitchenOptions o;
    o.basura = false;
    load(o);
    press("BtnArepa");
    doubleTapDish(dishPath("Estufa1", 0, "Arepa"));
    EXPECT_TRUE(logged(" No se ha asignado la Basura.", LogSeverity::Error));
    EXPECT_FALSE(dishAt(estufa1, 0));
    EXPECT_FALSE(estufa1->avisosIngredientes[0]);
}

// ---- assets the stove refuses

struct BadAssetCase {
    const char* name;
    std::vector<Domain::EstadoIngrediente> estados;
    int sprites;
    const char* reason;
};

class RefusedAsset : public zampira_test::StoveKitchen, public ::testing::WithParamInterface<BadAssetCase> {};

TEST_P(RefusedAsset, IsNamedAndNothingIsPlaced) {
    load();
    // Made at run time: the content check refuses such an asset in a file before the kitchen sees it.
    auto bad = std::make_shared<Infraestructure::IngredienteSO>(*world.assets().get<Infraestructure::IngredienteSO>("carne"));
    bad->estados = GetParam().estados;
    bad->spritesEstados.assign(static_cast<std::size_t>(GetParam().sprites),
                               world.assets().get<Infraestructure::IngredienteSO>("carne")->spritesEstados[0]);
    world.find("BtnCarne")->getComponent<Presentation::MesaBtnIngredienteUI>()->_ingredienteSo = bad;
    press("BtnCarne");
    EXPECT_TRUE(logged(GetParam().reason, LogSeverity::Error));
    EXPECT_TRUE(logged("El ingrediente SO no es válido.", LogSeverity::Error));
    EXPECT_FALSE(dishAt(estufa1, 0));
    EXPECT_EQ(world.find("Estufa1/Pos0")->childCount(), 0u);
    EXPECT_TRUE(estufa1->HayEspacioDisponible());
}

INSTANTIATE_TEST_SUITE_P(
    Validation, RefusedAsset,
    ::testing::Values(BadAssetCase{"NoStates", {}, 1, "El ingrediente SO no tiene estados definidos."},
                      BadAssetCase{
                          "NoSprites", {EstadoIngrediente::Crudo}, 0, "El ingrediente SO no tiene sprites de estados definidos."},
                      BadAssetCase{"MismatchedSprites",
                                   {EstadoIngrediente::Crudo, EstadoIngrediente::Cocinado},
                                   1,
                                   "El número de estados y sprites no coincide en el ingrediente SO."}),
    [](const ::testing::TestParamInfo<BadAssetCase>& testCase) { return testCase.param.name; });

TEST_F(StoveStation, ASideWithoutLooksIsStillAddedAndTheStoveNamesTheProblem) {
    load();
    press("BtnArepa");
    auto huevo = world.assets().get<Infraestructure::IngredienteSO>("huevo");
    huevo->estados.clear();  // the same asset the dish requires, now without looks
    press("BtnHuevo");
    EXPECT_EQ(recordAt(estufa1, 0)->ingsSecundarios.size(), 1u);
    EXPECT_TRUE(logged("El ingrediente SO no tiene estados definidos.", LogSeverity::Error));
    EXPECT_TRUE(logged("El ingrediente SO no es válido.", LogSeverity::Error));
}

}  // namespace
