/*
 * Tells the engine's registry which enumerations and asset types game content may use, pairing
 * each authored name with a C++ value or member. registerContentTypes is the entry point: it
 * registers the enumerations first and then each asset type with its fields and their limits. The
 * quoted names are the ones content is written with, so renaming a C++ member can leave its string
 * alone, while changing a string also means changing the assets that use it.
 */
#include "Infraestructure/Content/ContentTypes.h"

#include "Domain/Ingrediente/EstadoIngrediente.h"
#include "Domain/Ingrediente/Region.h"
#include "Domain/Ingrediente/Ubicacion.h"
#include "Domain/Utensilio/Utensilio.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/JugoSO.h"
#include "Infraestructure/Content/PasoRecetaSO.h"
#include "Infraestructure/Content/RecetaSO.h"
#include "Infraestructure/Content/Regiones/NivelRegionSO.h"
#include "Infraestructure/Content/Regiones/RegionSO.h"
#include "Infraestructure/Content/UtensilioSO.h"
#include "engine/core/Registry.h"

namespace Infraestructure {

// Declared in the header on its own, so the enumerations can be registered without the asset
// types. The lists are written out by hand: a value added to one of these enums needs an entry
// here before content can name it.
void registerKitchenEnumerations() {
    using namespace Domain;
    auto& r = motor::Registry::instance();
    r.enumeration<EstadoIngrediente>("EstadoIngrediente", {{"Incompleto1", EstadoIngrediente::Incompleto1},
                                                           {"Crudo", EstadoIngrediente::Crudo},
                                                           {"Cocinando", EstadoIngrediente::Cocinando},
                                                           {"Cocinado", EstadoIngrediente::Cocinado},
                                                           {"Quemado", EstadoIngrediente::Quemado},
                                                           {"Servido", EstadoIngrediente::Servido},
                                                           {"Incompleto2", EstadoIngrediente::Incompleto2}});
    r.enumeration<Ubicacion>("Ubicacion", {{"Estufa1", Ubicacion::Estufa1},
                                           {"Estufa2", Ubicacion::Estufa2},
                                           {"Mesa1", Ubicacion::Mesa1},
                                           {"Mesa2", Ubicacion::Mesa2},
                                           {"Vasos1", Ubicacion::Vasos1},
                                           {"Vasos2", Ubicacion::Vasos2}});
    // These strings repeat what Domain::NombreDe returns for the same values; a new utensil needs
    // the same spelling in both places.
    r.enumeration<Utensilio>("Utensilio", {{"Sarten", Utensilio::Sarten}, {"Olla", Utensilio::Olla}});
    // Authored names keep the enumerators' spelling, underscores included: Eje_Cafetero, not "Eje
    // Cafetero".
    r.enumeration<Region>("Region", {{"Caribe", Region::Caribe},
                                     {"Amazonas", Region::Amazonas},
                                     {"Pacifico", Region::Pacifico},
                                     {"Eje_Cafetero", Region::Eje_Cafetero},
                                     {"Centro_Oriente", Region::Centro_Oriente},
                                     {"Orinoquia", Region::Orinoquia}});
}

void registerContentTypes() {
    // Comes first so that the enumerations are already in the registry when the asset fields below
    // are added.
    registerKitchenEnumerations();
    auto& r = motor::Registry::instance();
    // Fields in declaration order; `jugo` of IngredienteSO is left out on purpose: only
    // run-time descriptions set it, it is never authored.
    r.asset<IngredienteSO>("IngredienteSO")
        .field("nombrePlato", &IngredienteSO::nombrePlato)
        .field("ingredientesRequeridos", &IngredienteSO::ingredientesRequeridos)
        .field("ingredientesOpcionales", &IngredienteSO::ingredientesOpcionales)
        .field("nombreIngrediente", &IngredienteSO::nombreIngrediente)
        .field("tiempoCoccion", &IngredienteSO::tiempoCoccion, motor::Range{0, 86400, "seconds"})
        .field("tiempoQuema", &IngredienteSO::tiempoQuema, motor::Range{0, 86400, "seconds"})
        .field("estadoInicial", &IngredienteSO::estadoInicial)
        .field("plantilla", &IngredienteSO::plantilla)
        .field("estados", &IngredienteSO::estados)
        .field("spritesEstados", &IngredienteSO::spritesEstados)
        .field("utensilioNecesario", &IngredienteSO::utensilioNecesario)
        .field("platoServido", &IngredienteSO::platoServido)
        .field("ImagenplatoservidoNPC", &IngredienteSO::ImagenplatoservidoNPC);
    // Unlike an ingredient, a juice has no cooking or burning time, so no field here carries a
    // range.
    r.asset<JugoSO>("JugoSO")
        .field("nombreJugo", &JugoSO::nombreJugo)
        .field("ImagenJugoservidoNPC", &JugoSO::ImagenJugoservidoNPC)
        .field("plantilla", &JugoSO::plantilla);
    // The lower bound of 0.01 leaves zero and negative multipliers outside the declared range,
    // while 0.5 or 2 fall inside it.
    r.asset<UtensilioSO>("UtensilioSO")
        .field("nombre", &UtensilioSO::nombre)
        .field("multiplicador", &UtensilioSO::multiplicador, motor::Range{0.01, 100})
        .field("plantilla", &UtensilioSO::plantilla)
        .field("sprite", &UtensilioSO::sprite);
    // Utensilio and Ingrediente carry the required mark; Accion and Ubicacion do not, so this
    // declaration does not demand that an asset spell them out.
    r.asset<PasoRecetaSO>("PasoRecetaSO")
        .field("Accion", &PasoRecetaSO::Accion)
        .field("Utensilio", &PasoRecetaSO::Utensilio, motor::Required)
        .field("Ingrediente", &PasoRecetaSO::Ingrediente, motor::Required)
        .field("Ubicacion", &PasoRecetaSO::Ubicacion);
    // A recipe carries just its name and its steps; utensils and ingredients are named by the
    // steps, not repeated here.
    r.asset<RecetaSO>("RecetaSO").field("nombreReceta", &RecetaSO::nombreReceta).field("PasosRecetaSO", &RecetaSO::PasosRecetaSO);
    r.asset<RegionSO>("RegionSO")
        .field("nombreRegion", &RegionSO::nombreRegion)
        .field("descripcionRegion", &RegionSO::descripcionRegion)
        .field("nivelesRegion", &RegionSO::nivelesRegion);
    // Level numbers start at 1, not 0. Both customer times start at 0.1 seconds, which keeps a
    // zero wait out of range, and end at 86400, one day (24 x 3600). Each star threshold has its
    // own range from 0 to 10000000 points; how the three relate to one another is not part of this
    // declaration.
    r.asset<NivelRegionSO>("NivelRegionSO")
        .field("numeroNivel", &NivelRegionSO::numeroNivel, motor::Range{1, 1000})
        .field("tiempoLimiteEnSegundos", &NivelRegionSO::tiempoLimiteEnSegundos)
        .field("tiempoSiguienteNPC", &NivelRegionSO::tiempoSiguienteNPC, motor::Range{0.1, 86400, "seconds"})
        .field("tiempoEsperaNPC", &NivelRegionSO::tiempoEsperaNPC, motor::Range{0.1, 86400, "seconds"})
        .field("PuntajeParaStar1", &NivelRegionSO::PuntajeParaStar1, motor::Range{0, 10000000, "points"})
        .field("PuntajeParaStar2", &NivelRegionSO::PuntajeParaStar2, motor::Range{0, 10000000, "points"})
        .field("PuntajeParaStar3", &NivelRegionSO::PuntajeParaStar3, motor::Range{0, 10000000, "points"})
        .field("recetasNivel", &NivelRegionSO::recetasNivel)
        .field("jugosNivel", &NivelRegionSO::jugosNivel)
        .field("probabilidadDeJugo", &NivelRegionSO::probabilidadDeJugo);
}

}  // namespace Infraestructure
