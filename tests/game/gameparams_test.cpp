/*
 * Checks the region, level and star values that GameParams shares through static calls, by what
 * the getters return and by the text they log. The fixture resets that shared state before and
 * after each test, so nothing set in one test reaches the next. Most log checks look at the newest
 * plain line, so each must directly follow the call it is about.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameTestSupport.h"
#include "Infraestructure/Helpers/Params/GameParams.h"

using Infraestructure::Helpers::GameParams;
using motor::LogSeverity;

namespace {
class GameParamsTest : public zampira_test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        GameParams::Reset();
    }
    void TearDown() override {
        GameParams::Reset();
        TempDataFolderTest::TearDown();
    }
    std::string lastInfo() const {
        // Only Plain lines are searched, so an error logged in between does not hide the last
        // plain one. With no such line the result is an empty string.
        const auto lines = capture.lines(LogSeverity::Plain);
        return lines.empty() ? "" : lines.back();
    }
    // The message part of a decorated engine line.
    static std::string message(const std::string& line) {
        const std::string open = "<color=white>";
        const auto at = line.find(open);
        // Keeps what follows the opening tag and drops the last 8 characters, the length of a
        // closing </color>. A tag followed by "abc" and 8 more characters gives "abc".
        return at == std::string::npos ? "" : line.substr(at + open.size(), line.size() - at - open.size() - 8);
    }
};
}  // namespace

TEST_F(GameParamsTest, UnsetValuesReadAsCaribeLevelOneAndNoStarsWithoutBeingStored) {
    EXPECT_EQ(GameParams::GetRegion(), "Caribe");
    // The getter answers with the default while its log line shows the stored region, which is
    // still empty.
    EXPECT_EQ(message(lastInfo()), "Obteniendo región: ");
    EXPECT_NE(lastInfo().find("[" + zampira_test::loggedClass("GameParams") + "]"), std::string::npos);
    EXPECT_EQ(GameParams::GetNivel(), "1");
    EXPECT_EQ(message(lastInfo()), "Obteniendo nivel: ");
    EXPECT_EQ(GameParams::GetActualStars(), 0);
    EXPECT_EQ(message(lastInfo()), "Obteniendo estrellas actuales: 0");
    EXPECT_EQ(GameParams::GetRegion(), "Caribe");
    EXPECT_EQ(message(lastInfo()), "Obteniendo región: ") << "the default is never stored";
}

TEST_F(GameParamsTest, SetLevelParamsKeepsTheTextAsGiven) {
    GameParams::SetLevelParams("eje_cafetero", "4");
    EXPECT_EQ(message(lastInfo()), "Parámetros de nivel establecidos: Región = eje_cafetero, Nivel = 4");
    EXPECT_EQ(GameParams::GetRegion(), "eje_cafetero");
    EXPECT_EQ(message(lastInfo()), "Obteniendo región: eje_cafetero");
    EXPECT_EQ(GameParams::GetNivel(), "4");
}

TEST_F(GameParamsTest, AnEmptyHalfRejectsThePairAndKeepsTheOldValues) {
    GameParams::SetLevelParams("caribe", "2");
    // Each pair has at least one empty half. Clearing the log on each round makes the count of one
    // error belong to that call alone.
    for (const auto& [region, nivel] : {std::pair{"caribe", ""}, std::pair{"", "3"}, std::pair{"", ""}}) {
        motor::Log::clear();
        GameParams::SetLevelParams(region, nivel);
        const auto errors = capture.lines(LogSeverity::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(message(errors[0]), "Parámetros de nivel inválidos: región o nivel no pueden ser nulos o vacíos.");
    }
    EXPECT_EQ(GameParams::GetRegion(), "caribe");
    EXPECT_EQ(GameParams::GetNivel(), "2");
}

TEST_F(GameParamsTest, StarsAcceptZeroAndRejectNegatives) {
    GameParams::SetActualStars(2);
    EXPECT_EQ(message(lastInfo()), "Estrellas actuales establecidas: 2");
    GameParams::SetActualStars(0);
    EXPECT_EQ(GameParams::GetActualStars(), 0);
    // Stores 3 first, so that a rejected -1 can be told apart from a value that fell back to zero.
    GameParams::SetActualStars(3);
    motor::Log::clear();
    GameParams::SetActualStars(-1);
    const auto errors = capture.lines(LogSeverity::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(message(errors[0]), "Número de estrellas no puede ser negativo.");
    EXPECT_EQ(GameParams::GetActualStars(), 3);
}
