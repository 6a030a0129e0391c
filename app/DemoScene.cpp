/*
 * Registers a component under a name and a settable message; once started, it logs a line for each
 * second it waits.
 */
#include "DemoScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace zampira::app {
namespace {
class DemoTicker : public motor::Component {
public:
    std::string message = "tick";
    int frames = 0;
    void start() override { startSequence(tickEverySecond()); }
    void update() override { ++frames; }

private:
    motor::Sequence tickEverySecond() {
        // Has no end of its own: each pass suspends at co_await. `frames` is not reset between
        // passes, so the line shows a running total.
        for (int second = 1;; ++second) {
            co_await motor::waitSeconds(1.0);
            motor::Log::plain(message + " " + std::to_string(second) + " s (" + std::to_string(frames) + " frames)");
        }
    }
};
}  // namespace

void registerDemoTypes() {
    motor::Registry::instance().component<DemoTicker>("DemoTicker").field("message", &DemoTicker::message);
}

}  // namespace zampira::app
