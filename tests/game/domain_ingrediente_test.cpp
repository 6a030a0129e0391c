/*
 * These tests pin the rules by which a dish cooks, burns and is served, along with the enum
 * values, and the copying of ingredients and utensils. Cooking is driven in two steps: the global
 * clock is advanced by one frame, then Cocinar on the dish adds that frame's time and returns the
 * resulting state. A dish whose Cocinar is not called does not age, whatever the clock does.
 * Because the clock is shared by all tests, the fixture resets it around each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Domain/Ingrediente/IngredienteEntity.h"
#include "Domain/Ingrediente/Region.h"
#include "Domain/Ingrediente/Ubicacion.h"
#include "Domain/Utensilio/Utensilio.h"
#include "Domain/Utensilio/UtensilioEntity.h"
#include "engine/core/Time.h"

using namespace Domain;
using motor::Time;

namespace {

// The domain only carries the asset reference, so a test stands one in with a handle that
// owns a distinct control block: "same asset" is then an owner comparison.
IngredienteSORef assetHandle() { return IngredienteSORef(std::make_shared<int>(0), nullptr); }
// The handles point to null, so comparing them with == would call any two equal. Neither owner
// ordering before the other means that both share one control block.
bool sameAsset(const IngredienteSORef& a, const IngredienteSORef& b) { return !a.owner_before(b) && !b.owner_before(a); }

// A dish with the given thresholds; `requeridos` side ingredients needed, `agregados` added.
IngredienteEntity dish(float coccion, float quema, std::size_t requeridos = 0, std::size_t agregados = 0) {
    // The 10 and 20 are the base times and play no part in Cocinar here; the state changes follow
    // the two MULT fields set below. A dish with 3 and 6 is cooked after 3 seconds, not 10.
    IngredienteEntity e("Arroz", 10.f, 20.f, assetHandle(), requeridos);
    e.tiempoCoccionMULT = coccion;
    e.tiempoQuemaMULT = quema;
    for (std::size_t i = 0; i < agregados; ++i) e.ingsSecundarios.push_back(assetHandle());
    return e;
}

// Resets before and after, so that a test neither inherits elapsed time or a changed time scale
// nor leaves one behind, even when an assertion ends it early.
class Cocinar : public ::testing::Test {
protected:
    void SetUp() override { Time::reset(); }
    void TearDown() override { Time::reset(); }
    // One engine frame of `seconds` (0.25 s is exact in binary and below the engine's clamp).
    static void frame(double seconds = 0.25) { Time::advance(seconds); }
};

}  // namespace

TEST(KitchenEnums, NumbersAndNamesAreTheSaveAndContentContract) {
    EXPECT_EQ(static_cast<int>(Ubicacion::Estufa1), 0);
    EXPECT_EQ(static_cast<int>(Ubicacion::Vasos2), 5);
    EXPECT_TRUE(EsEstufa(Ubicacion::Estufa2));
    EXPECT_FALSE(EsEstufa(Ubicacion::Mesa1));
    EXPECT_EQ(static_cast<int>(Utensilio::Olla), 1);
    EXPECT_EQ(static_cast<int>(EstadoIngrediente::Incompleto1), 0);
    EXPECT_EQ(static_cast<int>(EstadoIngrediente::Servido), 5);
    // The second incomplete state comes after Servido, so the incomplete states are not
    // neighbours, and a comparison such as "below Crudo" would miss this one.
    EXPECT_EQ(static_cast<int>(EstadoIngrediente::Incompleto2), 6);
    EXPECT_EQ(static_cast<int>(Region::Orinoquia), 5);
    EXPECT_EQ(NombreDe(Region::Eje_Cafetero), "Eje_Cafetero");
    EXPECT_EQ(NombreDe(Region::Centro_Oriente), "Centro_Oriente");
    EXPECT_EQ(NombreDe(EstadoIngrediente::Cocinando), "Cocinando");
    EXPECT_EQ(RegionPorNombre("Pacifico"), Region::Pacifico);
    // The lookup is exact about letter case, and an unknown name gives an empty result, not a
    // default region.
    EXPECT_EQ(RegionPorNombre("pacifico"), std::nullopt);
}

TEST(IngredienteEntityNew, StartsRawWithZeroThresholdsAtTheFirstStove) {
    const auto so = assetHandle();
    const IngredienteEntity e("Pescado", 4.f, 9.f, so, 2);
    EXPECT_EQ(e.Nombre(), "Pescado");
    EXPECT_EQ(e.TiempoCoccion, 4.f);
    EXPECT_EQ(e.TiempoQuema, 9.f);
    // The constructor takes the base times but leaves the thresholds at 0. They must be set before
    // cooking starts, since a dish with zero thresholds burns on its first frame.
    EXPECT_EQ(e.tiempoCoccionMULT, 0.f);
    EXPECT_EQ(e.tiempoQuemaMULT, 0.f);
    EXPECT_EQ(e.TiempoCocinado, 0.f);
    EXPECT_EQ(e.Estado, EstadoIngrediente::Crudo);
    EXPECT_EQ(e.ubicacionActual, Ubicacion::Estufa1);
    EXPECT_TRUE(e.ingsSecundarios.empty());
    EXPECT_TRUE(e.ingsTerciarios.empty());
    EXPECT_TRUE(sameAsset(e.ingredienteSO(), so));
}

TEST_F(Cocinar, ThresholdsThreeAndSixAreInclusiveAndBurntIsFinal) {
    auto e = dish(3.f, 6.f);
    struct Step {
        int frames;  // 0.25 s frames since the start
        EstadoIngrediente estado;
    };
    const std::vector<Step> table = {
        {1, EstadoIngrediente::Cocinando},  {2, EstadoIngrediente::Cocinando},
        {11, EstadoIngrediente::Cocinando}, {12, EstadoIngrediente::Cocinado},  // exactly 3.0 s
        {23, EstadoIngrediente::Cocinado},  {24, EstadoIngrediente::Quemado},   // exactly 6.0 s
    };
    // Carries over from row to row, so the frame numbers in the table are totals. The row for 12
    // runs a single frame after the row for 11, which catches the exact moment of the change.
    int done = 0;
    for (const auto& step : table) {
        EstadoIngrediente got{};
        for (; done < step.frames; ++done) {
            frame();
            got = e.Cocinar();
        }
        EXPECT_EQ(got, step.estado) << "after " << step.frames << " frames";
        // Exact equality is possible because multiples of 0.25 have no rounding error in a float.
        EXPECT_EQ(e.TiempoCocinado, 0.25f * static_cast<float>(step.frames));
    }
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_EQ(e.Cocinar(), EstadoIngrediente::Quemado);
    }
    // The burn came at 24 frames of 0.25 s, which is 6.0 s. Had the five extra frames counted,
    // this would be 7.25.
    EXPECT_EQ(e.TiempoCocinado, 6.f) << "a burnt dish accrues no more time";
}

TEST_F(Cocinar, MissingSideIngredientHoldsTheDishRawWithoutTime) {
    auto e = dish(3.f, 6.f, /*requeridos=*/2, /*agregados=*/1);
    for (int i = 0; i < 10; ++i) {
        frame();
        EXPECT_EQ(e.Cocinar(), EstadoIngrediente::Crudo);
    }
    EXPECT_EQ(e.TiempoCocinado, 0.f);
    e.ingsSecundarios.push_back(assetHandle());  // now complete: cooking starts on the next call
    frame();
    EXPECT_EQ(e.Cocinar(), EstadoIngrediente::Cocinando);
    // Only the counts matter: one too many also holds the dish.
    e.ingsSecundarios.push_back(assetHandle());
    // Holding a dish freezes it where it is. With three side ingredients for two required, it
    // stays Cocinando at 0.25 s and does not fall back to Crudo.
    frame();
    EXPECT_EQ(e.Cocinar(), EstadoIngrediente::Cocinando);
    EXPECT_EQ(e.TiempoCocinado, 0.25f);
}

