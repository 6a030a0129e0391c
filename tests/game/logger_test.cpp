/*
 * Sends messages through Logger from small local classes and functions, then checks both places a
 * message ends up: the entries the engine log captures and the lines of the log file in a
 * temporary data folder. One group also follows the captured entry on to stderr, and the last test
 * checks the parsing of class names on its own. File lines are buffered, so a test either flushes
 * before reading or reads the raw file to prove that a line is still waiting. The write-out delay,
 * rotation size, echo and markup output are process-wide settings, so a test that changes one puts
 * it back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GameTestSupport.h"
#include "Infraestructure/Helpers/Logger/CallingClassName.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/LogMarkup.h"
#include "engine/core/World.h"

using Infraestructure::Helpers::ClassNameFromFunction;
using Infraestructure::Helpers::Logger;
using motor::LogSeverity;

namespace {
// Stand-ins for game classes that log.
struct MesaUI {
    // The logged class comes from the function that calls Logger, so this call has to stay inside
    // a member of MesaUI for the expected lines to name it.
    static void Avisar(const std::string& m) { Logger::Warning(m); }
};
// The call to Logger sits inside a lambda, whose own function name ends in the lambda's part; the
// tests still expect EstufaUI as the class.
struct EstufaUI {
    void Update() {
        auto later = [] { Logger::Info("desde una lambda"); };
        later();
    }
};
// Instantiated with different arguments by the tests, and the expected class is the bare name
// without them.
template <class T>
struct Plantilla {
    void Fallar() { Logger::Error("plantilla"); }
};
// A free function has no class to report, so its lines carry UnknownClass.
void funcionLibre() { Logger::Info("libre"); }
void mensajeVacio() { Logger::Info(""); }

using LoggerTest = zampira_test::TempDataFolderTest;

// Flushes, reads the whole file and splits it at line feeds. "a\nb\n" gives two lines and an empty
// file gives none. Because of the flush it can't show whether a line was still waiting; asItIs
// below does that.
std::vector<std::string> fileLines(const std::filesystem::path& file) {
    Logger::FlushLogFile();  // what the end of the frame does
    std::vector<std::string> lines;
    std::string text = zampira_test::readFile(file), line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // Text left over here had no final line feed and would be missing from the returned lines.
    EXPECT_TRUE(line.empty()) << "every line ends in a line feed";
    return lines;
}

// Checks only the shape of the time stamp, never its value, so the tests don't depend on the
// clock.
const std::string kStamp = R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})";
using zampira_test::loggedClass;
}  // namespace

TEST_F(LoggerTest, WarningFromMesaUIDecoratesTheEngineLineAndAppendsAPlainFileLine) {
    MesaUI::Avisar("x");
    const auto warnings = capture.lines(LogSeverity::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // regex_match has to cover the whole line, so extra text before the stamp or after the message
    // fails. The brackets are escaped because they are part of the output.
    EXPECT_TRUE(std::regex_match(warnings[0], std::regex("<color=#00FFFFFF>\\[" + kStamp +
                                                         "\\]</color> <color=yellow>\\[WARNING\\]</color> "
                                                         "<color=#FF00FF>\\[" +
                                                         loggedClass("MesaUI") + "\\]</color> <color=white>x</color>")))
        << warnings[0];
    // A failed file write would add an error entry of its own, so a single entry also shows that
    // the write went through.
    EXPECT_EQ(capture.entries().size(), 1u);
    const auto lines = fileLines(logFile());
    ASSERT_EQ(lines.size(), 1u);
    // The same four parts as the engine line, but without a single colour tag.
    EXPECT_TRUE(
        std::regex_match(lines[0], std::regex("\\[" + kStamp + "\\] \\[WARNING\\] \\[" + loggedClass("MesaUI") + "\\] x")))
        << lines[0];
}

TEST_F(LoggerTest, SeverityFollowsTheLevelAndTheCallerIsFoundThroughLambdasAndTemplates) {
    EstufaUI{}.Update();
    Plantilla<std::vector<int>>{}.Fallar();
    funcionLibre();
    // Entries are in call order: 0 from the lambda, 1 from the template, 2 from the free function.
    const auto& e = capture.entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].severity, LogSeverity::Plain);
    EXPECT_NE(e[0].text.find("<color=green>[INFO]</color> <color=#FF00FF>[" + loggedClass("EstufaUI") + "]</color>"),
              std::string::npos);
    EXPECT_EQ(e[1].severity, LogSeverity::Error);
    EXPECT_NE(e[1].text.find("<color=red>[ERROR]</color> <color=#FF00FF>[" + loggedClass("Plantilla") + "]</color>"),
              std::string::npos);
    EXPECT_NE(e[2].text.find("[UnknownClass]"), std::string::npos);
    const auto lines = fileLines(logFile());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("] [INFO] [" + loggedClass("EstufaUI") + "] desde una lambda"), std::string::npos);
    EXPECT_NE(lines[1].find("] [ERROR] [" + loggedClass("Plantilla") + "] plantilla"), std::string::npos);
    EXPECT_NE(lines[2].find("] [INFO] [UnknownClass] libre"), std::string::npos);
}

TEST_F(LoggerTest, FileIsExtendedAcrossRunsInUtf8WithoutByteOrderMark) {
    // Plays the part of an earlier run: the file already has content before the logger adds its
    // first line.
    ASSERT_EQ(motor::appendTextToFile(logFile(), "[antes] línea de una partida anterior\n"), "");
    MesaUI::Avisar("¡Plato listo!");
    MesaUI::Avisar("multi\nlínea");
    mensajeVacio();
    Logger::FlushLogFile();
    const std::string text = zampira_test::readFile(logFile());
    // rfind with position 0 can only match at the very start, so this reads as "begins with" and
    // also proves the old line was kept.
    EXPECT_EQ(text.rfind("[antes] línea de una partida anterior\n", 0), 0u) << "never truncated";
    EXPECT_EQ(text.find("\xEF\xBB\xBF"), std::string::npos);
    const auto lines = fileLines(logFile());
    // One old line, one for the first message, two for the message with a line break and one for
    // the empty message make 5.
    ASSERT_EQ(lines.size(), 5u);
    // The inverted exclamation mark is spelled as its two UTF-8 bytes, so the check is on what was
    // written and not on how a console would show it.
    EXPECT_TRUE(lines[1].ends_with("[WARNING] [" + loggedClass("MesaUI") + "] \xC2\xA1Plato listo!"));
    EXPECT_TRUE(lines[2].ends_with("[" + loggedClass("MesaUI") + "] multi"));
    EXPECT_EQ(lines[3], "línea") << "a message with a line break is written unchanged";
    EXPECT_TRUE(lines[4].ends_with("[INFO] [UnknownClass] ")) << "an empty message prints as empty text";
}

TEST_F(LoggerTest, LinesWaitForTheEndOfTheFrameAndAFullFileBecomesGameLog1) {
    // The delay is static and outlives the test, so a destructor puts it back however the body
    // ends.
    struct Restore {
        ~Restore() { motor::LogFile::setWriteOutDelay(motor::LogFile::kWriteOutDelay); }
    } restore;
    motor::LogFile::setWriteOutDelay(std::chrono::nanoseconds(0));  // each frame end writes
    motor::World world;
    // Reads without flushing, unlike fileLines, which would write the waiting line and hide what
    // is being tested.
    const auto asItIs = [&] {  // the file as it is, before the frame ends
        std::string text;
        motor::readTextFile(logFile(), text);
        return text;
    };
    MesaUI::Avisar("uno");
    EXPECT_EQ(asItIs(), "") << "kept open and written at a frame's end";
    world.step(1.0 / 60.0);
    EXPECT_EQ(fileLines(logFile()).size(), 1u);

    // Each message is 46 bytes and its bracketed stamp 21, so four lines hold at least 268 bytes
    // and pass the limit of 200 within one frame.
    Logger::SetLogFileRotationBytes(200);
    for (int i = 0; i < 4; ++i) MesaUI::Avisar("una línea de unos cuarenta bytes más o menos");
    world.step(1.0 / 60.0);
    // Back to the normal size before more is logged, or the lines that follow could start another
    // rotation.
    Logger::SetLogFileRotationBytes(motor::LogFile::kRotateBytes);
    // The line "uno" plus the four long ones: the rename takes along what was already in the file.
    EXPECT_EQ(fileLines(dir / "game_log.1.txt").size(), 5u) << "the full file, renamed whole";
    // Rotation alone leaves no file under the old name; the next message creates it.
    EXPECT_FALSE(std::filesystem::exists(logFile()));
    MesaUI::Avisar("dos");
    EXPECT_EQ(fileLines(logFile()).size(), 1u) << "a new one starts";

    // An error is what tells why if the game goes down next: it is in the file at once, with
    // the lines before it.
    MesaUI::Avisar("antes del error");
    // No frame ends between this call and the read, so the text can only be there because the
    // error wrote it.
    Plantilla<int>().Fallar();
    const std::string now = asItIs();
    EXPECT_NE(now.find("] antes del error\n"), std::string::npos) << now;
    EXPECT_TRUE(now.ends_with("] plantilla\n")) << now;
}

TEST_F(LoggerTest, TheConsoleShowsTheCapturedLineWithItsMarkupRenderedWhateverTheMessageHolds) {
    struct Case {
        const char* message;
        const char* plainEnd;  // how the plain console line ends
    };
    // Known tags are rendered away, while text that merely looks like markup, such as an unknown
    // tag or a lone angle bracket, has to come through untouched.
    const std::vector<Case> cases = {
        {"Plato listo", "] Plato listo"},
        {"", "] "},
        {"con <b>negrita</b> y <color=red>rojo</color>", "] con negrita y rojo"},
        {"expected the <svg> root element", "] expected the <svg> root element"},
        {"a < b and c > d", "] a < b and c > d"},
        {"sin cerrar <color=red", "] sin cerrar "},  // the line's own closing tag ends it
        {"</color> de más", "]  de más"},
        {"multi\nlínea", "] multi\nlínea"},
    };
    const std::vector<std::pair<motor::MarkupOutput, const char*>> outputs = {{motor::MarkupOutput::Plain, "plain"},
                                                                              {motor::MarkupOutput::Terminal, "terminal"}};
    using LogFunction = void (*)(std::string_view, Infraestructure::Helpers::LogOrigin);
    // The console marks warnings and errors with a prefix that isn't part of the captured entry;
    // info lines have none.
    const std::vector<std::pair<LogFunction, const char*>> severities = {
        {&Logger::Info, ""}, {&Logger::Warning, "[warning] "}, {&Logger::Error, "[error] "}};
    motor::Log::setEcho(true);
    for (const auto& [output, outputName] : outputs) {
        motor::Log::setMarkupOutput(output);
        for (const Case& c : cases) {
            for (const auto& [log, prefix] : severities) {
                // Leaves exactly one entry per round, so entries()[0] below belongs to the message
                // just logged.
                motor::Log::clear();
                testing::internal::CaptureStderr();
                // A call through a function pointer can't use default arguments, so the origin is
                // passed by hand.
                log(c.message, Infraestructure::Helpers::LogOrigin::current());
                // Has to run before the capture ends, or the waiting line would miss it.
                motor::Log::flushConsole();  // a frame's end, once the line has waited
                const std::string echoed = testing::internal::GetCapturedStderr();
                ASSERT_EQ(capture.entries().size(), 1u) << c.message;
                const motor::LogEntry& entry = capture.entries()[0];
                std::string expected = prefix;
                // Appends the rendered entry after the prefix. Starting from the captured text
                // means the stamp needn't be known.
                motor::renderMarkup(entry.text, output, expected);
                EXPECT_EQ(echoed, expected + "\n") << outputName << ": " << c.message;
                if (output == motor::MarkupOutput::Plain) {
                    EXPECT_TRUE(echoed.ends_with(std::string(c.plainEnd) + "\n")) << echoed;
                }
            }
        }
    }
    motor::Log::setMarkupOutput(motor::stderrMarkupOutput());
    motor::Log::setEcho(false);
}

TEST_F(LoggerTest, UnwritableFileGivesTheEngineLineThenOneErrorLinePerMessage) {
    struct Case {
        const char* what;
        std::filesystem::path folder;
        bool needsNonRoot;
    };
    const std::filesystem::path blocker = dir / "es-un-archivo";
    ASSERT_EQ(motor::appendTextToFile(blocker, "x"), "");
    const std::filesystem::path readOnly = dir / "solo-lectura";
    std::filesystem::create_directories(readOnly);
    // Read and execute without write: the folder can be entered, but no file can be created in it.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::vector<Case> cases = {
        {"missing folder", dir / "no-existe", false},
        {"a file where the folder should be", blocker, false},
        {"read-only folder", readOnly, true},  // root writes anyway
    };
    for (const auto& c : cases) {
        if (c.needsNonRoot && ::geteuid() == 0) continue;
        motor::Log::clear();
        motor::DataFolder::setPath(c.folder);
        MesaUI::Avisar("uno");
        Logger::Info("dos");
        const auto& e = capture.entries();
        // Two messages, each with its own line followed by one error, make 4. The failure is
        // reported again for the second message and isn't remembered.
        ASSERT_EQ(e.size(), 4u) << c.what;
        EXPECT_EQ(e[0].severity, LogSeverity::Warning) << c.what;
        EXPECT_EQ(e[1].severity, LogSeverity::Error) << c.what;
        EXPECT_EQ(e[1].text.rfind("[Logger] No se pudo escribir en el archivo de logs: ", 0), 0u) << e[1].text;
        EXPECT_NE(e[1].text.find("game_log.txt"), std::string::npos) << "the reason names the file";
        EXPECT_EQ(e[2].severity, LogSeverity::Plain) << c.what;
        EXPECT_EQ(e[3].severity, LogSeverity::Error) << "the next message tries the file again";
    }
}

TEST(CallingClassName, ReadsTheShortClassNameOutOfTheFunctionName) {
    struct Case {
        const char* function;
        const char* expected;
    };
    // The expected name is the qualifier right before the function name: Outer::Inner::Hacer gives
    // Inner. Scopes and parentheses inside a return type or template argument must not be taken
    // for it, and a namespace or a free function gives UnknownClass.
    const std::vector<Case> cases = {
        {"void Presentation::EstufaUI::Update()", "EstufaUI"},
        {"static std::string Infraestructure::Helpers::GameParams::GetRegion()", "GameParams"},
        {"MesaUI::MesaUI()", "MesaUI"},
        {"Presentation::EstufaUI::~EstufaUI()", "EstufaUI"},
        {"Presentation::EstufaUI::Update()::<lambda()>", "EstufaUI"},
        {"void Canal<T>::Raise(T) [with T = std::vector<int>]", "Canal"},
        {"std::map<int, Domain::EstadoIngrediente> Application::EstufaService::Cocinar(float)", "EstufaService"},
        {"std::function<void(int)> Presentation::Boton::Accion()", "Boton"},
        {"void Presentation::Boton::operator()(int)", "Boton"},
        {"void Outer::Inner::Hacer() const", "Inner"},
        {"void Presentation::{anonymous}::ayuda()", "UnknownClass"},
        {"void Presentation::ayuda()", "UnknownClass"},
        {"void Infraestructure::Database::abrir()", "UnknownClass"},
        {"int main()", "UnknownClass"},
        {"main()::<lambda()>", "UnknownClass"},
        {"", "UnknownClass"},
        {"basura sin paréntesis", "UnknownClass"},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassNameFromFunction(c.function), c.expected) << c.function;
}
