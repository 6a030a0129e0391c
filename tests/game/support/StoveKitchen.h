#pragma once
// A small kitchen around the stoves, written as content the way authors write it: two stoves
// with two slots each, pan and pot templates with their steam children, dish templates whose
// tap input plates on a single tap and discards on a double tap, the cooking clock, the hint,
// the trash, ingredient buttons for each stove and a table stand-in on the plating channel.
#include <string>
#include <vector>

#include "Infraestructure/Content/EventChannels/EmplatarEvent.h"
#include "Infraestructure/Content/EventChannels/EntregarPedidoEvent.h"
#include "Presentation/EstufaUI.h"
#include "Presentation/HUD/ItemsMultipliers.h"
#include "Presentation/ingredienteUI.h"
#include "Presentation/inGame/RelojManecilla.h"
#include "engine/core/Registry.h"
#include "engine/world/SpriteRenderer.h"
#include "game/support/KitchenWorld.h"

namespace zampira_test {

// Stands where the table would: records every plating request and, when it accepts, does what
// the table does after plating (the record leaves the stove and the stove clears the slot).
struct MesaDePrueba : motor::Component {
    // Copies of the requests in order of arrival, refused ones included.
    std::vector<Infraestructure::EventChannels::EmplatarEvent> recibidos;
    // While false a request is just recorded and the dish stays on its stove, which lets a test
    // see what the stove does when nobody takes the dish.
    bool aceptar = false;
    void RecibirEmplatado(const Infraestructure::EventChannels::EmplatarEvent& evt) {
        recibidos.push_back(evt);
        if (!aceptar) return;
        // The record is moved to the table before the stove is told to clear the slot, so it no
        // longer says it is on the stove when the slot is emptied.
        if (evt.entity) evt.entity->ubicacionActual = Domain::Ubicacion::Mesa1;
        // The sender is cast back to a stove; if it is not one, no slot is cleared.
        if (auto estufa = evt.sender.as<Presentation::EstufaUI>()) estufa->eliminarIngrediente(evt.indiceEnEstufa);
    }
};

// Stands where the customers would: records every delivery.
struct EntregasDePrueba : motor::Component {
    std::vector<Infraestructure::EventChannels::EntregarPedidoEvent> entregas;
    void Recibir(const Infraestructure::EventChannels::EntregarPedidoEvent& evt) { entregas.push_back(evt); }
};

// Choices that load() and stove() read; the assets are loaded before them in SetUp and do not
// depend on them.
struct StoveKitchenOptions {
    bool mesaReal = false;  // the kitchen's own table instead of the stand-in
    // Adds the object that setUpgrade looks up, so tests that set levels need it on.
    bool multiplicadores = false;
    // Decides whether the stoves get their Basura field. The trash object itself is in the scene
    // either way, hidden.
    bool basura = true;
    // An asset id, so "comal" puts that utensil on both stoves instead of the pan; the pot is
    // fixed.
    std::string sarten = "sarten";  // the pan asset of both stoves
};

class StoveKitchen : public KitchenWorld {
protected:
    // The order matters: the base prepares the world, the component types must be registered
    // before a scene names them, and the pictures and templates must exist before the assets that
    // refer to them load.
    void SetUp() override {
        KitchenWorld::SetUp();
        motor::Registry::instance()
            .component<MesaDePrueba>("MesaDePrueba")
            .operation("RecibirEmplatado", &MesaDePrueba::RecibirEmplatado);
        motor::Registry::instance()
            .component<EntregasDePrueba>("EntregasDePrueba")
            .operation("Recibir", &EntregasDePrueba::Recibir);
        for (const char* p : {"sarten",           "olla",
                              "huevo/crudo",      "huevo/icono",
                              "queso/crudo",      "queso/icono",
                              "arepa/incompleta", "arepa/cruda",
                              "arepa/cocinada",   "arepa/quemada",
                              "carne/cruda",      "carne/cocinada",
                              "carne/quemada",    "sopa/cruda",
                              "sopa/cocinada",    "sopa/quemada",
                              "pescado/crudo",    "pescado/quemado",
                              "tamal/crudo",      "tamal/cocinando",
                              "tamal/cocinado",   "tamal/quemado"})
            writePicture(std::string("sprites/") + p + ".svg");
        addTemplates();
        ASSERT_TRUE(loadAssets({{"assets/cocina.json", {{"assets", assets()}}}})) << ::testing::PrintToString(errors());
    }

