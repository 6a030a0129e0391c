/*
 * Judges a Resumen against the tuning rules and returns a verdict with its figures for each rule
 * it could check. revisarReglas goes region by region, then compares neighbouring regions through
 * margenDeRegion. A rule whose plays are not in the summary is left out, not failed, so a partial
 * selection is judged only on what was played.
 */
#include "balance/Reglas.h"

#include <fmt/format.h>

namespace balance {

// Every level weighs the same, whatever its number of seeds. Levels without plays of the average
// cook are skipped, and 0 is returned when none is left.
double margenDeRegion(const Resumen& r, const std::string& escena) {
    double suma = 0.0;
    int n = 0;
    for (int nivel : r.niveles(escena))
        if (const Media* m = r.media(escena, nivel, Cocinero::Promedio, 0)) {
            suma += m->margen();
            ++n;
        }
    return n ? suma / n : 0.0;
}

std::vector<Regla> revisarReglas(const Resumen& r) {
    std::vector<Regla> out;
    for (const auto& escena : r.escenas()) {
        const auto niveles = r.niveles(escena);
        if (niveles.empty()) continue;
        const std::string region = r.media(escena, niveles.front(), Cocinero::Promedio, 0)
                                       ? r.media(escena, niveles.front(), Cocinero::Promedio, 0)->region
                                       : escena;
        if (const Media* m = r.media(escena, 1, Cocinero::Novato, 0)) {
            // The mean score is compared, not the mean stars, so a single seed may miss the star
            // and the rule still hold.
            const bool ok = m->score >= m->estrella1;
            out.push_back(
                {region, "novice: a star on level 1", ok, fmt::format("{:.0f} for a star at {}", m->score, m->estrella1)});
        }
        if (const Media* m = r.media(escena, 5, Cocinero::Novato, 0)) {
            const bool ok = m->score < m->estrella3;
            out.push_back({region, "novice: under three stars on level 5", ok,
                           fmt::format("{:.0f} against the third star at {}", m->score, m->estrella3)});
        }
        for (int nivel : niveles)
            if (const Media* m = r.media(escena, nivel, Cocinero::Experto, 0)) {
                // The worst seed decides: stars of 3, 3 and 2 fail, however high the mean score.
                const bool ok = m->minStars == 3;
                out.push_back({region, fmt::format("expert: three stars on level {}", nivel), ok,
                               fmt::format("worst seed {} stars, mean score {:.0f} of {}", m->minStars, m->score, m->estrella3)});
            }
        const Media* antes = nullptr;
        for (int nivel : niveles) {
            const Media* m = r.media(escena, nivel, Cocinero::Promedio, 0);
            // Only consecutive levels are compared: with 1, 2 and 4 played, 1 to 2 is checked and
            // 2 to 4 is not. An equal threshold does not count as a rise.
            if (m && antes && antes->nivel == nivel - 1)
                out.push_back({region, fmt::format("third star rises to level {}", nivel), m->estrella3 > antes->estrella3,
                               fmt::format("{} then {}", antes->estrella3, m->estrella3)});
            antes = m;
        }
        double sin = 0.0, con = 0.0;
        // The two totals compare only if they cover the same levels, so one missing combination
        // drops the rule for the region.
        bool ambas = true;
        for (int nivel : niveles) {
            const Media* a = r.media(escena, nivel, Cocinero::Novato, 0);
            const Media* b = r.media(escena, nivel, Cocinero::Novato, 3);
            if (!a || !b) {
                ambas = false;
                break;
            }
            sin += a->score;
            con += b->score;
        }
        // A total of 0 would divide by zero in the percentage. Totals of 1000 and 1200 pass and
        // read +20 %.
        if (ambas && sin > 0.0)
            out.push_back({region, "upgrades 3 raise the novice 15 %", con >= sin * 1.15,
                           fmt::format("{:.0f} -> {:.0f} (+{:.0f} %)", sin, con, (con / sin - 1.0) * 100.0)});
    }
    const auto& escenas = r.escenas();
    // Neighbours among the regions played, which may lie further apart in the full unlock order.
    // Margins of +0.200 then +0.100 pass; equal ones do not.
    for (std::size_t i = 1; i < escenas.size(); ++i) {
        const double a = margenDeRegion(r, escenas[i - 1]), b = margenDeRegion(r, escenas[i]);
        out.push_back({"", fmt::format("average's margin narrows {} -> {}", escenas[i - 1], escenas[i]), b < a,
                       fmt::format("{:+.3f} then {:+.3f}", a, b)});
    }
    return out;
}

}  // namespace balance
