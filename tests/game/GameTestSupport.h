#pragma once
// Shared pieces of the game tests: a data folder of the test's own and the engine log capture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Domain/Registro/Registro.h"
#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Database/SaveStatus.h"
#include "Infraestructure/Helpers/Logger/RegistroDelJuego.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/support/TestFolder.h"

namespace zampira_test {

// The game's own content folder, beside the test fixtures.
inline std::filesystem::path contenidoDelJuego() {
    return std::filesystem::path(ZAMPIRA_TEST_FIXTURES).parent_path().parent_path() / "content";
}

// The class a game log line names for a caller of class `name`. The Logger reads it from the
// caller's place in the code; a standard library without std::source_location (clang 14 over
// libstdc++, as in the sanitizer build, or the browser's) gives none, and the line says
// "UnknownClass", as the Logger promises.
inline std::string loggedClass(const std::string& name) {
    return *Domain::LugarEnElCodigo::current().function_name() ? name : "UnknownClass";
}

// A fresh, unique data folder for one test (ctest runs tests in parallel processes), with the
// save database closed before and after so no connection leaks from one test to the next.
class TempDataFolderTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    motor::LogCapture capture;

    void SetUp() override {
        dir = motor_test::testFolder("zampira-");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Infraestructure::Database::DBConnection::CloseConnection();
        Infraestructure::Database::SaveStatus::reset();
        motor::DataFolder::setPath(dir);
        Infraestructure::Helpers::InstalarRegistroDelJuego();
        motor::Log::clear();
    }
    void TearDown() override {
        Infraestructure::Database::DBConnection::CloseConnection();
        Infraestructure::Database::SaveStatus::reset();
        motor::DataFolder::reset();
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dbFile() const { return dir / "ZampiraDB.db"; }
    std::filesystem::path logFile() const { return dir / "game_log.txt"; }
};

// Read as after the end of a frame, which writes out the log's gathered lines.
inline std::string readFile(const std::filesystem::path& file) {
    motor::LogFile::flushAll();
    std::string text;
    motor::readTextFile(file, text);
    return text;
}

// The line of the save's notice (InstalarAvisoDelGuardado) while it shows, nothing while hidden.
inline std::optional<std::string> avisoDelGuardadoEnPantalla(motor::World& world) {
    motor::GameObject* franja = world.find("AvisoDelGuardado/Franja", true);
    if (!franja || !franja->activeInHierarchy()) return std::nullopt;
    motor::GameObject* texto = franja->findChild("Texto");
    auto* text = texto ? texto->getComponent<motor::Text>() : nullptr;
    if (!text) return std::nullopt;
    return text->text();
}

}  // namespace zampira_test
