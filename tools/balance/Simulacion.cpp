/*
 * Plays levels without a player, an automatic cook at the stove, and gathers the figures of each
 * play. partidas expands a selection into the list of plays, and jugarTodas deals that list out to
 * workers. Each worker runs jugar and writes JSON lines to a temporary folder, from which the
 * parent puts every result back at its play's index. The random generator, clock, pause flag,
 * database connection and log are shared by a whole process, so plays run side by side in
 * processes, not threads.
 */
#include "balance/Simulacion.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Infraestructure/Content/ContentLoading.h"
#include "Infraestructure/Content/Regiones/NivelRegionSO.h"
#include "Infraestructure/Content/Regiones/RegionSO.h"
#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Infraestructure/Database/kitchenUtensil/Upgrades.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/Kitchen/CocineroAutomatico.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/Manager/ScoreController.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace balance {
namespace {
using Presentation::Kitchen::CocineroAutomatico;
using Presentation::Kitchen::EstiloDeCocinero;
using Presentation::Kitchen::RitmoDeCocinero;

constexpr double kPaso = 1.0 / 60.0;  // the game's own step, as the binary plays headless

struct Perfil {
    RitmoDeCocinero ritmo;
    EstiloDeCocinero estilo;
};

// The values are positional and must follow the field order of RitmoDeCocinero and
// EstiloDeCocinero. The seed handed to the style is the one jugar gives motor::Random, so one
// number fixes both.
Perfil perfilDe(Cocinero c, unsigned long long semilla) {
    switch (c) {
        case Cocinero::Novato: return {{1.1, 1.6}, {true, 0.5, 4.0, false, semilla}};
        case Cocinero::Promedio: return {{0.6, 0.8}, {false, 0.0, 0.0, false, semilla}};
        case Cocinero::Experto: return {{0.3, 0.3}, {false, 0.0, 0.0, true, semilla}};
    }
    return {};
}

// Level 0 is saved too: a play without upgrades has to overwrite what an earlier play of the same
// worker stored.
void guardarMejoras(int nivel) {
    Infraestructure::Database::UpgradeEntityRepository repo;
    for (auto u : Infraestructure::Database::kTodasLasMejoras)
        repo.SaveUpgrade({std::string(Infraestructure::Database::NombreDe(u)), nivel});
}

nlohmann::json aJson(const Resultado& r) {
    // A placeholder: jugarTodas replaces it with the play's index. The Partida itself is not
    // written, since the parent still holds it.
    return {{"i", 0},
            {"region", r.region},
            {"score", r.score},
            {"stars", r.stars},
            {"served", r.served},
            {"unserved", r.unserved},
            {"money", r.money},
            {"endedAt", r.endedAt},
            {"limite", r.tiempoLimite},
            {"e1", r.estrella1},
            {"e2", r.estrella2},
            {"e3", r.estrella3},
            {"error", r.error}};
}

// at() throws on a missing key, so a field read here must also be written by aJson under the same
// name.
void deJson(const nlohmann::json& j, Resultado& r) {
    r.region = j.at("region");
    r.score = j.at("score");
    r.stars = j.at("stars");
    r.served = j.at("served");
    r.unserved = j.at("unserved");
    r.money = j.at("money");
    r.endedAt = j.at("endedAt");
    r.tiempoLimite = j.at("limite");
    r.estrella1 = j.at("e1");
    r.estrella2 = j.at("e2");
    r.estrella3 = j.at("e3");
    r.error = j.at("error");
}
}  // namespace

const char* nombreDe(Cocinero c) {
    switch (c) {
        case Cocinero::Novato: return "novice";
        case Cocinero::Promedio: return "average";
        case Cocinero::Experto: return "expert";
    }
    return "?";
}

// Compares with nombreDe, so the names accepted are exactly those printed in the CSV and the
// legend, lower case included.
std::optional<Cocinero> cocineroLlamado(const std::string& nombre) {
    for (Cocinero c : kCocineros)
        if (nombre == nombreDe(c)) return c;
    return std::nullopt;
}

