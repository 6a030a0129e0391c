// The upgrade shop on a small headless shop: one row of three stars selling the pan upgrade,
// its blocker, the confirmation panel and the stars and money display, all reached through
// real taps where a player would tap. Stars light, levels are saved, money is paid only for a
// level really bought, and refusals change nothing and say why on the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "Presentation/Common/TextoEnMayusculas.h"
#include "Presentation/HUD/ItemsMultipliers.h"
#include "Presentation/Tienda/ConfirmarMejora.h"
#include "Presentation/Tienda/MejorarItems.h"
#include "Presentation/Tienda/StatsManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/support/KitchenWorld.h"

using Infraestructure::Database::PlayerEntityRepository;
using Infraestructure::Database::UpgradeEntityRepository;
using Presentation::Tienda::ConfirmarMejora;
using Presentation::Tienda::MejorarItems;
using Presentation::Tienda::StatsManager;
using nlohmann::json;

namespace {

// Each case describes a shop with a small settings struct, which the fixture turns into a JSON
// scene and loads over a stored upgrade level and player record. The animation assets are loaded
// once per test, before the scene whose stars name them, and the save is written before the scene
// too, because the row reads its level as it wakes. Tests then tap or call the components directly
// and check the result in the live objects, the labels, the log and the repositories. Stars and
// the blocker change only as frames pass, so time is stepped before they are read. The upper-case
// test at the end needs no scene.
constexpr const char* kFila = "Tienda/Sartén rápida/Mejora";
constexpr const char* kBoton = "Tienda/Sartén rápida/Boton";
constexpr const char* kPanel = "Tienda/Panel";

// Both anchors sit at the parent's centre, so x and y are offsets from that centre and w and h are
// the real size.
json rect(double x, double y, double w, double h) {
    return {
        {"type", "RectTransform"},
        {"fields", {{"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}}, {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}}}};
}
// Anchors at opposite corners with a zero sizeDelta make the object exactly as large as its
// parent, whatever that size is.
json fullRect() {
    return {{"type", "RectTransform"}, {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}};
}
// An image with raycastTarget on can catch a tap; the stars and the item picture turn it off so
// they take none from the button.
json image(bool raycast) { return {{"type", "Image"}, {"fields", {{"raycastTarget", raycast}}}}; }
json label() { return {{"type", "Text"}, {"fields", {{"text", ""}}}}; }
// Pass active as false for objects that the scene starts hidden: the filled part of a star, the
// blocker and the panel.
json object(const std::string& name, json components, json children = json::array(), bool active = true) {
    return {{"name", name}, {"active", active}, {"components", std::move(components)}, {"children", std::move(children)}};
}
// The image has to be a raycast target, or a tap at this position would find nothing to press.
json button(const std::string& name, double x, double y, json onClick) {
    return object(name, {rect(x, y, 120, 60), image(true), {{"type", "Button"}, {"fields", {{"onClick", std::move(onClick)}}}}});
}
json enlace(const std::string& obj, const std::string& comp, const std::string& op, json argument = nullptr) {
    json b = {{"object", obj}, {"component", comp}, {"operation", op}};
    // With no argument the key is left out instead of being written as null, so Cancelar is bound
    // without one while setPlaceHolder and Confirmar carry theirs.
    if (!argument.is_null()) b["argument"] = std::move(argument);
    return b;
}

// The defaults make a shop where a purchase can succeed; a case changes only the field it is
// about, and abrir({}, ...) takes them all.
struct Tienda {
    int estrellas = 3;
    // Entry k is the price of going from level k to k + 1: a row at level 2 asks for costos[2],
    // 1500. A list shorter than the stars leaves a level without a price.
    std::vector<int> costos{100, 200, 1500};
    // When false, the scene has no ItemsMultipliers object, so a purchase has nowhere to apply its
    // level.
    bool multiplicadores = true;
    std::string controlador = "estrella_prueba";  // its "SimpleChange" clip lasts kClip s
    float velocidad = 1.f;
};
// Written into both lighting clips as their length, so the expected waits can be worked out from
// it.
constexpr double kClip = 0.3;

class ShopTest : public zampira_test::KitchenWorld {
protected:
    void SetUp() override {
        KitchenWorld::SetUp();
        // The single key at time 0 fills the star as soon as the state starts; the clip's length
        // only sets how long the lighting counts as running.
        const json clip = {{"path", "Llena"}, {"property", "active"}, {"keys", {{{"time", 0}, {"value", true}}}}};
        const json apagada = {{"path", "Llena"}, {"property", "active"}, {"keys", {{{"time", 0}, {"value", false}}}}};
        // The two controllers have the same states and trigger and differ only in the clip behind
        // "Encendida". The second plays one named "Brillo", so its stars still light but a search
        // for a "SimpleChange" clip finds none.
        auto controller = [](const std::string& id, const std::string& clipOn) {
            return zampira_test::assetDoc(
                "AnimatorController", id,
                {{"defaultState", "Apagada"},
                 {"states", {{{"name", "Apagada"}, {"clip", "apagada"}}, {{"name", "Encendida"}, {"clip", clipOn}}}},
                 {"transitions", {{{"from", "Apagada"}, {"trigger", "SimpleChange"}, {"to", "Encendida"}}}}});
        };
        // The ids given here must match the clip names inside the controllers and the controller
        // name in the scene.
        ASSERT_TRUE(loadAssets(
            {{"assets/anim.json",
              {{"assets",
                {zampira_test::assetDoc("AnimationClip", "apagada", {{"name", "Apagada"}, {"length", 0}, {"tracks", {apagada}}}),
                 zampira_test::assetDoc("AnimationClip", "encender",
                                        {{"name", "SimpleChange"}, {"length", kClip}, {"tracks", {clip}}}),
                 zampira_test::assetDoc("AnimationClip", "encender_otro",
                                        {{"name", "Brillo"}, {"length", kClip}, {"tracks", {clip}}}),
                 controller("estrella_prueba", "encender"), controller("estrella_sin_clip", "encender_otro")}}}}}))
            << ::testing::PrintToString(errors());
    }

    // Builds the whole scene from the settings. Objects refer to each other by full path, so
    // renaming one means changing the paths in the fields, the bindings and the constants above.
    static json escena(const Tienda& t) {
        json estrellas = json::array(), items = json::array();
        for (int k = 0; k < t.estrellas; ++k) {
            const std::string n = "Estrella" + std::to_string(k + 1);
            // With three stars the x positions come out as -60, 0 and 60. Each star holds an
            // inactive "Llena" child, which its Animator switches on.
            estrellas.push_back(
                object(n,
                       {rect(-60 + 60 * k, 0, 40, 40),
                        image(false),
                        {{"type", "Animator"}, {"fields", {{"controller", t.controlador}, {"speed", t.velocidad}}}}},
                       json::array({object("Llena", json::array(), json::array(), false)})));
            // The row finds its stars through these paths, in order, so the first entry must be
            // the star for level 1.
            items.push_back(std::string(kFila) + "/" + n);
        }
        // The picture comes before the stars and has no Animator, so counting lit stars passes
        // over it.
        json hijosFila = json::array({object("ItemMejora", {rect(0, 20, 80, 60), image(false)})});
        for (auto& e : estrellas) hijosFila.push_back(e);
        const json fila = object("Mejora",
                                 {rect(0, 100, 300, 120),
                                  {{"type", "MejorarItems"},
                                   {"fields",
                                    {{"items", items},
                                     {"mejorarButton", kBoton},
                                     {"StopPressing", "Tienda/Bloqueo"},
                                     {"NumeroMejora", 0},
                                     {"costos", t.costos},
                                     {"precioTexto", "Tienda/Sartén rápida/Precio"}}}}},
                                 hijosFila);
        // The confirm button hands the StatsManager to Confirmar as its argument; a test that
        // calls Confirmar directly has to pass the same component itself.
        const json statsRef = {{"component", {{"object", "Tienda/Estadisticas"}, {"type", "StatsManager"}}}};
        json canvas = object(
            "Tienda", {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}}}}},
            {object("Sartén rápida", json::array({rect(0, 0, 400, 300)}),
                    {fila, object("Precio", {rect(-100, -100, 150, 40), label()}),
                     button("Boton", 100, -100,
                            json::array({enlace(kPanel, "ConfirmarMejora", "setPlaceHolder", {{"object", kFila}})}))}),
             object(
                 "Estadisticas",
                 {fullRect(),
                  {{"type", "StatsManager"},
                   {"fields", {{"stars", "Tienda/Estadisticas/Estrellas"}, {"money", "Tienda/Estadisticas/Dinero"}}}}},
                 {object("Estrellas", {rect(400, 300, 100, 40), label()}), object("Dinero", {rect(560, 300, 200, 40), label()})}),
             object("Bloqueo", {fullRect(), image(true)}, json::array(), false),
             object(
                 "Panel",
                 {fullRect(),
                  image(true),
                  {{"type", "ConfirmarMejora"},
                   {"fields",
                    {{"panelContenedor", "Tienda/Panel/Contenedor"},
                     {"nombreItem", "Tienda/Panel/Nombre"},
                     {"precio", "Tienda/Panel/Precio"},
                     {"aviso", "Tienda/Panel/Aviso"}}}}},
                 {object("Contenedor", json::array({rect(0, 120, 360, 200)})), object("Nombre", {rect(0, 250, 400, 50), label()}),
                  object("Precio", {rect(0, -20, 400, 50), label()}), object("Aviso", {rect(0, -70, 600, 40), label()}),
                  button("Confirmar", -150, -200, json::array({enlace(kPanel, "ConfirmarMejora", "Confirmar", statsRef)})),
                  button("Cancelar", 150, -200, json::array({enlace(kPanel, "ConfirmarMejora", "Cancelar")}))},
                 false)});
        json objects = json::array();
        // The table is a root object of its own, outside the canvas, so it can be left out without
        // touching the shop.
        if (t.multiplicadores) objects.push_back(object("Multiplicadores", {{{"type", "ItemsMultipliers"}}}));
        objects.push_back(canvas);
        return {{"objects", objects}};
    }

    // The save as the player left it, then the shop and its first frame.
    void abrir(const Tienda& t, int nivelSarten, int dinero, int estrellas = 0) {
        // As after quitting the game: no upgrade table kept from a previous case, a clean log.
        std::vector<motor::GameObject*> guardados;
        // The pointers are copied out first, so destroying the objects does not disturb the list
        // being walked.
        for (const auto& o : world.persistentRoots()) guardados.push_back(o.get());
        for (auto* o : guardados) world.destroy(o);
        // Destroyed objects go at the end of a frame, so one frame has to pass before the next
        // scene loads.
        step();
        // Several cases open the shop repeatedly in a loop; without this, a line logged by one
        // round could satisfy a check in the next.
        motor::Log::clear();
        {
            UpgradeEntityRepository mejoras;
            // The default upgrades are stored first and the pan's level is written after them, so
            // the case's own level is the one that stays.
            mejoras.InitializeUpgrades();
            mejoras.SaveUpgrade({"CookingTimeSarten", nivelSarten});
            // The fields go in the order id, stars, money, the reverse of this method's last two
            // parameters.
            PlayerEntityRepository().SavePlayer({1, estrellas, dinero});
        }
        ASSERT_TRUE(world.loadSceneFromJson(escena(t), "scenes/Tienda.json", "Tienda")) << loadErrors();
        step();
    }

    MejorarItems& fila() { return *world.find(kFila)->getComponent<MejorarItems>(); }
    // The second argument makes find look at inactive objects too; the panel starts hidden and
    // would otherwise not be found.
    ConfirmarMejora& panel() { return *world.find(kPanel, true)->getComponent<ConfirmarMejora>(); }
    motor::Button& boton() { return *world.find(kBoton)->getComponent<motor::Button>(); }
    // A wrong path gives back a text that names it, so the comparison fails with a readable
    // message instead of a null pointer.
    std::string texto(const std::string& path) {
        auto* o = world.find(path, true);
        auto* t = o ? o->getComponent<motor::Text>() : nullptr;
        return t ? t->text() : "<no label " + path + ">";
    }
    bool activo(const std::string& path) {
        auto* o = world.find(path, true);
        // This asks about the whole chain of parents, so an active label inside a hidden panel
        // counts as inactive. A missing object does as well.
        return o && o->activeInHierarchy();
    }
    // Lit stars of a row object (the row or its copy in the panel).
    int encendidas(const motor::GameObject& row) {
        int n = 0;
        // Only direct children with an Animator are counted, and the state is read rather than the
        // picture, so the same count works for the row and for its copy.
        for (std::size_t k = 0; k < row.childCount(); ++k)
            if (auto* a = row.child(k)->getComponent<motor::Animator>(); a && a->isInState("Encendida")) ++n;
        return n;
    }
    // A new repository is asked each time, so the answer is what was stored and not the index the
    // row holds in memory.
    static int nivelGuardado() { return UpgradeEntityRepository().GetUpgrade("CookingTimeSarten")->Level; }
    static int dineroGuardado() { return PlayerEntityRepository().GetPlayer(1)->Money; }
    // Opens the panel and confirms, as a player does.
    void comprar() {
        // The first tap runs setPlaceHolder through the button's binding and opens the panel; only
        // then can the second reach Confirmar.
        tapAndStep(kBoton);
        tapAndStep("Tienda/Panel/Confirmar");
    }
};

}  // namespace

