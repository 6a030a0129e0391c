#include "Presentation/Manager/GameManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <fmt/format.h>

#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Database/DatabaseError.h"
#include "Infraestructure/Database/SaveRecovery.h"
#include "Infraestructure/Database/SaveStatus.h"
#include "Infraestructure/Database/kitchenUtensil/Upgrades.h"
#include "Infraestructure/Database/level/GuardadoDeNivel.h"
#include "Infraestructure/Database/level/RegionLevel.h"
#include "Presentation/Common/AjusteSiNo.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/HUD/ItemsMultipliers.h"
#include "Presentation/Manager/GameOverUI.h"
#include "Presentation/Manager/Manecilla.h"
#include "Presentation/Manager/ScoreController.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace Presentation {

using Infraestructure::Helpers::GameParams;
using Infraestructure::Helpers::Logger;

namespace {
// What the player reads when the level cannot run, instead of a kitchen that never moves.
constexpr const char* kMensajeNivelNoDisponible = "No se pudo iniciar este nivel.\nVuelve al mapa e inténtalo de nuevo.";

// The level clock, "mm:ss". It changes every second of every level: from 00:00 to 99:59 its five
// characters are put together directly, the same text the general format gives.
std::string TextoDelReloj(int segundos) {
    if (segundos < 0 || segundos >= 100 * 60) return fmt::format("{:02}:{:02}", segundos / 60, segundos % 60);
    const int m = segundos / 60;
    const int s = segundos % 60;
    return {static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10), ':', static_cast<char>('0' + s / 10),
            static_cast<char>('0' + s % 10)};
}

// The whole text must be a number: "3" is a level, "3a", "" and "tres" are not.
std::optional<int> leerNumero(const std::string& texto) {
    int valor = 0;
    const char* fin = texto.data() + texto.size();
    const auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
    if (ec != std::errc() || ptr != fin || texto.empty()) return std::nullopt;
    return valor;
}
}  // namespace

void GameManager::registerType() {
    motor::Registry::instance()
        .component<GameManager>("GameManager")
        .field("regionSO", &GameManager::regionSO)
        .field("timerTexto", &GameManager::timerTexto)
        .field("tiempoRestante", &GameManager::tiempoRestante)
        .field("manecilla", &GameManager::manecilla)
        .field("menuNivel", &GameManager::menuNivel)
        .field("scoreController", &GameManager::scoreController)
        .field("onGameOver", &GameManager::onGameOver)
        .field("mensajeError", &GameManager::mensajeError);
}

bool GameManager::CocinaAceptaToques(const motor::World& world) {
    if (const GameManager* gm = world.findComponent<GameManager>(true)) return gm->AceptaToques();
    return !IsPaused;
}

int GameManager::EstrellasPara(int puntaje, const Infraestructure::NivelRegionSO& nivel) {
    if (puntaje >= nivel.PuntajeParaStar3) return 3;
    if (puntaje >= nivel.PuntajeParaStar2) return 2;
    if (puntaje >= nivel.PuntajeParaStar1) return 1;
    return 0;
}

std::string GameManager::IdNivel() const { return GameParams::GetRegion() + "-" + GameParams::GetNivel(); }

void GameManager::awake() {
    reporteId_ = world().service<motor::ReportFields>().add([this](nlohmann::json& r) { AportarAlReporte(r); });
    if (!ComprobarConfiguracion()) return;
    multiplicador = world().find("Multiplicadores");
    levelEntityRepository.emplace();
    playerEntityRepository.emplace();
    Logger::Info("GameParams: " + GameParams::GetRegion() + " - " + GameParams::GetNivel());
    Logger::Info("Nivel actual: " + std::to_string(_nivelRegionSo->numeroNivel));
    tiempoEsperaNPCmult = _nivelRegionSo->tiempoEsperaNPC;
}

bool GameManager::ComprobarConfiguracion() {
    if (!regionSO) {
        FallarCreacion("No hay ninguna región asignada al GameManager.");
        return false;
    }
    if (!timerTexto) {
        FallarCreacion("El texto del temporizador no está asignado.");
        return false;
    }
    const auto numero = leerNumero(GameParams::GetNivel());
    if (!numero) {
        FallarCreacion("El nivel no es un número válido.");
        return false;
    }
    auto nivel = regionSO->ObtenerNivelRegion(*numero);
    if (!nivel) {
        FallarCreacion(
            fmt::format("El nivel {} no está configurado correctamente en la región {}.", *numero, regionSO->nombreRegion));
        return false;
    }
    if (nivel->tiempoLimiteEnSegundos <= 0) {
        FallarCreacion(fmt::format("El tiempo límite del nivel {} no es válido.", *numero));
        return false;
    }
    // The countdown ends on the score and the results read it: without one the level cannot run.
    if (!scoreController) {
        FallarCreacion("El ScoreController no está asignado.");
        return false;
    }
    _nivelRegionSo = std::move(nivel);
    return true;
}

void GameManager::FallarCreacion(const std::string& mensaje) {
    Logger::Error(mensaje);
    mensajeFallo_ = mensaje;
}

