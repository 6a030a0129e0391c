/*
 * Loads a small kitchen of JSON assets and checks what the game makes of them. The fixture writes
 * two pictures, builds the documents as one batch and loads it before each of its tests, which
 * then find assets by id and often compare them by address. From there the tests follow the data:
 * authored fields and defaults, conversion into domain records, orders and run-time descriptions
 * that share lists, and last the documents that must be refused. The captured log is shared state,
 * cleared at the end of the setup so that what it holds afterwards comes from the test itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/JugoSO.h"
#include "Infraestructure/Content/PasoRecetaSO.h"
#include "Infraestructure/Content/PedidoNPC.h"
#include "Infraestructure/Content/RecetaSO.h"
#include "Infraestructure/Content/Regiones/NivelRegionSO.h"
#include "Infraestructure/Content/Regiones/RegionSO.h"
#include "Infraestructure/Content/UtensilioSO.h"
#include "support/ContentTestSupport.h"

using Infraestructure::IngredienteSO;
using Infraestructure::JugoSO;
using Infraestructure::NivelRegionSO;
using Infraestructure::PasoRecetaSO;
using Infraestructure::PedidoNPC;
using Infraestructure::RecetaSO;
using Infraestructure::RegionSO;
using Infraestructure::UtensilioSO;
using Domain::EstadoIngrediente;
using Domain::Ubicacion;
using nlohmann::json;
using zampira_test::assetDoc;

namespace {

// A small kitchen: two sides, a dish that needs one and may take the other, a juice, a pan,
// a recipe of three steps, and the Caribe region with five levels.
class ContentAssets : public zampira_test::GameWorldTest {
protected:
    // The pictures are written first because the dish below names them by path. The dish has two
    // states and two sprites, as the loader wants one sprite per state and at least one for a
    // dish.
    void SetUp() override {
        writePicture("sprites/arepa/crudo.svg");
        writePicture("sprites/arepa/cocinado.svg");
        // Numbers such as 4.5, 9 and 1.5 are exact as floats, so the tests can compare them with
        // plain equality.
        json docs = json::array({
            assetDoc("IngredienteSO", "huevo", {{"nombreIngrediente", "Huevo"}}),
            assetDoc("IngredienteSO", "queso", {{"nombreIngrediente", "Queso"}}),
            assetDoc("IngredienteSO", "arepa_de_huevo",
                     {{"nombrePlato", "Arepa de huevo"},
                      {"nombreIngrediente", "Arepa"},
                      {"ingredientesRequeridos", {"huevo"}},
                      {"ingredientesOpcionales", {"queso"}},
                      {"tiempoCoccion", 4.5},
                      {"tiempoQuema", 9},
                      {"estadoInicial", "Crudo"},
                      {"estados", {"Incompleto1", "Crudo"}},
                      {"spritesEstados", {"sprites/arepa/crudo.svg", "sprites/arepa/cocinado.svg"}}}),
            assetDoc("JugoSO", "corozo", {{"nombreJugo", "Jugo de corozo"}}),
            assetDoc("UtensilioSO", "sarten", {{"nombre", "Sartén"}, {"multiplicador", 1.5}}),
            assetDoc(
                "PasoRecetaSO", "paso1",
                {{"Accion", "Cocinar"}, {"Utensilio", "sarten"}, {"Ingrediente", "arepa_de_huevo"}, {"Ubicacion", "Estufa2"}}),
            assetDoc("PasoRecetaSO", "paso2",
                     {{"Accion", "Agregar"}, {"Utensilio", "sarten"}, {"Ingrediente", "huevo"}, {"Ubicacion", "Estufa2"}}),
            assetDoc("PasoRecetaSO", "paso3",
                     {{"Accion", "Servir"}, {"Utensilio", "sarten"}, {"Ingrediente", "queso"}, {"Ubicacion", "Mesa1"}}),
            assetDoc("RecetaSO", "receta_arepa", {{"nombreReceta", "Arepa"}, {"PasosRecetaSO", {"paso1", "paso2", "paso3"}}}),
        });
        // Collects the level ids in the order they are made. A region demands that its first entry
        // be numbered 1, the second 2 and so on, so the order is part of the data.
        json niveles = json::array();
        for (int n = 1; n <= 5; ++n) {
            const std::string id = "caribe-" + std::to_string(n);
            // Each level gets a time limit, 60 seconds for the first up to 300 for the fifth, and
            // one dish; a level without either is refused.
            docs.push_back(
                assetDoc("NivelRegionSO", id,
                         {{"numeroNivel", n}, {"tiempoLimiteEnSegundos", 60 * n}, {"recetasNivel", {"arepa_de_huevo"}}}));
            niveles.push_back(id);
        }
        docs.push_back(assetDoc("RegionSO", "caribe", {{"nombreRegion", "Caribe"}, {"nivelesRegion", niveles}}));
        // A fatal failure during setup keeps the test body from running, so no test looks up
        // assets that were never loaded. The loader's errors are printed with it.
        ASSERT_TRUE(loadAssets({{"assets/kitchen.json", {{"assets", docs}}}})) << ::testing::PrintToString(errors());
        // The lookup tests count log entries, so anything written while loading must not be among
        // them.
        motor::Log::clear();
    }
};

}  // namespace

// ---------------------------------------------------------------- the level lookup

TEST_F(ContentAssets, LevelLookupGivesEntryNumberMinusOneInsideTheRegion) {
    const auto caribe = asset<RegionSO>("caribe");
    struct Case {
        int numero;
        const char* id;
    };
    // The first, second and last levels: number 1 is entry 0 and number 5 is entry 4, the ends
    // where a lookup that is off by one would show.
    for (const Case c : {Case{1, "caribe-1"}, Case{2, "caribe-2"}, Case{5, "caribe-5"}}) {
        const auto nivel = caribe->ObtenerNivelRegion(c.numero);
        // Stops before the pointer is followed; a failed lookup gives an empty reference.
        ASSERT_TRUE(nivel) << c.numero;
        EXPECT_EQ(nivel->id(), c.id);
        EXPECT_EQ(nivel->numeroNivel, c.numero);
    }
    // Finding a level writes nothing to the log; only a failed lookup does.
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(ContentAssets, LevelLookupOutsideTheRegionWritesOneEngineErrorLineAndGivesNone) {
    const auto caribe = asset<RegionSO>("caribe");
    // 0 and 6 are the nearest numbers outside 1..5. With entry = number - 1, a 0 would point
    // before the first entry, so the lower end needs its check as much as the upper.
    for (const int numero : {0, 6, -1, 1000}) {
        // Cleared on each round, so the single entry expected below belongs to this number alone.
        motor::Log::clear();
        EXPECT_FALSE(caribe->ObtenerNivelRegion(numero)) << numero;
        ASSERT_EQ(capture.entries().size(), 1u) << numero;
        EXPECT_EQ(capture.entries()[0].severity, motor::LogSeverity::Error);
        // The text is compared whole, with both the number asked for and the region's name in it,
        // so any rewording has to be made here too.
        EXPECT_EQ(capture.entries()[0].text, "El nivel " + std::to_string(numero) + " no existe en la región Caribe");
    }
}

// Needs no kitchen: the region is built directly, without the loader. That leaves this test
// without the fixture's log capture, so it creates its own before the lookup.
TEST(RegionSOEmpty, HasNoLevelAtAll) {
    motor::LogCapture capture;
    RegionSO region;
    region.nombreRegion = "Orinoquia";
    // With no entries even number 1, the lowest valid one elsewhere, is out of range and gives the
    // same error line.
    EXPECT_FALSE(region.ObtenerNivelRegion(1));
    EXPECT_EQ(capture.lines(motor::LogSeverity::Error), std::vector<std::string>{"El nivel 1 no existe en la región Orinoquia"});
}

// ---------------------------------------------------------------- defaults

TEST_F(ContentAssets, ALevelHasAFiftyPercentJuiceChanceUnlessAuthoredAndEveryOtherFieldEmpty) {
    // Checked on a bare object and again on a loaded level that leaves the field out, so loading
    // must not overwrite the default with 0.
    EXPECT_EQ(NivelRegionSO().probabilidadDeJugo, 50.f);
    const auto nivel = asset<NivelRegionSO>("caribe-1");
    EXPECT_EQ(nivel->probabilidadDeJugo, 50.f);
    // An authored wait must be between 0.1 and 86400 seconds, but a level that leaves it out still
    // loads and reads 0. Code that uses this field has to be ready for 0.
    EXPECT_EQ(nivel->tiempoSiguienteNPC, 0.f);
    EXPECT_EQ(nivel->PuntajeParaStar3, 0);
    EXPECT_TRUE(nivel->jugosNivel.empty());

    // Loads a second batch on top of the kitchen. Its level refers to a dish from the first batch,
    // so references reach assets that are already loaded.
    ASSERT_TRUE(loadAssets(
        {{"assets/extra.json",
          assetDoc("NivelRegionSO", "x",
                   {{"tiempoLimiteEnSegundos", 10}, {"recetasNivel", {"arepa_de_huevo"}}, {"probabilidadDeJugo", 0}})}}));
    // An authored 0 has to survive as 0; treating it as "not given" would bring back the default
    // of 50.
    EXPECT_EQ(asset<NivelRegionSO>("x")->probabilidadDeJugo, 0.f);
}

TEST_F(ContentAssets, AssetsReadTheirAuthoredFieldsAndTellDishesFromSides) {
    const auto arepa = asset<IngredienteSO>("arepa_de_huevo");
    EXPECT_TRUE(arepa->EsPlato());
    // The egg has a nombreIngrediente but no nombrePlato, and it is the latter that makes an
    // ingredient a dish.
    EXPECT_FALSE(asset<IngredienteSO>("huevo")->EsPlato());
    EXPECT_EQ(arepa->estadoInicial, EstadoIngrediente::Crudo);
    // The states keep the order they were written in, which matters because the sprites are
    // matched to them entry by entry.
    EXPECT_EQ(arepa->estados, (std::vector<EstadoIngrediente>{EstadoIngrediente::Incompleto1, EstadoIngrediente::Crudo}));
    ASSERT_EQ(arepa->ingredientesRequeridos.size(), 1u);
    // Compares references, not contents: the id in the list must lead to the same object that a
    // lookup by id gives.
    EXPECT_EQ(arepa->ingredientesRequeridos[0], asset<IngredienteSO>("huevo"));
    EXPECT_TRUE(arepa->ingredientesOpcionales.Contiene(asset<IngredienteSO>("queso")));
    // The egg is a required ingredient of this dish, so finding it here would mean that the two
    // lists are mixed up.
    EXPECT_FALSE(arepa->ingredientesOpcionales.Contiene(asset<IngredienteSO>("huevo")));
    EXPECT_FALSE(arepa->jugo);
    // A side that names no lists has them absent, which reads as empty.
    EXPECT_FALSE(asset<IngredienteSO>("huevo")->ingredientesRequeridos.presente());
    // Absent and empty are different states, but readers may loop over an absent list without
    // asking first.
    EXPECT_TRUE(asset<IngredienteSO>("huevo")->ingredientesRequeridos.empty());
}

// ---------------------------------------------------------------- conversions

TEST_F(ContentAssets, ConvertingAnIngredientTwiceGivesTwoRawRecordsThatShareTheAssetAndNoLists) {
    const auto arepa = asset<IngredienteSO>("arepa_de_huevo");
    // Converted twice from one asset, because a single record could not show whether two dishes on
    // the stove would share their state.
    const Domain::IngredienteRef a = arepa->ConvertirAEntidad();
    const Domain::IngredienteRef b = arepa->ConvertirAEntidad();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->ingredienteSO().get(), arepa.get());
    EXPECT_EQ(b->ingredienteSO().get(), arepa.get());
    for (const auto& r : {a, b}) {
        // The record takes the ingredient's name, "Arepa", and not the dish's name, "Arepa de
        // huevo".
        EXPECT_EQ(r->Nombre(), "Arepa");
        EXPECT_EQ(r->TiempoCoccion, 4.5f);
        EXPECT_EQ(r->TiempoQuema, 9.f);
        EXPECT_EQ(r->Estado, EstadoIngrediente::Crudo);  // whatever estadoInicial says
        EXPECT_EQ(r->TiempoCocinado, 0.f);
        // The multiplied times start at 0 and are not copies of the plain times above; the
        // conversion takes no utensil, so it has no multiplier to apply.
        EXPECT_EQ(r->tiempoCoccionMULT, 0.f);
        EXPECT_EQ(r->tiempoQuemaMULT, 0.f);
        EXPECT_EQ(r->ubicacionActual, Ubicacion::Estufa1);
        // The count of required ingredients comes from the asset, while the record's own lists
        // start empty: what the dish needs and what has been put on it are kept apart.
        EXPECT_EQ(r->CantidadIngredientesRequeridos(), 1u);
        EXPECT_TRUE(r->ingsSecundarios.empty());
        EXPECT_TRUE(r->ingsTerciarios.empty());
    }
    // Changes one record only. If the lists were shared, the additions would show up in the other
    // record or in the asset, which the next lines rule out.
    a->ingsSecundarios.push_back(asset<IngredienteSO>("huevo"));
    a->ingsTerciarios.push_back(asset<IngredienteSO>("queso"));
    EXPECT_TRUE(b->ingsSecundarios.empty());
    EXPECT_TRUE(b->ingsTerciarios.empty());
    EXPECT_EQ(arepa->ingredientesRequeridos.size(), 1u);  // the asset is never touched
}

TEST_F(ContentAssets, AUtensilBecomesARecordAtTheGivenPlace) {
    // The place comes from the caller and not from the asset, so one pan asset can stand for pans
    // in different places.
    const auto e = asset<UtensilioSO>("sarten")->ConvertirAEntidad(Ubicacion::Mesa2);
    EXPECT_EQ(e.Nombre(), "Sartén");
    EXPECT_EQ(e.MultiplicadorCoccion(), 1.5f);
    EXPECT_EQ(e.Ubicacion(), Ubicacion::Mesa2);
}

TEST_F(ContentAssets, ARecipeOfThreeStepsConvertsInOrderWithFreshIngredientsAndDescriptions) {
    const Domain::RecetaEntity receta = asset<RecetaSO>("receta_arepa")->ConvertirAEntidad();
    EXPECT_EQ(receta.Nombre(), "Arepa");
    // Fatal, because the loop below indexes three steps without checking again.
    ASSERT_EQ(receta.Pasos().size(), 3u);
    struct Expected {
        const char* accion;
        const char* descripcion;
        Ubicacion ubicacion;
        const char* ingrediente;
    };
    // A description is put together as action, ingredient name, "con" and utensil name, so the
    // first step reads "Cocinar Arepa con Sartén". It uses the ingredient's short name and not the
    // dish's.
    const Expected expected[] = {{"Cocinar", "Cocinar Arepa con Sartén", Ubicacion::Estufa2, "arepa_de_huevo"},
                                 {"Agregar", "Agregar Huevo con Sartén", Ubicacion::Estufa2, "huevo"},
                                 {"Servir", "Servir Queso con Sartén", Ubicacion::Mesa1, "queso"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& paso = receta.Pasos()[i];
        EXPECT_EQ(paso.Accion(), expected[i].accion);
        EXPECT_EQ(paso.Descripcion(), expected[i].descripcion);
        EXPECT_FALSE(paso.EsOpcional());
        // The three steps share one pan asset, yet the third has it at Mesa1 and the others at
        // Estufa2. The place therefore belongs to the step, and each step carries a utensil record
        // of its own.
        EXPECT_EQ(paso.Utensilio().Ubicacion(), expected[i].ubicacion);
        ASSERT_EQ(paso.Ingredientes().size(), 1u);
        const auto& ing = paso.Ingredientes()[0];
        EXPECT_EQ(ing->Estado, EstadoIngrediente::Crudo);
        // The ingredient record is new, but it points at the very asset that the catalogue holds.
        EXPECT_EQ(ing->ingredienteSO().get(), asset<IngredienteSO>(expected[i].ingrediente).get());
    }
    // Each conversion makes its own records.
    const Domain::RecetaEntity otra = asset<RecetaSO>("receta_arepa")->ConvertirAEntidad();
    // Shared records would let the cooking state of one use of the recipe leak into the next.
    EXPECT_NE(otra.Pasos()[0].Ingredientes()[0].get(), receta.Pasos()[0].Ingredientes()[0].get());
}

// ---------------------------------------------------------------- orders and run-time descriptions

TEST_F(ContentAssets, AnOrderSharesTheDishListsAndCarriesTheJuiceOnlyWhenOrdered) {
    const auto arepa = asset<IngredienteSO>("arepa_de_huevo");
    const auto corozo = asset<JugoSO>("corozo");
    // The dish goes in by reference and the juice as a plain pointer, where nullptr means that no
    // juice was ordered.
    const PedidoNPC conJugo(*arepa, corozo.get());
    EXPECT_EQ(conJugo.nombrePlato, "Arepa de huevo");
    // Asks whether it is the same list and not an equal one: a copy with the same entries would
    // fail. The address check two lines down shows the same thing at the level of the elements.
    EXPECT_TRUE(conJugo.ingredientesRequeridos.EsLaMismaLista(arepa->ingredientesRequeridos));
    EXPECT_TRUE(conJugo.ingredientesOpcionales.EsLaMismaLista(arepa->ingredientesOpcionales));
    EXPECT_EQ(&conJugo.ingredientesRequeridos[0], &arepa->ingredientesRequeridos[0]);
    // Fatal, because the juice's name is dereferenced on the next line and is only there when a
    // juice was ordered.
    ASSERT_TRUE(conJugo.TieneJugo());
    EXPECT_EQ(*conJugo.nombreJugo, "Jugo de corozo");

    const PedidoNPC soloPlato(*arepa, nullptr);
    EXPECT_FALSE(soloPlato.TieneJugo());
    EXPECT_FALSE(soloPlato.imagenJugo);
    // Leaving out the juice must not change how the dish's lists are shared.
    EXPECT_TRUE(soloPlato.ingredientesRequeridos.EsLaMismaLista(arepa->ingredientesRequeridos));
}

TEST_F(ContentAssets, APlateDescriptionSeesTheRecordsOwnListsAndIsFreedWithItsLastHolder) {
    const auto arepa = asset<IngredienteSO>("arepa_de_huevo");
    // Not const, unlike most references in these tests, because the test lets go of this record
    // further down to see who else holds it.
    Domain::IngredienteRef plato = arepa->ConvertirAEntidad();
    plato->ingsSecundarios.push_back(asset<IngredienteSO>("huevo"));
    // Describes the plate as it stands now, in the form of an ingredient asset: what the record
    // has on it takes the place of the required and optional lists.
    std::shared_ptr<const IngredienteSO> entrega = IngredienteSO::DescribirPlato(plato);
    EXPECT_EQ(entrega->nombrePlato, "Arepa de huevo");
    // An empty id marks a description made at run time, not an asset loaded from a file.
    EXPECT_EQ(entrega->id(), "");
    EXPECT_FALSE(entrega->jugo);
    EXPECT_FALSE(entrega->plantilla);
    // The addresses are compared because the description must look into the record's own lists:
    // ingsSecundarios as the required ones and ingsTerciarios as the optional ones. Copies would
    // go stale as the plate changes.
    EXPECT_EQ(&entrega->ingredientesRequeridos.entradas(), &plato->ingsSecundarios);
    EXPECT_EQ(&entrega->ingredientesOpcionales.entradas(), &plato->ingsTerciarios);
    // Added after the description was made and still seen through it, so the order of describing
    // and filling a plate does not matter.
    plato->ingsTerciarios.push_back(asset<IngredienteSO>("queso"));
    EXPECT_EQ(entrega->ingredientesOpcionales.size(), 1u);

    // The description keeps the record alive while it is held, and both go with it.
    std::weak_ptr<Domain::IngredienteEntity> registro = plato;
    // Weak pointers watch both objects without keeping them alive; a shared pointer here would
    // spoil the check.
    std::weak_ptr<const IngredienteSO> descripcion = entrega;
    // Drops the test's own hold on the record. The description points into the record's lists, so
    // it must hold the record itself or those lists would dangle.
    plato.reset();
    EXPECT_FALSE(registro.expired());
    entrega.reset();
    // Both are gone after the last holder lets go, which shows that the record and its description
    // do not hold each other in a loop.
    EXPECT_TRUE(registro.expired());
    EXPECT_TRUE(descripcion.expired());
}

TEST_F(ContentAssets, JuiceDescriptionsSetOnlyTheJuice) {
    const auto corozo = asset<JugoSO>("corozo");
    const auto pedido = IngredienteSO::DescribirJugo(corozo);
    // The description holds the very juice it was given, not a copy with the same name.
    EXPECT_EQ(pedido->jugo, corozo);
    EXPECT_TRUE(pedido->nombrePlato.empty());
    EXPECT_TRUE(pedido->nombreIngrediente.empty());
    // The required list is absent, not merely empty, so a juice order cannot be taken for a dish
    // that lists its ingredients.
    EXPECT_FALSE(pedido->ingredientesRequeridos.presente());
    EXPECT_TRUE(pedido->ingredientesOpcionales.empty());
    EXPECT_EQ(pedido->tiempoCoccion, 0.f);

    // No asset is called "Jugo de lulo": a juice can be described from its name alone, and it then
    // has neither a template nor a picture.
    const auto vaso = IngredienteSO::DescribirJugo(JugoSO::Describir("Jugo de lulo"));
    EXPECT_EQ(vaso->jugo->nombreJugo, "Jugo de lulo");
    EXPECT_FALSE(vaso->jugo->plantilla);
    EXPECT_FALSE(vaso->jugo->ImagenJugoservidoNPC);
}

// ---------------------------------------------------------------- broken assets are refused

// Assets hold each other by shared pointers: a loop of references would never be freed and a
// walk along them would never end, so the reference that closes one is refused.
TEST_F(ContentAssets, TwoIngredientsThatNameEachOtherAreRefused) {
    // The first document names "c" before it has been read, so references may point forward within
    // a batch. The loop closes with the second document's reference, and the error is placed
    // there, at entry 1.
    EXPECT_FALSE(loadAssets({{"assets/b.json",
                              {{"assets",
                                {assetDoc("IngredienteSO", "b", {{"ingredientesOpcionales", {"c"}}}),
                                 assetDoc("IngredienteSO", "c", {{"ingredientesOpcionales", {"b"}}})}}}}}));
    EXPECT_EQ(errors(), std::vector<std::string>{"assets/b.json: /assets/1/fields/ingredientesOpcionales/0: \"b\" leads back "
                                                 "to \"c\"; an asset cannot contain itself, directly or through other assets"});
    // Undoes the first document too, although its own reference was accepted: a batch is taken
    // whole or not at all.
    EXPECT_FALSE(world.assets().find("b"));
}

TEST_F(ContentAssets, BrokenAssetsAreRefusedWithFileJsonPathAndReasonAndNothingOfTheBatchStays) {
    struct Case {
        // Only used in the trace, to tell which row failed.
        const char* name;
        // Loaded as the file's only document, without an "assets" list around it, so the expected
        // paths begin at /fields and not at /assets/0.
        json doc;
        // The complete error line. It is matched exactly, so a change to the wording or to a limit
        // has to be repeated here.
        const char* expected;
    };
    // Each row breaks one rule and fills in the other required fields with valid values, so a
    // second error cannot appear. A missing utensil fails as a required field, while an ingredient
    // given as null is present and fails on its value. A wait of 1e30 fits in a float and reaches
    // the range check; 1e308 does not fit and is refused earlier. The stars fail at the second
    // score, as 200 is below 300, while 400 for the third is fine.
    const Case cases[] = {
        {"unknown field", assetDoc("IngredienteSO", "b", {{"sabor", 3}}),
         "assets/b.json: /fields/sabor: unknown field \"sabor\" of IngredienteSO"},
        {"wrong type", assetDoc("IngredienteSO", "b", {{"tiempoCoccion", "cinco"}}),
         "assets/b.json: /fields/tiempoCoccion: expected a number, got a string \"cinco\""},
        {"unknown state", assetDoc("IngredienteSO", "b", {{"estadoInicial", "Frito"}}),
         "assets/b.json: /fields/estadoInicial: expected one of EstadoIngrediente (Incompleto1, Crudo, Cocinando, Cocinado, "
         "Quemado, Servido, Incompleto2), got \"Frito\""},
        {"states and looks differ",
         assetDoc("IngredienteSO", "b", {{"estados", {"Crudo", "Cocinado"}}, {"spritesEstados", {"sprites/arepa/crudo.svg"}}}),
         "assets/b.json: /fields/spritesEstados: expected one sprite per entry of estados (2), got 1"},
        {"dish without looks", assetDoc("IngredienteSO", "b", {{"nombrePlato", "Changua"}}),
         "assets/b.json: /fields/estados: expected at least one state with a look for the dish \"Changua\""},
        {"missing step utensil", assetDoc("PasoRecetaSO", "b", {{"Ingrediente", "huevo"}}),
         "assets/b.json: /fields: missing required field \"Utensilio\" of PasoRecetaSO"},
        {"null step ingredient", assetDoc("PasoRecetaSO", "b", {{"Utensilio", "sarten"}, {"Ingrediente", nullptr}}),
         "assets/b.json: /fields/Ingrediente: expected the step's ingredient (an IngredienteSO id), got none"},
        {"dangling reference", assetDoc("RecetaSO", "b", {{"PasosRecetaSO", {"paso1", "paso9"}}}),
         "assets/b.json: /fields/PasosRecetaSO/1: no asset with id \"paso9\""},
        {"an ingredient among its own optional ones",
         assetDoc("IngredienteSO", "b", {{"ingredientesOpcionales", {"huevo", "b"}}}),
         "assets/b.json: /fields/ingredientesOpcionales/1: \"b\" leads back to \"b\"; an asset cannot contain itself, directly "
         "or through other assets"},
        {"reference of another type", assetDoc("PasoRecetaSO", "b", {{"Utensilio", "huevo"}, {"Ingrediente", "huevo"}}),
         "assets/b.json: /fields/Utensilio: asset \"huevo\" is not a UtensilioSO"},
        {"no time limit", assetDoc("NivelRegionSO", "b", {{"tiempoLimiteEnSegundos", 0}, {"recetasNivel", {"arepa_de_huevo"}}}),
         "assets/b.json: /fields/tiempoLimiteEnSegundos: expected a time limit of 1 second or more, got 0"},
        {"juice chance above 100",
         assetDoc("NivelRegionSO", "b",
                  {{"tiempoLimiteEnSegundos", 5}, {"recetasNivel", {"arepa_de_huevo"}}, {"probabilidadDeJugo", 120}}),
         "assets/b.json: /fields/probabilidadDeJugo: expected a percentage from 0 to 100, got 120.0"},
        {"a side ingredient ordered",
         assetDoc("NivelRegionSO", "b", {{"tiempoLimiteEnSegundos", 5}, {"recetasNivel", {"huevo"}}}),
         "assets/b.json: /fields/recetasNivel/0: expected a dish (an IngredienteSO with a nombrePlato), got the side ingredient "
         "\"huevo\""},
        {"nothing to order", assetDoc("NivelRegionSO", "b", {{"tiempoLimiteEnSegundos", 5}}),
         "assets/b.json: /fields/recetasNivel: expected at least one dish that customers may order"},
        {"levels out of order", assetDoc("RegionSO", "b", {{"nivelesRegion", {"caribe-2"}}}),
         "assets/b.json: /fields/nivelesRegion/0: expected the level numbered 1 here, got \"caribe-2\" numbered 2"},
        // Times, multipliers and scores outside what the kitchen can play with.
        {"a negative cooking time", assetDoc("IngredienteSO", "b", {{"tiempoCoccion", -1}}),
         "assets/b.json: /fields/tiempoCoccion: expected 0 to 86400 seconds, got -1"},
        {"a burning time of a month", assetDoc("IngredienteSO", "b", {{"tiempoQuema", 2.6e6}}),
         "assets/b.json: /fields/tiempoQuema: expected 0 to 86400 seconds, got 2600000"},
        {"a negative multiplier", assetDoc("UtensilioSO", "b", {{"multiplicador", -2}}),
         "assets/b.json: /fields/multiplicador: expected 0.01 to 100, got -2"},
        {"a negative wait between customers",
         assetDoc("NivelRegionSO", "b",
                  {{"tiempoLimiteEnSegundos", 5}, {"recetasNivel", {"arepa_de_huevo"}}, {"tiempoSiguienteNPC", -3}}),
         "assets/b.json: /fields/tiempoSiguienteNPC: expected 0.1 to 86400 seconds, got -3"},
        {"an endless patience",
         assetDoc("NivelRegionSO", "b",
                  {{"tiempoLimiteEnSegundos", 5}, {"recetasNivel", {"arepa_de_huevo"}}, {"tiempoEsperaNPC", 1e30}}),
         "assets/b.json: /fields/tiempoEsperaNPC: expected 0.1 to 86400 seconds, got 1e+30"},
        {"a patience past a float",
         assetDoc("NivelRegionSO", "b",
                  {{"tiempoLimiteEnSegundos", 5}, {"recetasNivel", {"arepa_de_huevo"}}, {"tiempoEsperaNPC", 1e308}}),
         "assets/b.json: /fields/tiempoEsperaNPC: expected a number a float can hold, got 1e+308"},
        {"a level of more than a day",
         assetDoc("NivelRegionSO", "b", {{"tiempoLimiteEnSegundos", 100000}, {"recetasNivel", {"arepa_de_huevo"}}}),
         "assets/b.json: /fields/tiempoLimiteEnSegundos: expected a time limit of at most 86400 seconds, got 100000"},
        {"a negative score",
         assetDoc("NivelRegionSO", "b",
                  {{"tiempoLimiteEnSegundos", 5}, {"recetasNivel", {"arepa_de_huevo"}}, {"PuntajeParaStar1", -10}}),
         "assets/b.json: /fields/PuntajeParaStar1: expected 0 to 10000000 points, got -10"},
        {"stars out of order",
         assetDoc("NivelRegionSO", "b",
                  {{"tiempoLimiteEnSegundos", 5},
                   {"recetasNivel", {"arepa_de_huevo"}},
                   {"PuntajeParaStar1", 300},
                   {"PuntajeParaStar2", 200},
                   {"PuntajeParaStar3", 400}}),
         "assets/b.json: /fields/PuntajeParaStar2: expected a score at or above PuntajeParaStar1 (300), got 200"},
        {"a level numbered 0",
         assetDoc("NivelRegionSO", "b",
                  {{"numeroNivel", 0}, {"tiempoLimiteEnSegundos", 5}, {"recetasNivel", {"arepa_de_huevo"}}}),
         "assets/b.json: /fields/numeroNivel: expected 1 to 1000, got 0"},
        {"the hidden juice is not authored", assetDoc("IngredienteSO", "b", {{"jugo", "corozo"}}),
         "assets/b.json: /fields/jugo: unknown field \"jugo\" of IngredienteSO"},
    };
    for (const Case& c : cases) {
        // Adds the row's name to the failures below it until this round of the loop ends.
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(loadAssets({{"assets/b.json", c.doc}}));
        // Comparing the whole list also checks the count: one broken rule gives one error, without
        // others following from it.
        EXPECT_EQ(errors(), std::vector<std::string>{c.expected});
        // The refused asset must leave nothing behind. The rows all use the id "b", so a leftover
        // would also meet the next one.
        EXPECT_FALSE(world.assets().find("b"));
    }
}