TEST_F(ShopTest, ARowLightsOneStarPerStoredLevelAndLocksOnlyWhenFull) {
    struct Caso {
        int nivel;
        int encendidas;
        bool interactivo;
        std::string precio;
    };
    // Levels outside 0 to 3 are covered too: 7 lights three stars and reads as full, and -2
    // behaves like 0, with no star lit and the first price of 100 shown.
    const Caso casos[] = {{0, 0, true, "100"},         {1, 1, true, "200"},         {2, 2, true, "1.500"},
                          {3, 3, false, "¡Completa!"}, {7, 3, false, "¡Completa!"}, {-2, 0, true, "100"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nivel);
        abrir({}, c.nivel, 0);
        // The stars light through a trigger, so the Animator needs frames before it reports the
        // new state.
        step(2);
        EXPECT_EQ(encendidas(*world.find(kFila)), c.encendidas);
        EXPECT_EQ(boton().interactable(), c.interactivo);
        EXPECT_EQ(texto("Tienda/Sartén rápida/Precio"), c.precio);
        // A negative level is raised to 0 in the row's index, but a level above the last star is
        // not lowered: a stored 7 is logged as 7.
        EXPECT_TRUE(logged("MejorarItems Awake: 0 CookingTimeSarten, index: " + std::to_string(std::max(c.nivel, 0)),
                           motor::LogSeverity::Plain));
    }
}

