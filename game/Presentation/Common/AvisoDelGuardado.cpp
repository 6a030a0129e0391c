/*
 * Shows the save status as a strip over the interface. InstalarAvisoDelGuardado builds the object
 * from a JSON template and has the world keep it alive. From then on update compares the status
 * revision with the one last shown, calls Mostrar when they differ and hides the strip once its
 * time is up. It keeps running while a hide is pending and otherwise rests until the status
 * changes.
 */
#include "Presentation/Common/AvisoDelGuardado.h"

#include <nlohmann/json.hpp>

#include "Infraestructure/Database/SaveStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace Presentation::Common {
using Infraestructure::Database::SaveCondition;
using Infraestructure::Database::SaveStatus;

namespace {
constexpr const char* kNombre = "AvisoDelGuardado";

// Builds the notice with its child "Franja" and, inside that, "Texto". Mostrar and update find
// them by these names, so a renamed node would make the notice fail without a message. Raycast
// targets are off so that the strip does not take taps meant for what lies below.
nlohmann::json objetoDelAviso() {
    const nlohmann::json texto = {{"name", "Texto"},
                                  {"components",
                                   {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {1180, 76}}}}},
                                    {{"type", "Text"},
                                     {"fields",
                                      {{"text", ""},
                                       {"fontSize", 22},
                                       {"color", {1, 0.96, 0.88, 1}},
                                       {"alignment", "MiddleCenter"},
                                       {"raycastTarget", false}}}}}}};
    // It starts inactive, so no empty strip appears before the first status is shown. Its centre
    // lies 318 units above the middle of a 720 unit canvas, 42 below the top edge, which is half
    // its height of 84.
    const nlohmann::json franja = {
        {"name", "Franja"},
        {"active", false},
        {"components",
         // Against the top edge (0 to 84 of 720): it leaves the start screen's sign whole.
         {{{"type", "RectTransform"}, {"fields", {{"anchoredPosition", {0, 318}}, {"sizeDelta", {1220, 84}}}}},
          {{"type", "Image"}, {"fields", {{"color", {0.16, 0.07, 0.04, 0.93}}, {"raycastTarget", false}}}}}},
        {"children", {texto}}};
    return {{"name", kNombre},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "Canvas"},
               {"fields", {{"referenceResolution", {1280, 720}}, {"matchWidthOrHeight", 1}, {"sortingOrder", 1000}}}},
              {{"type", kNombre}}}},
            {"children", {franja}}};
}
}  // namespace

void AvisoDelGuardado::registerType() { motor::Registry::instance().component<AvisoDelGuardado>(kNombre); }

void AvisoDelGuardado::update() {
    if (SaveStatus::revision() != revisionMostrada_) Mostrar();
    // A negative ocultarEn_ means no hide is pending. Unscaled time lets the strip go away even
    // while game time is slowed or stopped.
    if (ocultarEn_ >= 0.0 && motor::Time::unscaledTime() >= ocultarEn_) {
        ocultarEn_ = -1.0;
        if (motor::GameObject* franja = gameObject().findChild("Franja")) franja->setActive(false);
    }
    // Nothing to hide later: nothing to do until the save's status changes.
    if (ocultarEn_ < 0.0) SaveStatus::restUntilChanged(*this);
}

void AvisoDelGuardado::Mostrar() {
    // Recorded before the lookups, so a missing strip is not searched for again in each update.
    revisionMostrada_ = SaveStatus::revision();
    const auto& aviso = SaveStatus::current();
    motor::GameObject* franja = gameObject().findChild("Franja");
    if (!franja) return;
    franja->setActive(aviso.condition != SaveCondition::Sound);
    if (motor::GameObject* texto = franja->findChild("Texto"))
        if (auto* etiqueta = texto->getComponent<motor::Text>()) etiqueta->setText(aviso.message);
    // NotSaving stays on screen until the status changes, and Sound has already hidden the strip,
    // so neither needs a hide time. Other conditions get kSegundosVisible from now, and a new
    // status during that wait sets the time afresh.
    ocultarEn_ = aviso.condition == SaveCondition::NotSaving || aviso.condition == SaveCondition::Sound
                     ? -1.0
                     : motor::Time::unscaledTime() + kSegundosVisible;
}

void InstalarAvisoDelGuardado(motor::World& world) {
    // The template names this component by its type, so registerType has to run before the object
    // is instantiated.
    motor::Template plantilla{kNombre, "aviso del guardado", objetoDelAviso()};
    if (motor::GameObject* aviso = world.instantiate(plantilla)) {
        aviso->setName(kNombre);
        world.keepAlive(aviso);
    }
}

}  // namespace Presentation::Common
