#pragma once
// A caller handed the engine something it cannot use: a destroyed, empty or foreign object, or
// a type registered once the registry is read-only. The fault is the caller's, so a debug build
// stops right there, where it is made; a release build writes one error line and the call does
// nothing. Tests that take such a path on purpose hold a MisuseRecorder: the reports are kept
// and nothing stops.
#include <string>
#include <string_view>
#include <vector>

namespace motor {

void reportMisuse(std::string_view what);

class World;
class GameObject;
class Component;
// The checks at the engine's edge: true when the object can be handed to `call` of `world` (it
// is there, not destroyed, and of that world); otherwise the misuse is reported and the call
// does nothing.
bool usableObject(const World& world, const GameObject* object, const char* call);
bool usableComponent(const World& world, const Component* component, const char* call);

class MisuseRecorder {
public:
    MisuseRecorder();
    ~MisuseRecorder();
    MisuseRecorder(const MisuseRecorder&) = delete;
    MisuseRecorder& operator=(const MisuseRecorder&) = delete;
    const std::vector<std::string>& reports() const { return m_reports; }

private:
    friend void reportMisuse(std::string_view what);

    class World;
    class GameObject;
    class Component;
    // The checks at the engine's edge: true when the object can be handed to `call` of `world` (it
    // is there, not destroyed, and of that world); otherwise the misuse is reported and the call
    // does nothing.
    bool usableObject(const World& world, const GameObject* object, const char* call);
    bool usableComponent(const World& world, const Component* component, const char* call);
    MisuseRecorder* m_outer;
    std::vector<std::string> m_reports;
};

}  // namespace motor
