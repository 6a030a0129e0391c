#include "Presentation/MesaTypes.h"

#include "Presentation/MesaUI.h"
#include "Presentation/PlatoUI.h"
#include "Presentation/VasosUI.h"
#include "Infraestructure/Content/Validation/AuthoringChecks.h"
#include "engine/core/Registry.h"

namespace Presentation {
namespace {
// The table delivers through its channel and throws refused plates away: both must be set, or
// the first delivery or refusal of the level finds them missing.
void RevisarMesa(const motor::Component& c, const Infraestructure::Validation::AuthoringPlace& at,
                 std::vector<std::string>& problems) {
    const auto& mesa = static_cast<const MesaUI&>(c);
    if (!mesa.entregarPedidoEventChannel)
        problems.push_back(at.field("entregarPedidoEventChannel") +
                           ": expected the delivery channel (EntregarPedidoEventChannel)");
    if (!mesa.Basura) problems.push_back(at.field("Basura") + ": expected the object a refused plate is thrown into");
}
}  // namespace

// Authored fields in declaration order; the per-slot arrays, the slot service and the delivery
// slot are the table's own run-time state and are not authored.
void registerMesaTypes() {
    auto& r = motor::Registry::instance();
    r.component<MesaUI>("MesaUI")
        .field("ubicacionActual", &MesaUI::ubicacionActual)
        .field("plato", &MesaUI::plato)
        .field("Basura", &MesaUI::Basura)
        .field("posicionesMesa", &MesaUI::posicionesMesa)
        .field("posicionesVasos", &MesaUI::posicionesVasos)
        .field("entregarPedidoEventChannel", &MesaUI::entregarPedidoEventChannel)
        .field("rechazoEventChannel", &MesaUI::rechazoEventChannel)
        .operation("RecibirEmplatado", &MesaUI::RecibirEmplatado)
        .operation("AñadirAEmplatado", &MesaUI::AñadirAEmplatado)
        .operation("AñadirVaso", &MesaUI::AñadirVaso)
        .operation("EntregarPedidoPlato", &MesaUI::EntregarPedidoPlato)
        .operation("EliminarPlato", &MesaUI::EliminarPlato)
        .operation("EntregarPedidoJugo", &MesaUI::EntregarPedidoJugo)
        .operation("EliminarJugo", &MesaUI::EliminarJugo);
    r.component<PlatoUI>("PlatoUI")
        .field("currentIndex", &PlatoUI::currentIndex)
        .field("mesaUI", &PlatoUI::mesaUI)
        .operation("entregar", &PlatoUI::entregar)
        .operation("botar", &PlatoUI::botar);
    r.component<VasosUI>("VasosUI")
        .field("ubicacionActual", &VasosUI::ubicacionActual)
        .field("posicionesVaso", &VasosUI::posicionesVaso)
        .operation("instanciarVasos", &VasosUI::instanciarVasos);
    Infraestructure::Validation::AddAuthoringCheck("MesaUI", RevisarMesa);
}

}  // namespace Presentation
