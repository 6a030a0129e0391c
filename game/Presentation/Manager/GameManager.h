#pragma once
// The level flow of one kitchen scene. On creation it checks the scene's set-up and finds the
// level chosen on the map in the scene's region; on start it hands the level to the score and
// starts the countdown, which ends the level when the time runs out or the score reaches the
// third star. At the end it shows the results panel, raises onGameOver (the scene binds the
// end of the customers to it) and saves the stars and money.
#include <memory>
#include <optional>
#include <string>

#include "Infraestructure/Content/Regiones/NivelRegionSO.h"
#include "Infraestructure/Content/Regiones/RegionSO.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/core/ReportFields.h"
#include "engine/core/Sequence.h"

namespace motor {
class Text;
class World;
}  // namespace motor

namespace Presentation {

class GameOverUI;
class Manecilla;
class ScoreController;

class GameManager : public motor::Component {
public:
    static void registerType();

    // The one program-wide pause flag: set while the game is paused; the tap input ignores
    // taps while it is set. It outlives scene changes.
    static inline bool IsPaused = false;
    // Set by the first level's guide: the countdown (and the level clock's hand) waits until
    // the guided customer is served.
    bool esperarPrimerServicio = false;

    // ---- authored
    std::shared_ptr<const Infraestructure::RegionSO> regionSO;
    motor::Ref<motor::Text> timerTexto;
    int tiempoRestante = 0;
    motor::Ref<Manecilla> manecilla;
    motor::Ref<motor::GameObject> menuNivel;  // the results panel, hidden during play
    motor::Ref<ScoreController> scoreController;
    motor::Notification<> onGameOver;
    // Where the player reads why a level cannot start (optional: the timer label otherwise).
    motor::Ref<motor::Text> mensajeError;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // ---- what the rest of the kitchen reads
    // The level being played; null when the set-up checks failed.
    std::shared_ptr<const Infraestructure::NivelRegionSO> NivelActual() const { return _nivelRegionSo; }
    // True once the set-up checks passed: the countdown and the customers may run.
    bool NivelListo() const { return static_cast<bool>(_nivelRegionSo); }
    bool NivelTerminado() const { return terminado_; }
    // A seated customer's patience in seconds: the level's tiempoEsperaNPC x (2 - m), m the
    // waiting-time upgrade's multiplier (1 without the upgrade, 0.25 at its top level).
    float TiempoEsperaEfectivo();
    // Whether the kitchen takes taps now: not while paused, nor once the level has ended or
    // when it could not start.
    bool AceptaToques() const { return !IsPaused && NivelListo() && !terminado_; }
    // The same for whoever holds only the world (a scene without level flow follows the pause).
    static bool CocinaAceptaToques(const motor::World& world);
    // The stars of the last ended play (0 to 3), and the level id it was saved under.
    int EstrellasGanadas() const { return estrellasGanadas_; }
    std::string IdNivel() const;
    const std::string& MensajeFallo() const { return mensajeFallo_; }

    // Stars for a score against the level's thresholds (0 to 3).
    static int EstrellasPara(int puntaje, const Infraestructure::NivelRegionSO& nivel);

private:
    bool ComprobarConfiguracion();
    void FallarCreacion(const std::string& mensaje);
    void PrepararEspera();
    motor::Sequence StartTimer();
    void MostrarTiempo(int segundos);
    void TerminarNivel();
    void GuardarResultados();
    motor::Sequence EscribirRespaldo();
    int PuntajeActual() const;
    void AportarAlReporte(nlohmann::json& reporte) const;

    motor::Ref<motor::GameObject> multiplicador;
    float tiempoEsperaNPCmult = 0.f;
    bool esperaCalculada_ = false;
    std::shared_ptr<const Infraestructure::NivelRegionSO> _nivelRegionSo;
    motor::Ref<GameOverUI> gameOverUI;
    std::optional<Infraestructure::Database::LevelEntityRepository> levelEntityRepository;
    std::optional<Infraestructure::Database::PlayerEntityRepository> playerEntityRepository;

    bool terminado_ = false;
    int estrellasGanadas_ = 0;
    std::string mensajeFallo_;
    motor::ReportFields::Id reporteId_ = 0;
};

}  // namespace Presentation