// The order carries meaning: Resumen lists its regions by it and the margin rule compares
// neighbours in it. The strings are also the scene names that jugar loads.
const std::vector<std::string>& escenasEnOrden() {
    static const std::vector<std::string> orden = {"Caribe",   "Centro_oriente", "Eje_cafetero",
                                                   "Pacifico", "Amazonas",       "Orinoquia"};
    return orden;
}

// An empty list in the selection stands for everything: 6 scenes, 5 levels, 3 cooks and 2 upgrade
// settings make 180 plays per seed. Seeds count from 1, and the seeds of one combination stay
// together.
std::vector<Partida> partidas(const Seleccion& s) {
    const std::vector<std::string>& escenas = s.escenas.empty() ? escenasEnOrden() : s.escenas;
    std::vector<int> niveles = s.niveles;
    if (niveles.empty()) niveles = {1, 2, 3, 4, 5};
    std::vector<Partida> out;
    for (const auto& escena : escenas)
        for (int nivel : niveles)
            for (Cocinero c : kCocineros)
                for (int mejoras : {0, 3})
                    for (int semilla = 1; semilla <= s.semillas; ++semilla)
                        out.push_back({escena, nivel, c, mejoras, static_cast<unsigned long long>(semilla)});
    return out;
}

Resultado jugar(const Partida& p) {
    Resultado r;
    r.partida = p;
    // A worker plays many levels in one process, so the state left by the previous play is reset
    // before the world is built.
    motor::Random::seed(p.semilla);
    motor::Time::reset();
    motor::Time::setTimeScale(1.f);
    Presentation::GameManager::IsPaused = false;
    guardarMejoras(p.mejoras);
    {
        // The inner block destroys the world before the database connection is closed below.
        motor::World world;
        motor::installEngineSystems(world);
        if (!Infraestructure::LoadGameAssets(world)) {
            r.error = "content refused";
        } else {
            Presentation::Kitchen::PrepararNivel(p.escena, p.nivel);
            if (!world.loadSceneNow(p.escena)) r.error = "scene refused";
        }
        auto* gmObject = r.error.empty() ? world.find("GameManager") : nullptr;
        auto* gm = gmObject ? gmObject->getComponent<Presentation::GameManager>() : nullptr;
        auto* scoreObject = world.find("Score");
        auto* score = scoreObject ? scoreObject->getComponent<Presentation::ScoreController>() : nullptr;
        // The first error is kept: these checks apply only if content and scene loaded. Past this
        // point gm and score are not null, and NivelActual can be read.
        if (r.error.empty() && (!gm || !score || !gm->NivelListo())) r.error = "the level did not start";
        if (r.error.empty()) {
            const auto& nivel = *gm->NivelActual();
            r.region = gm->regionSO ? gm->regionSO->nombreRegion : p.escena;
            r.tiempoLimite = nivel.tiempoLimiteEnSegundos;
            r.estrella1 = nivel.PuntajeParaStar1;
            r.estrella2 = nivel.PuntajeParaStar2;
            r.estrella3 = nivel.PuntajeParaStar3;
            const Perfil perfil = perfilDe(p.cocinero, p.semilla);
            CocineroAutomatico cocinero(world, perfil.ritmo, perfil.estilo);
            // The five extra seconds let the game end the level at its own limit, and still stop a
            // play that never reports its end: a limit of 180 stops at about 185.
            const double limite = nivel.tiempoLimiteEnSegundos + 5.0;
            while (motor::Time::time() < limite && !gm->NivelTerminado()) {
                world.step(kPaso);
                // The cook looks at the kitchen after each step, so what it does acts from the
                // next step on.
                cocinero.observar();
            }
            r.score = score->GetScore();
            r.stars = gm->EstrellasGanadas();
            r.served = score->ClientesServidos();
            r.unserved = score->ClientesNoServidos();
            r.money = score->GetMoney();
            // Rounded to tenths, the precision the CSV prints: 93.27 becomes 93.3.
            r.endedAt = std::round(motor::Time::time() * 10.0) / 10.0;
        }
    }
    // Failed plays come through here as well, as errors are recorded in r and do not return early.
    Infraestructure::Database::DBConnection::CloseConnection();
    motor::Log::clear();
    return r;
}