    // The steam and smoke children start hidden in both pans and pots, so a test that sees one
    // active knows the stove turned it on.
    static nlohmann::json utensilTemplate(const std::string& name) {
        return {{"name", name},
                {"components", {{{"type", "SpriteRenderer"}}}},
                // The steam shows once the dish looks like it cooks; the smoke once it burns.
                {"children", {{{"name", "VaporCocinado"}, {"active", false}}, {{"name", "VaporQuemado"}, {"active", false}}}}};
    }
    // The picture sits on the root and the touch area on the child Toque, which is why dishPath
    // ends there while lookOf starts from the root.
    static nlohmann::json dishTemplate(const std::string& name) {
        using nlohmann::json;
        // Makes a one-entry call list for an operation of the ingredienteUI on Toque: onTap for a
        // single tap, botar for a double one.
        auto on = [](const char* op) {
            return json::array({{{"object", "Toque"}, {"component", "ingredienteUI"}, {"operation", op}}});
        };
        return {{"name", name},
                {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", 2}}}}}},
                {"children",
                 {{{"name", "Toque"},
                   {"components",
                    {{{"type", "BoxCollider2D"}, {"fields", {{"size", {0.8, 0.8}}}}},
                     {{"type", "tappableObject"},
                      {"fields", {{"canDoubleTap", true}, {"onTap", on("onTap")}, {"onDoubleTap", on("botar")}}}},
                     {{"type", "ingredienteUI"}, {"fields", {{"eventoInstanciar", "canal_emplatar"}}}}}}}}}};
    }
    // The ids here are what the assets name in plantilla. The pot's asset is "olla" but its
    // template is "caldero".
    void addTemplates() {
        auto& t = world.templates();
        t.add("sarten", utensilTemplate("Sarten"));
        t.add("caldero", utensilTemplate("Caldero"));
        t.add("comal", utensilTemplate("Comal"));
        // Uses the display name, as dish() does: the asset "tamal" with the name "Tamal" looks for
        // "plato_Tamal".
        for (const char* d : {"Arepa", "Carne", "Sopa", "Pescado", "Tamal"}) t.add(std::string("plato_") + d, dishTemplate(d));
        t.add("reloj", {{"name", "Reloj"},
                        {"components", {{{"type", "RelojManecilla"}, {"fields", {{"manecilla", "Mano"}}}}}},
                        {"children", {{{"name", "Mano"}}}}});
        t.add("plato_tpl", {{"name", "Plato"}});
        // The served look on a plate: a tap on it hands it to the customers.
        t.add("arepa_servida",
              {{"name", "ArepaServida"},
               {"components",
                {{{"type", "PlatoUI"}},
                 {{"type", "BoxCollider2D"}, {"fields", {{"size", {0.8, 0.8}}}}},
                 {{"type", "tappableObject"},
                  {"fields", {{"onTap", {{{"object", "."}, {"component", "PlatoUI"}, {"operation", "entregar"}}}}}}}}}});
        t.add("aviso", {{"name", "Aviso"}, {"children", {{{"name", "Icono"}, {"components", {{{"type", "SpriteRenderer"}}}}}}}});
    }
    // Splits the pairs into two lists matched by position. For "arepa", the pair {"Crudo",
    // "cruda"} adds "Crudo" to estados and "sprites/arepa/cruda.svg" to spritesEstados, so a state
    // cannot lose its picture.
    static nlohmann::json looks(const std::string& dish, std::vector<std::pair<std::string, std::string>> states) {
        nlohmann::json estados = nlohmann::json::array(), sprites = nlohmann::json::array();
        for (auto& [estado, file] : states) {
            estados.push_back(estado);
            sprites.push_back("sprites/" + dish + "/" + file + ".svg");
        }
        return {{"estados", estados}, {"spritesEstados", sprites}};
    }
    // c is the cooking time and q the burning time in the asset. The served name and the
    // ingredient name differ on purpose of the data: "Arepa de la casa" against "Arepa". Just the
    // arepa has a served template; the others get null.
    static nlohmann::json dish(const std::string& id, const std::string& nombre, float c, float q, const std::string& utensilio,
                               nlohmann::json requeridos, nlohmann::json looksJson) {
        nlohmann::json f = {{"nombrePlato", nombre + " de la casa"},
                            {"platoServido", nombre == "Arepa" ? nlohmann::json("arepa_servida") : nlohmann::json(nullptr)},
                            {"nombreIngrediente", nombre},
                            {"ingredientesRequeridos", requeridos},
                            {"tiempoCoccion", c},
                            {"tiempoQuema", q},
                            {"estadoInicial", "Crudo"},
                            {"plantilla", "plato_" + nombre},
                            {"utensilioNecesario", utensilio}};
        // Merges estados and spritesEstados into the fields; a key present in both would take the
        // value from looksJson.
        f.update(looksJson);
        return assetDoc("IngredienteSO", id, f);
    }
    // A side has just the raw look, plus an icon whose path comes from the id, so "huevo" needs
    // both huevo/crudo.svg and huevo/icono.svg.
    static nlohmann::json side(const std::string& id, const std::string& nombre) {
        nlohmann::json f = {{"nombreIngrediente", nombre}, {"ImagenplatoservidoNPC", "sprites/" + id + "/icono.svg"}};
        f.update(looks(id, {{"Crudo", "crudo"}}));
        return assetDoc("IngredienteSO", id, f);
    }
    // The arepa is the one dish with required sides, two of them, and the one with an Incompleto1
    // look. Sopa and tamal need the pot and the rest the pan. Times differ between dishes, 4 and 8
    // for most, 6 and 12 for the sopa, 1 and 3 for the pescado, so changing one shifts the tests
    // that wait for it.
    static nlohmann::json assets() {
        using nlohmann::json;
        return json::array({
            assetDoc("InstanciarIngredienteEventChannel", "canal_ingredientes"),
            assetDoc("EmplatarEventChannel", "canal_emplatar"),
            assetDoc("EntregarPedidoEventChannel", "canal_entregar"),
            assetDoc("UtensilioSO", "plato", {{"nombre", "Plato"}, {"plantilla", "plato_tpl"}}),
            side("huevo", "Huevo"),
            side("queso", "Queso"),
            dish("arepa", "Arepa", 4, 8, "Sarten", {"huevo", "queso"},
                 looks("arepa",
                       {{"Incompleto1", "incompleta"}, {"Crudo", "cruda"}, {"Cocinado", "cocinada"}, {"Quemado", "quemada"}})),
            dish("carne", "Carne", 4, 8, "Sarten", json::array(),
                 looks("carne", {{"Crudo", "cruda"}, {"Cocinado", "cocinada"}, {"Quemado", "quemada"}})),
            dish("sopa", "Sopa", 6, 12, "Olla", json::array(),
                 looks("sopa", {{"Crudo", "cruda"}, {"Cocinado", "cocinada"}, {"Quemado", "quemada"}})),
            // Every look, the kitchen's own dishes: raw, cooking, cooked, burnt.
            dish("tamal", "Tamal", 4, 8, "Olla", json::array(),
                 looks("tamal",
                       {{"Crudo", "crudo"}, {"Cocinando", "cocinando"}, {"Cocinado", "cocinado"}, {"Quemado", "quemado"}})),
            // No cooked look: the stove says so once.
            dish("pescado", "Pescado", 1, 3, "Sarten", json::array(),
                 looks("pescado", {{"Crudo", "crudo"}, {"Quemado", "quemado"}})),
            assetDoc("UtensilioSO", "sarten",
                     {{"nombre", "Sartén"}, {"multiplicador", 1}, {"plantilla", "sarten"}, {"sprite", "sprites/sarten.svg"}}),
            assetDoc("UtensilioSO", "olla",
                     {{"nombre", "Olla"}, {"multiplicador", 1}, {"plantilla", "caldero"}, {"sprite", "sprites/olla.svg"}}),
            assetDoc("UtensilioSO", "comal",
                     {{"nombre", "Comal"}, {"multiplicador", 1}, {"plantilla", "comal"}, {"sprite", "sprites/sarten.svg"}}),
        });
    }

    // Buttons stand in one row at y = 3. Their colliders are 0.8 wide and load() spaces them 1.0
    // apart, which leaves a gap of 0.2, so a tap on one cannot hit its neighbour. A new button
    // needs a free x.
    static nlohmann::json button(const std::string& name, float x, const std::string& asset, const std::string& ubicacion) {
        return {{"name", name},
                {"position", {x, 3.0}},
                {"components",
                 {{{"type", "BoxCollider2D"}, {"fields", {{"size", {0.8, 0.8}}}}},
                  {{"type", "tappableObject"}},
                  {{"type", "MesaBtnIngredienteUI"},
                   {"fields",
                    {{"_ingredienteSo", asset},
                     {"_ubicacionAInstanciar", ubicacion},
                     {"_eventoInstanciar", "canal_ingredientes"}}}}}}};
    }
    // Slot and clock paths are built from the name, so both stoves share this code. The lists are
    // matched by index: the dish at Pos0 has its clock at Reloj0.
    static nlohmann::json stove(const std::string& name, const std::string& ubicacion, float x, const StoveKitchenOptions& o) {
        nlohmann::json fields = {{"ubicacionActual", ubicacion},
                                 {"sarten", o.sarten},
                                 {"olla", "olla"},
                                 {"Reloj", "reloj"},
                                 {"AvisoIngrediente", "aviso"},
                                 {"_posicionesEstufa", {name + "/Pos0", name + "/Pos1"}},
                                 {"_posicionesReloj", {name + "/Reloj0", name + "/Reloj1"}}};
        if (o.basura) fields["Basura"] = "Basura";
        return {{"name", name},
                {"position", {x, -1.5}},
                {"children",
                 {{{"name", "Pos0"}, {"position", {-1, 0}}},
                  {{"name", "Pos1"}, {"position", {1, 0}}},
                  {{"name", "Reloj0"}, {"position", {-1, 1.2}}},
                  {{"name", "Reloj1"}, {"position", {1, 1.2}}}}},
                {"components", {{{"type", "EstufaUI"}, {"fields", fields}}}}};
    }

    // Call it once per test after SetUp; the pointers below are null until it has run.
    void load(const StoveKitchenOptions& o = {}) {
        using nlohmann::json;
        json objects = json::array({stove("Estufa1", "Estufa1", -3.5, o), stove("Estufa2", "Estufa2", 2.0, o)});
        objects.push_back({{"name", "Basura"}, {"active", false}, {"position", {5.5, -3}}});
        objects.push_back(button("BtnArepa", -5.5, "arepa", "Estufa1"));
        objects.push_back(button("BtnHuevo", -4.5, "huevo", "Estufa1"));
        objects.push_back(button("BtnQueso", -3.5, "queso", "Estufa1"));
        objects.push_back(button("BtnCarne", -2.5, "carne", "Estufa1"));
        objects.push_back(button("BtnSopa", -1.5, "sopa", "Estufa1"));
        objects.push_back(button("BtnPescado", -0.5, "pescado", "Estufa1"));
        objects.push_back(button("BtnTamal", 4.5, "tamal", "Estufa2"));
        objects.push_back(button("BtnCarne2", 0.5, "carne", "Estufa2"));
        // These three send to the table or the glasses, where no stove is. Both stoves still
        // receive the events, which lets a test check that they leave them alone.
        objects.push_back(button("BtnCarneMesa", 1.5, "carne", "Mesa1"));
        objects.push_back(button("BtnCarneVasos", 2.5, "carne", "Vasos1"));
        objects.push_back(button("BtnHuevoMesa", 3.5, "huevo", "Mesa1"));
        // Each ingredient event reaches both stoves in this order, whichever stove the button
        // names; the ubicacion in the event tells them apart.
        json respuesta = json::array({{{"object", "Estufa1"}, {"component", "EstufaUI"}, {"operation", "recibirEvento"}},
                                      {{"object", "Estufa2"}, {"component", "EstufaUI"}, {"operation", "recibirEvento"}}});
        if (o.mesaReal) respuesta.push_back({{"object", "Mesa"}, {"component", "MesaUI"}, {"operation", "AñadirAEmplatado"}});
        objects.push_back({{"name", "OyenteIngredientes"},
                           {"components",
                            {{{"type", "InstanciarIngredienteListener"},
                              {"fields", {{"EventChannel", "canal_ingredientes"}, {"Response", respuesta}}}}}}});
        const std::string mesaType = o.mesaReal ? "MesaUI" : "MesaDePrueba";
        json mesaComponents =
            json::array({{{"type", "EmplatarListener"},
                          {"fields",
                           {{"EventChannel", "canal_emplatar"},
                            {"Response", {{{"object", "Mesa"}, {"component", mesaType}, {"operation", "RecibirEmplatado"}}}}}}}});
        // The real table gets two plate positions and the delivery channel, but no glass positions
        // and no trash.
        if (o.mesaReal)
            mesaComponents.push_back({{"type", "MesaUI"},
                                      {"fields",
                                       {{"ubicacionActual", "Mesa1"},
                                        {"plato", "plato"},
                                        {"posicionesMesa", {"Mesa/Plato0", "Mesa/Plato1"}},
                                        {"entregarPedidoEventChannel", "canal_entregar"}}}});
        else
            mesaComponents.push_back({{"type", "MesaDePrueba"}});
        // Named "Mesa" with either table, so the listener's path and the lookup below hold for
        // both.
        objects.push_back(
            {{"name", "Mesa"},
             {"position", {0, 1}},
             {"children", {{{"name", "Plato0"}, {"position", {-1, 0}}}, {{"name", "Plato1"}, {"position", {1, 0}}}}},
             {"components", mesaComponents}});
        objects.push_back(
            {{"name", "Clientes"},
             {"components",
              {{{"type", "EntregarPedidoListener"},
                {"fields",
                 {{"EventChannel", "canal_entregar"},
                  {"Response", {{{"object", "Clientes"}, {"component", "EntregasDePrueba"}, {"operation", "Recibir"}}}}}}},
               {{"type", "EntregasDePrueba"}}}}});
        if (o.multiplicadores) objects.push_back({{"name", "Multiplicadores"}, {"components", {{{"type", "ItemsMultipliers"}}}}});
        ASSERT_TRUE(loadScene(objects)) << loadErrors();
        estufa1 = world.find("Estufa1")->getComponent<Presentation::EstufaUI>();
        estufa2 = world.find("Estufa2")->getComponent<Presentation::EstufaUI>();
        mesa = world.find("Mesa")->getComponent<MesaDePrueba>();
        clientes = world.find("Clientes")->getComponent<EntregasDePrueba>();
        // Lets the empty kitchen start and run up to game time 1.0, so a test's first action
        // happens at about that time; cooking times are counted from there, not from zero.
        runUntil(1.0);
    }

    // The upgrade levels, as the shop would set them.
    void setUpgrade(int upgrade, int level) {
        // Needs a scene loaded with multiplicadores on, since the object is looked up without a
        // check.
        world.find("Multiplicadores")->getComponent<Presentation::HUD::ItemsMultipliers>()->setItemIndex(upgrade, level);
    }
    // Two frames are enough, one fewer than tapDish, because these buttons do not ask for double
    // taps.
    void press(const std::string& button) { tapAndStep(button, 2); }

    // The dish on a stove slot, its record, its look.
    motor::GameObject* dishAt(Presentation::EstufaUI* e, int slot) {
        // A borrowed pointer, null when the slot is empty. The slot must exist on the stove; take
        // the pointer again after a step that may remove the dish.
        return e->_ingredientesEnEstufa[static_cast<std::size_t>(slot)].get();
    }
    Domain::IngredienteEntity* recordAt(Presentation::EstufaUI* e, int slot) {
        return e->_ingredienteEntities[static_cast<std::size_t>(slot)].get();
    }
    // Gives the path of the picture being shown, or an empty string when there is no dish, no
    // renderer or no sprite. The dish root has the template's one renderer, so that is the one
    // found.
    std::string lookOf(Presentation::EstufaUI* e, int slot) {
        motor::GameObject* d = dishAt(e, slot);
        auto* r = d ? d->getComponentInChildren<motor::SpriteRenderer>(true) : nullptr;
        return r && r->sprite() ? r->sprite()->path() : "";
    }
    motor::GameObject* clockAt(Presentation::EstufaUI* e, int slot) {
        // The clock is a child of the slot's clock position. A destroyed one can still be listed
        // there for a while, so the loop skips it and returns the first live child, or null.
        motor::GameObject* pos = e->_posicionesReloj[static_cast<std::size_t>(slot)].get();
        for (const auto& c : pos->children())
            if (!c->isDestroyed()) return c.get();
        return nullptr;
    }
    // The "(Clone)" suffix marks an object made from a template. dishName is the template's
    // display name, not the asset id: "Estufa1/Pos0/Arepa(Clone)/Toque".
    std::string dishPath(const std::string& stoveName, int slot, const std::string& dishName) {
        return stoveName + "/Pos" + std::to_string(slot) + "/" + dishName + "(Clone)/Toque";
    }
    // A single tap on a dish plates it one frame after the touch (its input tells double taps apart).
    void tapDish(const std::string& path) { tapAndStep(path, 3); }
    // Two quick taps: the discard.
    void doubleTapDish(const std::string& path) {
        // Both taps are queued before any frame runs, 0.1 s apart, and the run covers that gap
        // plus three frames, 0.15 s in all, so the second tap is handled too before the method
        // returns.
        tapAt(motor::Time::time(), path);
        tapAt(motor::Time::time() + 0.1, path);
        runFor(0.1 + 3.0 / 60.0);
    }

    // Set by load() and owned by the world's objects, like the pointers below.
    Presentation::EstufaUI* estufa1 = nullptr;
    Presentation::EstufaUI* estufa2 = nullptr;
    MesaDePrueba* mesa = nullptr;  // null with the real table
    EntregasDePrueba* clientes = nullptr;
};

}  // namespace zampira_test
