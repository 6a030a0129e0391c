#pragma once
// The running score and money of one kitchen level. Every customer who leaves a seat, served
// or not, is scored once by how quickly they were served; the score shows as a number and as
// a bar with three star markers, and each customer's points also earn money at the rate of
// the player's money upgrade.
//
// The seat calls addScore(tiempo, tiempoEspera) once per customer: with the time waited when
// the customer is served, and with tiempo >= tiempoEspera when the patience ran out (that is
// how a customer counts as unserved in the run report).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Infraestructure/Content/Regiones/NivelRegionSO.h"
#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace motor {
class Image;
class Text;
}  // namespace motor

namespace Presentation {

class ScoreController : public motor::Component {
public:
    static void registerType();

    // ---- authored
    // The level being played. The level flow hands it over on its start; the score also takes
    // it from the level flow on its own start, so the order in which the two start never matters.
    std::shared_ptr<const Infraestructure::NivelRegionSO> nivelRegionSO;
    float maxScorePorCliente = 100.f;
    motor::Ref<motor::Text> textoPuntuacion;
    motor::Ref<motor::Image> barraProgreso;                // required
    motor::Ref<motor::Image> barraProgresoFondo;           // optional: jumps straight to the target
    std::vector<motor::Ref<motor::GameObject>> estrellas;  // markers on the bar, in threshold order
    float velocidadLerp = 2.f;
    // Money per point by the money upgrade's bought level (0 to 3).
    std::vector<int> moneyMultiplierLevels{500, 650, 900, 1200};

    void start() override;

    // One customer who waited `tiempo` seconds out of a patience of `tiempoEspera` seconds.
    void addScore(float tiempo, float tiempoEspera);
    // The score rounded to the nearest integer, ties to even.
    int GetScore() const;
    int GetMoney() const { return money; }

    // Starts the level's score (zero score and money, labels, bar, thresholds); only the first
    // call counts, so the level flow and the score's own start may both ask.
    void IniciarNivel(std::shared_ptr<const Infraestructure::NivelRegionSO> nivel);
    bool Iniciado() const { return iniciado_; }
    // The level has ended and its results are being saved: from now on a customer adds
    // nothing, so what is saved and shown never changes afterwards.
    void Cerrar() { cerrado_ = true; }
    bool Cerrado() const { return cerrado_; }

    // Customers scored while the level ran (for the run report).
    int ClientesServidos() const { return clientesServidos_; }
    int ClientesNoServidos() const { return clientesNoServidos_; }

    // Read-outs for the level flow and tests.
    float ScoreExacto() const { return score; }
    int PuntajeMaximo() const { return puntajeMaximo; }
    const std::array<float, 3>& UmbralesEstrellas() const { return umbralesEstrellas; }
    bool EstrellaDesbloqueada(std::size_t k) const { return k < estrellasDesbloqueadas.size() && estrellasDesbloqueadas[k]; }

private:
    motor::Sequence AnimarBarra(float objetivo);
    int MultiplicadorDeDinero();
    void MostrarScore();

    float score = 0.f;
    int money = 0;
    int puntajeMaximo = 0;
    std::vector<bool> estrellasDesbloqueadas;
    std::array<float, 3> umbralesEstrellas{0.f, 0.f, 1.f};
    std::optional<Infraestructure::Database::UpgradeEntityRepository> upgradeEntityRepository;
    // The money upgrade's level, read from the save for the level's first customer: nothing in
    // a kitchen buys upgrades, so every later customer is paid at the same rate without asking.
    std::optional<int> nivelMejoraDinero_;

    bool iniciado_ = false;
    bool cerrado_ = false;
    int clientesServidos_ = 0;
    int clientesNoServidos_ = 0;
};

}  // namespace Presentation
