/*
 * Turns the recipe book two pages at a time. A turn moves `currentIndex` by 2, then MostrarPar
 * swaps the visible pair and Colocar puts it on the two marks. Opening the book only places the
 * authored pair, without changing which pages are active.
 */
#include "Presentation/Recetario/NewBehaviourScript.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

void NewBehaviourScript::registerType() {
    motor::Registry::instance()
        .component<NewBehaviourScript>("NewBehaviourScript")
        .field("currentIndex", &NewBehaviourScript::currentIndex)
        .field("pos1", &NewBehaviourScript::pos1, motor::Required)
        .field("pos2", &NewBehaviourScript::pos2, motor::Required)
        .field("pagina1", &NewBehaviourScript::pagina1)
        .field("pagina2", &NewBehaviourScript::pagina2)
        .field("listaPaginas", &NewBehaviourScript::listaPaginas)
        .operation("nextpage", &NewBehaviourScript::nextpage)
        .operation("prevpage", &NewBehaviourScript::prevpage)
        .operation("print", &NewBehaviourScript::print);
}

void NewBehaviourScript::start() {
    // The lower limit for turning back: a book opened at 2 goes from 4 to 2 and stays there.
    m_inicio = currentIndex;
    Colocar();
}

void NewBehaviourScript::Colocar() {
    const auto mover = [](const motor::Ref<motor::GameObject>& pagina, const motor::Ref<motor::GameObject>& marca) {
        if (!pagina || !marca) return;
        const motor::Vec3 a = marca->transform().position(), p = pagina->transform().position();
        // x and y come from the mark, z from the page, so its depth survives the move.
        pagina->transform().setPosition({a.x, a.y, p.z});
    };
    mover(pagina1, pos1);
    mover(pagina2, pos2);
}

void NewBehaviourScript::MostrarPar() {
    // The old pair is hidden before the references are replaced, as nothing else here remembers
    // which pages were showing.
    if (pagina1) pagina1->setActive(false);
    if (pagina2) pagina2->setActive(false);
    const auto at = [this](std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < listaPaginas.size() ? listaPaginas[static_cast<std::size_t>(i)]
                                                                           : motor::Ref<motor::GameObject>();
    };
    pagina1 = at(currentIndex);
    pagina2 = at(currentIndex + 1);
    if (pagina1) pagina1->setActive(true);
    if (pagina2) pagina2->setActive(true);
    Colocar();
}

void NewBehaviourScript::nextpage() {
    // With 5 pages the book goes 0, 2, 4 and stops, since 4 + 2 is past the end; page 4 then
    // stands alone on the left.
    if (currentIndex + 2 >= static_cast<std::int32_t>(listaPaginas.size())) return;
    currentIndex += 2;
    MostrarPar();
}

void NewBehaviourScript::prevpage() {
    if (currentIndex - 2 < m_inicio) return;
    currentIndex -= 2;
    MostrarPar();
}

void NewBehaviourScript::print() { motor::Log::plain("Hola"); }
