// The plate side of the table after plating: delivery requests and the move to the customer,
// discards, the clearing of a slot and the slide into the trash (shared with the glasses).
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Presentation/Common/AlTerminar.h"
#include "Presentation/Common/Deslizamiento.h"
#include "Presentation/MesaUI.h"
#include "engine/core/ParentSpace.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Presentation {

using Infraestructure::Helpers::Logger;

namespace {
const motor::Vec3 kSobreElCliente{0.f, 1.5f, 0.f};
const motor::Vec3 kDentroDeLaBasura{-0.5f, 0.f, 0.f};
}  // namespace

void MesaUI::EntregarPedidoPlato(int i) {
    if (!slotDePlato(i) || !ingredienteEntities[i] || platoEnCamino_[i]) return;
    const Domain::IngredienteRef& R = ingredienteEntities[i];
    const std::string nombrePlato = R->ingredienteSO() ? R->ingredienteSO()->nombrePlato : std::string();
    Logger::Info("Intentando entregar el pedido " + std::to_string(i));
    Logger::Info("Pedido " + nombrePlato);
    Logger::Info("Estado del pedido " + std::string(Domain::NombreDe(R->Estado)));
    Logger::Info("Ingredientes secundarios: " + std::to_string(R->ingsSecundarios.size()));
    Logger::Info("Ingredientes terciarios :" + std::to_string(R->ingsTerciarios.size()));
    posicionclickeada = i;
    if (!entregarPedidoEventChannel) {
        Logger::Warning("No se ha asignado el canal de entrega en la MesaUI.");
        return;
    }
    entregarPedidoEventChannel->RaiseEvent({Infraestructure::IngredienteSO::DescribirPlato(R)});
}

motor::Sequence MesaUI::MovimientoIngredientesEnMesa(motor::Ref<motor::GameObject> destino, float duracion) {
    // The slot is taken once, here: a later request or the end of a discard elsewhere changes
    // `posicionclickeada` but never redirects this move.
    const int p = posicionclickeada;
    if (!slotDePlato(p) || !ingredienteEntities[p]) co_return;
    const Domain::IngredienteRef registro = ingredienteEntities[p];
    const motor::Ref<motor::GameObject> platoObj = PlatosEnMesa[p];
    const motor::Ref<motor::GameObject> servido = ingredientesEnMesa[p];
    platoEnCamino_[p] = true;
    const Common::AlTerminar listo([self = motor::Ref<MesaUI>(this), p] {
        if (MesaUI* m = self.get()) m->platoEnCamino_[p] = false;
    });

    motor::GameObject* guia = platoObj ? platoObj.get() : servido.get();
    const motor::Vec3 inicio = guia ? guia->transform().position() : motor::Vec3{};
    const motor::Vec3 fin = (destino ? destino->transform().position() : inicio) + kSobreElCliente;
    motor::ParentSpace espacioPlato, espacioServido;  // worked out once a move
    for (float t = 0.f; t < duracion; t += motor::Time::deltaTime()) {
        const motor::Vec3 pos = Common::PosicionDeslizada(inicio, fin, t, duracion);
        if (motor::GameObject* o = platoObj.get()) espacioPlato.place(o->transform(), pos);
        if (motor::GameObject* o = servido.get()) espacioServido.place(o->transform(), pos);
        co_await motor::nextFrame();
    }
    if (platoObj) platoObj->transform().setPosition(fin);
    if (servido) servido->transform().setPosition(fin);

    // Delivered: the plate leaves the table. A newer dish on that slot is never touched.
    if (ingredienteEntities[p] == registro) LimpiarPlatoEn(p);
}

void MesaUI::EliminarPlato(int i) {
    Logger::Info("Intentando eliminar el pedido " + std::to_string(i));
    if (!slotDePlato(i) || !ingredienteEntities[i] || platoEnCamino_[i]) return;
    startSequence(EliminarPlatoConEspera(i));
}

motor::Sequence MesaUI::EliminarPlatoConEspera(int i) {
    const Domain::IngredienteRef registro = ingredienteEntities[i];
    co_await DesecharIngrediente(ingredientesEnMesa[i], 0.5f);
    posicionclickeada = i;
    // Only the dish that was thrown away goes: one plated on this slot since stays.
    if (ingredienteEntities[i] == registro) LimpiarPlatoDeMesa();
}

void MesaUI::LimpiarPlatoDeMesa() { LimpiarPlatoEn(posicionclickeada); }

void MesaUI::LimpiarPlatoEn(int p) {
    if (!slotDePlato(p)) return;
    // The record marks the slot in use, so a dish object destroyed elsewhere never strands it.
    if (!ingredientesEnMesa[p] && !ingredienteEntities[p]) return;
    if (motor::GameObject* o = ingredientesEnMesa[p].get()) world().destroy(o);
    if (motor::GameObject* o = PlatosEnMesa[p].get()) world().destroy(o);
    ingredientesEnMesa[p].reset();
    ingredienteEntities[p].reset();
    PlatosEnMesa[p].reset();
    platoEnCamino_[p] = false;
    mesaService->LiberarPosicion(p);
}

motor::Sequence MesaUI::DesecharIngrediente(motor::Ref<motor::GameObject> objeto, float duracion) {
    if (!Basura) {
        Logger::Info("No se ha asignado el objeto Basura en la MesaUI.");
        co_return;
    }
    // Discards of different slots may slide side by side: the trash hides when the last ends.
    ++deslizamientosEnCurso_;
    Basura->setActive(true);
    const Common::AlTerminar ocultar([self = motor::Ref<MesaUI>(this)] {
        MesaUI* m = self.get();
        if (!m || --m->deslizamientosEnCurso_ > 0) return;
        m->deslizamientosEnCurso_ = 0;
        if (m->Basura) m->Basura->setActive(false);
    });

    if (!objeto) co_return;
    const motor::Vec3 inicio = objeto->transform().position();
    const motor::Vec3 fin = Basura->transform().position() + kDentroDeLaBasura;
    motor::ParentSpace espacio;  // worked out once a slide
    for (float t = 0.f; t < duracion; t += motor::Time::deltaTime()) {
        motor::GameObject* o = objeto.get();
        if (!o) co_return;  // it left the table another way
        espacio.place(o->transform(), Common::PosicionDeslizada(inicio, fin, t, duracion));
        co_await motor::nextFrame();
    }
    if (objeto) objeto->transform().setPosition(fin);
}

}  // namespace Presentation
