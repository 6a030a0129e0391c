// zampira_balance: plays every level of every region with three automatic cooks (novice,
// average, expert), at upgrade levels 0 and 3, several seeds each, over the machine's cores,
// and shows how the levels are balanced.
//
//   zampira_balance [--out DIR] [--jobs N] [--seeds N] [--region NAME]... [--level N]...
//                   [--content-dir DIR] [--check]
//
// Writes DIR/balance.csv (every play) and DIR/balance.svg (one panel per region: each cook's
// score by level over the star thresholds' bands), prints a short table and the tuning rules
// that are not met. --check exits 1 when a rule is not met.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "GameTypes.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "balance/Informe.h"
#include "balance/Reglas.h"
#include "balance/Resumen.h"
#include "balance/Simulacion.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Registry.h"

namespace {
int usage(const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "zampira_balance: %s\n", why.c_str());
    std::fputs(
        "usage: zampira_balance [--out DIR] [--jobs N] [--seeds N] [--region NAME]... [--level N]...\n"
        "                       [--content-dir DIR] [--check]\n",
        stderr);
    return 2;
}

bool entero(const char* texto, int desde, int hasta, int& out) {
    char* fin = nullptr;
    const long v = std::strtol(texto, &fin, 10);
    if (!fin || *fin || fin == texto || v < desde || v > hasta) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    std::string out = "balance";
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool check = false;
    balance::Seleccion seleccion;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool valor = i + 1 < argc;
        int n = 0;
        if (a == "--check") {
            check = true;
        } else if (a == "--out" && valor) {
            out = argv[++i];
        } else if (a == "--content-dir" && valor) {
            motor::ContentFolder::setPath(argv[++i]);
        } else if (a == "--jobs" && valor) {
            if (!entero(argv[++i], 1, 256, jobs)) return usage("--jobs expects 1 to 256");
        } else if (a == "--seeds" && valor) {
            if (!entero(argv[++i], 1, 100, seleccion.semillas)) return usage("--seeds expects 1 to 100");
        } else if (a == "--level" && valor) {
            if (!entero(argv[++i], 1, 5, n)) return usage("--level expects 1 to 5");
            seleccion.niveles.push_back(n);
        } else if (a == "--region" && valor) {
            const auto escena = Presentation::Kitchen::EscenaDeCocina(argv[++i]);
            if (!escena)
                return usage(std::string("no region \"") + argv[i] +
                             "\" (Caribe, Centro_Oriente, Eje_Cafetero, Pacifico, Amazonas, Orinoquia)");
            seleccion.escenas.push_back(*escena);
        } else {
            return usage(std::string("unknown option \"") + std::string(a) + "\"");
        }
    }
    motor::Log::setEcho(false);
    motor::registerEngineTypes();
    zampira::registerGameTypes();
    motor::Registry::instance().seal();  // every type is in: read-only from here on
    const auto partidas = balance::partidas(seleccion);
    std::string error;
    const auto resultados = balance::jugarTodas(partidas, jobs, error);
    if (!error.empty()) {
        std::fprintf(stderr, "zampira_balance: %s\n", error.c_str());
        return 1;
    }
    int fallidas = 0;
    for (const auto& r : resultados)
        if (!r.error.empty()) {
            ++fallidas;
            std::fprintf(stderr, "zampira_balance: %s level %d: %s\n", r.partida.escena.c_str(), r.partida.nivel,
                         r.error.c_str());
        }
    const balance::Resumen resumen(resultados);
    const auto reglas = balance::revisarReglas(resumen);
    for (const auto& [archivo, texto] : {std::pair{std::string("balance.csv"), balance::csv(resultados)},
                                         std::pair{std::string("balance.svg"), balance::svg(resumen)}})
        if (const std::string why = balance::escribir(std::filesystem::path(out) / archivo, texto); !why.empty()) {
            std::fprintf(stderr, "zampira_balance: %s/%s: %s\n", out.c_str(), archivo.c_str(), why.c_str());
            return 1;
        }
    std::fputs(balance::tabla(resumen, reglas).c_str(), stdout);
    std::printf("%zu levels played on %d workers; wrote %s/balance.csv and %s/balance.svg\n", resultados.size(), jobs,
                out.c_str(), out.c_str());
    if (fallidas) return 1;
    if (check)
        for (const auto& g : reglas)
            if (!g.cumple) return 1;
    return 0;
}
