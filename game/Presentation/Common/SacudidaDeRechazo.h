#pragma once
// The short shake of whatever refused the player's action (the full stove, the dish that is not
// cooked yet, the table with no plate for a side): it listens to the refusal channel (through a
// RechazoListener bound to `Sacudir`) beside the refusal bar and its sound. The object sways
// left and right a few times, fading, and ends exactly where it stood. Several objects can shake
// at once; a new refusal of a shaking object starts its shake again from where it stands still.
#include <array>

#include "Infraestructure/Content/EventChannels/RechazoEvent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Presentation::Common {

class SacudidaDeRechazo : public motor::Component {
public:
    static void registerType();

    float duracion = 0.3f;     // seconds of scaled time
    float amplitud = 0.08f;    // world units at the start of the shake
    float oscilaciones = 3.f;  // full sways over the shake

    void Sacudir(const Infraestructure::EventChannels::RechazoEvent& evt);
    void Sacudir(motor::GameObject* objeto);
    // True while `objeto` is shaking (tests and the guide read it).
    bool Sacudiendo(const motor::GameObject* objeto) const;

    void update() override;
    void onDisable() override;

    static constexpr std::size_t kMaxSacudidas = 4;

private:
    struct Sacudida {
        motor::Ref<motor::GameObject> objeto;
        motor::Vec3 origen{};  // its local position at rest
        float transcurrido = 0.f;
    };
    void terminar(Sacudida& s);
    // Fixed room: a refusal never allocates, and a fifth object at once takes the oldest slot.
    std::array<Sacudida, kMaxSacudidas> m_sacudidas{};
    // Some slot may hold an object: most frames nothing shakes, and the frame looks at no slot.
    bool m_alguna = false;
};

}  // namespace Presentation::Common
