/*
 * Builds a small game kitchen on disk, runs the content check over it and compares the problems
 * reported with expected text. SetUp writes a sound set of pictures, assets, templates and one
 * scene from JSON helpers; a test then overwrites or adds files and has ValidateContent read the
 * folder. The helpers refer to one another by id, template path and sprite path, so a changed name
 * or array position alters the messages other tests expect. The SvgArtCheck tests use no folder
 * and hand SVG text straight to CheckSvgText.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Infraestructure/Content/Validation/ContentValidator.h"
#include "Infraestructure/Content/Validation/SvgArtCheck.h"
#include "support/ContentTestSupport.h"

using Infraestructure::Validation::CheckSvgText;
using Infraestructure::Validation::ValidateContent;
using nlohmann::json;
using zampira_test::assetDoc;

namespace {

// Declares a size and holds one plain shape, so it both loads and passes the art check.
// PicturesTheGameWouldRefuseToDrawAreNamedWithTheReason cuts it at the rect's height attribute and
// self-closing end, so that piece of text must not appear earlier in the string.
const char* const kPicture =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" height=\"10\"/></svg>\n";

// The default response is json::array() because a default-constructed json is null, not an empty
// list. With it a listener has no bindings, which leaves its channel as the one reference to
// resolve.
json listenerComponent(const std::string& type, const std::string& channel, json response = json::array()) {
    return {{"type", type}, {"fields", {{"EventChannel", channel}, {"Response", std::move(response)}}}};
}

// A small kitchen that passes the check; each case below breaks one thing of it.
class ContentValidator : public zampira_test::GameWorldTest {
protected:
    // Writes the whole sound kitchen by overwriting fixed file names and deletes nothing. That
    // makes it fit to be called again in the middle of a test, as the table of broken files does.
    void SetUp() override {
        // These are the five distinct paths that huevo(), arepa(), the sarten asset and the Sarten
        // template name as sprites. They all get the same drawing, since the check cares whether a
        // file exists and can be drawn, not what it shows.
        for (const char* p : {"sprites/arepa/crudo.svg", "sprites/arepa/cocinado.svg", "sprites/arepa/icono.svg",
                              "sprites/huevo.svg", "sprites/sarten.svg"})
            writeContent(p, kPicture);
        // Type and id are the same string for these channels, so a listener's EventChannel value
        // reads like the type it needs. scene() listens on the first two.
        write("assets/canales.json",
              {{"assets", json::array({assetDoc("InstanciarIngredienteEventChannel", "InstanciarIngredienteEventChannel"),
                                       assetDoc("EmplatarEventChannel", "EmplatarEventChannel"),
                                       assetDoc("EntregarPedidoEventChannel", "EntregarPedidoEventChannel"),
                                       assetDoc("IniciarPedidoEventChannel", "IniciarPedidoEventChannel")})}});
        // The order matters: arepa sits at index 1, and the expected messages point at
        // /assets/1/fields.
        write("assets/ingredientes.json", {{"assets", json::array({huevo(), arepa(), arroz()})}});
        write("assets/jugos.json", assetDoc("JugoSO", "corozo", {{"nombreJugo", "Jugo de corozo"}}));
        write(
            "assets/utensilios.json",
            assetDoc("UtensilioSO", "sarten", {{"nombre", "Sartén"}, {"plantilla", "Sarten"}, {"sprite", "sprites/sarten.svg"}}));
        write("assets/recetas.json",
              {{"assets", json::array({paso(), assetDoc("RecetaSO", "receta_arepa",
                                                        {{"nombreReceta", "Arepa"}, {"PasosRecetaSO", {"paso_arepa"}}})})}});
        // Levels 1 and 2 and the region take indexes 0, 1 and 2, which the expected paths of the
        // level and region cases rely on.
        write("assets/regiones/caribe.json", {{"assets", json::array({nivel(1), nivel(2), region()})}});
        // Reached from two sides: the plantilla field of the sarten asset and the last object of
        // scene(). It must exist under this name for both.
        write("templates/Sarten.json",
              {{"name", "Sarten"},
               {"components", json::array({{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "sprites/sarten.svg"}}}}})}});
        // A template is named by its path below templates/ without the extension, so this file is
        // the "platos/arepa" that arepa() asks for.
        write("templates/platos/arepa.json",
              {{"name", "Arepa"}, {"children", json::array({{{"name", "Vapor"}, {"active", false}}})}});
        write("scenes/Caribe.json", scene());
    }

    // Takes a json value, so what it writes is well-formed by construction; a test that needs
    // broken text calls writeContent directly.
    void write(const std::string& file, const json& doc) { writeContent(file, doc.dump(2)); }
    // Runs the check afresh on each call, so it sees what is on disk at that moment. Call it after
    // the last write of a case.
    std::vector<std::string> problems() { return ValidateContent(contentDir()).problems; }

    static json huevo() {
        return assetDoc("IngredienteSO", "huevo",
                        {{"nombreIngrediente", "Huevo"}, {"ImagenplatoservidoNPC", "sprites/huevo.svg"}});
    }
    static json arepa(json extra = json::object()) {
        // estados and spritesEstados are parallel lists and must keep equal lengths, here two and
        // two. A case that replaces estados with three entries gets "expected one sprite per entry
        // of estados (3), got 2".
        json f = {{"nombrePlato", "Arepa de huevo"},
                  {"nombreIngrediente", "Arepa"},
                  {"ingredientesRequeridos", {"huevo"}},
                  {"tiempoCoccion", 5},
                  {"tiempoQuema", 10},
                  {"plantilla", "platos/arepa"},
                  {"estados", {"Incompleto1", "Crudo"}},
                  {"spritesEstados", {"sprites/arepa/crudo.svg", "sprites/arepa/cocinado.svg"}},
                  {"ImagenplatoservidoNPC", "sprites/arepa/icono.svg"}};
        // update replaces whole top-level keys: an extra estados list takes the place of the old
        // one and is not appended to it. It throws on a null argument, which is why extra defaults
        // to json::object().
        f.update(extra);
        return assetDoc("IngredienteSO", "arepa", f);
    }
    // A pot dish, so that the first level uses both stoves.
    static json arroz() {
        // Reuses the fields of arepa() and adds utensilioNecesario "Olla", which makes it the pot
        // dish; arepa has no such field and counts as the pan dish.
        json a = arepa({{"nombrePlato", "Arroz con coco"},
                        {"nombreIngrediente", "Arroz"},
                        {"ingredientesRequeridos", json::array()},
                        {"utensilioNecesario", "Olla"}});
        // arepa() sets the id "arepa". Without a new id the file would hold that id twice, and
        // "arroz" in recetasNivel would match nothing.
        a["id"] = "arroz";
        // Leaves arepa as the one ingredient that uses templates/platos/arepa.json. With the field
        // kept, breaking that template would concern a second asset too, and the case expecting a
        // message for /assets/1 alone would no longer match.
        a["fields"].erase("plantilla");
        return a;
    }
    static json paso(json extra = json::object()) {
        // "sarten" and "arepa" are ids of assets in other files and must match them. As update can
        // add or replace but not remove a key, the case of a missing Ingrediente builds its step
        // by hand instead of calling paso().
        json f = {{"Accion", "Cocinar"}, {"Utensilio", "sarten"}, {"Ingrediente", "arepa"}, {"Ubicacion", "Estufa1"}};
        f.update(extra);
        return assetDoc("PasoRecetaSO", "paso_arepa", f);
    }
    static json nivel(int n, json extra = json::object()) {
        // The id is derived from n, so nivel(2) becomes "caribe-2", the form region() lists.
        // recetasNivel holds one pan dish and one pot dish, which the first level must have.
        json f = {{"numeroNivel", n},         {"tiempoLimiteEnSegundos", 90}, {"recetasNivel", {"arepa", "arroz"}},
                  {"jugosNivel", {"corozo"}}, {"PuntajeParaStar1", 100},      {"PuntajeParaStar2", 200},
                  {"PuntajeParaStar3", 300}};
        f.update(extra);
        return assetDoc("NivelRegionSO", "caribe-" + std::to_string(n), f);
    }
    static json region(json niveles = {"caribe-1", "caribe-2"}) {
        // niveles holds level ids in order; a bad entry is reported by its index, so "caribe-9" in
        // second place gives nivelesRegion/1.
        return assetDoc("RegionSO", "caribe", {{"nombreRegion", "Caribe"}, {"nivelesRegion", std::move(niveles)}});
    }
    // The ingredient listener of the first stove forwards to the table's listener.
    static json scene(json response = json::array(
                          {{{"object", "Mesa"}, {"component", "InstanciarIngredienteListener"}, {"operation", "OnEventRaised"}}}),
                      const std::string& channel = "InstanciarIngredienteEventChannel") {
        // Object order is part of the contract: Estufa1 is /objects/0 in the expected messages.
        // The channel and response arguments reach that object's listener alone, while Mesa keeps
        // its own fixed channels, so a bad argument yields a single problem.
        return {
            {"objects",
             json::array({{{"name", "Estufa1"},
                           {"components", json::array({listenerComponent("InstanciarIngredienteListener", channel, response)})}},
                          {{"name", "Mesa"},
                           {"components",
                            json::array({listenerComponent("InstanciarIngredienteListener", "InstanciarIngredienteEventChannel"),
                                         listenerComponent("EmplatarListener", "EmplatarEventChannel")})}},
                          {{"name", "Multiplicadores"}, {"components", json::array({{{"type", "ItemsMultipliers"}}})}},
                          {{"template", "Sarten"}, {"name", "SartenEstufa1"}}})}};
    }
};

}  // namespace

// The baseline for the other fixture tests: since the untouched kitchen gives no problems,
// whatever they find comes from what they changed.
TEST_F(ContentValidator, ASoundKitchenIsClean) {
    const auto report = ValidateContent(contentDir());
    EXPECT_EQ(report.problems, std::vector<std::string>{});
    // Counts files, not assets: canales, ingredientes, jugos, utensilios, recetas and
    // regiones/caribe make six, so subfolders are included. The counts also guard against a run
    // that is clean because it read nothing.
    EXPECT_EQ(report.assetFiles, 6u);
    EXPECT_EQ(report.templates, 2u);
    EXPECT_EQ(report.scenes, 1u);
    EXPECT_EQ(report.pictures, 5u);
}

// Table test: each row replaces one file of the sound kitchen and lists the complete output, so an
// extra follow-on message fails the row just as a missing one does.
TEST_F(ContentValidator, EachBrokenFileIsReportedOnceWithFileJsonPathAndReason) {
    struct Case {
        const char* name;
        const char* file;
        json doc;
        // The full list in report order. An empty list does not mean a clean result here; it
        // selects the prefix comparison in the loop.
        std::vector<std::string> expected;
    };
    // Path of arepa's fields, the second asset in the ingredients file.
    const std::string ing = "assets/ingredientes.json: /assets/1/fields";
    // Some rows also show what is not reported. In the pan-only row level 2 has the same short
    // menu as level 1, yet just /assets/0 is named, so the rule binds the first level alone. The
    // row without Ingrediente also drops Ubicacion and draws no message for it. The missing "Olla"
    // template gives two messages, one at the field that asks for it and one for the file. The row
    // with the wrong channel passes an empty response, so no binding adds a second problem.
    const Case cases[] = {
        {"unknown field",
         "assets/ingredientes.json",
         {{"assets", {huevo(), arepa({{"sabor", "dulce"}}), arroz()}}},
         {ing + "/sabor: unknown field \"sabor\" of IngredienteSO"}},
        {"wrong type",
         "assets/ingredientes.json",
         {{"assets", {huevo(), arepa({{"tiempoCoccion", "cinco"}}), arroz()}}},
         {ing + "/tiempoCoccion: expected a number, got a string \"cinco\""}},
        {"states and looks of different lengths",
         "assets/ingredientes.json",
         {{"assets", {huevo(), arepa({{"estados", {"Incompleto1", "Crudo", "Cocinado"}}}), arroz()}}},
         {ing + "/spritesEstados: expected one sprite per entry of estados (3), got 2"}},
        {"a missing picture",
         "assets/ingredientes.json",
         {{"assets", {huevo(), arepa({{"ImagenplatoservidoNPC", "sprites/arepa/nada.svg"}}), arroz()}}},
         {}},  // the sprite's own message, checked by prefix below
        {"a missing required reference",
         "assets/recetas.json",
         {{"assets",
           {assetDoc("PasoRecetaSO", "paso_arepa", {{"Accion", "Cocinar"}, {"Utensilio", "sarten"}}),
            assetDoc("RecetaSO", "receta_arepa", {{"PasosRecetaSO", {"paso_arepa"}}})}}},
         {"assets/recetas.json: /assets/0/fields: missing required field \"Ingrediente\" of PasoRecetaSO"}},
        {"a dangling reference",
         "assets/regiones/caribe.json",
         {{"assets", {nivel(1), nivel(2), region({"caribe-1", "caribe-9"})}}},
         {"assets/regiones/caribe.json: /assets/2/fields/nivelesRegion/1: no asset with id \"caribe-9\""}},
        {"a level without time",
         "assets/regiones/caribe.json",
         {{"assets", {nivel(1), nivel(2, {{"tiempoLimiteEnSegundos", 0}}), region()}}},
         {"assets/regiones/caribe.json: /assets/1/fields/tiempoLimiteEnSegundos: expected a time limit of 1 second or more, got "
          "0"}},
        {"a first level with pan dishes only",
         "assets/regiones/caribe.json",
         {{"assets", {nivel(1, {{"recetasNivel", {"arepa"}}}), nivel(2, {{"recetasNivel", {"arepa"}}}), region()}}},
         {"assets/regiones/caribe.json: /assets/0/fields/recetasNivel: a first level needs a pan dish and a pot dish, so both "
          "stoves are used from the start (it has no pot dish)"}},
        {"a first level with pot dishes only",
         "assets/regiones/caribe.json",
         {{"assets", {nivel(1, {{"recetasNivel", {"arroz"}}}), nivel(2), region()}}},
         {"assets/regiones/caribe.json: /assets/0/fields/recetasNivel: a first level needs a pan dish and a pot dish, so both "
          "stoves are used from the start (it has no pan dish)"}},
        {"an asset template that does not exist",
         "assets/utensilios.json",
         assetDoc("UtensilioSO", "sarten", {{"plantilla", "Olla"}}),
         {"assets/utensilios.json: /fields/plantilla: template \"Olla\" cannot be used",
          "templates/Olla.json: /: no such template file"}},
        {"a template with an unknown component",
         "templates/platos/arepa.json",
         {{"name", "Arepa"}, {"components", json::array({{{"type", "Vapor"}}})}},
         {"assets/ingredientes.json: /assets/1/fields/plantilla: template \"platos/arepa\" cannot be used",
          "templates/platos/arepa.json: /components/0/type: unknown component type \"Vapor\""}},
        {"a binding to an operation that does not exist",
         "scenes/Caribe.json",
         scene(json::array({{{"object", "Mesa"}, {"component", "InstanciarIngredienteListener"}, {"operation", "Emplatar"}}})),
         {"scenes/Caribe.json: /objects/0/components/0/fields/Response/0/operation: no operation \"Emplatar\" on "
          "InstanciarIngredienteListener"}},
        {"a binding to an object that does not exist",
         "scenes/Caribe.json",
         scene(json::array(
             {{{"object", "Mesa2"}, {"component", "InstanciarIngredienteListener"}, {"operation", "OnEventRaised"}}})),
         {"scenes/Caribe.json: /objects/0/components/0/fields/Response/0/object: no object \"Mesa2\" in this file"}},
        {"a binding whose handler takes another event",
         "scenes/Caribe.json",
         scene(json::array({{{"object", "Mesa"}, {"component", "EmplatarListener"}, {"operation", "OnEventRaised"}}})),
         {"scenes/Caribe.json: /objects/0/components/0/fields/Response/0/operation: operation \"OnEventRaised\" of "
          "EmplatarListener does not take (event value)"}},
        {"a listener on a channel of another kind",
         "scenes/Caribe.json",
         scene(json::array(), "EmplatarEventChannel"),
         {"scenes/Caribe.json: /objects/0/components/0/fields/EventChannel: asset \"EmplatarEventChannel\" is not a "
          "InstanciarIngredienteEventChannel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous row. This works because each row's file is one that SetUp writes; a
        // row that created a new file would leave it behind for the rows after it.
        SetUp();  // the sound kitchen again
        write(c.file, c.doc);
        const auto found = problems();
        if (c.expected.empty()) {
            // An assertion rather than an expectation, because found[0] is read next and must
            // exist.
            ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
            // rfind with start position 0 can match only at the beginning, so a result of 0 means
            // "starts with". The text after "not found" is left open.
            EXPECT_EQ(found[0].rfind(ing + "/ImagenplatoservidoNPC: sprite file \"sprites/arepa/nada.svg\" not found", 0), 0u)
                << found[0];
        } else {
            EXPECT_EQ(found, c.expected);
        }
    }
}

TEST_F(ContentValidator, ARefusedAssetFileDoesNotBuryItsCauseUnderTheFilesThatUseIt) {
    // The channels' file is broken: every listener of the scene refers to one of its channels,
    // yet the one problem listed is the channel file's own.
    write("assets/canales.json",
          {{"assets", json::array({assetDoc("InstanciarIngredienteEventChannel", "InstanciarIngredienteEventChannel", {{"x", 1}}),
                                   assetDoc("EmplatarEventChannel", "EmplatarEventChannel")})}});
    // The second channel in the broken file is itself sound, and the exact list shows that the
    // listeners using either channel add nothing.
    EXPECT_EQ(problems(),
              std::vector<std::string>{
                  "assets/canales.json: /assets/0/fields/x: unknown field \"x\" of InstanciarIngredienteEventChannel"});
}

// Three files are added to the sound kitchen, each with one fault of its own, so three messages
// are expected.
TEST_F(ContentValidator, MalformedFilesAndUnloadableNamesAreReported) {
    // The text stops after the key, so the reported path is /type, the value that was being read
    // when the input ran out.
    writeContent("assets/roto.json", "{\"type\": ");
    // Both scene bodies are valid and empty, so place and name are the sole grounds for refusal:
    // this one lies in a subfolder, the next has a dot in its name.
    writeContent("scenes/sub/Otra.json", "{\"objects\": []}");
    writeContent("scenes/mal.nombre.json", "{\"objects\": []}");
    const auto found = problems();
    ASSERT_EQ(found.size(), 3u) << ::testing::PrintToString(found);
    // Compared by prefix, since the detail after "malformed JSON: " is not fixed by the test. The
    // indexes rely on the order of the report: the asset file first, then the scenes by path.
    EXPECT_EQ(found[0].rfind("assets/roto.json: /type: malformed JSON: ", 0), 0u) << found[0];
    EXPECT_EQ(found[1],
              "scenes/mal.nombre.json: /: \"mal.nombre\" cannot be used as a scene name (letters, digits, _ - and blanks)");
    EXPECT_EQ(found[2], "scenes/sub/Otra.json: /: scenes load by plain name from scenes/ itself; this one can never be loaded");
}

TEST_F(ContentValidator, ArtTheReaderCannotDrawIsRefusedWithTheFileLineAndElement) {
    writeContent("sprites/huevo.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">\n"
                 "  <!-- <text> in a comment is fine -->\n"
                 "  <text x=\"1\">Huevo</text>\n"
                 "</svg>\n");
    EXPECT_EQ(problems(), std::vector<std::string>{
                              "sprites/huevo.svg: line 3: <text>: the SVG reader cannot draw text; draw the letters as paths"});
}

// Covers pictures that cannot be loaded at all. sarten.svg is named by both an asset and a
// template, and icono.svg by two ingredients, yet one message per picture is expected.
TEST_F(ContentValidator, PicturesTheGameWouldRefuseToDrawAreNamedWithTheReason) {
    struct Case {
        const char* file;
        std::string text;
        const char* problem;
    };
    // 20000 shapes are twice the limit of 10000 elements named in the message, so the count alone
    // is enough to refuse an otherwise well-formed picture.
    std::string many = "<svg width=\"10\" height=\"10\">";
    for (int i = 0; i < 20000; ++i) many += "<rect/>";
    many += "</svg>";
    // The first text ends right after the rect's width, inside the tag. If kPicture lost the
    // searched piece, find would give npos, substr would keep the whole picture, and the row would
    // no longer test a cut file.
    const Case cases[] = {
        {"sprites/huevo.svg", std::string(kPicture).substr(0, std::string(kPicture).find(" height=\"10\"/>")),
         "sprites/huevo.svg: line 1: the file ends inside the tag <rect>; expected \">\" (is the file cut short?)"},
        {"sprites/sarten.svg", "<svg width=\"1e9\" height=\"1e9\"></svg>",
         "sprites/sarten.svg: line 1: <svg>: width=\"1e9\": expected at most 8192 pixels"},
        {"sprites/arepa/icono.svg", many,
         "sprites/arepa/icono.svg: line 1: more than 10000 elements; expected a simpler picture"},
    };
    // The rows use three different files, so they can all be broken at once and checked in one
    // run.
    for (const Case& c : cases) writeContent(c.file, c.text);
    std::vector<std::string> expected;
    for (const Case& c : cases) expected.push_back(c.problem);
    // Both lists are sorted because the order in which pictures are reported is not part of what
    // is tested here.
    std::sort(expected.begin(), expected.end());
    auto found = problems();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

TEST_F(ContentValidator, PiecesAKitchenWouldFindMissingWhileItRunsAreNamed) {
    // Makes an object with one component and no fields, so whatever that component needs is
    // absent.
    const auto object = [](const char* name, const char* type) {
        return json{{"name", name}, {"components", json::array({{{"type", type}}})}};
    };
    // A second scene beside the sound one, which adds no messages. Multiplicadores sits under
    // Padre here; the same component at top level in scene() passes, so its depth is what gets
    // refused.
    write("scenes/Piezas.json",
          {{"objects",
            json::array({object("Estufa2", "EstufaUI"),
                         object("Mesa2", "MesaUI"),
                         object("Zona", "TappableUI"),
                         {{"name", "Padre"}, {"children", json::array({object("Multiplicadores", "ItemsMultipliers")})}}})}});
    // Four objects give five messages, because the MesaUI lacks two things and both are named. The
    // order follows the objects in the file.
    EXPECT_EQ(problems(),
              (std::vector<std::string>{
                  "scenes/Piezas.json: /objects/0/components/0/fields/Basura: expected the object a burnt dish is thrown into; "
                  "without it the stove cannot throw one away",
                  "scenes/Piezas.json: /objects/1/components/0/fields/entregarPedidoEventChannel: expected the delivery channel "
                  "(EntregarPedidoEventChannel)",
                  "scenes/Piezas.json: /objects/1/components/0/fields/Basura: expected the object a refused plate is thrown into",
                  "scenes/Piezas.json: /objects/2/components/0: expected a PolygonCollider2D beside the TappableUI on \"Zona\"; "
                  "it is the area that takes the taps",
                  "scenes/Piezas.json: /objects/3/children/0/components/0: expected ItemsMultipliers on a top-level object, got "
                  "\"Padre/Multiplicadores\"; only a top-level object outlives its scene"}));
}

TEST_F(ContentValidator, NumbersOutsideTheirRangeAreNamedWithTheirPath) {
    // Both values lie below their lower bounds: -2.5 against 0.05 and 0 against 0.01. The two
    // components sit on one object, so the component index in the path tells them apart.
    write("scenes/Rangos.json",
          {{"objects",
            json::array({{{"name", "Fondo"},
                          {"components", json::array({{{"type", "ChangingImages"}, {"fields", {{"changeInterval", -2.5}}}},
                                                      {{"type", "AnimBackground"}, {"fields", {{"duracionDeseada", 0}}}}})}}})}});
    EXPECT_EQ(problems(),
              (std::vector<std::string>{
                  "scenes/Rangos.json: /objects/0/components/0/fields/changeInterval: expected 0.05 to 86400 seconds, got -2.5",
                  "scenes/Rangos.json: /objects/0/components/1/fields/duracionDeseada: expected 0.01 to 86400 seconds, got 0"}));
}

TEST_F(ContentValidator, AMissingContentFolderIsOneProblem) {
    // SetUp has filled contentDir() itself, but nothing creates this subfolder. The message starts
    // with the full path of the folder, as there is no content file to name.
    const auto report = ValidateContent(contentDir() / "nada");
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0], (contentDir() / "nada").string() + ": /: no such content folder");
}

// Plain TEST without the fixture: CheckSvgText gets the text and the name to print, so no file has
// to exist.
TEST(SvgArtCheck, EachElementTheReaderCannotDrawIsNamed) {
    struct Case {
        const char* body;
        const char* expected;  // empty: no problem
    };
    // The empty rows guard against false alarms: gradients are accepted, and a tag inside CDATA is
    // mere text. The clipPath and filter rows have children but expect one message, for the outer
    // element. In the svg:text row the namespace prefix is dropped before the name is judged.
    const Case cases[] = {
        {"<path d=\"M0 0L5 5Z\" style=\"fill:#fff\"/>", ""},
        {"<defs><linearGradient id=\"g\"><stop offset=\"0\"/></linearGradient></defs><rect fill=\"url(#g)\"/>", ""},
        {"<style>rect{fill:red}</style>", "<style>: the SVG reader ignores style sheets; put the style on each element"},
        {"<use href=\"#a\"/>", "<use>: the SVG reader does not draw copies made with <use>; repeat the shape"},
        {"<clipPath id=\"c\"><rect/></clipPath>", "<clipPath>: the SVG reader cannot clip; draw the clipped shape itself"},
        {"<filter id=\"f\"><feGaussianBlur/></filter>", "<filter>: the SVG reader cannot draw filters (blur, shadow...)"},
        {"<pattern id=\"p\"/>", "<pattern>: the SVG reader cannot fill with patterns"},
        {"<mask id=\"m\"/>", "<mask>: the SVG reader cannot draw masks"},
        {"<image href=\"a.png\"/>", "<image>: the SVG reader cannot draw embedded pictures"},
        {"<svg:text>a</svg:text>", "<text>: the SVG reader cannot draw text; draw the letters as paths"},
        {"<![CDATA[ <text> ]]><rect/>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string svg = std::string("<?xml version=\"1.0\"?>\n<svg width=\"4\" height=\"4\">\n") + c.body + "\n</svg>";
        const auto found = CheckSvgText(svg, "sprites/a.svg");
        if (*c.expected == '\0')
            EXPECT_EQ(found, std::vector<std::string>{});
        else
            EXPECT_EQ(found, std::vector<std::string>{std::string("sprites/a.svg: line 3: ") + c.expected});
    }
}

// Each text fails to load, and the one-element lists show that the element check then adds nothing
// of its own.
TEST(SvgArtCheck, APictureTheLoaderRefusesGivesTheLoadersReasonAlone) {
    EXPECT_EQ(CheckSvgText("<html></html>", "sprites/a.svg"),
              std::vector<std::string>{"sprites/a.svg: line 1: <html>: expected the <svg> root element"});
    EXPECT_EQ(CheckSvgText("", "sprites/a.svg"),
              std::vector<std::string>{"sprites/a.svg: line 1: expected an SVG document with an <svg> root element"});
    // The root element is right, but it has neither width and height nor a viewBox from which a
    // size could be taken.
    EXPECT_EQ(
        CheckSvgText("<svg><rect/></svg>", "sprites/a.svg"),
        std::vector<std::string>{
            "sprites/a.svg: line 1: <svg>: the picture declares no size; expected width and height in pixels, or a viewBox"});
    // Cut short after an element the reader cannot draw: the cut is what keeps it from loading.
    EXPECT_EQ(CheckSvgText("<svg width=\"4\" height=\"4\">\n<text>a</text>\n<g>", "sprites/a.svg"),
              std::vector<std::string>{
                  "sprites/a.svg: line 3: the file ends inside <g> (opened on line 3); expected </g> (is the file cut short?)"});
}

TEST_F(ContentValidator, AMapThatFollowsTheProgressNeedsFivePicturesAndFiveLocks) {
    // Builds a scene with the given numbers of map pictures and lock overlays, so both counts can
    // be varied separately.
    const auto mapa = [](int pictures, int locks) {
        json maps = json::array(), candados = json::array(), children = json::array();
        // The same sprite is repeated; the clean 5 and 5 result shows that duplicates are accepted
        // and that the count is what matters.
        for (int k = 0; k < pictures; ++k) maps.push_back("sprites/huevo.svg");
        for (int k = 0; k < locks; ++k) {
            // Every lock is added twice: as a path from the top-level object and as a child of
            // that name. Both are needed, or the path would point at an object that does not exist
            // and a different problem would appear.
            candados.push_back("Pais/Candado" + std::to_string(k));
            children.push_back({{"name", "Candado" + std::to_string(k)}});
        }
        return json{
            {"objects",
             json::array({{{"name", "Pais"},
                           {"children", children},
                           {"components", json::array({{{"type", "ChangingMaps"},
                                                        {"fields", {{"maps", maps}, {"botonesBloqueados", candados}}}}})}}})}};
    };
    // With 5 and 5 the scene is clean, which proves the rest of it sound before the counts are
    // lowered.
    write("scenes/Mapa.json", mapa(5, 5));
    EXPECT_EQ(problems(), std::vector<std::string>{});
    // Overwrites the same file. Both counts are wrong, 3 and 4, and two messages are expected, so
    // a short picture list does not hide a short lock list.
    write("scenes/Mapa.json", mapa(3, 4));
    EXPECT_EQ(
        problems(),
        (std::vector<std::string>{
            "scenes/Mapa.json: /objects/0/components/0/fields/maps: expected 5 map pictures (one per region the map follows: "
            "Caribe, Centro_Oriente, Eje_Cafetero, Pacifico, Amazonas), got 3",
            "scenes/Mapa.json: /objects/0/components/0/fields/botonesBloqueados: expected 5 lock overlays (one per region the "
            "map "
            "follows: Caribe, Centro_Oriente, Eje_Cafetero, Pacifico, Amazonas), got 4"}));
}
