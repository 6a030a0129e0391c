/*
 * Runs the stove and table slot services, and the stove entity below them, through placing,
 * freeing and cooking. A service is built with a slot count, gives each placed dish the lowest
 * free index and answers with a result record; freeing an index makes it available again. The
 * first tests are typed and hold for both services, while the later ones look at the entity's own
 * slot records and at what each class logs. Those log tests read the captured lines and the log
 * file in the temporary data folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Application/EstufaService.h"
#include "Application/MesaService.h"
#include "GameTestSupport.h"

using namespace Application;
using Common::DTO::ResultadoAgregarIngrediente;
using Domain::IngredienteEntity;
using Domain::IngredienteRef;
using motor::LogSeverity;

namespace {

// Each call makes a new record, so two dishes with equal names are still different pointers. Keep
// the returned pointer when a test has to compare identity or read the state later.
IngredienteRef dish(const char* nombre = "Arroz") { return std::make_shared<IngredienteEntity>(nombre, 3.f, 6.f, nullptr, 0); }

// The stove and the table answer placements alike; each test runs on both.
template <class Service>
class SlotServiceTest : public zampira_test::TempDataFolderTest {};
using Services = ::testing::Types<EstufaService, MesaService>;
// Each TYPED_TEST below runs once per service, so a type added to this list needs a constructor
// taking the slot count, plus OcuparPosicion, LiberarPosicion and HayEspacio.
TYPED_TEST_SUITE(SlotServiceTest, Services);

// "Espacio ocupado" is the message of a successful placement here, not of a refusal.
void expectPlaced(const ResultadoAgregarIngrediente& r, int posicion) {
    EXPECT_TRUE(r.Exitoso());
    EXPECT_EQ(r.Mensaje(), "Espacio ocupado");
    EXPECT_EQ(r.Posicion(), posicion);
    EXPECT_EQ(r.Ingrediente(), nullptr) << "results never carry the ingredient";
}

using SlotLog = zampira_test::TempDataFolderTest;

}  // namespace

TYPED_TEST(SlotServiceTest, FillsFromZeroThenReportsNoSpace) {
    TypeParam service(3);
    for (int i = 0; i < 3; ++i) expectPlaced(service.OcuparPosicion(dish()), i);
    EXPECT_FALSE(service.HayEspacio());
    // Slots 0, 1 and 2 are taken, so the fourth dish is refused with a result that has no position
    // at all, rather than -1 or 3.
    const auto full = service.OcuparPosicion(dish());
    EXPECT_FALSE(full.Exitoso());
    EXPECT_EQ(full.Mensaje(), "Sin espacio.");
    EXPECT_EQ(full.Posicion(), std::nullopt);
    EXPECT_EQ(full.Ingrediente(), nullptr);
}

TYPED_TEST(SlotServiceTest, AFreedSlotIsTakenBeforeAnyHigherOne) {
    TypeParam service(3);
    for (int i = 0; i < 3; ++i) service.OcuparPosicion(dish());
    // Freeing 2 before 0 separates release order from index order: handing slots out in the order
    // they were released would give 2 first.
    service.LiberarPosicion(2);
    service.LiberarPosicion(0);
    expectPlaced(service.OcuparPosicion(dish()), 0);
    expectPlaced(service.OcuparPosicion(dish()), 2);
}

TYPED_TEST(SlotServiceTest, FreeingAFreeOrUnknownSlotChangesNothing) {
    TypeParam service(3);
    service.OcuparPosicion(dish("A"));
    service.OcuparPosicion(dish("B"));
    service.LiberarPosicion(1);
    service.LiberarPosicion(1);  // twice: the second changes nothing
    service.LiberarPosicion(7);
    service.LiberarPosicion(-1);
    // A double release that counted twice, or a 7 that added a slot, would leave space after C and
    // D; instead they take 1 and 2 and the service is full.
    expectPlaced(service.OcuparPosicion(dish("C")), 1);
    expectPlaced(service.OcuparPosicion(dish("D")), 2);
    EXPECT_FALSE(service.HayEspacio());
}

TYPED_TEST(SlotServiceTest, NoSlotsMeansNoSpaceForEveryPlacement) {
    // A negative count has to act as zero; turned into an unsigned size it would become a huge
    // number of slots.
    for (int count : {0, -3}) {
        TypeParam service(count);
        EXPECT_FALSE(service.HayEspacio());
        EXPECT_EQ(service.OcuparPosicion(dish()).Mensaje(), "Sin espacio.");
    }
}

TEST(EstufaEntityTest, SlotsHoldTheRecordsThemselvesAndKeepTheInvariant) {
    Domain::EstufaEntity estufa(3);
    const auto arroz = dish("Arroz");
    const auto pescado = dish("Pescado");
    estufa.OcuparPosicion(arroz);
    estufa.OcuparPosicion(pescado);
    estufa.LiberarPosicion(0);
    // A slot is free exactly when the map has no entry for it: arroz left 0, pescado holds 1 and 2
    // was not used, so the map has the single key 1.
    EXPECT_EQ(estufa.posicionesLibres(), (std::vector<bool>{true, false, true}));
    ASSERT_EQ(estufa.ingredientesEnEstufa().size(), 1u);
    EXPECT_EQ(estufa.ingredientesEnEstufa().at(1).front(), pescado) << "held by reference, not copied";
    // The list pairs each dish with its slot, and its own index is not the slot number: entry 0 is
    // the dish in slot 1.
    const auto lista = estufa.ObtenerIngredientesEnEstufa();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].first, 1);
    EXPECT_EQ(lista[0].second, pescado);
}

TEST_F(SlotLog, StoveCocinarLogsPerDishAndCooksNothing) {
    EstufaService service(3);
    const auto a = dish("A");
    const auto b = dish("B");
    service.OcuparPosicion(a);
    service.OcuparPosicion(b);
    EXPECT_TRUE(service.Cocinar(1.f).empty());
    // The whole list is compared, so a further plain line, such as the entity's own "ESTUFA
    // ENTITY", would fail here.
    EXPECT_EQ(capture.lines(LogSeverity::Plain), (std::vector<std::string>{"ESTUFA SERVICE", "ESTUFA SERVICE"}));
    EXPECT_EQ(a->Estado, Domain::EstadoIngrediente::Crudo);
    EXPECT_EQ(b->TiempoCocinado, 0.f);

    // Drops the service's two lines so that the entity's single line can be compared alone.
    motor::Log::clear();
    Domain::EstufaEntity entity(2);
    entity.OcuparPosicion(a);
    // Comparing addresses shows that the call returns the entity's own map, not a copy of it.
    EXPECT_EQ(&entity.CocinarIngredientes(5.f), &entity.ingredientesEnEstufa());
    EXPECT_EQ(capture.lines(LogSeverity::Plain), (std::vector<std::string>{"ESTUFA ENTITY"}));
    EXPECT_EQ(a->TiempoCocinado, 0.f);
    EXPECT_FALSE(std::filesystem::exists(logFile())) << "these lines bypass the game's logger";
}

TEST_F(SlotLog, StoveReleaseIsSilentTableReleaseAlwaysLogs) {
    EstufaService estufa(3);
    estufa.OcuparPosicion(dish());
    estufa.LiberarPosicion(0);
    EXPECT_TRUE(capture.entries().empty());

    // The stove left the capture empty, so the two lines counted below come from the table.
    MesaService mesa(3);
    mesa.OcuparPosicion(dish());
    mesa.LiberarPosicion(0);
    mesa.LiberarPosicion(7);  // not a slot: nothing changes, the line is still written
    const auto lines = capture.lines(LogSeverity::Plain);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Se ha liberado la posición 0"), std::string::npos);
    EXPECT_NE(lines[1].find("Se ha liberado la posición 7"), std::string::npos);
    EXPECT_NE(lines[1].find("[" + zampira_test::loggedClass("MesaService") + "]"), std::string::npos);
    const std::string file = zampira_test::readFile(logFile());
    EXPECT_NE(file.find("[INFO] [" + zampira_test::loggedClass("MesaService") + "] Se ha liberado la posición 7\n"),
              std::string::npos);
}
