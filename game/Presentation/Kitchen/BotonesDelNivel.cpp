/*
 * On start, hides the buttons of the row that the current level has no use for and spreads the
 * remaining ones evenly around the row's centre. Each child of this object is one button; its
 * MesaBtnIngredienteUI events are tested against the level's dishes and juices, and one match is
 * enough to keep it. The level must be ready in the game manager by then, since the row is laid
 * out once.
 */
#include "Presentation/Kitchen/BotonesDelNivel.h"

#include <algorithm>
#include <vector>

#include "Domain/Ingrediente/Ubicacion.h"
#include "Infraestructure/Content/Regiones/NivelRegionSO.h"
#include "Presentation/Kitchen/ManoIzquierda.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/MesaBtnIngredienteUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace Presentation::Kitchen {
namespace {
using Infraestructure::IngredienteSO;
using Infraestructure::ListaIngredientesSO;

bool contiene(const ListaIngredientesSO& lista, const IngredienteSO* lado) {
    return std::any_of(lista.begin(), lista.end(), [lado](const auto& i) { return i.get() == lado; });
}

bool esEstufa(Domain::Ubicacion u) { return u == Domain::Ubicacion::Estufa1 || u == Domain::Ubicacion::Estufa2; }
}  // namespace

void BotonesDelNivel::registerType() {
    motor::Registry::instance()
        .component<BotonesDelNivel>("BotonesDelNivel")
        .field("gameManager", &BotonesDelNivel::gameManager)
        .field("espaciado", &BotonesDelNivel::espaciado, motor::Range{0, 100});
}

bool BotonesDelNivel::SirveAlNivel(const MesaBtnIngredienteUI& boton, const Infraestructure::NivelRegionSO& nivel) {
    if (boton.isJugo) {
        const auto& jugos = nivel.jugosNivel;
        return std::any_of(jugos.begin(), jugos.end(), [&](const auto& j) { return j == boton._jugoSo; });
    }
    // Assets are compared by pointer, so a button matches only when it refers to the very asset
    // the level lists. An event without an asset matches nothing.
    const IngredienteSO* asset = boton._ingredienteSo.get();
    if (!asset) return false;
    const auto& platos = nivel.recetasNivel;
    if (asset->EsPlato()) return std::any_of(platos.begin(), platos.end(), [&](const auto& p) { return p.get() == asset; });
    // A side aimed at a stove joins dishes that require it; one aimed at the table, plates that take it.
    const bool haciaEstufa = esEstufa(boton._ubicacionAInstanciar);
    return std::any_of(platos.begin(), platos.end(), [&](const auto& p) {
        return p && contiene(haciaEstufa ? p->ingredientesRequeridos : p->ingredientesOpcionales, asset);
    });
}

void BotonesDelNivel::start() {
    if (!gameManager || !gameManager->NivelListo()) return;
    const auto nivel = gameManager->NivelActual();
    std::vector<motor::GameObject*> visibles;
    std::vector<MesaBtnIngredienteUI*> eventos;
    for (const auto& hijo : gameObject().children()) {
        motor::GameObject* boton = hijo.get();
        // The vector is reused for the whole row, so it is emptied before the next button's events
        // are gathered.
        eventos.clear();
        boton->getComponentsInChildren(eventos, true);
        const bool sirve = std::any_of(eventos.begin(), eventos.end(), [&](const auto* e) { return SirveAlNivel(*e, *nivel); });
        boton->setActive(sirve);
        if (sirve) visibles.push_back(boton);
    }
    // With no button left, size() - 1 below would wrap around to a huge unsigned number.
    if (visibles.empty()) return;
    // The authored row is centred on this object: keep each button's height, close the gaps.
    const float ancho = espaciado * static_cast<float>(visibles.size() - 1);
    // The left-handed kitchen runs the row the other way: the juices at the left thumb.
    const float lado = ManoIzquierda::Activa() ? -1.f : 1.f;
    for (std::size_t k = 0; k < visibles.size(); ++k) {
        motor::Transform& t = visibles[k]->transform();
        motor::Vec3 p = t.localPosition();
        // Three buttons 0.98 apart span 1.96, so they land at -0.98, 0 and 0.98; the left-handed
        // factor turns that into 0.98, 0 and -0.98. A single button lands at 0.
        p.x = lado * (-ancho * 0.5f + espaciado * static_cast<float>(k));
        t.setLocalPosition(p);
    }
}

}  // namespace Presentation::Kitchen
