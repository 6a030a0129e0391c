// The registry once sealed: the same registrations again change nothing, anything new is
// reported and left out, so worlds on several threads can read it without locks.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Misuse.h"
#include "engine/core/Registry.h"
#include "engine/anim/AnimationClip.h"
#include "support/TestComponents.h"

namespace {

using enginetest::Receiver;
using enginetest::Recorder;

enum class Sabor { Dulce, Salado };

// Left out of registerTypes, so it is new to a registry sealed after that call.
struct Extra : motor::Component {};

// Registers three types and one enumeration; the enumeration is not counted in all(), which is why
// the tests expect 3. Receiver's speed and Ping are left out here so that later tests have
// something new to add to a known type.
void registerTypes(motor::Registry& r) {
    r.component<Recorder>("Recorder").field("tag", &Recorder::tag);
    r.component<Receiver>("Receiver").field("count", &Receiver::count).operation("Take", &Receiver::Take);
    r.asset<motor::AnimationClip>("AnimationClip");
    r.enumeration<Sabor>("Sabor", {{"Dulce", Sabor::Dulce}, {"Salado", Sabor::Salado}});
}

TEST(SealedRegistry, RegisteringTheSameTypesAgainChangesNothingAndReportsNothing) {
    motor::Registry r;
    registerTypes(r);
    r.seal();
    // The pointer is kept to show that registering again leaves the very same entry in place,
    // whether it is looked up by name or by C++ type.
    const motor::TypeInfo* receiver = r.find("Receiver");
    ASSERT_NE(receiver, nullptr);
    // Identifies the type of callable stored for making the component, to show later that no other
    // kind has taken its place.
    const auto makeBefore = receiver->makeComponent.target_type().hash_code();

    motor::MisuseRecorder misuse;
    registerTypes(r);
    registerTypes(r);
    // front() is evaluated only when the check fails, and then there is at least one report.
    EXPECT_TRUE(misuse.reports().empty()) << misuse.reports().front();
    EXPECT_EQ(r.find("Receiver"), receiver);
    EXPECT_EQ(r.find(typeid(Receiver)), receiver);
    EXPECT_EQ(receiver->fields.size(), 1u);
    EXPECT_EQ(receiver->operations.size(), 1u);
    EXPECT_EQ(receiver->makeComponent.target_type().hash_code(), makeBefore);
    EXPECT_EQ(r.all().size(), 3u);
    EXPECT_NE(r.findEnum(typeid(Sabor)), nullptr);
}

TEST(SealedRegistry, AnythingNewIsReportedAndLeftOut) {
    motor::Registry r;
    registerTypes(r);
    r.seal();
    // One late registration and the words its report must contain. The cases share one sealed
    // registry, so anything wrongly kept would show in the checks after the loop.
    struct Case {
        const char* what;
        void (*registerIt)(motor::Registry&);
        const char* reported;
    };
    const Case cases[] = {
        {"a new type", [](motor::Registry& reg) { reg.component<Extra>("Extra"); }, "type 'Extra'"},
        {"a known name for another type", [](motor::Registry& reg) { reg.component<Extra>("Recorder"); }, "type 'Recorder'"},
        {"a new field", [](motor::Registry& reg) { reg.component<Receiver>("Receiver").field("speed", &Receiver::speed); },
         "field 'speed' of 'Receiver'"},
        {"a new operation", [](motor::Registry& reg) { reg.component<Receiver>("Receiver").operation("Ping", &Receiver::Ping); },
         "operation 'Ping' of 'Receiver'"},
        {"a new enumeration", [](motor::Registry& reg) { reg.enumeration<motor::LogSeverity>("Gravedad", {}); },
         "enumeration 'Gravedad'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder for each case, so the count of one belongs to that case alone. For a new
        // field or operation it also shows that naming the known type Receiver again is not itself
        // reported.
        motor::MisuseRecorder misuse;
        c.registerIt(r);
        ASSERT_EQ(misuse.reports().size(), 1u);
        EXPECT_NE(misuse.reports()[0].find(c.reported), std::string::npos) << misuse.reports()[0];
        EXPECT_NE(misuse.reports()[0].find("sealed"), std::string::npos) << misuse.reports()[0];
    }
    // None of it was kept: the registry reads as it did when it was sealed.
    EXPECT_EQ(r.find("Extra"), nullptr);
    EXPECT_EQ(r.find(typeid(Extra)), nullptr);
    // The second case tried to give this name to Extra; the name must still lead to the type that
    // had it first.
    EXPECT_EQ(r.find("Recorder")->cppType, std::type_index(typeid(Recorder)));
    EXPECT_EQ(r.find("Receiver")->field("speed"), nullptr);
    EXPECT_FALSE(r.find("Receiver")->hasOperation("Ping"));
    EXPECT_EQ(r.findEnum(typeid(motor::LogSeverity)), nullptr);
    EXPECT_EQ(r.all().size(), 3u);
}

TEST(SealedRegistry, AnOpenRegistryTakesNewFieldsOnAKnownType) {
    motor::Registry r;
    registerTypes(r);
    motor::MisuseRecorder misuse;
    // The same call that is refused after sealing: here it adds speed to the existing entry, which
    // keeps its count field.
    r.component<Receiver>("Receiver").field("speed", &Receiver::speed);
    EXPECT_TRUE(misuse.reports().empty());
    EXPECT_NE(r.find("Receiver")->field("speed"), nullptr);
    EXPECT_NE(r.find("Receiver")->field("count"), nullptr);
}

// Without a recorder a misuse stops a debug build where it is made and is one error line in
// a release build.
TEST(MisuseReport, StopsADebugBuildAndIsOneErrorLineInARelease) {
#ifndef NDEBUG
    // In this style the child process starts the test program afresh and runs only this test,
    // rather than going on from a fork of the running one, which is risky once there are threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Passes only if the process dies and the message has reached stderr.
    EXPECT_DEATH(motor::reportMisuse("Registry: type 'X' registered after the registry was sealed"), "registered after");
#else
    // With NDEBUG the call returns, so the error line can be read from a capture in the same
    // process.
    motor::LogCapture log;
    motor::reportMisuse("Registry: type 'X' registered after the registry was sealed");
    ASSERT_EQ(log.lines(motor::LogSeverity::Error).size(), 1u);
    EXPECT_NE(log.lines(motor::LogSeverity::Error)[0].find("registered after"), std::string::npos);
#endif
}

}  // namespace
