/*
 * Keeps one process-wide notice about the save, with a revision number and the readers waiting for
 * the next change. Write failures enter through noteFailure, which words the reason for the player
 * and passes it to set; set publishes the notice and wakes the readers.
 */
#include "Infraestructure/Database/SaveStatus.h"

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/RestingList.h"

namespace Infraestructure::Database {
namespace {
struct State {
    SaveNotice notice;
    int revision = 0;
    // Separate from the notice: a later notice may replace the condition, but this stays true
    // until reset.
    bool failed = false;
    motor::RestingList readers;  // resting until the next notice
};
State& state() {
    static State s;
    return s;
}

// The reason in the player's words, from the technical one.
std::string reasonFor(const std::string& detail) {
    // The first match wins: SQLite's "database or disk is full" stops here, while "attempt to
    // write a readonly database" falls to the next test.
    if (detail.find("full") != std::string::npos) return "el disco está lleno.";
    if (detail.find("read-only") != std::string::npos || detail.find("readonly") != std::string::npos)
        return "el archivo de la partida es de solo lectura.";
    if (detail.find("unable to open") != std::string::npos) return "la carpeta de datos no permite escribir.";
    return "no se puede escribir el archivo de la partida.";
}
}  // namespace

const SaveNotice& SaveStatus::current() { return state().notice; }
int SaveStatus::revision() { return state().revision; }
bool SaveStatus::failed() { return state().failed; }

void SaveStatus::set(SaveNotice notice) {
    auto& s = state();
    if (notice.condition == SaveCondition::NotSaving) s.failed = true;
    s.notice = std::move(notice);
    ++s.revision;
    // Resumed last, so a reader finds the new notice and revision already in place.
    s.readers.resumeAll();
}

void SaveStatus::restUntilChanged(motor::Component& reader) { state().readers.add(reader); }

void SaveStatus::noteFailure(const DatabaseError& error) {
    auto& s = state();
    s.failed = true;
    // Only the first failure is logged and announced; repeats would wake the readers for nothing
    // new.
    if (s.notice.condition == SaveCondition::NotSaving) return;
    Helpers::Logger::Error(std::string("No se pudo guardar el progreso: ") + error.what());
    set({SaveCondition::NotSaving, "No se está guardando tu progreso: " + reasonFor(error.what()), error.what()});
}

void SaveStatus::reset() {
    // Must precede the assignment, which discards the list of resting readers.
    state().readers.resumeAll();
    state() = State{};
}

}  // namespace Infraestructure::Database
