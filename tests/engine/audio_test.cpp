/*
 * Drives the audio classes without a sound device: WAV headers are read from temporary files, and
 * sources play into a headless backend that records its calls. A source turns play, stop and
 * volume changes into voices on the backend, while the mixer's group levels, multiplied down the
 * tree, are worked into the gain when the world steps. Time is counted in frames of 1/60 s, so a
 * half-second clip ends on the 30th. The later tests swap in a counting backend to see what a
 * device is asked and when. Types, audio systems and mixers have to be in place before the scenes
 * that use them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/TempContent.h"

using namespace motor;
using namespace enginetest;
using nlohmann::json;
using Kind = HeadlessAudioBackend::CallKind;

// ---------------------------------------------------------------- WAV headers

struct WavCase {
    const char* what;
    WavFormat format;
    double seconds;
};

TEST(WavHeader, LengthComesFromTheHeader) {
    TempContent content;
    // The fourth value is the number of sample frames, so the length is that over the rate: 22050
    // at 44100 Hz is 0.5 s, 2000 at 8000 Hz is 0.25 s. The streaming row must still give 1 s,
    // which then has to come from the bytes present.
    const WavCase cases[] = {
        {"mono 16-bit, one second", {}, 1.0},
        {"stereo 44.1 kHz, half a second", {2, 44100, 16, 22050, "", false}, 0.5},
        {"8-bit mono", {1, 8000, 8, 2000, "", false}, 0.25},
        {"a LIST chunk with an odd size before the data", {1, 22050, 16, 11025, "LIST", false}, 0.5},
        {"a data size left unset by a streaming writer", {1, 22050, 16, 22050, "", true}, 1.0},
    };
    for (const auto& c : cases) {
        // The same path is rewritten for each row; readWavInfo opens the file itself, so no
        // earlier clip can be handed back.
        content.wav("sounds/x.wav", c.format);
        WavInfo info;
        std::string reason;
        ASSERT_TRUE(readWavInfo(content.dir() / "sounds/x.wav", info, reason)) << c.what << ": " << reason;
        EXPECT_NEAR(info.seconds, c.seconds, 1e-9) << c.what;
        EXPECT_EQ(info.channels, c.format.channels) << c.what;
        EXPECT_EQ(info.sampleRate, c.format.sampleRate) << c.what;
    }
}

TEST(WavHeader, DamagedFilesAreRefusedWithAReason) {
    TempContent content;
    // The edits below count on the plain layout: the format chunk's id at byte 12, the sample rate
    // at 24, the byte rate at 28, and the data chunk from 36 on.
    const std::string good = wavBytes({});
    std::string dataFirst = good;
    dataFirst.replace(12, 4, "junk");  // the format chunk is no longer recognised
    std::string noRate = good;
    for (int i = 24; i < 32; ++i) noRate[static_cast<std::size_t>(i)] = '\0';  // sample and byte rate
    // Cut at 20 bytes, the format chunk has its id and size but no body. Cut at 36, it is complete
    // but no data chunk follows.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not RIFF", "OggS" + good.substr(4)},
        {"truncated header", good.substr(0, 20)},
        {"no format chunk", dataFirst},
        {"zero sample rate", noRate},
        {"header only", good.substr(0, 36)},
    };
    for (const auto& [what, bytes] : cases) {
        content.write("sounds/bad.wav", bytes);
        WavInfo info;
        std::string reason;
        EXPECT_FALSE(readWavInfo(content.dir() / "sounds/bad.wav", info, reason)) << what;
        EXPECT_FALSE(reason.empty()) << what;
    }
}

// ---------------------------------------------------------------- fixture

namespace {
// A fresh world for each test, with two known clips on disk and the headless backend in place. The
// log capture is declared first, so it also covers the making and the teardown of the world.
struct Audio : ::testing::Test {
    LogCapture log;
    TempContent content;
    World world;
    void SetUp() override {
        registerAudioTypes();
        installAudioSystems(world);
        content.wav("sounds/uno.wav", {});                                  // 1 s
        content.wav("sounds/medio.wav", {1, 22050, 16, 11025, "", false});  // 0.5 s
    }
    // Usable until a test installs another backend: headless() is null from then on.
    HeadlessAudioBackend& backend() { return *AudioService::of(world).headless(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0 / 60.0);
    }
    // A failed load is recorded as a test failure, but the null clip is still returned and the
    // test goes on.
    AudioClipRef clip(const std::string& path) {
        std::string error;
        auto c = AudioClipLibrary::instance().load(path, error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    AudioSource* source(const std::string& name = "Fuente") { return world.createObject(name)->addComponent<AudioSource>(); }
    bool loadAssets(const json& doc) { return world.assets().loadDocuments({{"assets/audio/mezcla.json", doc}}); }
    // Puts the components on a single object, so load errors point at /objects/0/components/ and
    // the component's index.
    bool loadScene(const json& components) {
        return world.loadSceneFromJson({{"objects", json::array({{{"name", "Fuente"}, {"components", components}}})}},
                                       "scenes/Test.json", "Test");
    }
    std::string firstError() const {
        if (!world.lastLoadErrors().empty()) return world.lastLoadErrors().front();
        return {};
    }
    // Groups are numbered as listed: Master 0, Musica 1, Efectos 2. A level of -6.0206 dB is a
    // gain of 10^(-6.0206/20) = 0.5, so Efectos starts at half and the other two at 1.
    static json mixer() {
        return {{"type", "AudioMixer"},
                {"id", "mezcla"},
                {"fields",
                 {{"groups", json::array({{{"name", "Master"}},
                                          {{"name", "Musica"}, {"parent", "Master"}},
                                          {{"name", "Efectos"}, {"parent", "Master"}, {"volume", -6.0206}}})},
                  {"exposedParameters",
                   json::array({{{"name", "Volume"}, {"group", "Master"}}, {{"name", "Sfx"}, {"group", "Efectos"}}})}}}};
    }
};
}  // namespace

// ---------------------------------------------------------------- clips by path

TEST_F(Audio, ClipLoadsByContentPathWithItsLength) {
    ASSERT_TRUE(loadScene(json::array({{{"type", "AudioSource"}, {"fields", {{"clip", "sounds/medio.wav"}}}}}))) << firstError();
    auto* s = world.find("Fuente")->getComponent<AudioSource>();
    ASSERT_TRUE(s->clip());
    EXPECT_EQ(s->clip()->path(), "sounds/medio.wav");
    EXPECT_NEAR(s->clip()->length(), 0.5, 1e-9);
    EXPECT_EQ(s->clip(), clip("sounds/medio.wav"));  // read once, shared
}

TEST_F(Audio, BadClipPathsAreRefusedAtLoadWithFileAndPath) {
    // The file exists but stops after its first four bytes, so the refusal has to come from
    // reading the header, not from looking the path up.
    content.write("sounds/roto.wav", "RIFF");
    const std::pair<json, const char*> cases[] = {
        {"sounds/falta.wav", "no sound file"},       {"../secreto.wav", "may not leave content/"},
        {"/etc/passwd.wav", "relative to content/"}, {"sounds/musica.ogg", "expected a .wav"},
        {"sounds/roto.wav", "cannot be read"},       {5, "expected a sound path"},
    };
    // A refusal has to name the scene file, the path of the field inside it and the reason, so
    // that the author can find the line.
    for (const auto& [value, reason] : cases) {
        EXPECT_FALSE(loadScene(json::array({{{"type", "AudioSource"}, {"fields", {{"clip", value}}}}}))) << value;
        const std::string e = firstError();
        EXPECT_NE(e.find("scenes/Test.json: /objects/0/components/0/fields/clip: "), std::string::npos) << e;
        EXPECT_NE(e.find(reason), std::string::npos) << e;
    }
}

// ---------------------------------------------------------------- sources

TEST_F(Audio, SourcePlaysForItsClipLengthInGameTime) {
    AudioSource* s = source();
    s->setClip(clip("sounds/medio.wav"));
    EXPECT_FALSE(s->isPlaying());
    s->play();
    EXPECT_TRUE(s->isPlaying());
    step(29);
    EXPECT_TRUE(s->isPlaying());
    step(1);  // 30 frames of 1/60 s: exactly the half second
    EXPECT_FALSE(s->isPlaying());
    // A clip that runs out gets no Stop, and an unchanged gain is not sent again, so the Play
    // stands alone.
    ASSERT_EQ(backend().calls().size(), 1u);
    EXPECT_EQ(backend().calls()[0].kind, Kind::Play);
    EXPECT_EQ(backend().calls()[0].clip, "sounds/medio.wav");
}

TEST_F(Audio, PausedGameHoldsTheSound) {
    AudioSource* s = source();
    s->setClip(clip("sounds/medio.wav"));
    s->play();
    Time::setTimeScale(0.f);
    // 120 frames would be 2 s, four times the clip, but at time scale 0 none of it counts. The 30
    // frames after the scale is back at 1 then play the whole half second.
    step(120);
    EXPECT_TRUE(s->isPlaying());
    Time::setTimeScale(1.f);
    step(30);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, LoopPlaysUntilStopped) {
    AudioSource* s = source();
    s->setClip(clip("sounds/medio.wav"));
    s->setLoop(true);
    s->play();
    // 600 frames are 10 s, twenty times the clip's length.
    step(600);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(backend().calls()[0].loop);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(backend().calls().back().kind, Kind::Stop);
}

TEST_F(Audio, PlayAgainRestartsTheClip) {
    AudioSource* s = source();
    s->setClip(clip("sounds/uno.wav"));
    s->play();
    step(45);
    s->play();
    step(45);  // 0.75 s after the restart: still heard, although 1.5 s passed since the first
    EXPECT_TRUE(s->isPlaying());
    const auto& calls = backend().calls();
    // A restart is a Stop of the old voice followed by a Play that opens a new one. Without the
    // Stop the two would sound over each other.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].kind, Kind::Stop);
    EXPECT_EQ(calls[1].voice, calls[0].voice);
    EXPECT_EQ(calls[2].kind, Kind::Play);
}

TEST_F(Audio, OneShotsOverlapAndCountAsPlaying) {
    // A customer controller's source: made in code, sent to a mixer group, playing clips once.
    ASSERT_TRUE(loadAssets(mixer())) << world.assets().errors()[0];
    auto m = world.assets().get<AudioMixer>("mezcla");
    AudioSource* s = source();
    // A group reference pairs the mixer with the group's index in it, here looked up by name.
    s->setOutputAudioMixerGroup(AudioMixerGroupRef(m, m->findGroup("Efectos")));
    s->playOneShot(clip("sounds/medio.wav"));
    step(15);
    s->playOneShot(clip("sounds/medio.wav"));
    EXPECT_EQ(backend().playCount("sounds/medio.wav"), 2u);
    EXPECT_NEAR(backend().calls()[0].gain, 0.5f, 1e-4);  // the group's -6 dB
    EXPECT_FALSE(backend().calls()[0].loop);
    // 35 frames after the first one-shot, past its 30; the second has played 20.
    step(20);  // the first has ended, the second goes on
    EXPECT_TRUE(s->isPlaying());
    // and follows the volume slider while it plays
    ASSERT_TRUE(m->setFloat("Volume", -6.0206f));
    // The new level reaches the voice when the world steps: 0.5 for Efectos times 0.5 for Master
    // gives 0.25. This is the second shot's 21st frame.
    step();
    std::vector<VoiceId> played;
    for (const auto& c : backend().calls())
        if (c.kind == Kind::Play) played.push_back(c.voice);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_NEAR(backend().gainOf(played[1]), 0.25f, 1e-4);
    // Brings the second one-shot to its 30th frame, and nothing is left sounding.
    step(9);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, StopEndsOneShotsToo) {
    AudioSource* s = source();
    s->setClip(clip("sounds/uno.wav"));
    s->play();
    s->playOneShot(clip("sounds/medio.wav"));
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    std::size_t stops = 0;
    for (const auto& c : backend().calls()) stops += c.kind == Kind::Stop;
    // One for the source's own clip and one for the one-shot over it.
    EXPECT_EQ(stops, 2u);
}

TEST_F(Audio, ManyOneShotsReplaceTheOldest) {
    AudioSource* s = source();
    // Two more than a source may hold, so the first two have to give way. No frame passes in
    // between, so none can have ended by itself.
    for (std::size_t i = 0; i < AudioSource::kMaxOneShots + 2; ++i) s->playOneShot(clip("sounds/uno.wav"));
    std::size_t live = 0;
    // The headless backend numbers its voices from 1 in the order they start, which lets the loop
    // visit each of them.
    for (VoiceId v = 1; v <= AudioSource::kMaxOneShots + 2; ++v) live += backend().isPlaying(v);
    EXPECT_EQ(live, AudioSource::kMaxOneShots);
    EXPECT_FALSE(backend().isPlaying(1));
    EXPECT_TRUE(backend().isPlaying(AudioSource::kMaxOneShots + 2));
}

TEST_F(Audio, HidingTheObjectStopsItsSoundAndAHiddenSourceCannotPlay) {
    AudioSource* s = source();
    s->setClip(clip("sounds/uno.wav"));
    s->setLoop(true);
    s->play();
    s->gameObject().setActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Refused with a warning while the object is inactive; the source must not be left believing
    // that it plays.
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Log::contains("cannot play", LogSeverity::Warning));
    s->gameObject().setActive(true);
    s->play();
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(Audio, PlayOnAwakeStartsWhenTheSceneLoads) {
    ASSERT_TRUE(loadScene(json::array(
        {{{"type", "AudioSource"}, {"fields", {{"clip", "sounds/uno.wav"}, {"loop", true}, {"playOnAwake", true}}}}})))
        << firstError();
    // No step has been made, so the sound has to start during the load itself.
    EXPECT_TRUE(world.find("Fuente")->getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(backend().playCount("sounds/uno.wav"), 1u);
}

TEST_F(Audio, DestroyedSourceStopsAtTheEndOfTheFrame) {
    AudioSource* s = source();
    s->setClip(clip("sounds/uno.wav"));
    s->setLoop(true);
    s->play();
    // Copied now, because the source is gone once the step below has ended the frame.
    const VoiceId voice = backend().calls()[0].voice;
    world.destroy(&s->gameObject());
    step();
    EXPECT_FALSE(backend().isPlaying(voice));
    // The service must drop the source as well, or the next frame would follow a dangling pointer.
    EXPECT_TRUE(AudioService::of(world).sources().empty());
}

// ---------------------------------------------------------------- mixer

struct VolumeCase {
    float slider;
    float decibels;
};

TEST_F(Audio, VolumeParameterInDecibelsSetsTheGainOfEverySourceBelowIt) {
    // Loaded before the scene, because the source's "output" is resolved against the mixers while
    // the scene loads.
    ASSERT_TRUE(loadAssets(mixer())) << world.assets().errors()[0];
    auto m = world.assets().get<AudioMixer>("mezcla");
    ASSERT_TRUE(loadScene(json::array(
        {{{"type", "AudioSource"}, {"fields", {{"clip", "sounds/uno.wav"}, {"loop", true}, {"output", "mezcla/Musica"}}}}})))
        << firstError();
    auto* s = world.find("Fuente")->getComponent<AudioSource>();
    ASSERT_EQ(s->outputAudioMixerGroup().name(), "Musica");
    s->play();
    // The volume slider's mapping: 20 log10(max(v, 0.0001)).
    const VolumeCase cases[] = {{1.f, 0.f}, {0.75f, -2.4988f}, {0.5f, -6.0206f}, {0.f, -80.f}};
    for (const auto& c : cases) {
        const float db = 20.f * std::log10(std::max(c.slider, 0.0001f));
        ASSERT_TRUE(m->setFloat("Volume", db));
        float read = 1.f;
        ASSERT_TRUE(m->getFloat("Volume", read));
        EXPECT_NEAR(read, c.decibels, 1e-3);
        // setFloat changes the mixer at once, but the playing voice gets its gain in the next
        // frame.
        step();
        // Decibels to gain undoes the slider's mapping, so the gain comes out as the slider value.
        // The source is in Musica and the parameter is on Master, so this also shows the level
        // passing down.
        EXPECT_NEAR(backend().gainOf(backend().calls()[0].voice), c.slider, 1e-4) << c.slider;
    }
}

TEST_F(Audio, GainIsSentOnlyWhenItChanges) {
    ASSERT_TRUE(loadAssets(mixer())) << world.assets().errors()[0];
    auto m = world.assets().get<AudioMixer>("mezcla");
    AudioSource* s = source();
    s->setOutputAudioMixerGroup(AudioMixerGroupRef(m, 0));
    s->setClip(clip("sounds/uno.wav"));
    s->setLoop(true);
    s->play();
    step(10);
    m->setFloat("Volume", -6.0206f);
    step(10);
    s->setVolume(0.5f);
    step(10);
    std::vector<float> gains;
    for (const auto& c : backend().calls())
        if (c.kind == Kind::SetGain) gains.push_back(c.gain);
    // Two sends in 30 frames, one for each change: 0.5 from the mixer, then 0.5 x 0.5 = 0.25 with
    // the source's own volume. The starting gain went out with the Play and is not among them.
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_NEAR(gains[0], 0.5f, 1e-4);
    EXPECT_NEAR(gains[1], 0.25f, 1e-4);
}

// A playing loop is given a new gain in the frame after anything its gain is made of changed,
// however long it played unchanged before.
TEST_F(Audio, APlayingLoopFollowsEverythingItsGainIsMadeOf) {
    ASSERT_TRUE(loadAssets(mixer())) << world.assets().errors()[0];
    auto m = world.assets().get<AudioMixer>("mezcla");
    // `apply` is given the playing source and its mixer and makes one kind of change.
    struct Case {
        const char* change;
        std::function<void(AudioSource&, AudioMixer&)> apply;
        float gain;  // the loop's gain a frame later
    };
    // The source begins in Musica at gain 1. The rows expecting 1 guard the other side: a level in
    // a group it does not belong to must leave it alone.
    const Case cases[] = {
        {"nothing", [](AudioSource&, AudioMixer&) {}, 1.f},
        {"its volume", [](AudioSource& s, AudioMixer&) { s.setVolume(0.5f); }, 0.5f},
        {"its group's level", [](AudioSource&, AudioMixer& x) { x.setGroupVolume(x.findGroup("Musica"), -6.0206f); }, 0.5f},
        {"the level above its group", [](AudioSource&, AudioMixer& x) { x.setFloat("Volume", -6.0206f); }, 0.5f},
        {"another group's level", [](AudioSource&, AudioMixer& x) { x.setFloat("Sfx", 0.f); }, 1.f},
        {"another group",
         [&](AudioSource& s, AudioMixer& x) { s.setOutputAudioMixerGroup(AudioMixerGroupRef(m, x.findGroup("Efectos"))); }, 0.5f},
        {"no group",
         [](AudioSource& s, AudioMixer& x) {
             // Master is lowered before the source leaves its group, so a source still tied to the
             // mixer would show 0.5 instead of 1.
             x.setFloat("Volume", -6.0206f);
             s.setOutputAudioMixerGroup({});
         },
         1.f},
    };
    for (const Case& c : cases) {
        // Every level back where the mixer file put it.
        m->setFloat("Volume", 0.f);
        // Musica has no exposed parameter, so its level is set through the group's index.
        m->setGroupVolume(m->findGroup("Musica"), 0.f);
        m->setFloat("Sfx", -6.0206f);
        AudioSource* s = source();
        s->setOutputAudioMixerGroup(AudioMixerGroupRef(m, m->findGroup("Musica")));
        s->setClip(clip("sounds/uno.wav"));
        s->setLoop(true);
        s->play();
        step(30);
        c.apply(*s, *m);
        step();
        // Calls pile up over the rows, so the last Play is the one made by this row.
        VoiceId voice = 0;
        for (const auto& call : backend().calls())
            if (call.kind == Kind::Play) voice = call.voice;
        EXPECT_NEAR(backend().gainOf(voice), c.gain, 1e-4) << c.change;
        s->stop();
        // Destroyed and stepped away, so the next row starts without this row's source.
        world.destroy(&s->gameObject());
        step();
    }
}

TEST_F(Audio, GroupLevelsMultiplyDownTheTree) {
    ASSERT_TRUE(loadAssets(mixer())) << world.assets().errors()[0];
    auto m = world.assets().get<AudioMixer>("mezcla");
    m->setFloat("Volume", -6.0206f);
    // Half for Efectos itself times half for Master above it; Musica, at 0 dB itself, has just
    // Master's half.
    EXPECT_NEAR(m->groupGain(m->findGroup("Efectos")), 0.25f, 1e-4);
    EXPECT_NEAR(m->groupGain(m->findGroup("Musica")), 0.5f, 1e-4);
    m->setFloat("Sfx", -200.f);  // below the floor: silence, kept at the floor
    float db = 0.f;
    m->getFloat("Sfx", db);
    EXPECT_EQ(db, AudioMixer::kMinDecibels);
    EXPECT_EQ(m->groupGain(m->findGroup("Efectos")), 0.f);
    // Not a number counts as silence, so it cannot spread through the product into the gains of
    // the groups below.
    m->setFloat("Volume", std::nanf(""));
    EXPECT_EQ(m->groupGain(m->findGroup("Musica")), 0.f);
}

TEST_F(Audio, UnknownParameterIsReportedAndChangesNothing) {
    ASSERT_TRUE(loadAssets(mixer())) << world.assets().errors()[0];
    auto m = world.assets().get<AudioMixer>("mezcla");
    EXPECT_FALSE(m->setFloat("Volumen", -10.f));
    // One letter more than the exposed "Volume": names must match exactly. The 7 put into `db`
    // below shows that a failed read leaves the caller's value as it was.
    float db = 7.f;
    EXPECT_FALSE(m->getFloat("Volumen", db));
    EXPECT_EQ(db, 7.f);
    EXPECT_TRUE(Log::contains("exposes no parameter \"Volumen\"", LogSeverity::Warning));
    EXPECT_EQ(m->groupGain(0), 1.f);
}

TEST_F(Audio, BadMixersAreRefusedWithFileAndPath) {
    // `fields` is the faulty mixer, `path` the place in it that the error must name and `reason` a
    // fragment of the message.
    struct Case {
        const char* what;
        json fields;
        const char* path;
        const char* reason;
    };
    // A parent has to be listed before its children, which also makes a cycle of groups impossible
    // to write.
    const Case cases[] = {
        {"duplicate group",
         {{"groups", json::array({{{"name", "A"}}, {{"name", "A"}}})}},
         "/fields/groups/1/name",
         "duplicate group"},
        {"parent listed later",
         {{"groups", json::array({{{"name", "A"}, {"parent", "B"}}, {{"name", "B"}}})}},
         "/fields/groups/0/parent",
         "no group \"B\""},
        {"parameter on a missing group",
         {{"exposedParameters", json::array({{{"name", "Volume"}, {"group", "Nada"}}})}},
         "/fields/exposedParameters/0/group",
         "no group \"Nada\""},
        {"unknown key", {{"groups", json::array({{{"name", "A"}, {"volumen", 3}}})}}, "/fields/groups/0/volumen", "unknown key"},
        {"group without a name", {{"groups", json::array({json::object()})}}, "/fields/groups/0", "missing \"name\""},
        {"no groups", {{"groups", json::array()}}, "/fields/groups", "at least one group"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(loadAssets({{"type", "AudioMixer"}, {"id", "m"}, {"fields", c.fields}})) << c.what;
        ASSERT_FALSE(world.assets().errors().empty()) << c.what;
        const std::string e = world.assets().errors()[0];
        EXPECT_NE(e.find(std::string("assets/audio/mezcla.json: ") + c.path + ": "), std::string::npos) << c.what << ": " << e;
        EXPECT_NE(e.find(c.reason), std::string::npos) << c.what << ": " << e;
    }
}

TEST_F(Audio, OutputGroupMustExist) {
    ASSERT_TRUE(loadAssets(mixer())) << world.assets().errors()[0];
    // An output is written as mixer id, slash, group name. The two rows break one half each, and
    // the message must say which half was not found.
    const std::pair<const char*, const char*> cases[] = {
        {"mezcla/Voces", "mixer \"mezcla\" has no group \"Voces\""},
        {"otra/Musica", "no AudioMixer with id \"otra\""},
    };
    for (const auto& [output, reason] : cases) {
        EXPECT_FALSE(loadScene(json::array({{{"type", "AudioSource"}, {"fields", {{"output", output}}}}}))) << output;
        const std::string e = firstError();
        EXPECT_NE(e.find("scenes/Test.json: /objects/0/components/0/fields/output: "), std::string::npos) << e;
        EXPECT_NE(e.find(reason), std::string::npos) << e;
    }
    // The mixer's id alone means its first group.
    ASSERT_TRUE(loadScene(json::array({{{"type", "AudioSource"}, {"fields", {{"output", "mezcla"}}}}}))) << firstError();
    EXPECT_EQ(world.find("Fuente")->getComponent<AudioSource>()->outputAudioMixerGroup().name(), "Master");
}

// Every clock a stove puts up is an instance of one template: each sends its sound to the group
// written, a group that does not exist refuses every instance alike, and once the mixers are
// loaded again later instances follow the new one.
TEST_F(Audio, EveryInstanceSendsItsSoundToTheGroupWrittenAndFollowsTheMixerLoadedAgain) {
    ASSERT_TRUE(loadAssets(mixer())) << world.assets().errors()[0];
    // The template is the object itself, so its errors start at /components/0, without the
    // /objects/0 of a scene.
    const auto source = [](json output) {
        return json{{"name", "Reloj"},
                    {"components", json::array({{{"type", "AudioSource"}, {"fields", {{"output", output}}}}})}};
    };
    // Added once, ahead of the loop, so the same three templates are used both before and after
    // the mixers are loaded again.
    TemplateRef reloj = world.templates().add("Reloj", source("mezcla/Efectos"));
    TemplateRef mudo = world.templates().add("Mudo", source(nullptr));
    // Adding a template with a missing group is accepted; it is refused when an instance is made.
    TemplateRef roto = world.templates().add("Roto", source("mezcla/Voces"));
    for (int i = 0; i < 6; ++i) {
        if (i == 3) {  // the mixers read anew, their groups in another order
            json again = mixer();
            // Efectos moves from index 2 to 1. An index remembered from the first mixer would now
            // pick Musica, which the name and index checks below would catch.
            std::swap(again["fields"]["groups"][1], again["fields"]["groups"][2]);
            world.assets().clear();
            ASSERT_TRUE(loadAssets(again)) << world.assets().errors()[0];
        }
        // Looked up on each pass, because after the reload the same id stands for a different
        // mixer object.
        const auto mezcla = std::dynamic_pointer_cast<AudioMixer>(world.assets().find("mezcla"));
        ASSERT_TRUE(mezcla);
        GameObject* o = world.instantiate(*reloj);
        ASSERT_NE(o, nullptr) << i;
        const AudioMixerGroupRef& out = o->getComponent<AudioSource>()->outputAudioMixerGroup();
        EXPECT_EQ(out.mixer(), mezcla) << i;
        EXPECT_EQ(out.name(), "Efectos") << i;
        EXPECT_EQ(out.index(), i < 3 ? 2 : 1) << i;
        GameObject* quiet = world.instantiate(*mudo);
        ASSERT_NE(quiet, nullptr) << i;
        EXPECT_FALSE(quiet->getComponent<AudioSource>()->outputAudioMixerGroup()) << i;
        // Marks where this refusal's entries will begin, so the text checked below is the first
        // one it wrote and not one left by an earlier pass.
        const std::size_t errorsBefore = log.entries().size();
        EXPECT_EQ(world.instantiate(*roto), nullptr) << i;
        ASSERT_GT(log.entries().size(), errorsBefore) << i;
        EXPECT_NE(std::string(log.entries()[errorsBefore].text)
                      .find("/components/0/fields/output: mixer \"mezcla\" has no group \"Voces\""),
                  std::string::npos)
            << log.entries()[errorsBefore].text;
    }
}

// ---------------------------------------------------------------- backend swap

namespace {
// Writes into a log that outlives it: the service frees a backend it replaces.
struct DeviceLog {
    // Also the source of voice ids: the count after a play is that voice's id.
    int plays = 0;
    int updates = 0;
    // A voice listed here counts as ended, whether stop() put it there or a test did to play a
    // device that lost it.
    std::vector<VoiceId> stopped;
};
// Stands in for a real device. Its voices have no length, so they sound until they are listed as
// stopped.
struct CountingBackend : AudioBackend {
    explicit CountingBackend(DeviceLog& l) : log(l) {}
    DeviceLog& log;
    // Counts up before returning, so ids start at 1 and 0 is left to mean no voice.
    VoiceId play(const AudioClip&, bool, float) override { return static_cast<VoiceId>(++log.plays); }
    void stop(VoiceId v) override { log.stopped.push_back(v); }
    void setGain(VoiceId, float) override {}
    bool isPlaying(VoiceId v) const override {
        return v && std::find(log.stopped.begin(), log.stopped.end(), v) == log.stopped.end();
    }
    void update() override { ++log.updates; }
};
}  // namespace

TEST_F(Audio, ADeviceIsUpdatedOnceAFrameWhateverPlays) {
    DeviceLog device;
    AudioService::of(world).setBackend(std::make_unique<CountingBackend>(device));
    // The device must be updated even in frames with nothing to play.
    step(3);  // nothing plays
    EXPECT_EQ(device.updates, 3);
    AudioSource* s = source();
    s->setClip(clip("sounds/uno.wav"));
    s->setLoop(true);
    s->play();
    step(2);
    // Three silent frames and two with a loop make five; starting the sound adds no update of its
    // own.
    EXPECT_EQ(device.updates, 5);
}

TEST_F(Audio, WindowBackendSwapsInAndOldSoundsStop) {
    DeviceLog first, second;
    AudioService::of(world).setBackend(std::make_unique<CountingBackend>(first));
    EXPECT_EQ(AudioService::of(world).headless(), nullptr);
    AudioSource* s = source();
    s->setClip(clip("sounds/uno.wav"));
    s->setLoop(true);
    s->play();
    ASSERT_EQ(first.plays, 1);
    // Replacing the backend has to stop its voices first, since their ids mean nothing to the next
    // one.
    AudioService::of(world).setBackend(std::make_unique<CountingBackend>(second));
    EXPECT_EQ(first.stopped, (std::vector<VoiceId>{1}));
    // The source forgets its voice in the swap and is silent until it is played again; the loop is
    // not carried over.
    EXPECT_FALSE(s->isPlaying());
    s->play();
    EXPECT_EQ(second.plays, 1);
    EXPECT_TRUE(s->isPlaying());
}

// A source asks the backend whether a voice still plays only once it may have ended (a loop on
// the headless backend never, before its stop). Every way a voice ends must still be noticed
// in the frame it ends: the source then sends it no gain and falls silent.
TEST_F(Audio, AnEndedVoiceIsForgottenInTheFrameItEnds) {
    struct Case {
        const char* what;
        bool oneShot;      // the half-second clip once over the source, else as its own clip
        bool loopBelow;    // the source's own clip loops beneath (and keeps it sounding)
        int pausedFrames;  // frames with the game paused after the tenth
    };
    const Case cases[] = {
        {"its own clip, once", false, false, 0},
        {"a one-shot", true, false, 0},
        {"a one-shot over its own loop", true, true, 0},
        {"its own clip with the game paused a while", false, false, 45},
        {"a one-shot with the game paused a while", true, false, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource* s = source();
        if (c.loopBelow) {
            s->setClip(clip("sounds/uno.wav"));
            s->setLoop(true);
            s->play();
        }
        if (c.oneShot) {
            s->playOneShot(clip("sounds/medio.wav"));
        } else {
            s->setClip(clip("sounds/medio.wav"));
            s->play();
        }
        // Read right after starting, while the last call is the Play of the voice under test and
        // not that of the loop beneath.
        const VoiceId voice = backend().calls().back().voice;
        step(10);
        Time::setTimeScale(0.f);
        // With 45 paused frames, 55 have passed since the start, well over the clip's 30. An end
        // counted in frames instead of game time would come too early. A count of 0 steps nothing.
        step(c.pausedFrames);
        Time::setTimeScale(1.f);
        step(18);  // 28 frames of the half second played
        s->setVolume(0.8f);
        step();  // the 29th: still heard, and given its new gain
        EXPECT_NEAR(backend().gainOf(voice), 0.8f, 1e-5);
        s->setVolume(0.6f);
        step();  // the 30th ends it before the gain is looked at
        // The gain stays at the 0.8 sent last. Sending 0.6 would mean the source looked at the
        // gain before noticing the end.
        EXPECT_NEAR(backend().gainOf(voice), 0.8f, 1e-5) << "a gain sent to a voice that has ended";
        // With the loop beneath, the source still has something to sound; otherwise it must fall
        // silent in this same frame.
        EXPECT_EQ(s->maySound(), c.loopBelow);
        s->stop();
        world.destroy(&s->gameObject());
        step();
    }
    // A device may end a voice whenever it likes (a loop included): it is asked every frame.
    DeviceLog device;
    AudioService::of(world).setBackend(std::make_unique<CountingBackend>(device));
    AudioSource* s = source();
    s->setClip(clip("sounds/uno.wav"));
    s->setLoop(true);
    s->play();
    step(5);
    EXPECT_TRUE(s->maySound());
    // The first voice of this device has id 1. The source is not told, so it has to find out by
    // asking.
    device.stopped.push_back(1);  // the device lost it
    step();
    EXPECT_FALSE(s->maySound());
}

// The frame looks only at the sources that may sound; a source that starts sounding again
// must be looked at again, and all of them in the order they were switched on, as before:
// a mixer level change reaches their voices in that order.
TEST_F(Audio, SourcesThatSoundAgainAreFollowedInTheOrderTheyWereSwitchedOn) {
    ASSERT_TRUE(loadAssets(mixer())) << world.assets().errors()[0];
    auto m = world.assets().get<AudioMixer>("mezcla");
    // Created, and so switched on, in the order A, B, C, but started below as C, A, B, so that the
    // two orders cannot be mistaken for each other.
    AudioSource* a = source("A");
    AudioSource* b = source("B");
    AudioSource* c = source("C");
    for (AudioSource* s : {a, b, c}) {
        s->setOutputAudioMixerGroup(AudioMixerGroupRef(m, m->findGroup("Musica")));
        s->setClip(clip("sounds/uno.wav"));
        s->setLoop(true);
    }
    // Steps one frame at a new master level and returns the voices in the order their gains were
    // sent. The calls are cleared first to keep older ones out, and each use needs a level
    // different from the last, as an unchanged gain is not sent.
    const auto gainOrder = [&](float db) {
        backend().clearCalls();
        m->setFloat("Volume", db);
        step();
        std::vector<VoiceId> order;
        for (const auto& call : backend().calls())
            if (call.kind == Kind::SetGain) order.push_back(call.voice);
        return order;
    };
    // Has to be read straight after a play, before another call is recorded.
    const auto lastVoice = [&] { return backend().calls().back().voice; };
    c->play();
    const VoiceId vc = lastVoice();
    step(3);
    a->play();
    const VoiceId va = lastVoice();
    step(3);
    // B's looping clip is set but not started, so the one-shot is its single voice and ends by
    // itself after 30 frames.
    b->playOneShot(clip("sounds/medio.wav"));
    const VoiceId vb = lastVoice();
    EXPECT_EQ(gainOrder(-6.f), (std::vector<VoiceId>{va, vb, vc}));
    a->stop();
    step(40);  // B's one-shot is over
    // A was stopped and B ran out, so C alone is still followed.
    EXPECT_EQ(gainOrder(-3.f), (std::vector<VoiceId>{vc}));
    // B starts before A this time, yet A must come first again: going back among the followed
    // sources restores the old place, not the end of the line.
    b->playOneShot(clip("sounds/medio.wav"));
    const VoiceId vb2 = lastVoice();
    a->play();
    const VoiceId va2 = lastVoice();
    EXPECT_EQ(gainOrder(-9.f), (std::vector<VoiceId>{va2, vb2, vc}));
    c->gameObject().setActive(false);  // switched off: stopped and no longer looked at
    EXPECT_EQ(gainOrder(-1.f), (std::vector<VoiceId>{va2, vb2}));
}