TEST_F(ShopTest, BuyingFromLevelTwoLightsTheThirdStarSavesLevelThreeLocksTheButtonAndPays) {
    abrir({}, 2, 5000, 9);
    // The two stored stars light on opening and the blocker holds touches meanwhile; one second is
    // well past the 0.3 of the clip, so the next tap reaches the button.
    runFor(1.0);
    tapAndStep(kBoton);
    ASSERT_TRUE(activo(kPanel));
    EXPECT_EQ(texto("Tienda/Panel/Nombre"), "SARTÉN RÁPIDA");
    EXPECT_EQ(texto("Tienda/Panel/Precio"), "Precio: 1.500");
    EXPECT_EQ(texto("Tienda/Panel/Aviso"), "");

    tapAndStep("Tienda/Panel/Confirmar");
    EXPECT_FALSE(activo(kPanel));
    EXPECT_EQ(fila().index, 3);
    EXPECT_EQ(nivelGuardado(), 3);
    EXPECT_EQ(world.find("Multiplicadores")->getComponent<Presentation::HUD::ItemsMultipliers>()->getMultipliers(0), 0.25f);
    EXPECT_FALSE(boton().interactable());
    // 5000 less the price of 1500 leaves 3500. The 9 stars are not spent.
    EXPECT_EQ(dineroGuardado(), 3500);
    EXPECT_EQ(texto("Tienda/Estadisticas/Dinero"), "3.500");
    EXPECT_EQ(texto("Tienda/Estadisticas/Estrellas"), "9");
    EXPECT_EQ(texto("Tienda/Sartén rápida/Precio"), "¡Completa!");
    EXPECT_TRUE(logged("Se mejora: 0 CookingTimeSarten, a nivel: 3", motor::LogSeverity::Plain));
    EXPECT_TRUE(logged("Mejora confirmada. Dinero restante: 3500", motor::LogSeverity::Plain));
    // The purchase only sets off the third star; its Animator changes state on the next frame.
    step();
    EXPECT_EQ(encendidas(*world.find(kFila)), 3);
}

