#pragma once
// The recipe book's pager: two pages at a time (left, right), turned forward and back by two.
// The pages are scene objects listed in reading order; the two shown stand where `pos1` (left)
// and `pos2` (right) mark, each keeping its own depth.
//
// Turning back stops at the page the book opened on, so a book that opens at its first page
// (index 0) can always come back to it.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class NewBehaviourScript : public motor::Component {
public:
    static void registerType();

    std::int32_t currentIndex = 0;
    motor::Ref<motor::GameObject> pos1;
    motor::Ref<motor::GameObject> pos2;
    motor::Ref<motor::GameObject> pagina1;
    motor::Ref<motor::GameObject> pagina2;
    std::vector<motor::Ref<motor::GameObject>> listaPaginas;

    void start() override;
    void nextpage();
    void prevpage();
    void print();

private:
    void MostrarPar();
    void Colocar();
    std::int32_t m_inicio = 0;
};
