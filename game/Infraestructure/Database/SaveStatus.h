#pragma once
// How the player's save stands in this run, for the screen, the log and the run report: sound,
// recovered from its backup, started afresh after damage, or not being written at all.
// Set when the save opens and whenever a write fails; read by the on-screen notice.
#include <string>

#include "Infraestructure/Database/DatabaseError.h"

namespace motor {
class Component;
}

namespace Infraestructure::Database {

enum class SaveCondition { Sound, Recovered, StartedAfresh, NotSaving };

struct SaveNotice {
    SaveCondition condition = SaveCondition::Sound;
    std::string message;  // Spanish, for the player
    std::string detail;   // the technical reason, for the log and the report
};

class SaveStatus {
public:
    static const SaveNotice& current();
    // Grows on every change, so a reader can tell a new notice from the one it shows.
    static int revision();
    static void set(SaveNotice notice);
    // A reader with nothing to do until the notice changes rests from the frame walks until then.
    static void restUntilChanged(motor::Component& reader);
    // A write that failed: unless the save already reported worse, play goes on unsaved.
    static void noteFailure(const DatabaseError& error);
    // True when something the player did in this run could not be kept.
    static bool failed();
    static void reset();  // tests
};

}  // namespace Infraestructure::Database