// All or nothing: either a result for every play, in the order of `todas`, or an empty vector with
// the reason in `error`. A play that failed inside jugar still counts as a result and carries its
// own error.
std::vector<Resultado> jugarTodas(const std::vector<Partida>& todas, int trabajos, std::string& error) {
    std::vector<Resultado> out(todas.size());
    // No more workers than plays, and at least one even for an empty list, as std::clamp needs an
    // upper bound not below the lower.
    trabajos = std::clamp(trabajos, 1, std::max(1, static_cast<int>(todas.size())));
    // The process id keeps simulators running at the same time apart; a folder left under the same
    // name is cleared first.
    const auto carpeta = std::filesystem::temp_directory_path() / ("zampira_balance-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
    std::filesystem::create_directories(carpeta, ec);
    if (ec) {
        error = "cannot make " + carpeta.string() + ": " + ec.message();
        return {};
    }
    // Worker k plays plays k, k + N, k + 2N...: the long last levels spread over every worker.
    const auto trabajar = [&](int k) {
        // Each worker has its own data folder, so the upgrades one saves do not reach the plays of
        // another.
        const auto datos = carpeta / ("worker-" + std::to_string(k));
        std::filesystem::create_directories(datos);
        motor::DataFolder::setPath(datos);
        std::ofstream salida(carpeta / ("worker-" + std::to_string(k) + ".jsonl"));
        for (std::size_t i = static_cast<std::size_t>(k); i < todas.size(); i += static_cast<std::size_t>(trabajos)) {
            nlohmann::json j = aJson(jugar(todas[i]));
            j["i"] = i;
            salida << j.dump() << "\n";
        }
        // The stream buffers its lines, so a failed write may show only at the flush; its state
        // becomes the worker's exit code.
        return static_cast<bool>(salida.flush());
    };
    std::vector<pid_t> hijos;
    // A single worker plays in this process, without a fork, and so changes this process's own
    // data folder.
    if (trabajos == 1) {
        if (!trabajar(0)) error = "worker 0 could not write its results";
    } else {
        // Log lines wait in the log's own buffers for a frame's end: written out here, a
        // worker neither inherits nor writes them again.
        std::fflush(nullptr);
        motor::LogFile::flushAll();
        for (int k = 0; k < trabajos; ++k) {
            const pid_t pid = ::fork();
            // No more workers are started, but those already running are still waited for below.
            if (pid < 0) {
                error = "cannot start a worker process";
                break;
            }
            if (pid == 0) {
                // The child must end inside this branch: going on would have it fork workers of
                // its own.
                const bool hecho = trabajar(k);
                motor::LogFile::flushAll();  // _exit runs no exit handler: its last lines go now
                ::_exit(hecho ? 0 : 1);
            }
            hijos.push_back(pid);
        }
        // Every child is waited for before any file is read, so the files are complete. One killed
        // by a signal has no exit code and counts as failed.
        for (pid_t h : hijos) {
            int estado = 0;
            ::waitpid(h, &estado, 0);
            if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) error = "a worker process failed";
        }
    }
    std::vector<bool> visto(todas.size(), false);
    for (int k = 0; k < trabajos && error.empty(); ++k) {
        std::ifstream entrada(carpeta / ("worker-" + std::to_string(k) + ".jsonl"));
        std::string linea;
        while (std::getline(entrada, linea)) {
            // Parsing without exceptions: a broken line is skipped, and its play then shows up as
            // missing in `visto`.
            const auto j = nlohmann::json::parse(linea, nullptr, false);
            if (j.is_discarded() || !j.contains("i") || j["i"].get<std::size_t>() >= todas.size()) continue;
            const std::size_t i = j["i"];
            out[i].partida = todas[i];
            deJson(j, out[i]);
            visto[i] = true;
        }
    }
    if (error.empty() && std::find(visto.begin(), visto.end(), false) != visto.end()) error = "a worker left plays unplayed";
    std::filesystem::remove_all(carpeta, ec);
    if (!error.empty()) return {};
    return out;
}

}  // namespace balance
