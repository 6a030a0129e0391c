/*
 * Turns the results of the simulator into text: CSV from the raw plays, and an SVG plot and a
 * terminal table from the Resumen folded over the seeds. svg sizes the page, lays out one panel
 * per region in a grid and lets panel append its drawing to the same string. Each format is built
 * whole in memory, and only escribir touches the disk.
 */
#include "balance/Informe.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Platform.h"

namespace balance {
namespace {
// Lines, dots and legend take their colour here, so they stay matched. Black is left for a value
// outside the enum.
const char* colorDe(Cocinero c) {
    switch (c) {
        case Cocinero::Novato: return "#c0392b";
        case Cocinero::Promedio: return "#2471a3";
        case Cocinero::Experto: return "#1e8449";
    }
    return "#000";
}

// One panel: levels across, score up; the bands between the thresholds, then each cook's line
// (solid without upgrades, dashed with every upgrade at 3).
void panel(std::string& out, const Resumen& r, const std::string& escena, double x0, double y0, double w, double h) {
    const auto niveles = r.niveles(escena);
    if (niveles.empty()) return;
    // Starting at 1 keeps the division by tope in Y away from zero when the scores and thresholds
    // are all 0.
    double tope = 1.0;
    std::string region = escena;
    for (const auto& m : r.todas())
        if (m.escena == escena) {
            // Every cook and both upgrade settings count, as does the third star, so no line or
            // band edge leaves the panel.
            tope = std::max({tope, m.score, static_cast<double>(m.estrella3)});
            region = m.region;
        }
    // A tenth of headroom, then up to the next hundred: a highest value of 430 becomes 473 and the
    // axis ends at 500.
    tope = std::ceil(tope * 1.1 / 100.0) * 100.0;
    // The plot area inside the frame; the margins hold the region's name, the score labels and the
    // level labels. The first panel, at 10,10 and 420 by 300, plots from x 58 to 400 and y 38 to
    // 280.
    const double izq = x0 + 48, der = x0 + w - 30, arriba = y0 + 28, abajo = y0 + h - 30;
    // Spacing follows the level number and not its place in the list, so a level that was not
    // played leaves a gap. In the first panel levels 1 to 5 put level 2 at 58 + 342 / 4 = 143.5. A
    // single level is centred, as the formula would divide by zero.
    const auto X = [&](int nivel) {
        if (niveles.size() == 1) return (izq + der) / 2;
        return izq + (der - izq) * (nivel - niveles.front()) / double(niveles.back() - niveles.front());
    };
    // SVG's y grows downwards, so score 0 lies on abajo and tope on arriba.
    const auto Y = [&](double v) { return abajo - (abajo - arriba) * v / tope; };
    out += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#fffaf0" stroke="#999"/>)"
                       "\n",
                       x0, y0, w, h);
    out += fmt::format(R"(<text x="{}" y="{}" font-size="15" font-weight="bold">{}</text>)"
                       "\n",
                       x0 + 8, y0 + 18, region);
    // Bands: one star (bronze), two (silver), three (gold), each from its threshold up.
    const struct {
        int Media::*desde;
        // Null for the last band, which has no threshold above it and reaches the top of the plot.
        int Media::*hasta;
        const char* color;
    } bandas[] = {{&Media::estrella1, &Media::estrella2, "#e8c9a8"},
                  {&Media::estrella2, &Media::estrella3, "#d9dde3"},
                  {&Media::estrella3, nullptr, "#f7e08a"}};
    for (const auto& b : bandas) {
        std::string puntos;
        std::vector<std::pair<double, double>> bajo, alto;
        for (int n : niveles) {
            // The thresholds are read from the average cook's plays without upgrades; a level
            // lacking them adds no point to the band.
            const Media* m = r.media(escena, n, Cocinero::Promedio, 0);
            if (!m) continue;
            bajo.emplace_back(X(n), Y(m->*(b.desde)));
            alto.emplace_back(X(n), b.hasta ? Y(m->*(b.hasta)) : arriba);
        }
        for (const auto& [x, y] : bajo) puntos += fmt::format("{:.1f},{:.1f} ", x, y);
        // The upper edge is walked backwards, right to left, so the outline closes around the band
        // instead of crossing itself.
        for (auto it = alto.rbegin(); it != alto.rend(); ++it) puntos += fmt::format("{:.1f},{:.1f} ", it->first, it->second);
        out += fmt::format(R"(<polygon points="{}" fill="{}" opacity="0.8"/>)"
                           "\n",
                           puntos, b.color);
    }
    // Axes and their labels.
    for (int k = 0; k <= 4; ++k) {
        // Five grid lines at the quarters of the axis: with tope at 500 they read 0, 125, 250, 375
        // and 500.
        const double v = tope * k / 4;
        out += fmt::format(R"(<line x1="{}" y1="{:.1f}" x2="{}" y2="{:.1f}" stroke="#ccc" stroke-width="0.5"/>)"
                           R"(<text x="{}" y="{:.1f}" font-size="10" text-anchor="end">{:.0f}</text>)"
                           "\n",
                           izq, Y(v), der, Y(v), izq - 4, Y(v) + 3, v);
    }
    for (int n : niveles)
        out += fmt::format(R"(<text x="{:.1f}" y="{}" font-size="11" text-anchor="middle">nivel {}</text>)"
                           "\n",
                           X(n), abajo + 16, n);
    for (Cocinero c : kCocineros)
        for (int mejoras : {0, 3}) {
            std::string linea;
            // A level this cook did not play is passed over, and the line joins its neighbours
            // directly.
            for (int n : niveles)
                if (const Media* m = r.media(escena, n, c, mejoras)) linea += fmt::format("{:.1f},{:.1f} ", X(n), Y(m->score));
            if (linea.empty()) continue;
            out += fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="2"{}/>)"
                               "\n",
                               linea, colorDe(c), mejoras ? R"( stroke-dasharray="6,4")" : "");
            // The dots mark the levels really played, and they are all that shows when there is
            // only one, since a polyline of one point draws nothing. Dots with upgrades are
            // smaller, so one drawn over another leaves both visible.
            for (int n : niveles)
                if (const Media* m = r.media(escena, n, c, mejoras))
                    out += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{}" fill="{}"/>)"
                                       "\n",
                                       X(n), Y(m->score), mejoras ? 2 : 3, colorDe(c));
        }
}
}  // namespace

