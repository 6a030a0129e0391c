#pragma once
// The balance simulator's plays: one level of one region, played headless by one of three
// automatic cooks at an upgrade level and a seed, through the real tap path (the cook taps
// scene objects through scripted input, as a player's touches arrive). Plays run in parallel
// in worker processes: the engine keeps one clock, one generator and one save database per
// process, so each worker plays its share alone.
#include <optional>
#include <string>
#include <vector>

namespace balance {

// novice: slow to react, forgets sides for a while, serves one customer at a time in order of
// arrival; average: a steady pace; expert: quick, and keeps a dish and a juice ahead of orders.
enum class Cocinero { Novato, Promedio, Experto };
inline constexpr Cocinero kCocineros[] = {Cocinero::Novato, Cocinero::Promedio, Cocinero::Experto};
const char* nombreDe(Cocinero c);  // "novice", "average", "expert"
std::optional<Cocinero> cocineroLlamado(const std::string& nombre);

struct Partida {
    std::string escena;  // a kitchen scene: "Caribe", "Centro_oriente", ...
    int nivel = 1;
    Cocinero cocinero = Cocinero::Promedio;
    int mejoras = 0;  // every upgrade at this level (0 to 3)
    unsigned long long semilla = 1;
};

struct Resultado {
    Partida partida;
    std::string region;  // the region asset's name: "Caribe", "Centro_Oriente", ...
    int score = 0, stars = 0, served = 0, unserved = 0, money = 0;
    double endedAt = 0.0;
    int tiempoLimite = 0;
    int estrella1 = 0, estrella2 = 0, estrella3 = 0;
    std::string error;  // empty when the level was played
};

// The kitchens in the order the map opens their regions.
const std::vector<std::string>& escenasEnOrden();

// What to play: every level of every region (or the filter's), every cook, upgrades 0 and 3.
struct Seleccion {
    std::vector<std::string> escenas;  // empty: all, in unlock order
    std::vector<int> niveles;          // empty: 1 to 5
    int semillas = 3;                  // seeds 1..N
};
std::vector<Partida> partidas(const Seleccion& s);

// Plays one level in this process; the data folder must be set (the save holds the upgrades).
Resultado jugar(const Partida& p);
// Plays them all over `trabajos` worker processes (1: in this process); the results come back
// in the order asked. Empty with `error` set when a worker could not run.
std::vector<Resultado> jugarTodas(const std::vector<Partida>& partidas, int trabajos, std::string& error);

}  // namespace balance