TEST_F(Cocinar, PausedFrameTimeHoldsTheDish) {
    auto e = dish(3.f, 6.f);
    frame();
    ASSERT_EQ(e.Cocinar(), EstadoIngrediente::Cocinando);
    Time::setTimeScale(0.f);
    // At normal speed these 100 frames would be 25 s, far beyond the burn threshold of 6.
    for (int i = 0; i < 100; ++i) {
        frame();
        EXPECT_EQ(e.Cocinar(), EstadoIngrediente::Cocinando);
    }
    EXPECT_EQ(e.TiempoCocinado, 0.25f);
    Time::setTimeScale(1.f);
    // One frame before the pause and eleven after it make twelve, exactly 3.0 s, so a single
    // counted paused frame would spoil the time check above. The comma keeps the clock step ahead
    // of Cocinar.
    for (int i = 0; i < 11; ++i) frame(), e.Cocinar();
    EXPECT_EQ(e.Estado, EstadoIngrediente::Cocinado);
}

TEST_F(Cocinar, StatesOutsideTheCookingRangeNeverMoveNorAccrue) {
    for (auto estado : {EstadoIngrediente::Incompleto1, EstadoIngrediente::Incompleto2, EstadoIngrediente::Quemado,
                        EstadoIngrediente::Servido}) {
        // No side ingredients are required, so nothing but the state itself can hold this dish
        // back.
        auto e = dish(3.f, 6.f);
        e.Estado = estado;
        frame();
        EXPECT_EQ(e.Cocinar(), estado) << NombreDe(estado);
        EXPECT_EQ(e.TiempoCocinado, 0.f) << NombreDe(estado);
    }
}

