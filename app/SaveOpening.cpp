#include "SaveOpening.h"

#include "Infraestructure/Database/DBConnection.h"

namespace zampira::app {

SaveOpening::SaveOpening(bool wanted) {
#if defined(__EMSCRIPTEN__)
    (void)wanted;  // the page has no threads: the save opens when the scene first asks
#else
    if (!wanted) return;
    m_thread = std::thread([] {
        // Opening never fails (a bad save is recovered, an unwritable one played in memory);
        // anything unforeseen is met again, and reported, when the scene asks for the save.
        try {
            Infraestructure::Database::DBConnection::Database();
        } catch (...) {}
    });
#endif
}

void SaveOpening::wait() {
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace zampira::app
