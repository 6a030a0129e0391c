#pragma once
// The Logger behind the Domain's port: Info, warnings and errors become Logger lines (engine
// log and the game's log file, named by the calling class); plain lines go to the engine log
// only, as the stove's bare lines always did.
namespace Infraestructure::Helpers {

// Installs it; called once at start-up (registerGameTypes) and by tests that read the lines.
void InstalarRegistroDelJuego();

}  // namespace Infraestructure::Helpers