// One row per play, not folded over the seeds. A play that ended in an error has no figures and is
// left out. The order of the arguments must follow the header.
std::string csv(const std::vector<Resultado>& resultados) {
    std::string out = "region,level,bot,upgrades,seed,score,stars,served,unserved,money,endedAt\n";
    for (const auto& r : resultados) {
        if (!r.error.empty()) continue;
        out += fmt::format("{},{},{},{},{},{},{},{},{},{},{:.1f}\n", r.region, r.partida.nivel, nombreDe(r.partida.cocinero),
                           r.partida.mejoras, r.partida.semilla, r.score, r.stars, r.served, r.unserved, r.money, r.endedAt);
    }
    return out;
}

std::string svg(const Resumen& r) {
    constexpr double kAncho = 420, kAlto = 300, kMargen = 10;
    const int columnas = 3;
    const int paneles = static_cast<int>(r.escenas().size());
    // Division rounded up: 4 panels in 3 columns give (4 + 2) / 3 = 2 rows. At least one row is
    // kept, so an empty summary still gives a page with its legend.
    const int filas = std::max(1, (paneles + columnas - 1) / columnas);
    // The extra 40 is the strip for the legend; two rows make a page of 1300 by 670.
    const double ancho = columnas * (kAncho + kMargen) + kMargen, alto = filas * (kAlto + kMargen) + kMargen + 40;
    std::string out = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" )"
                                  R"(font-family="DejaVu Sans, sans-serif">)"
                                  "\n",
                                  ancho, alto, ancho, alto);
    out += fmt::format(R"(<rect width="{}" height="{}" fill="white"/>)"
                       "\n",
                       ancho, alto);
    // Panels fill row by row in the order of escenas(): index 4 falls in column 1, row 1, at x 440
    // and y 320.
    for (int i = 0; i < paneles; ++i)
        panel(out, r, r.escenas()[static_cast<std::size_t>(i)], kMargen + (i % columnas) * (kAncho + kMargen),
              kMargen + (i / columnas) * (kAlto + kMargen), kAncho, kAlto);
    // Legend along the bottom.
    double x = kMargen + 8;
    const double y = alto - 20;
    for (Cocinero c : kCocineros) {
        out += fmt::format(R"(<line x1="{}" y1="{}" x2="{}" y2="{}" stroke="{}" stroke-width="3"/>)"
                           R"(<text x="{}" y="{}" font-size="12">{}</text>)"
                           "\n",
                           x, y, x + 24, y, colorDe(c), x + 30, y + 4, nombreDe(c));
        // After the last cook x stands past the legend's entries, where the closing note begins.
        x += 110;
    }
    out += fmt::format(R"(<text x="{}" y="{}" font-size="12">solid: no upgrades, dashed: every upgrade at 3; )"
                       R"(bands: one, two and three stars</text>)"
                       "\n",
                       x, y + 4);
    out += "</svg>\n";
    return out;
}

// Each cook gets the mean score and mean stars without upgrades, then the mean score with every
// upgrade at 3. A combination that was not played prints as 0.
std::string tabla(const Resumen& r, const std::vector<Regla>& reglas) {
    std::string out = fmt::format("{:<15} {:>5}  {:>16}  {:>16}  {:>16}  {:>5}\n", "region", "level", "novice 0 / 3",
                                  "average 0 / 3", "expert 0 / 3", "star3");
    for (const auto& escena : r.escenas())
        for (int nivel : r.niveles(escena)) {
            std::string fila;
            // The third star's score and the region's name come from the plays without upgrades;
            // with none, the row shows 0 and the scene's name.
            int e3 = 0;
            std::string region = escena;
            for (Cocinero c : kCocineros) {
                const Media* a = r.media(escena, nivel, c, 0);
                const Media* b = r.media(escena, nivel, c, 3);
                fila += fmt::format("  {:>5.0f} {:.1f}* {:>5.0f}", a ? a->score : 0.0, a ? a->stars : 0.0, b ? b->score : 0.0);
                if (a) {
                    e3 = a->estrella3;
                    region = a->region;
                }
            }
            out += fmt::format("{:<15} {:>5}{}  {:>5}\n", region, nivel, fila, e3);
        }
    // Only the rules that fail are spelled out; those met just count in the last line, as in
    // "rules: 10 of 12 met".
    int fallan = 0;
    for (const auto& g : reglas)
        if (!g.cumple) {
            ++fallan;
            out += fmt::format("NOT MET: {}{}{}: {}\n", g.region, g.region.empty() ? "" : ": ", g.regla, g.detalle);
        }
    out += fmt::format("rules: {} of {} met\n", reglas.size() - static_cast<std::size_t>(fallan), reglas.size());
    return out;
}

std::string escribir(const std::filesystem::path& archivo, const std::string& texto) {
    std::error_code ec;
    // A bare file name has no parent folder to create. The error code is not looked at here: what
    // the caller gets is the answer of the write itself.
    if (archivo.has_parent_path()) std::filesystem::create_directories(archivo.parent_path(), ec);
    return motor::writeFileAtomically(archivo, texto);
}

}  // namespace balance
