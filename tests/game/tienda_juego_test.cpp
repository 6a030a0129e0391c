// The shop in the game's own scenes: reached from the start screen by taps, one level of the
// pan bought, "Volver" back to the start screen, and the next kitchen cooks its pan dishes in
// the upgraded time. And the content check of a shop row's prices.
#include <gtest/gtest.h>

#include <string>

#include "Infraestructure/Content/Validation/ContentValidator.h"
#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "Presentation/EstufaUI.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/Scenes/VolverAOrigen.h"
#include "Presentation/Tienda/MejorarItems.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/support/ContentTestSupport.h"
#include "game/support/RealGameWorld.h"

using Infraestructure::Database::PlayerEntityRepository;
using Infraestructure::Database::UpgradeEntityRepository;
using nlohmann::json;

namespace {

// Drives the shop through whole scenes, finding objects by their path and tapping them, then
// compares label text, the stored player and upgrade records, and the cooking time of a dish put
// on the stove. Purchases have to outlive the world they were made in, so the tests switch worlds
// with nuevoMundo and look for the effect in the next one. The second fixture opens no scene: it
// builds a one-row shop as JSON, writes it as a scene file and compares the validator's complete
// problem list.
class ShopInTheGame : public zampira_test::RealGameTest {
protected:
    // A missing label gives a marker holding its path, so the failed comparison names the object
    // instead of dereferencing null.
    std::string texto(const std::string& ruta) {
        auto* t = componente<motor::Text>(ruta);
        return t ? t->text() : "<no label " + ruta + ">";
    }
    // The pan's cooking time of the dish on the left stove's first slot.
    float coccionEnSarten() {
        auto* estufa = componente<Presentation::EstufaUI>("Estufa1");
        // No stove, no slots and an empty first slot all give -1, which the ASSERT_GT on the
        // baseline rejects.
        if (!estufa || estufa->_ingredienteEntities.empty() || !estufa->_ingredienteEntities[0]) return -1.f;
        return estufa->_ingredienteEntities[0]->tiempoCoccionMULT;
    }
    // The level is prepared before its scene opens. EXPECT_TRUE is used because gtest's ASSERT
    // macros need a function returning void, so a failed open is reported and the code runs on.
    float coccionDeUnaMojarra() {
        Presentation::Kitchen::PrepararNivel("Caribe", 1);
        EXPECT_TRUE(abrir("Caribe"));
        tocar("Botones/Plato_mojarra_frita");
        return coccionEnSarten();
    }
};

TEST_F(ShopInTheGame, APanLevelBoughtFromTheStartScreenCooksTheNextKitchensPanDishSooner) {
    // The baseline has to be measured before the purchase, since the last check compares against
    // it.
    const float sinMejora = coccionDeUnaMojarra();
    ASSERT_GT(sinMejora, 0.f);

    nuevoMundo();
    // 600000 pays for the first level at 550000 and leaves 50000, the figure expected below in
    // both the record and the label.
    PlayerEntityRepository().SavePlayer({1, 3, 600000});
    ASSERT_TRUE(abrir("Inicio"));
    tocar("Pantalla/Menu/Tienda");
    segundos(1.0);
    ASSERT_EQ(world->sceneName(), "Tienda");
    EXPECT_EQ(texto("Tienda/Estadisticas/Dinero/Texto"), "600.000");
    EXPECT_EQ(texto("Tienda/Filas/Sartén rápida/Precio"), "550.000");
    tocar("Tienda/Filas/Sartén rápida/Mejorar");
    EXPECT_EQ(texto("Tienda/Confirmacion/Cinta/Nombre"), "SARTÉN RÁPIDA");
    EXPECT_EQ(texto("Tienda/Confirmacion/Precio"), "Precio: 550.000");
    tocar("Tienda/Confirmacion/Confirmar");
    // Reading through the repositories shows that the purchase was stored, not just drawn on the
    // labels.
    EXPECT_EQ(UpgradeEntityRepository().GetUpgrade("CookingTimeSarten")->Level, 1);
    EXPECT_EQ(PlayerEntityRepository().GetPlayer(1)->Money, 50000);
    EXPECT_EQ(texto("Tienda/Estadisticas/Dinero/Texto"), "50.000");
    EXPECT_EQ(texto("Tienda/Filas/Sartén rápida/Precio"), "1.100.000");

    segundos(1.0);  // the new star's light
    tocar("Tienda/Volver");
    segundos(1.0);
    EXPECT_EQ(world->sceneName(), "Inicio");

    nuevoMundo();  // the next game
    // One level multiplies the time by 0.75, so a baseline of 8 would become 6.
    EXPECT_FLOAT_EQ(coccionDeUnaMojarra(), sinMejora * 0.75f);
}

TEST_F(ShopInTheGame, VolverGoesBackToWhereTheShopWasOpenedFrom) {
    struct Caso {
        const char* desde;  // empty: the shop opened directly
        const char* boton;
        const char* vuelta;
    };
    const Caso casos[] = {{"Inicio", "Pantalla/Menu/Tienda", "Inicio"}, {"Mapa", "Pantalla/Tienda", "Mapa"}, {"", "", "Inicio"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desde);
        nuevoMundo();
        // Clears the remembered origin between cases. Otherwise "Mapa" from the second case could
        // still be set when the third opens the shop directly and expects "Inicio".
        Presentation::RecordarEscenaDeOrigen("");
        if (*c.desde) {
            ASSERT_TRUE(abrir(c.desde));
            tocar(c.boton);
            segundos(1.0);
        } else {
            ASSERT_TRUE(abrir("Tienda"));
        }
        ASSERT_EQ(world->sceneName(), "Tienda");
        segundos(0.6);
        tocar("Tienda/Volver");
        segundos(1.0);
        EXPECT_EQ(world->sceneName(), c.vuelta);
    }
}

TEST_F(ShopInTheGame, EveryRowSellsItsUpgradeWithAPriceForEachStar) {
    ASSERT_TRUE(abrir("Tienda"));
    std::vector<Presentation::Tienda::MejorarItems*> filas;
    world->findComponents(filas);
    // Fatal on purpose: the loop below indexes six rows.
    ASSERT_EQ(filas.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // Also fixes the order: the row found at position k must sell upgrade k.
        EXPECT_EQ(filas[static_cast<std::size_t>(k)]->NumeroMejora, k);
        EXPECT_EQ(filas[static_cast<std::size_t>(k)]->Estrellas(), 3);
        // At least three, because a list longer than the stars is allowed; the content check below
        // accepts four prices for three stars.
        EXPECT_GE(filas[static_cast<std::size_t>(k)]->costos.size(), 3u);
    }
}

// A shop row written by hand into a small content folder, checked as `zampira validate` does.
class ShopContentCheck : public zampira_test::GameWorldTest {
protected:
    static json fila(json costos, int numero = 0) {
        json estrellas = json::array(), items = json::array();
        for (int k = 1; k <= 3; ++k) {
            estrellas.push_back({{"name", "E" + std::to_string(k)}});
            // These paths must match the E1 to E3 children created beside them under "Mejora".
            items.push_back("Tienda/Mejora/E" + std::to_string(k));
        }
        return {
            {"objects",
             {{{"name", "Tienda"},
               {"children",
                {{{"name", "Boton"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "Button"}}}}},
                 {{"name", "Mejora"},
                  {"children", estrellas},
                  {"components",
                   {{{"type", "MejorarItems"},
                     {"fields",
                      {{"items", items},
                       {"mejorarButton", "Tienda/Boton"},
                       {"NumeroMejora", numero},
                       {"costos", costos}}}}}}}}}}}}};
    }
    std::vector<std::string> revisar(const json& escena) {
        writeContent("scenes/Tienda.json", escena.dump());
        return Infraestructure::Validation::ValidateContent(contentDir()).problems;
    }
};

