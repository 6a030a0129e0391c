// The table's creation, plating and the side ingredients added on the plate.
#include "Presentation/MesaUI.h"

#include <algorithm>

#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Presentation/Common/Rechazo.h"
#include "Presentation/Common/TextoDeLog.h"
#include "Presentation/EstufaDeEmplatado.h"
#include "Presentation/PlatoUI.h"
#include "engine/core/World.h"

namespace Presentation {

using Infraestructure::Helpers::Logger;
using Common::Formato;
using Common::SiNo;

namespace {

// Compares addresses, not names: two assets with the same name count as different ingredients.
bool contiene(const std::vector<Domain::IngredienteSORef>& lista, const Infraestructure::IngredienteSO* so) {
    return std::any_of(lista.begin(), lista.end(), [so](const Domain::IngredienteSORef& x) { return x.get() == so; });
}

// The object itself or a descendant, hidden ones included, depth first: the first of that name.
motor::GameObject* buscarPorNombre(motor::GameObject& raiz, const std::string& nombre) {
    if (raiz.name() == nombre) return &raiz;
    // Destroyed children are skipped, so a dying object cannot hide a live one of the same name.
    for (const auto& hijo : raiz.children())
        if (!hijo->isDestroyed())
            if (motor::GameObject* o = buscarPorNombre(*hijo, nombre)) return o;
    return nullptr;
}

// Without a template the result is null, which the caller stores as an empty slot reference.
motor::GameObject* crearEn(motor::World& world, const motor::TemplateRef& plantilla,
                           const motor::Ref<motor::GameObject>& posicion) {
    if (!plantilla) return nullptr;
    return world.instantiate(*plantilla, posicion.get());
}

}  // namespace

void MesaUI::awake() {
    multiplicador = world().find("Multiplicadores");
    InicializarComponentes();
}

// Sizes every per-slot array from the authored position lists, so one index means the same slot in
// all arrays of its side. With four plate positions, slots 0 to 3 are valid in each plate array
// and in mesaService. This is why slotDePlato need only check the size of ingredienteEntities.
void MesaUI::InicializarComponentes() {
    const std::size_t platos = posicionesMesa.size();
    const std::size_t vasos = posicionesVasos.size();
    mesaService = std::make_unique<Application::MesaService>(static_cast<int>(platos));
    ingredientesEnMesa.assign(platos, {});
    ingredienteEntities.assign(platos, nullptr);
    PlatosEnMesa.assign(platos, {});
    vasosEnMesa.assign(vasos, {});
    vasosListos.assign(vasos, false);
    nombresJugos.assign(vasos, {});
    platoEnCamino_.assign(platos, false);
    vasoEnCamino_.assign(vasos, false);
    vertidoDeVaso_.assign(vasos, {});
}

// Checks run in order: required sides, then cooking state, then the served template and free space
// in emplatar. Only the first failure is announced, and the stove keeps the dish on each refusal,
// because it is released only after a table slot has been taken.
void MesaUI::RecibirEmplatado(const EmplatarEvent& evt) {
    const Domain::IngredienteRef& R = evt.entity;
    if (!R) return;  // a request without a dish has nothing to plate
    Logger::Info(Formato("Recibiendo emplatado de la estufa en la pos {0}: {1} y está cocinado? {2} ",
                         {std::to_string(evt.indiceEnEstufa), R->Nombre(), SiNo(R->EstaCocinado())}));
    if (const auto& so = R->ingredienteSO()) {
        for (const auto& requerido : so->ingredientesRequeridos) {
            // Unset entries in the required list are ignored. One copy of a side is enough,
            // however many times the list names it.
            if (!requerido || contiene(R->ingsSecundarios, requerido.get())) continue;
            Logger::Warning("No estan todos los ingredientes requeridos para el " + R->Nombre() + ". Falta el ingrediente " +
                            requerido->nombreIngrediente);
            Common::AvisarRechazo(rechazoEventChannel, Common::kFaltaIngrediente, PlatoEnEstufa(evt.sender, evt.indiceEnEstufa));
            return;
        }
    }
    if (!R->EstaCocinado()) {
        Logger::Warning(
            Formato("El ingrediente {0} está {1} y no se puede emplatar.", {R->Nombre(), Domain::NombreDe(R->Estado)}));
        // A burnt dish gets its own notice; any other state that is not cooked is told to cook
        // first.
        const bool quemado = R->Estado == Domain::EstadoIngrediente::Quemado;
        Common::AvisarRechazo(rechazoEventChannel, quemado ? Common::kQuemado : Common::kPrimeroCocina,
                              PlatoEnEstufa(evt.sender, evt.indiceEnEstufa));
        return;
    }
    emplatar(evt);
}

// Takes the table slot first, then frees the stove, then builds the objects. Returning before the
// slot is taken leaves both stove and table as they were.
void MesaUI::emplatar(const EmplatarEvent& evt) {
    const Domain::IngredienteRef& R = evt.entity;
    Logger::Info("Se inicia el emplatado del ingrediente " + R->Nombre());
    const auto& so = R->ingredienteSO();
    if (!so || !so->platoServido) {
        Logger::Warning("El plato servido del ingrediente " + R->Nombre() + " no está definido.");
        return;
    }
    if (!mesaService->HayEspacio()) {
        Logger::Warning("No hay espacio en la mesa.");
        Common::AvisarRechazo(rechazoEventChannel, Common::kSinEspacioMesa, PlatoEnEstufa(evt.sender, evt.indiceEnEstufa));
        return;
    }
    const auto resultado = mesaService->OcuparPosicion(R);
    // The position from the service is checked against the table's own arrays before it is used as
    // an index below.
    if (!resultado.Exitoso() || !resultado.Posicion() || !slotDePlato(*resultado.Posicion())) {
        Logger::Error("Error al ocupar la posición en la mesa.");
        return;
    }
    const int p = *resultado.Posicion();
    Logger::Info("Se emplata el ingrediente");

    // The stove lets go of the dish in the same step, so its slot is free for the next one.
    LiberarEstufa(evt.sender, evt.indiceEnEstufa);

    // The plate and the served dish are separate objects under the same slot position, so moving
    // or clearing a slot has to handle both.
    PlatosEnMesa[p] = plato ? crearEn(world(), plato->plantilla, posicionesMesa[p]) : nullptr;
    ingredientesEnMesa[p] = crearEn(world(), so->platoServido, posicionesMesa[p]);
    // This record is what marks the slot as holding a dish: AñadirAEmplatado, EntregarPedidoPlato
    // and EliminarPlato all skip a slot without one, whatever objects stand there.
    ingredienteEntities[p] = R;
    Logger::Info("Se emplata el ingrediente 2");
    if (motor::GameObject* servido = ingredientesEnMesa[p].get())
        if (auto* platoUI = servido->getComponent<PlatoUI>()) {
            platoUI->ing = R;
            // The same index that EntregarPedidoPlato and EliminarPlato take, so it must stay
            // equal to the slot the dish was placed in.
            platoUI->currentIndex = p;
            platoUI->mesaUI = this;
        }
    Logger::Info("Se emplata el ingrediente 3");
}

// Offers the side to the slots from index 0 upward and stops at the first dish that takes it. If
// slots 0 and 1 both list it as optional, the first tap goes to slot 0, the second to slot 1, and
// a third is refused. If slot 0 requires it, each tap lands on slot 0.
void MesaUI::AñadirAEmplatado(const InstanciarIngredienteEvent& evt) {
    // Glass events are handled before the location filter, which would otherwise drop them on a
    // table whose own location is different.
    if (evt.ubicacion == Domain::Ubicacion::Vasos1) AñadirVaso(evt);
    if (evt.ubicacion != ubicacionActual) return;
    Logger::Info("Recibiendo emplatado en la mesa");
    const Infraestructure::IngredienteSO* S = evt.IngredienteSO.get();
    if (!S) return;
    for (std::size_t i = 0; i < ingredienteEntities.size(); ++i) {
        const Domain::IngredienteRef& R = ingredienteEntities[i];
        if (!R || !R->ingredienteSO()) continue;
        // A side listed as both required and optional counts as required and goes into
        // ingsSecundarios, the list RecibirEmplatado checks.
        const bool req = R->ingredienteSO()->ingredientesRequeridos.Contiene(S);
        const bool opt = R->ingredienteSO()->ingredientesOpcionales.Contiene(S);
        // A required side is taken again each time; an optional one once per dish, so a second
        // tap of it goes to the next plate that takes it.
        if (!req && !(opt && !contiene(R->ingsTerciarios, S))) continue;

        Logger::Info("Ingrediente " + std::string(req ? "requerido" : "opcional") + " " + S->nombreIngrediente +
                     " encontrado en la mesa");
        (req ? R->ingsSecundarios : R->ingsTerciarios).push_back(evt.IngredienteSO);
        // The side is already in the dish's record here, so a missing object or child affects only
        // what is drawn, not what the record says was added.
        motor::GameObject* servido = ingredientesEnMesa[i].get();
        if (!servido) {
            Logger::Warning("No hay plato instanciado en esta posición.");
            return;
        }
        // The match is by exact name: the served template needs an object named like the
        // ingredient's nombreIngrediente, which may start hidden and is switched on here.
        if (motor::GameObject* hijo = buscarPorNombre(*servido, S->nombreIngrediente)) {
            hijo->setActive(true);
            Logger::Info("Ingrediente " + S->nombreIngrediente + " activado visualmente.");
        } else {
            Logger::Warning("No se encontró el hijo con nombre '" + S->nombreIngrediente + "' en el plato.");
        }
        // Ends the search after one plate; without it a single tap would add the side to each dish
        // that accepts it and then also announce a refusal.
        return;
    }
    // No plate on the table takes this side (or every one that does has it already).
    Common::AvisarRechazo(rechazoEventChannel, Common::kSinPlatoParaAcompanamiento, &gameObject());
}

}  // namespace Presentation
