#pragma once
// The left-handed kitchen: with the stored preference "ManoIzquierda" (or `--left-handed` for
// one run) the kitchen mirrors left to right when the scene starts: the stoves, the table with
// its plates and glasses, the trash and the button row trade sides, so what the right thumb
// reached the left one reaches now. The pictures are not flipped, the customers and the HUD stay.
// The camera looks at x = 0, so mirroring is x -> -x.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Presentation::Kitchen {

class ManoIzquierda : public motor::Component {
public:
    static void registerType();

    static constexpr const char* kPreferencia = "ManoIzquierda";

    // Mirrored whole (their own x), and mirrored with their children's x too (slots, buttons).
    std::vector<motor::Ref<motor::GameObject>> objetos;
    std::vector<motor::Ref<motor::GameObject>> conHijos;

    // `--left-handed`: this run mirrors whatever the preference says; nothing is stored.
    static void SoloEstaVez(bool activo) { s_soloEstaVez = activo; }
    static bool Activa();
    bool Espejada() const { return m_espejada; }

    void awake() override;

private:
    static inline bool s_soloEstaVez = false;
    bool m_espejada = false;
};

}  // namespace Presentation::Kitchen
