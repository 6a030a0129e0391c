/*
 * Shows a failure to open a scene as a scene of its own, built in memory as JSON. Both public
 * functions only compose Spanish texts and hand them to showNotice, which lays out title, lines
 * and help on one canvas and loads the result into the world.
 */
#include "RefusedContent.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace zampira::app {
namespace {
constexpr std::size_t kShownProblems = 6;

// nlohmann reads a brace list as an object when each element is a pair starting with a string, and
// as an array otherwise. The extra braces around the components are what make them an array, so
// keep the nesting when editing.
nlohmann::json label(const std::string& name, float y, float height, const std::string& text, int size, bool bold) {
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"}, {"fields", {{"anchoredPosition", {0, y}}, {"sizeDelta", {1180, height}}}}},
              {{"type", "Text"},
               {"fields",
                {{"text", text},
                 {"fontSize", size},
                 {"bold", bold},
                 {"color", {1, 0.96, 0.88, 1}},
                 {"alignment", "MiddleCenter"},
                 {"raycastTarget", false}}}}}}};
}

// A plain scene of engine types only: a title, the lines that say why, and where to look.
void showNotice(motor::World& world, const std::string& title, const std::string& lines, const std::string& help) {
    const nlohmann::json scene = {
        {"objects",
         {{{"name", "Main Camera"},
           {"position", {0, 0, -10}},
           {"components",
            {{{"type", "Camera"}, {"fields", {{"orthographicSize", 3.6}, {"backgroundColor", {0.3, 0.16, 0.1, 1}}}}}}}},
          {{"name", "Aviso"},
           {"components",
            {{{"type", "RectTransform"}},
             {{"type", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}, {"matchWidthOrHeight", 1}}}}}},
           {"children",
            {label("Titulo", 250, 80, title, 34, true), label("Problemas", 0, 380, lines, 20, false),
             label("Ayuda", -260, 60, help, 24, false)}}}}}};
    world.loadSceneFromJson(scene, "contenido rechazado", "ContenidoRechazado");
}
}  // namespace

void showRefusedContent(motor::World& world, const std::string& what, const std::vector<std::string>& problems) {
    std::string lines;
    for (std::size_t i = 0; i < problems.size() && i < kShownProblems; ++i) lines += (i ? "\n" : "") + problems[i];
    // With 8 problems, six are listed and this adds "… y 2 problemas más"; with exactly six it
    // adds nothing.
    if (problems.size() > kShownProblems) lines += "\n… y " + std::to_string(problems.size() - kShownProblems) + " problemas más";
    showNotice(world, "No se puede abrir " + what + ": su contenido tiene errores.", lines,
               "«zampira validate» muestra la lista completa.");
}

void showMissingScene(motor::World& world, const std::string& what) {
    // The empty lines leave the middle label in place with no text, so both notices share one
    // layout.
    showNotice(world, "No se puede abrir " + what + ": no existe.", "",
               "Revisa el nombre: las escenas del juego están en content/scenes.");
}

}  // namespace zampira::app
