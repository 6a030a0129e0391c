#pragma once
// The level start menu of a region's view: "Nivel N", the stars the level holds and the play
// button. Configuring it binds the play button to that level (replacing the level bound
// before); play stores region, level and stars in GameParams and changes to the region's
// kitchen through the scene changer.
//
// An id that is not "Region-Number" with both parts present is refused with an Error and
// leaves the menu without a level, so play changes no scene: a kitchen must never start on
// the previous level while the menu shows another.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Infraestructure/Database/level/RegionLevel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"

namespace motor {
class Button;
class Image;
class Text;
}  // namespace motor

namespace Presentation {

class SceneChanger;

class StartLevelMenu : public motor::Component {
public:
    static void registerType();

    motor::Ref<motor::Text> textoNivel;
    motor::Ref<motor::GameObject> btnJugar;
    std::vector<motor::Ref<motor::Image>> Stars;
    motor::Ref<SceneChanger> sceneChanger;

    void ConfigurarMenu(const Infraestructure::Database::RegionLevel& level);
    void onDestroy() override;

    const std::optional<std::string>& Region() const { return region; }
    const std::optional<std::string>& Nivel() const { return nivel; }

    // The kitchen scene of a lower-case region part: caribe gives Caribe, centro_oriente
    // gives Centro_oriente; nothing for an empty part.
    static std::optional<std::string> NombreEscena(std::string_view region);

private:
    void Jugar(std::int32_t estrellasPrevias);
    void PintarEstrellas(const Infraestructure::Database::RegionLevel& level);
    void EnlazarJugar(std::int32_t estrellasPrevias);

    std::optional<std::string> region;
    std::optional<std::string> nivel;
    motor::Ref<motor::Button> botonEnlazado_;
    motor::Notification<>::ListenerId jugarId_ = 0;
};

}  // namespace Presentation
