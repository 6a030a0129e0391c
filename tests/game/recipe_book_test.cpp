// The recipe book: the pager's two-page turns and their bounds, and the real book "Recetario"
// made from the kitchens' own assets (every dish, its times and sides, as the kitchens cook it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Infraestructure/Content/IngredienteSO.h"
#include "Presentation/Recetario/NewBehaviourScript.h"
#include "engine/ui/Text.h"
#include "game/support/ContentTestSupport.h"
#include "game/support/RealKitchen.h"

namespace {

using nlohmann::json;

class Pager : public zampira_test::GameWorldTest {
protected:
    NewBehaviourScript* book = nullptr;

    void load(int pages, int start) {
        motor::installEngineSystems(world);
        json children = {{{"name", "Izq"}, {"position", {-3, 1, 0}}}, {{"name", "Der"}, {"position", {3, 1, 0}}}};
        json list = json::array();
        for (int i = 0; i < pages; ++i) {
            const std::string name = "P" + std::to_string(i);
            children.push_back({{"name", name}, {"active", i == start || i == start + 1}, {"position", {0, -5, 0.1 * i}}});
            list.push_back("Libro/" + name);
        }
        json fields = {{"currentIndex", start}, {"pos1", "Libro/Izq"},    {"pos2", "Libro/Der"},
                       {"listaPaginas", list},  {"pagina1", list[start]}, {"pagina2", list[start + 1]}};
        json objects = {
            {{"name", "Libro"}, {"children", children}, {"components", {{{"type", "NewBehaviourScript"}, {"fields", fields}}}}}};
        ASSERT_TRUE(world.loadSceneFromJson({{"objects", objects}}, "scenes/Libro.json", "Libro"))
            << ::testing::PrintToString(world.lastLoadErrors());
        world.step(1.0 / 60.0);
        book = world.find("Libro")->getComponent<NewBehaviourScript>();
    }
    // The two pages shown, as indexes; and that nothing else is.
    std::pair<int, int> shown() {
        std::vector<int> on;
        for (std::size_t i = 0; i < book->listaPaginas.size(); ++i)
            if (book->listaPaginas[i]->activeSelf()) on.push_back(static_cast<int>(i));
        EXPECT_EQ(on.size(), 2u);
        return on.size() == 2 ? std::pair{on[0], on[1]} : std::pair{-1, -1};
    }
};

TEST_F(Pager, EightPagesTurnTwoAtATimeAndBackToTheFirstPair) {
    load(8, 0);
    std::vector<std::pair<int, int>> forward;
    for (int i = 0; i < 4; ++i) {
        book->nextpage();
        forward.push_back(shown());
    }
    EXPECT_EQ(forward, (std::vector<std::pair<int, int>>{{2, 3}, {4, 5}, {6, 7}, {6, 7}}));
    // The shown pages stand on the marks, each at its own depth.
    EXPECT_EQ(book->pagina1->transform().position(), (motor::Vec3{-3, 1, 0.6f}));
    EXPECT_EQ(book->pagina2->transform().position(), (motor::Vec3{3, 1, 0.7f}));
    std::vector<std::pair<int, int>> back;
    for (int i = 0; i < 4; ++i) {
        book->prevpage();
        back.push_back(shown());
    }
    // Back to the pages the book opened on, and no further.
    EXPECT_EQ(back, (std::vector<std::pair<int, int>>{{4, 5}, {2, 3}, {0, 1}, {0, 1}}));
    EXPECT_EQ(book->currentIndex, 0);
}

TEST_F(Pager, SevenPagesFromIndexOneStopAtFiveAndSixAndBackAtOne) {
    load(7, 1);
    book->nextpage();
    book->nextpage();
    EXPECT_EQ(shown(), (std::pair{5, 6}));
    book->nextpage();
    EXPECT_EQ(shown(), (std::pair{5, 6}));
    book->prevpage();
    book->prevpage();
    book->prevpage();
    EXPECT_EQ(shown(), (std::pair{1, 2}));
    EXPECT_EQ(book->currentIndex, 1);
}

TEST_F(Pager, OnStartTheOpeningPagesStandOnTheirMarks) {
    load(4, 0);
    EXPECT_EQ(world.find("Libro/P0")->transform().position(), (motor::Vec3{-3, 1, 0}));
    EXPECT_EQ(world.find("Libro/P1")->transform().position(), (motor::Vec3{3, 1, 0.1f}));
}

// ---- the game's own book

class RealBook : public zampira_test::RealKitchenTest {};

std::string textOf(motor::World& w, const std::string& path) {
    motor::GameObject* o = w.find(path, true);
    return o && o->getComponent<motor::Text>() ? o->getComponent<motor::Text>()->text() : std::string("<none: ") + path + ">";
}

TEST_F(RealBook, EveryDishOfEveryKitchenHasItsPageWithTheTimesTheKitchenCooksBy) {
    ASSERT_TRUE(world->loadSceneNow("Recetario"));
    world->step(1.0 / 60.0);
    auto* pager = world->find("Pantalla/Libro")->getComponent<NewBehaviourScript>();
    ASSERT_EQ(pager->listaPaginas.size() % 2, 0u);
    std::vector<std::string> titles;
    for (const auto& p : pager->listaPaginas) titles.push_back(textOf(*world, p->path() + "/Titulo"));
    int dishes = 0;
    for (const auto& dish : world->assets().all<Infraestructure::IngredienteSO>()) {
        if (!dish->EsPlato()) continue;
        ++dishes;
        const auto at = std::find(titles.begin(), titles.end(), dish->nombrePlato);
        ASSERT_NE(at, titles.end()) << "no page for " << dish->nombrePlato;
        const std::string page = pager->listaPaginas[static_cast<std::size_t>(at - titles.begin())]->path();
        char coccion[32];
        std::snprintf(coccion, sizeof coccion, "%g", dish->tiempoCoccion);
        for (char* c = coccion; *c; ++c)
            if (*c == '.') *c = ',';  // written the Spanish way
        EXPECT_NE(textOf(*world, page + "/Coccion").find(std::string(coccion) + " s"), std::string::npos) << page;
    }
    EXPECT_EQ(dishes, 18);
    // Turning through the whole book and back.
    const int pairs = static_cast<int>(pager->listaPaginas.size() / 2);
    for (int i = 0; i < pairs; ++i) tocar("Pantalla/Siguiente");
    EXPECT_EQ(pager->currentIndex, static_cast<int>(pager->listaPaginas.size()) - 2);
    tocar("Pantalla/Anterior");
    EXPECT_EQ(pager->currentIndex, static_cast<int>(pager->listaPaginas.size()) - 4);
}

}  // namespace
