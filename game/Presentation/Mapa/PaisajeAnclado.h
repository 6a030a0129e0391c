#pragma once
// A region's landscape (its picture, the road's five spots and the chiva) pinned to the world
// under the camera that `pan` drags, so the finger carries the landscape. The landscape keeps
// its drawn shape and covers the usable screen: where the screen's shape differs from the
// picture's (a 4:3 tablet, a 20:9 phone), the part that does not fit can be dragged into view,
// and the pan's bounds are set to exactly that overflow (none on a screen of the picture's
// shape), again on every change of the screen. Only a drag that starts on the landscape lets
// the pan move (a drag is no tap, so a spot dragged across sends no bus; the level menu's veil
// covers the landscape). Opening the view starts at the road's first spot; closing it puts the
// camera back.
#include "Presentation/Camera/AreaUtil.h"
#include "Presentation/Camera/PanDeCamara.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Presentation {

class PaisajeAnclado : public motor::Component, public motor::BeginDragHandler, public motor::EndDragHandler {
public:
    static void registerType();

    motor::Ref<PerspectivePan> pan;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onBeginDrag(const motor::PointerEventData& e) override;
    void onEndDrag(const motor::PointerEventData& e) override;

    // The landscape's scale on the canvas (1: its drawn size) and how far, in world units,
    // the camera may go from where it started, each way.
    float Escala() const { return m_escala; }
    motor::Vec2 Holgura() const { return m_holgura; }

private:
    void Ajustar();
    void Colocar();

    motor::Ref<motor::RectTransform> m_rect;
    motor::Vec3 m_casa{};    // the camera's position when the scene started
    motor::Vec2 m_tamano{};  // the landscape's drawn size, canvas units
    motor::Vec2 m_desvio{};  // the usable screen's centre from the screen's, pixels
    motor::Vec2 m_holgura{};
    float m_escala = 1.f;
    bool m_casaTomada = false;
    Presentation::Camera::CambiosDePantalla m_pantalla;
};

}  // namespace Presentation
