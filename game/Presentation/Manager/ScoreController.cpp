#include "Presentation/Manager/ScoreController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Presentation/Manager/AnimacionTrigger.h"
#include "Presentation/Manager/GameManager.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Presentation {

using Infraestructure::Helpers::Logger;

namespace {
// Nearest integer, ties to the even one (150.5 -> 150, 151.5 -> 152), kept inside int.
int redondearPar(double value) {
    const double r = std::nearbyint(value);
    if (!(r > INT_MIN)) return r < 0 ? INT_MIN : 0;  // also NaN
    if (r > INT_MAX) return INT_MAX;
    return static_cast<int>(r);
}
}  // namespace

void ScoreController::registerType() {
    motor::Registry::instance()
        .component<ScoreController>("ScoreController")
        .field("nivelRegionSO", &ScoreController::nivelRegionSO)
        .field("maxScorePorCliente", &ScoreController::maxScorePorCliente, motor::Range{0, 1000000, "points"})
        .field("textoPuntuacion", &ScoreController::textoPuntuacion)
        .field("barraProgreso", &ScoreController::barraProgreso, motor::Required)
        .field("barraProgresoFondo", &ScoreController::barraProgresoFondo)
        .field("estrellas", &ScoreController::estrellas)
        .field("velocidadLerp", &ScoreController::velocidadLerp, motor::Range{0, 1000})
        .field("moneyMultiplierLevels", &ScoreController::moneyMultiplierLevels)
        .operation("addScore", &ScoreController::addScore);
}

void ScoreController::start() {
    if (iniciado_) return;
    // The level flow may not have started yet: ask it for the level instead of waiting for it.
    if (!nivelRegionSO)
        if (const GameManager* gm = world().findComponent<GameManager>(true)) nivelRegionSO = gm->NivelActual();
    if (nivelRegionSO) IniciarNivel(nivelRegionSO);
}

void ScoreController::IniciarNivel(std::shared_ptr<const Infraestructure::NivelRegionSO> nivel) {
    if (iniciado_ || !nivel) return;
    iniciado_ = true;
    nivelRegionSO = std::move(nivel);
    upgradeEntityRepository.emplace();
    puntajeMaximo = nivelRegionSO->PuntajeParaStar3;
    score = 0.f;
    money = 0;
    MostrarScore();
    if (barraProgreso) barraProgreso->setFillAmount(0.f);
    if (barraProgresoFondo) barraProgresoFondo->setFillAmount(0.f);
    estrellasDesbloqueadas.assign(estrellas.size(), false);
    const float maximo = static_cast<float>(puntajeMaximo);
    umbralesEstrellas = {static_cast<float>(nivelRegionSO->PuntajeParaStar1) / maximo,
                         static_cast<float>(nivelRegionSO->PuntajeParaStar2) / maximo, 1.f};
    Logger::Info(fmt::format("Puntaje máximo: {}, Umbrales de estrellas: {}, {}, {}", puntajeMaximo, umbralesEstrellas[0],
                             umbralesEstrellas[1], umbralesEstrellas[2]));
}

void ScoreController::addScore(float tiempo, float tiempoEspera) {
    if (cerrado_) {
        // The results are already on the panel and in the save: this customer changes neither.
        Logger::Info("El nivel ya terminó: este cliente no suma puntos ni dinero.");
        return;
    }
    if (!iniciado_) {
        Logger::Warning("No hay nivel en curso: el cliente no suma puntos.");
        return;
    }
    // A patience of zero or less (a broken level) earns nothing rather than dividing by zero.
    const float fraccion = tiempoEspera > 0.f ? std::clamp(1.f - tiempo / tiempoEspera, 0.f, 1.f) : 0.f;
    const float puntos = std::isnan(fraccion) ? 0.f : fraccion * maxScorePorCliente;
    if (tiempoEspera > 0.f && tiempo < tiempoEspera)
        ++clientesServidos_;
    else
        ++clientesNoServidos_;

    score = std::clamp(score + puntos, 0.f, static_cast<float>(std::max(puntajeMaximo, 0)));
    const int multiplicador = MultiplicadorDeDinero();
    Logger::Info(fmt::format("Money Multiplier: {}, Score Earned: {}, Current Score: {}", multiplicador, puntos, score));
    // The customer's own points, before the score was capped: money keeps growing at the top.
    const float ganado = puntos * static_cast<float>(multiplicador);
    money = redondearPar(static_cast<double>(money) + static_cast<double>(redondearPar(ganado)));
    MostrarScore();
    stopAllSequences();
    const float objetivo = puntajeMaximo > 0 ? score / static_cast<float>(puntajeMaximo) : 1.f;
    startSequence(AnimarBarra(objetivo));
}

int ScoreController::GetScore() const { return redondearPar(score); }

int ScoreController::MultiplicadorDeDinero() {
    if (moneyMultiplierLevels.empty()) return 0;
    if (!nivelMejoraDinero_) {
        int leido = 0;
        if (upgradeEntityRepository)
            if (const auto upgrade = upgradeEntityRepository->GetUpgrade("MoneyMultiplier")) leido = upgrade->Level;
        nivelMejoraDinero_ = leido;
    }
    const int nivel = *nivelMejoraDinero_;
    // The rate of the level bought: 0 (never bought) takes the first, so every level bought in
    // the shop raises the money per point. A level past the list keeps the best rate listed
    // rather than earning nothing.
    const std::size_t indice = static_cast<std::size_t>(std::max(nivel, 0));
    return moneyMultiplierLevels[std::min(indice, moneyMultiplierLevels.size() - 1)];
}

void ScoreController::MostrarScore() {
    if (textoPuntuacion) textoPuntuacion->setText(fmt::format("{:.0f}", score));
}

motor::Sequence ScoreController::AnimarBarra(float objetivo) {
    if (barraProgresoFondo) barraProgresoFondo->setFillAmount(objetivo);
    float tiempo = 0.f;
    const float inicio = barraProgreso ? barraProgreso->fillAmount() : 0.f;
    while (tiempo < 1.f) {
        // A speed of zero or less would never reach the target: it jumps there instead.
        tiempo += velocidadLerp > 0.f ? motor::Time::deltaTime() * velocidadLerp : 1.f;
        const float t = std::clamp(tiempo, 0.f, 1.f);
        const float valor = inicio + (objetivo - inicio) * t * t;
        for (std::size_t k = 0; k < estrellas.size() && k < 3; ++k) {
            if (estrellasDesbloqueadas[k] || valor < umbralesEstrellas[k]) continue;
            // A marker without an animation player stays locked and is tried again next pass.
            if (motor::GameObject* marcador = estrellas[k].get(); marcador && DispararTrigger(*marcador, "Unlocked"))
                estrellasDesbloqueadas[k] = true;
        }
        if (barraProgreso) barraProgreso->setFillAmount(valor);
        co_await motor::nextFrame();
    }
    if (barraProgreso) barraProgreso->setFillAmount(objetivo);
}

}  // namespace Presentation