TEST_F(ShopContentCheck, ARowNeedsAPositivePriceForEveryStarAndARealUpgrade) {
    // The indices follow the layout built by fila: "Mejora" is the second child, hence children/1,
    // and MejorarItems its only component. Reordering the JSON there changes this prefix.
    const std::string campo = "scenes/Tienda.json: /objects/0/children/1/components/0/fields/";
    struct Caso {
        json costos;
        int numero;
        std::vector<std::string> problemas;
    };
    const Caso casos[] = {
        {{1, 2, 3}, 0, {}},
        {{1, 2, 3, 4}, 5, {}},
        {{1, 2}, 0, {campo + "costos: 2 prices for 3 star images; every level the row sells needs its price"}},
        {json::array(), 0, {campo + "costos: 0 prices for 3 star images; every level the row sells needs its price"}},
        {{1, 0, 3}, 0, {campo + "costos/1: a price must be above 0, got 0"}},
        {{1, 2, 3}, 6, {campo + "NumeroMejora: 6 names no upgrade (0 to 5 expected)"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.costos.dump() + " " + std::to_string(c.numero));
        // Compares the whole list, so an unexpected extra problem fails the case too, and the
        // valid rows must give none.
        EXPECT_EQ(revisar(fila(c.costos, c.numero)), c.problemas);
    }
}

}  // namespace