TEST_F(ShopTest, MoneyEqualToThePriceIsAcceptedAndLeavesZero) {
    // The exact boundary: 1500 against a price of 1500 is enough, while the refusal test below
    // uses 1499.
    abrir({}, 2, 1500);
    runFor(1.0);
    comprar();
    EXPECT_EQ(nivelGuardado(), 3);
    EXPECT_EQ(dineroGuardado(), 0);
    EXPECT_EQ(texto("Tienda/Estadisticas/Dinero"), "0");
}

TEST_F(ShopTest, TheMoneyLabelGroupsThousandsWithDots) {
    const std::pair<int, const char*> casos[] = {{0, "0"}, {950, "950"}, {1500, "1.500"}, {1234567, "1.234.567"}};
    for (const auto& [dinero, textoDinero] : casos) {
        SCOPED_TRACE(dinero);
        abrir({}, 0, dinero, 7);
        // No purchase is made here, so the labels must be filled in as the shop opens.
        EXPECT_EQ(texto("Tienda/Estadisticas/Dinero"), textoDinero);
        EXPECT_EQ(texto("Tienda/Estadisticas/Estrellas"), "7");
        EXPECT_TRUE(logged(std::string("Estrellas: 7, Dinero: ") + textoDinero, motor::LogSeverity::Plain));
    }
}

