#pragma once
// A player that cooks by itself: it watches a kitchen scene of the authored layout (stoves
// "Estufa1"/"Estufa2", the table "Mesa", the seats under "Clientes", the buttons under
// "Botones") and taps through the real input path (scripted taps on object paths), one tap at
// a time, as a person with a given pace would. It serves what the seated customers ordered:
// starts their dishes and juices, adds the sides, plates what is cooked, throws away what
// burnt or what nobody wants, and delivers.
//
// It tunes the levels (tools/kitchen_player.cpp plays every level with a quick and a relaxed
// cook) and records the taps it made as an input script, which the window test and the
// benchmark play back with the same random seed.
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace motor {
class World;
class GameObject;
}  // namespace motor

namespace Presentation {
class MesaBtnIngredienteUI;
}

namespace Domain {
class IngredienteEntity;
}

namespace Infraestructure {
class IngredienteSO;
class JugoSO;
}  // namespace Infraestructure

namespace Presentation::Kitchen {

struct RitmoDeCocinero {
    double entreToques = 0.35;  // seconds between two taps
    double reaccion = 0.4;      // seconds a change has to be on screen before it is acted on
    static RitmoDeCocinero Rapido() { return {0.35, 0.4}; }
    static RitmoDeCocinero Tranquilo() { return {1.0, 1.5}; }
};

// How the cook plays beyond its pace: the balance simulator's novice and expert.
struct EstiloDeCocinero {
    // Starts only what the customer seated longest still waits for, one customer at a time.
    bool porOrdenDeLlegada = false;
    // The chance that a side (on the stove or on the plate) slips its mind, and for how long.
    double olvidoGuarniciones = 0.0;
    double olvidoSegundos = 0.0;
    // Keeps each dish of the level and each juice one ahead of the orders, on the stove or the
    // table, while there is room to spare.
    bool planea = false;
    // Its own chances; the game's generator is never touched, so the customers stay the same.
    std::uint64_t semilla = 1;
};

class CocineroAutomatico {
public:
    CocineroAutomatico(motor::World& world, RitmoDeCocinero ritmo, EstiloDeCocinero estilo = {});

    // After each frame: looks at the kitchen and, when its hands are free, taps one thing.
    void observar();

    // Every tap made so far, as an input script ([{"at": seconds, "tap": "path"}]).
    const nlohmann::json& guion() const { return guion_; }
    int toques() const { return static_cast<int>(guion_.size()); }

private:
    struct Pedidos;  // what the seated customers still wait for
    bool entregarPlato(const Pedidos& p);
    bool entregarJugo(const Pedidos& p);
    bool botarQuemado();
    bool empezarPlatos(const Pedidos& p);
    bool servirJugos(const Pedidos& p);
    bool emplatarCocinado();
    bool completarEnEstufa();
    bool completarEnMesa();
    bool despejarMesa(const Pedidos& p);
    bool adelantarPlatos();
    bool adelantarJugos();
    Pedidos pedidosAEmpezar(const Pedidos& todos) const;
    // Whether a side of `registro` is, for now, out of the cook's mind.
    bool olvidada(std::uint64_t registro);
    // A number for a dish record, never shared with another record.
    std::uint64_t idDe(const std::shared_ptr<Domain::IngredienteEntity>& r);

    motor::GameObject* boton(const Infraestructure::IngredienteSO* ingrediente, int ubicacion) const;
    motor::GameObject* botonJugo(const Infraestructure::JugoSO* jugo) const;
    // Whether `clave` has looked the same for the reaction time (first seen at `desde`).
    bool visto(const std::string& clave);
    bool tocar(const std::string& ruta, bool doble = false);

    motor::World& world_;
    RitmoDeCocinero ritmo_;
    EstiloDeCocinero estilo_;
    std::mt19937_64 azar_;
    std::map<std::uint64_t, double> olvidoHasta_;  // per dish record: its sides wait until then
    std::map<const void*, std::pair<std::weak_ptr<Domain::IngredienteEntity>, std::uint64_t>> numeros_;
    std::uint64_t ultimoNumero_ = 0;
    double libreDesde_ = 0.0;                    // next moment its hands are free
    std::map<std::string, double> vistoDesde_;   // what it noticed, and when
    std::map<std::string, double> esperaToque_;  // per target: no second tap before this
    nlohmann::json guion_ = nlohmann::json::array();
};

}  // namespace Presentation::Kitchen
