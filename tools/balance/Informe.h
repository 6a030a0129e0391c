#pragma once
// What the simulator writes: every play as a CSV line, the plot (one panel per region, each
// cook's score by level over the star thresholds' bands), and a short table for the terminal.
#include <filesystem>
#include <string>
#include <vector>

#include "balance/Reglas.h"
#include "balance/Resumen.h"
#include "balance/Simulacion.h"

namespace balance {

// region,level,bot,upgrades,seed,score,stars,served,unserved,money,endedAt
std::string csv(const std::vector<Resultado>& resultados);
std::string svg(const Resumen& r);
std::string tabla(const Resumen& r, const std::vector<Regla>& reglas);

// Writes `texto` to `archivo` whole; empty on success, otherwise the reason.
std::string escribir(const std::filesystem::path& archivo, const std::string& texto);

}  // namespace balance