TEST_F(ShopTest, RefusedPurchasesChangeNothingKeepThePanelOpenAndSayWhy) {
    struct Caso {
        const char* caso;
        Tienda tienda;
        int dinero;
        std::string aviso;
        std::string linea;  // in the engine log
        motor::LogSeverity gravedad;
        // The price and the money are checked when the panel opens, so those refusals show at
        // once. A missing table shows nothing until Confirmar tries to apply the level.
        bool sinMultiplicadores = false;  // only the purchase itself finds that out
    };
    Tienda sinTabla;
    sinTabla.multiplicadores = false;
    Tienda preciosCortos;
    // Two prices for three stars: at level 2 the row is not full, yet costos has no entry 2 for
    // the step to level 3.
    preciosCortos.costos = {100, 200};
    const Caso casos[] = {
        {"one short of the price",
         {},
         1499,
         "Dinero insuficiente para realizar la mejora.",
         "Dinero insuficiente para realizar la mejora.",
         motor::LogSeverity::Warning},
        {"no multiplier table", sinTabla, 5000, "La mejora no se pudo aplicar; no se cobró nada.",
         "No se encontró ItemsMultipliers en la escena.", motor::LogSeverity::Error, true},
        {"no price for the next level", preciosCortos, 5000,
         "Esta mejora no tiene precio para el siguiente nivel; no se cobró nada.", "no tiene precio para el nivel 3",
         motor::LogSeverity::Error},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abrir(c.tienda, 2, c.dinero);
        runFor(1.0);
        tapAndStep(kBoton);
        EXPECT_EQ(texto("Tienda/Panel/Aviso"), c.sinMultiplicadores ? "" : c.aviso);  // said on opening already
        tapAndStep("Tienda/Panel/Confirmar");
        EXPECT_TRUE(activo(kPanel));
        EXPECT_EQ(texto("Tienda/Panel/Aviso"), c.aviso);
        EXPECT_TRUE(logged(c.linea, c.gravedad));
        // Money, stored level, row index, lit stars and button are checked together, because a
        // refusal must not leave one of them moved on without the others.
        EXPECT_EQ(dineroGuardado(), c.dinero);
        EXPECT_EQ(nivelGuardado(), 2);
        EXPECT_EQ(fila().index, 2);
        EXPECT_EQ(encendidas(*world.find(kFila)), 2);
        EXPECT_TRUE(boton().interactable());
        EXPECT_FALSE(logged("Mejora confirmada", motor::LogSeverity::Plain));
        // Cancelar closes the panel and clears the message for the next time.
        tapAndStep("Tienda/Panel/Cancelar");
        EXPECT_FALSE(activo(kPanel));
        EXPECT_EQ(texto("Tienda/Panel/Aviso"), "");
    }
}

