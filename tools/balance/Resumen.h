#pragma once
// The simulator's results folded over their seeds: one line per region, level, cook and
// upgrade level, with the level's thresholds; what the table, the plot and the rules read.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "balance/Simulacion.h"

namespace balance {

struct Media {
    std::string escena, region;
    int nivel = 1;
    Cocinero cocinero = Cocinero::Promedio;
    int mejoras = 0;
    int semillas = 0;
    double score = 0.0, stars = 0.0, endedAt = 0.0;
    int minStars = 3;  // the worst seed's stars
    int tiempoLimite = 0;
    int estrella1 = 0, estrella2 = 0, estrella3 = 0;
    // How comfortably the level went: the share of the time left when the third star ended it
    // early (0 to 1), otherwise how far the score fell short of the third star (-1 to 0).
    double margen() const;
};

class Resumen {
public:
    explicit Resumen(const std::vector<Resultado>& resultados);
    // Null when that combination was not played.
    const Media* media(const std::string& escena, int nivel, Cocinero c, int mejoras) const;
    // The regions played, in unlock order, and the levels played of each.
    const std::vector<std::string>& escenas() const { return m_escenas; }
    std::vector<int> niveles(const std::string& escena) const;
    const std::vector<Media>& todas() const { return m_medias; }

private:
    std::vector<Media> m_medias;
    std::map<std::tuple<std::string, int, int, int>, std::size_t> m_indice;
    std::vector<std::string> m_escenas;
};

}  // namespace balance