void GameManager::start() {
    if (!NivelListo()) {
        // No countdown and no customers: the player reads why instead of a frozen kitchen.
        motor::Text* etiqueta = mensajeError ? mensajeError.get() : timerTexto.get();
        if (etiqueta) {
            etiqueta->gameObject().setActive(true);
            etiqueta->setText(kMensajeNivelNoDisponible);
        }
        return;
    }
    scoreController->nivelRegionSO = _nivelRegionSo;
    scoreController->IniciarNivel(_nivelRegionSo);
    PrepararEspera();
    startSequence(StartTimer());
}

void GameManager::onDestroy() {
    if (auto* fields = world().findService<motor::ReportFields>()) fields->remove(reporteId_);
}

void GameManager::PrepararEspera() {
    if (esperaCalculada_ || !NivelListo()) return;
    esperaCalculada_ = true;
    // Without the upgrades object the player has no patience upgrade: the authored patience.
    float m = 1.f;
    if (multiplicador)
        if (const auto* items = multiplicador->getComponent<HUD::ItemsMultipliers>())
            m = items->getMultipliers(static_cast<int>(Infraestructure::Database::Upgrades::WaitTime));
    // The shop sells longer customer patience: 1, 1.25, 1.5 and 1.75 times the authored one for
    // upgrade levels 0 to 3, the same rule as the pan's burning time.
    const float t = _nivelRegionSo->tiempoEsperaNPC;
    // The calm mode (a setting) gives every customer half as much patience again.
    tiempoEsperaNPCmult = t * (2.f - m) * Common::FactorTranquilo();
    motor::Log::plain(fmt::format("multiplicador: {}", m));
    motor::Log::plain(fmt::format("tiempo espera NPC despues del multiplicador {}", tiempoEsperaNPCmult));
}

float GameManager::TiempoEsperaEfectivo() {
    // The customers may ask before this component's own start: the value is ready either way.
    PrepararEspera();
    return tiempoEsperaNPCmult;
}

int GameManager::PuntajeActual() const { return scoreController ? scoreController->GetScore() : 0; }

void GameManager::MostrarTiempo(int segundos) {
    if (timerTexto) timerTexto->setText(TextoDelReloj(segundos));
}

motor::Sequence GameManager::StartTimer() {
    const auto nivel = _nivelRegionSo;
    tiempoRestante = nivel->tiempoLimiteEnSegundos;
    if (manecilla) manecilla->tiempoInicial = tiempoRestante;
    MostrarTiempo(tiempoRestante);
    while (esperarPrimerServicio) {
        if (manecilla) manecilla->tiempoTranscurrido = 0.f;
        co_await motor::nextFrame();
    }
    while (tiempoRestante >= 1 && PuntajeActual() < nivel->PuntajeParaStar3) {
        MostrarTiempo(tiempoRestante);
        co_await motor::waitSeconds(1.0);
        tiempoRestante -= 1;
    }
    MostrarTiempo(0);
    TerminarNivel();
}

void GameManager::TerminarNivel() {
    if (terminado_) return;
    terminado_ = true;
    Logger::Warning("¡El tiempo se ha acabado!");
    // What the panel shows and what is saved are the same figures: nobody scores from here on.
    if (scoreController) scoreController->Cerrar();
    const int puntaje = PuntajeActual();
    estrellasGanadas_ = EstrellasPara(puntaje, *_nivelRegionSo);
    if (menuNivel) {
        menuNivel->setActive(true);
        gameOverUI = menuNivel->getComponent<GameOverUI>();
        if (gameOverUI) gameOverUI->SetupUI(puntaje, _nivelRegionSo);
    }
    onGameOver.invoke();
    GuardarResultados();
    startSequence(EscribirRespaldo());
}

motor::Sequence GameManager::EscribirRespaldo() {
    // The panel is drawn first; the copy of the save follows on the next frame.
    co_await motor::nextFrame();
    Infraestructure::Database::WriteSaveBackup(*Infraestructure::Database::DBConnection::Database());
}

void GameManager::GuardarResultados() {
    const std::string id = IdNivel();
    const int dinero = scoreController ? scoreController->GetMoney() : 0;
    int best = 0;
    try {
        best = Infraestructure::Database::GuardarResultadoDeNivel(*levelEntityRepository, *playerEntityRepository,
                                                                  {id, estrellasGanadas_, GameParams::GetActualStars(), dinero});
    } catch (const Infraestructure::Database::DatabaseError& e) {
        // The results stay on screen; the notice says they were not kept.
        Infraestructure::Database::SaveStatus::noteFailure(e);
        return;
    }
    // A "Reintentar" straight from the results starts from the stars now stored.
    GameParams::SetActualStars(best);
    Logger::Info(fmt::format("Resultados guardados: {} con {} estrellas. Dinero ganado: {}", id, best, dinero));
}

void GameManager::AportarAlReporte(nlohmann::json& reporte) const {
    reporte["level"] = IdNivel();
    reporte["score"] = PuntajeActual();
    reporte["money"] = scoreController ? scoreController->GetMoney() : 0;
    reporte["stars"] = terminado_ ? estrellasGanadas_ : (NivelListo() ? EstrellasPara(PuntajeActual(), *_nivelRegionSo) : 0);
    reporte["customersServed"] = scoreController ? scoreController->ClientesServidos() : 0;
    reporte["customersUnserved"] = scoreController ? scoreController->ClientesNoServidos() : 0;
    reporte["ended"] = terminado_;
    if (!mensajeFallo_.empty()) reporte["levelError"] = mensajeFallo_;
}

}  // namespace Presentation