TEST_F(ShopTest, ConfirmingWithNoRowChosenChangesNothing) {
    abrir({}, 1, 5000);
    // Confirmar is called directly because the closed panel cannot be tapped. The 5000 would cover
    // the price of 200 at level 1, so only the missing row can cause the refusal.
    panel().Confirmar(motor::Ref<motor::Component>(world.find("Tienda/Estadisticas")->getComponent<StatsManager>()));
    EXPECT_TRUE(logged("No se ha establecido un placeholder válido para la mejora.", motor::LogSeverity::Warning));
    EXPECT_EQ(dineroGuardado(), 5000);
    EXPECT_EQ(nivelGuardado(), 1);
}

TEST_F(ShopTest, AFullRowDoesNotOpenThePanelAndCannotBeBoughtAgain) {
    abrir({}, 3, 5000);
    // A full row's button is not interactable, so the panel is called directly to test its own
    // refusal.
    panel().setPlaceHolder(world.find(kFila));
    EXPECT_FALSE(activo(kPanel));
    EXPECT_TRUE(logged("No hay más mejoras disponibles.", motor::LogSeverity::Warning));
    // The row itself refuses too, with its console warning, and raises nothing.
    EXPECT_EQ(fila().MejorarItem(), Presentation::Tienda::ResultadoMejora::SinMasNiveles);
    EXPECT_EQ(nivelGuardado(), 3);
    EXPECT_EQ(dineroGuardado(), 5000);
}

TEST_F(ShopTest, ThePanelShowsACopyOfTheRowFillingItsWindowAndReplacesIt) {
    abrir({}, 2, 0);
    runFor(1.0);
    tapAndStep(kBoton);
    motor::GameObject* contenedor = world.find("Tienda/Panel/Contenedor");
    ASSERT_EQ(contenedor->childCount(), 1u);
    motor::GameObject* copia = contenedor->child(0);
    EXPECT_EQ(copia->name(), "Mejora(Clone)");
    const auto* r = copia->getComponent<motor::RectTransform>();
    // Anchors at 0 and 1 with zero offsets stretch the copy over the container, replacing the
    // row's own fixed size of 300 by 120.
    EXPECT_EQ(r->anchorMin(), (motor::Vec2{0.f, 0.f}));
    EXPECT_EQ(r->anchorMax(), (motor::Vec2{1.f, 1.f}));
    EXPECT_EQ(r->offsetMin(), (motor::Vec2{0.f, 0.f}));
    EXPECT_EQ(r->offsetMax(), (motor::Vec2{0.f, 0.f}));
    EXPECT_EQ(copia->findChild("ItemMejora")->transform().localScale(), motor::Vec3(3.4868703f, 1.3875f, 1.f));
    EXPECT_EQ(encendidas(*copia), 2);  // the copy reads the stored level and lights its own stars
    EXPECT_EQ(encendidas(*world.find(kFila)), 2);

    tapAndStep("Tienda/Panel/Cancelar");
    tapAndStep(kBoton);
    ASSERT_EQ(contenedor->childCount(), 1u);  // the old copy is gone at the end of the frame
    // The old copy may already be destroyed, so only its address is compared and nothing is read
    // through it.
    EXPECT_NE(contenedor->child(0), copia);
}

