#pragma once
// The rules the levels are tuned to, checked on the simulator's results. Each cook's result
// on a level is its mean over the seeds played.
//   - no upgrades: the novice earns at least one star on level 1 and fewer than three on level 5;
//   - no upgrades: the expert earns three stars on every level, on every seed;
//   - the third star's score rises from each level to the next;
//   - every upgrade at level 3 raises the novice's score over the region's levels by 15 % or more;
//   - along the regions' unlock order the average cook's margin (Media::margen, over the
//     region's levels, no upgrades) narrows from each region to the next.
#include <string>
#include <vector>

#include "balance/Resumen.h"

namespace balance {

struct Regla {
    std::string region;  // empty: a rule over the regions' order
    std::string regla;   // which rule, in a few words
    bool cumple = true;
    std::string detalle;  // the figures behind the verdict
};

std::vector<Regla> revisarReglas(const Resumen& r);
// The average cook's margin in a region (no upgrades), the figure the regions' order compares.
double margenDeRegion(const Resumen& r, const std::string& escena);

}  // namespace balance
