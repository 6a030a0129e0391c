/*
 * Folds the plays into one Media per combination in a single pass, leaving out those with an
 * error. The index holds positions in m_medias, not pointers, because the vector moves its
 * elements as it grows. After the constructor nothing changes, so pointers from media() last as
 * long as the Resumen stays in place.
 */
#include "balance/Resumen.h"

#include <algorithm>
#include <set>

namespace balance {

double Media::margen() const {
    if (estrella3 <= 0 || tiempoLimite <= 0) return 0.0;
    // The tolerance absorbs rounding in the running mean. With a limit of 180, ending at 135 gives
    // 0.25; a score of 300 against 400 gives -0.25 below.
    if (score >= estrella3 - 1e-9) return std::max(0.0, (tiempoLimite - endedAt) / tiempoLimite);
    return score / estrella3 - 1.0;
}

Resumen::Resumen(const std::vector<Resultado>& resultados) {
    for (const auto& r : resultados) {
        if (!r.error.empty()) continue;
        const auto& p = r.partida;
        const auto clave = std::make_tuple(p.escena, p.nivel, static_cast<int>(p.cocinero), p.mejoras);
        // The size before push_back is the position the new Media will take; a known key keeps its
        // own.
        auto [it, nuevo] = m_indice.emplace(clave, m_medias.size());
        if (nuevo) {
            Media m;
            m.escena = p.escena;
            m.region = r.region;
            m.nivel = p.nivel;
            m.cocinero = p.cocinero;
            m.mejoras = p.mejoras;
            m.tiempoLimite = r.tiempoLimite;
            m.estrella1 = r.estrella1;
            m.estrella2 = r.estrella2;
            m.estrella3 = r.estrella3;
            m_medias.push_back(m);
        }
        Media& m = m_medias[it->second];
        // Running means over the seeds.
        ++m.semillas;
        const double n = m.semillas;
        // Scores of 100, 200 and 300 move the mean through 100, 150 and 200.
        m.score += (r.score - m.score) / n;
        m.stars += (r.stars - m.stars) / n;
        m.endedAt += (r.endedAt - m.endedAt) / n;
        m.minStars = std::min(m.minStars, r.stars);
    }
    std::set<std::string> vistas;
    for (const auto& m : m_medias) vistas.insert(m.escena);
    // Walking the fixed list gives unlock order, whatever order the plays came in.
    for (const auto& e : escenasEnOrden())
        if (vistas.count(e)) m_escenas.push_back(e);
}

const Media* Resumen::media(const std::string& escena, int nivel, Cocinero c, int mejoras) const {
    const auto it = m_indice.find(std::make_tuple(escena, nivel, static_cast<int>(c), mejoras));
    return it == m_indice.end() ? nullptr : &m_medias[it->second];
}

std::vector<int> Resumen::niveles(const std::string& escena) const {
    std::set<int> n;
    for (const auto& m : m_medias)
        if (m.escena == escena) n.insert(m.nivel);
    return {n.begin(), n.end()};
}

}  // namespace balance