TEST_F(ShopTest, TheBlockerHoldsTouchesForTheStarsClipThenLetsThemThrough) {
    struct Caso {
        const char* caso;
        std::string controlador;
        float velocidad;
        double espera;
    };
    // The wait is the clip's length divided by the speed: 0.3 / 1 = 0.3 and 0.3 / 2 = 0.15. Where
    // there is no such clip, or the speed is 0 and the division has no answer, it is 0.5.
    const Caso casos[] = {{"the clip at speed 1", "estrella_prueba", 1.f, kClip},
                          {"the clip at double speed", "estrella_prueba", 2.f, kClip / 2},
                          {"a player with no SimpleChange clip", "estrella_sin_clip", 1.f, 0.5},
                          {"a stopped player", "estrella_prueba", 0.f, 0.5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Tienda t;
        t.controlador = c.controlador;
        t.velocidad = c.velocidad;
        abrir(t, 1, 0);  // one stored star lights up on the first frame
        // Taken after the first frame, when the star has already begun to light, so the wait is
        // measured from there.
        const double inicio = motor::Time::time();
        EXPECT_NEAR(
            MejorarItems::EsperaDeEstrella(*world.find(std::string(kFila) + "/Estrella1")->getComponent<motor::Animator>()),
            c.espera, 1e-6);
        EXPECT_TRUE(activo("Tienda/Bloqueo"));
        // One frame to start the wait, then the wait itself.
        runUntil(inicio + c.espera - kFrame);
        EXPECT_TRUE(activo("Tienda/Bloqueo"));
        runUntil(inicio + c.espera + 2 * kFrame);
        EXPECT_FALSE(activo("Tienda/Bloqueo"));
    }
}

TEST_F(ShopTest, ClosingThePanelWhileItsCopyLightsUpNeverLeavesTheShopBlocked) {
    abrir({}, 2, 0);
    // The row's own stars have to finish first, so that the blocker seen later can only come from
    // the copy.
    runFor(1.0);
    ASSERT_FALSE(activo("Tienda/Bloqueo"));
    panel().setPlaceHolder(world.find(kFila));
    step();  // the copy's stars start lighting and hold touches
    ASSERT_TRUE(activo("Tienda/Bloqueo"));
    // The panel closes before the copy's wait has run out, so the blocker must be released by the
    // closing and not by the end of that wait.
    panel().Cancelar();
    step();
    EXPECT_FALSE(activo("Tienda/Bloqueo"));
    // A real tap is used here, since the blocker would swallow it if it were still holding
    // touches.
    tapAndStep(kBoton);
    EXPECT_TRUE(activo(kPanel));
}

TEST(TextoEnMayusculas, SpanishLettersKeepTheirAccentsAndOtherBytesStay) {
    using Presentation::Common::TextoEnMayusculas;
    // Besides plain accents, the list covers letters whose capital lies elsewhere or has another
    // length: ÿ becomes Ÿ, and the two-byte ı becomes the one-byte I. ß and ÷ stay as they are.
    // The last entries hold a lead byte with no valid byte after it; it must be copied unchanged,
    // and the letter that follows still raised.
    const std::pair<std::string, std::string> casos[] = {{"Sartén rápida", "SARTÉN RÁPIDA"},
                                                         {"Más propina", "MÁS PROPINA"},
                                                         {"Clientes pacientes", "CLIENTES PACIENTES"},
                                                         {"niño, año, pingüino", "NIÑO, AÑO, PINGÜINO"},
                                                         {"¡Olla rápida!", "¡OLLA RÁPIDA!"},
                                                         {"YA ESTÁ", "YA ESTÁ"},
                                                         {"àéîõüçÿ", "ÀÉÎÕÜÇŸ"},
                                                         {"ß and ÷", "ß AND ÷"},
                                                         {"łódź ı", "ŁÓDŹ I"},
                                                         {"日本 3,5 €", "日本 3,5 €"},
                                                         {std::string("a\xC3"), std::string("A\xC3")},
                                                         {std::string("\xC3(b"), std::string("\xC3(B")},
                                                         {"", ""}};
    for (const auto& [entrada, salida] : casos) EXPECT_EQ(TextoEnMayusculas(entrada), salida) << entrada;
}

TEST_F(ShopTest, APriceOutOfReachReadsDimmedAndEveryPurchaseLooksAgain) {
    abrir({}, 0, 250);
    // The label is looked up on each call, so every check sees its present alpha: 1 for a price
    // within reach, less for one that is not.
    auto tinte = [&] { return world.find("Tienda/Sartén rápida/Precio")->getComponent<motor::Text>()->tint().a; };
    EXPECT_EQ(texto("Tienda/Sartén rápida/Precio"), "100");
    EXPECT_FLOAT_EQ(tinte(), 1.f);  // 250 reaches 100
    runFor(1.0);
    comprar();
    // 250 less 100 leaves 150, and the row now asks for costos[1], 200, so the same label must
    // turn from full to dimmed without the shop being reopened.
    EXPECT_EQ(dineroGuardado(), 150);
    EXPECT_EQ(texto("Tienda/Sartén rápida/Precio"), "200");
    EXPECT_LT(tinte(), 1.f);  // what is left, 150, does not reach 200
    // Opening the panel again (a copy of the row wakes) keeps it so.
    tapAndStep(kBoton);
    EXPECT_LT(tinte(), 1.f);
}
