/*
 * Works on the asset JSON to find the levels numbered 1, then on the loaded dishes to see which
 * utensil each one needs. Going through the documents rather than the database gives each problem
 * its file label and its index in the "assets" list.
 */
#include "Infraestructure/Content/Validation/FirstLevelStoves.h"

#include "Infraestructure/Content/IngredienteSO.h"

namespace Infraestructure::Validation {
using nlohmann::json;

namespace {
// The number must be written as a JSON integer: 1 counts, while "1" or 1.0 does not.
bool isFirstLevel(const json& a) {
    if (!a.is_object() || a.value("type", "") != "NivelRegionSO") return false;
    const json* fields = a.contains("fields") && a["fields"].is_object() ? &a["fields"] : nullptr;
    return fields && fields->contains("numeroNivel") && (*fields)["numeroNivel"].is_number_integer() &&
           (*fields)["numeroNivel"].get<int>() == 1;
}
}  // namespace

std::vector<std::string> CheckFirstLevelsUseBothStoves(const std::vector<std::pair<std::string, json>>& docs,
                                                       const motor::AssetDatabase& assets) {
    std::vector<std::string> problems;
    for (const auto& [label, doc] : docs) {
        if (!doc.is_object() || !doc.contains("assets") || !doc["assets"].is_array()) continue;
        const json& list = doc["assets"];
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (!isFirstLevel(list[k])) continue;
            const json& fields = list[k]["fields"];
            // One pass over the recipes settles all three flags. An id that is not a string, or
            // that finds no dish, sets unknown.
            bool pan = false, pot = false, unknown = false;
            if (fields.contains("recetasNivel") && fields["recetasNivel"].is_array())
                for (const json& id : fields["recetasNivel"]) {
                    const auto dish = id.is_string() ? assets.get<IngredienteSO>(id.get<std::string>()) : nullptr;
                    if (!dish) {
                        unknown = true;
                        continue;
                    }
                    pan = pan || dish->utensilioNecesario == Domain::Utensilio::Sarten;
                    pot = pot || dish->utensilioNecesario == Domain::Utensilio::Olla;
                }
            // An unknown dish might be the missing pan or pot, so nothing is concluded from such a
            // level. Two pan dishes give pan true and pot false, reported as "no pot dish"; an
            // absent or empty list gives "no dish".
            if (unknown || (pan && pot)) continue;
            problems.push_back(label + ": /assets/" + std::to_string(k) +
                               "/fields/recetasNivel: a first level needs a pan dish and a pot dish, so both stoves are "
                               "used from the start (it has " +
                               (pan   ? "no pot dish"
                                : pot ? "no pan dish"
                                      : "no dish") +
                               ")");
        }
    }
    return problems;
}

}  // namespace Infraestructure::Validation