TEST_F(Cocinar, ThresholdOrderAndZeroThresholds) {
    auto unset = dish(0.f, 0.f);
    frame();
    EXPECT_EQ(unset.Cocinar(), EstadoIngrediente::Quemado) << "thresholds never set burn at once";

    auto burnsFirst = dish(5.f, 2.f);  // burn threshold below the cooking one: never Cocinado
    std::vector<EstadoIngrediente> seen;
    // The burn threshold of 2.0 s is reached at the eighth frame. The remaining four confirm that
    // the dish stays burnt.
    for (int i = 0; i < 12; ++i) frame(), seen.push_back(burnsFirst.Cocinar());
    for (auto s : seen) EXPECT_NE(s, EstadoIngrediente::Cocinado);
    EXPECT_EQ(seen.back(), EstadoIngrediente::Quemado);

    // The first frame of 0.25 s is past both 0.1 and 0.2. Burning wins, and the dish goes from
    // Crudo to Quemado without a Cocinado in between.
    auto pastBoth = dish(0.1f, 0.2f);
    pastBoth.Estado = EstadoIngrediente::Crudo;
    frame();
    EXPECT_EQ(pastBoth.Cocinar(), EstadoIngrediente::Quemado) << "a long first frame can pass both thresholds";
}

TEST_F(Cocinar, ServirOnlyServesCookedAndServedIsFinal) {
    auto e = dish(0.25f, 6.f);
    frame();
    ASSERT_EQ(e.Cocinar(), EstadoIngrediente::Cocinado);
    auto cooking = dish(3.f, 6.f);
    // The clock moves for everyone, but the first dish gains nothing here because its Cocinar is
    // not called. That is why it still shows 0.25 s at the end.
    frame();
    cooking.Cocinar();
    cooking.Servir();
    EXPECT_EQ(cooking.Estado, EstadoIngrediente::Cocinando);

    e.Servir();
    EXPECT_TRUE(e.EstaServido());
    frame();
    EXPECT_EQ(e.Cocinar(), EstadoIngrediente::Servido);
    EXPECT_EQ(e.TiempoCocinado, 0.25f);
}

TEST(IngredienteClone, IsAFreshRawRecordOfTheSameAsset) {
    auto e = dish(3.f, 6.f, 1, 1);
    e.ingsTerciarios.push_back(assetHandle());
    e.Estado = EstadoIngrediente::Quemado;
    e.TiempoCocinado = 7.f;
    e.ubicacionActual = Ubicacion::Mesa2;
    const IngredienteEntity copy = e.Clone();
    EXPECT_EQ(copy.Nombre(), e.Nombre());
    EXPECT_EQ(copy.TiempoCoccion, e.TiempoCoccion);
    EXPECT_EQ(copy.TiempoQuema, e.TiempoQuema);
    EXPECT_EQ(copy.Estado, EstadoIngrediente::Crudo);
    EXPECT_EQ(copy.TiempoCocinado, 0.f);
    // The thresholds are not copied, so a clone needs them set anew before it is cooked.
    EXPECT_EQ(copy.tiempoCoccionMULT, 0.f);
    EXPECT_EQ(copy.tiempoQuemaMULT, 0.f);
    EXPECT_EQ(copy.ubicacionActual, Ubicacion::Estufa1);
    EXPECT_TRUE(copy.ingsSecundarios.empty());
    EXPECT_TRUE(copy.ingsTerciarios.empty());
    // The required count is copied but the list of added side ingredients is not. This clone needs
    // one and has none, so it stays raw until one is added.
    EXPECT_EQ(copy.CantidadIngredientesRequeridos(), 1u);
    EXPECT_TRUE(sameAsset(copy.ingredienteSO(), e.ingredienteSO()));
}

TEST(UtensilioEntityTest, CloneIsIndependentOfTheOriginal) {
    UtensilioEntity sarten("Sarten", 1.5f, Ubicacion::Estufa1);
    UtensilioEntity copia = sarten.Clone();
    // Moving the copy must leave the original in place; name and multiplier, in contrast, carry
    // over.
    copia.Mover(Ubicacion::Mesa1);
    EXPECT_EQ(sarten.Ubicacion(), Ubicacion::Estufa1);
    EXPECT_EQ(copia.Ubicacion(), Ubicacion::Mesa1);
    EXPECT_EQ(copia.Nombre(), "Sarten");
    EXPECT_EQ(copia.MultiplicadorCoccion(), 1.5f);
}
