// The glass side of the table: pouring a juice, its readiness, delivery and discard.
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/JugoSO.h"
#include "Infraestructure/Database/kitchenUtensil/Upgrades.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Presentation/Common/AlTerminar.h"
#include "Presentation/Common/Deslizamiento.h"
#include "Presentation/Common/MultiplicadoresDeMejora.h"
#include "Presentation/Common/Rechazo.h"
#include "Presentation/Common/TextoDeLog.h"
#include "Presentation/MesaUI.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ParentSpace.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Presentation {

using Infraestructure::Helpers::Logger;
using Common::Formato;
using Common::Numero;

namespace {
const motor::Vec3 kSobreElCliente{0.f, 1.5f, 0.f};
constexpr const char* kTriggerVaso = "AnimVaso";
constexpr int kMejoraServeSpeedVaso = static_cast<int>(Infraestructure::Database::Upgrades::ServeSpeedVaso);
// Without the upgrade a glass pours at a quarter of its animation's authored speed.
constexpr float kBaseVelocidadVertido = 1.25f;
}  // namespace

float MesaUI::MultiplicadorVelocidadVaso() const {
    return Common::MultiplicadorDeMejora(multiplicador.get(), kMejoraServeSpeedVaso);
}

void MesaUI::AñadirVaso(const InstanciarIngredienteEvent& evt) {
    Logger::Info("Recibiendo emplatado en Vasos1");
    const auto* J = evt.IngredienteSO ? evt.IngredienteSO->jugo.get() : nullptr;
    if (!J || !J->plantilla) {
        // An ingredient button aimed at the glasses, or a juice without its glass.
        Logger::Warning("El evento para Vasos1 no trae un jugo con plantilla de vaso.");
        return;
    }
    int i = -1;
    for (std::size_t k = 0; k < vasosEnMesa.size(); ++k)
        if (!vasosEnMesa[k]) {
            i = static_cast<int>(k);
            break;
        }
    if (i < 0) {
        Logger::Warning("No hay espacio disponible para añadir un nuevo vaso.");
        Common::AvisarRechazo(rechazoEventChannel, Common::kSinVasos, &gameObject());
        return;
    }
    vasosListos[i] = false;
    Logger::Warning("Se instanció la plantilla del vaso, pero su registro de dominio no se guarda.");
    Logger::Info(Formato("Añadiendo jugo {0} en la posición {1}", {J->nombreJugo, std::to_string(i)}));
    const float m = MultiplicadorVelocidadVaso();
    Logger::Info(Formato("Multiplicador de velocidad de animación: {0}", {Numero(m)}));
    motor::GameObject* vaso = world().instantiate(*J->plantilla, posicionesVasos[i].get());
    vasosEnMesa[i] = vaso;
    nombresJugos[i] = J->nombreJugo;
    if (!vaso) return;
    // A glass without an animation player has no pour to wait for: it is ready a frame later.
    motor::Animator* anim = vaso->getComponent<motor::Animator>();
    if (anim) {
        anim->setSpeed(kBaseVelocidadVertido - m);
        anim->setTrigger(kTriggerVaso);
    }
    vertidoDeVaso_[i] = startSequence(MarcarVasoListo(i, anim, kTriggerVaso));
}

motor::Sequence MesaUI::MarcarVasoListo(int i, motor::Ref<motor::Animator> anim, std::string clipName) {
    const motor::Ref<motor::GameObject> vaso = vasosEnMesa[i];
    co_await motor::nextFrame();  // the trigger takes effect
    const float L = anim ? anim->currentStateLength() : 0.f;
    Logger::Info(Formato("Duración de la animación '{0}': {1} s", {clipName, Numero(L)}));
    co_await motor::waitSeconds(L);
    // A glass thrown away stops this sequence; the check keeps a newer glass on the slot from
    // being marked before its own pour has ended, whatever else happened.
    if (!vaso || vasosEnMesa[i] != vaso) co_return;
    vasosListos[i] = true;
    Logger::Info(Formato("Vaso {0} listo: {1}", {std::to_string(i), nombresJugos[i]}));
}

void MesaUI::EntregarPedidoJugo(int i) {
    if (!slotDeVaso(i) || !vasosEnMesa[i] || !vasosListos[i] || vasoEnCamino_[i]) return;
    motor::Log::plain("Vaso Listo? True");
    Logger::Info("Intentando entregar el pedido de jugo " + std::to_string(i));
    Logger::Info("Pedido " + nombresJugos[i]);
    posicionclickeada = i;
    if (!entregarPedidoEventChannel) {
        Logger::Warning("No se ha asignado el canal de entrega en la MesaUI.");
        return;
    }
    entregarPedidoEventChannel->RaiseEvent(
        {Infraestructure::IngredienteSO::DescribirJugo(Infraestructure::JugoSO::Describir(nombresJugos[i]))});
}

motor::Sequence MesaUI::MovimientoJugosEnMesa(motor::Ref<motor::GameObject> destino, float duracion) {
    // The slot is taken once, here (see the plates' move).
    const int p = posicionclickeada;
    if (!slotDeVaso(p) || !vasosEnMesa[p]) co_return;
    const motor::Ref<motor::GameObject> vaso = vasosEnMesa[p];
    vasoEnCamino_[p] = true;
    const Common::AlTerminar listo([self = motor::Ref<MesaUI>(this), p] {
        if (MesaUI* m = self.get()) m->vasoEnCamino_[p] = false;
    });

    const motor::Vec3 inicio = vaso->transform().position();
    const motor::Vec3 fin = (destino ? destino->transform().position() : inicio) + kSobreElCliente;
    motor::ParentSpace espacio;  // worked out once a move
    for (float t = 0.f; t < duracion; t += motor::Time::deltaTime()) {
        motor::GameObject* o = vaso.get();
        if (!o) co_return;
        espacio.place(o->transform(), Common::PosicionDeslizada(inicio, fin, t, duracion));
        co_await motor::nextFrame();
    }
    if (!vaso) co_return;
    vaso->transform().setPosition(fin);
    // Delivered: the glass leaves the table; a newer glass on that slot is never touched.
    if (vasosEnMesa[p] == vaso) LimpiarJugoEn(p);
}

void MesaUI::EliminarJugo(int i) {
    Logger::Info("Intentando eliminar el jugo " + std::to_string(i));
    if (!slotDeVaso(i) || !vasosEnMesa[i] || vasoEnCamino_[i]) return;
    // A glass on its way to the trash is never marked ready.
    stopSequence(vertidoDeVaso_[i]);
    vertidoDeVaso_[i] = {};
    startSequence(EliminarJugoConEspera(i));
}

motor::Sequence MesaUI::EliminarJugoConEspera(int i) {
    const motor::Ref<motor::GameObject> vaso = vasosEnMesa[i];
    co_await DesecharIngrediente(vaso, 0.5f);
    posicionclickeada = i;
    if (vaso && vasosEnMesa[i] == vaso) LimpiarJugoDeMesa();
}

void MesaUI::LimpiarJugoDeMesa() { LimpiarJugoEn(posicionclickeada); }

void MesaUI::LimpiarJugoEn(int p) {
    if (!slotDeVaso(p) || !vasosEnMesa[p]) return;
    world().destroy(vasosEnMesa[p].get());
    vasosEnMesa[p].reset();
    nombresJugos[p].clear();
    vasoEnCamino_[p] = false;
    stopSequence(vertidoDeVaso_[p]);
    vertidoDeVaso_[p] = {};
    // vasosListos[p] keeps its value until the next glass is poured there.
}

}  // namespace Presentation
