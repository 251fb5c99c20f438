/*
 * Runs the music player's endless loop on stepped time and checks when each voice starts and
 * stops. The loop plays a track, waits for a pause and moves on through one shuffled order.
 * PlayNext cuts whichever of the two waits is under way, and destroying or disabling the player
 * ends the loop. The log lines tell which wait was cut, so many tests check them along with the
 * voices. Times are compared with a tolerance of one frame, because the loop acts only when a
 * frame is stepped.
 */
#include "Game/Scripts/Core/Sound/MusicPlayer.h"

#include <gtest/gtest.h>

#include <set>

#include "Engine/Time/Random.h"
#include "tests/Engine/Audio/AudioTestSupport.h"

using Engine::AudioClip;

namespace {

constexpr double kFrame = Engine::Time::kFixedStep;

class MusicPlayerTest : public ::testing::Test, public TestSupport::AudioFixture {
protected:
    // A player over clips of these lengths (named A, B, C ...).
    MusicPlayer* Make(std::vector<double> lengths, float delay = 0.5f, float fadeIn = 0.2f, float fadeOut = 0.3f) {
        // The tracks and settings are filled in while the prefab is being instantiated, because
        // the player starts its first track within that same call. The lambda captures by
        // reference, which works as it is used before Make returns.
        Engine::Prefab prefab{"MusicPlayer", [&](Engine::GameObject& root) {
                                  auto* p = root.AddComponent<MusicPlayer>();
                                  for (size_t i = 0; i < lengths.size(); ++i) {
                                      // Names follow the position in the list: index 0 gives A,
                                      // index 2 gives C.
                                      std::string name(1, static_cast<char>('A' + i));
                                      auto* track = Engine::GameObject::Create(name, &root.transform());
                                      auto* s = track->AddComponent<Engine::AudioSource>();
                                      s->clip = AudioClip::Create(name, lengths[i]);
                                      s->outputAudioMixerGroup = music;
                                      p->_audioSources.emplace_back(s);
                                  }
                                  p->_delayBetweenPlaybacks = delay;
                                  // Both fades are linear, so the volume expected partway through
                                  // is a simple fraction of the fade time.
                                  p->_fadeInConfiguration = {fadeIn, Engine::Ease::Linear};
                                  p->_fadeOutConfiguration = {fadeOut, Engine::Ease::Linear};
                              }};
        return Engine::Instantiate(prefab)->GetComponent<MusicPlayer>();
    }
    // Lists the clips in the order they started, including those that have already ended.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& v : backend->voices()) names.push_back(v.clip->name());
        return names;
    }
    double Now() const { return Engine::Async::Now(); }

    std::shared_ptr<Engine::AudioMixer> mixer = TestMixer();
    std::shared_ptr<Engine::AudioMixerGroup> music = mixer->FindGroup("Music");
};

}  // namespace

TEST_F(MusicPlayerTest, TracksFollowOneShuffledOrderWithThePauseBetweenThem) {
    Engine::Random::InitState(7);
    MusicPlayer* player = Make({1.0, 1.5, 2.0});
    std::vector<std::string> order;
    // The expected order is read from the player instead of being written down, so the test does
    // not depend on what this seed happens to draw.
    for (const auto& s : player->orderedSources()) order.push_back(s->clip->name());
    ASSERT_EQ(std::set<std::string>(order.begin(), order.end()), (std::set<std::string>{"A", "B", "C"}));
    // The first track starts within the creation call.
    ASSERT_EQ(Played(), std::vector<std::string>{order[0]});

    // One round is 4.5 s of music and three pauses of 0.5 s, so 6 s. Two rounds take 12 s, when a
    // seventh track would start; stopping at 11.9 s leaves exactly six.
    StepSeconds(2 * (4.5 + 3 * 0.5) - 0.1);  // two rounds, less the last pause
    std::vector<std::string> expected = order;
    expected.insert(expected.end(), order.begin(), order.end());
    ASSERT_EQ(Played(), expected);
    const auto& v = backend->voices();
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(v[i].End() - v[i].start, v[i].clip->length(), kFrame);
        EXPECT_NEAR(v[i + 1].start - v[i].End(), 0.5, kFrame + 1e-9);
    }
    // Only interrupted waits are logged, so two undisturbed rounds must leave nothing.
    EXPECT_TRUE(log.empty());
}

TEST_F(MusicPlayerTest, TheOrderIsDrawnFromTheGlobalRandomGenerator) {
    std::set<std::string> orders;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Engine::Random::InitState(seed);
        MusicPlayer* p = Make({1, 1, 1});
        std::string order;
        for (const auto& s : p->orderedSources()) order += s->clip->name();
        orders.insert(order);
        Engine::Destroy(&p->gameObject());
        // Lets the destroy take effect before the next pass creates its own player.
        Step();
    }
    // Three tracks have six possible orders; twelve seeds must give at least three of them.
    EXPECT_GT(orders.size(), 2u);
}

TEST_F(MusicPlayerTest, PlayNextDuringATrackCutsItAndWaitsThePause) {
    MusicPlayer* player = Make({3.0, 3.0});
    StepSeconds(1.0);
    player->PlayNext();
    player->PlayNext();  // the same wait: no second skip
    const double asked = Now();
    Step();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Playback of current music is interrupted"});
    ASSERT_NE(backend->Find(1), nullptr);
    // Copied, so the figures of the first voice stay at hand after the backend has added the
    // second.
    const auto first = *backend->Find(1);
    // PlayNext only asks for the cut, and the loop carries it out one frame later. The full pause
    // is then still kept before the second track.
    EXPECT_NEAR(first.stoppedAt, asked + kFrame, 1e-9);
    EXPECT_EQ(backend->voices().size(), 1u);
    StepSeconds(0.5);
    ASSERT_EQ(backend->voices().size(), 2u);
    EXPECT_NEAR(backend->voices()[1].start - first.stoppedAt, 0.5, kFrame + 1e-9);
    EXPECT_NE(backend->voices()[1].clip, first.clip);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(MusicPlayerTest, PlayNextDuringThePauseStartsTheNextTrackAtOnce) {
    // The long pause makes the skip visible: left alone, the second track would start at about 6
    // s, not right after 1.5 s.
    MusicPlayer* player = Make({1.0, 1.0}, /*delay=*/5.0f);
    StepSeconds(1.5);  // the first track is over, the pause has begun
    ASSERT_EQ(backend->voices().size(), 1u);
    player->PlayNext();
    player->PlayNext();
    const double asked = Now();
    Step();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Transition between songs was interrupted"});
    ASSERT_EQ(backend->voices().size(), 2u);
    EXPECT_NEAR(backend->voices()[1].start, asked + kFrame, 1e-9);
    // The new track was not cut by the second call: it plays its whole length.
    StepSeconds(1.2);
    EXPECT_NEAR(backend->voices()[1].End() - backend->voices()[1].start, 1.0, kFrame);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(MusicPlayerTest, EachTrackFadesInHoldsAndFadesOutByItsLength) {
    MusicPlayer* player = Make({120.0}, 1.0f, /*fadeIn=*/2.0f, /*fadeOut=*/3.0f);
    auto* source = player->orderedSources()[0].Get();
    struct Sample {
        double at;
        float volume;
    };
    // The fade in covers 0 to 2 s and the fade out 117 to 120 s. At 118.5 s half of the 3 s
    // remain, giving 0.5, and at 119.9 s the remaining 0.1 s gives 1/30.
    const Sample samples[] = {{1.0, 0.5f}, {2.0, 1.0f}, {60.0, 1.0f}, {117.0, 1.0f}, {118.5, 0.5f}, {119.9, 1.0f / 30}};
    for (const auto& s : samples) {
        // The sample times are absolute, so each step covers only the distance from the current
        // time.
        StepSeconds(s.at - Now());
        EXPECT_NEAR(source->volume(), s.volume, 0.01) << "at " << s.at;
        EXPECT_NEAR(backend->voices()[0].gain, s.volume * Engine::AudioMixer::DbToGain(-6), 0.01) << "at " << s.at;
    }
    // This lands at 120.1 s, inside the 1 s pause. A longer step would reach the point where the
    // only track starts again.
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(MusicPlayerTest, DestroyingThePlayerEndsTheLoopWithTheMessagesOfTheWaitItCut) {
    struct Case {
        const char* what;
        double destroyAt;
        std::vector<std::string> log;
    };
    // The first track lasts 1 s and the pause runs from 1 to 3 s, so 0.5 falls in the track and
    // 1.5 in the pause. Only the cut track is followed by the message that the player is disabled.
    const Case cases[] = {
        {"during a track", 0.5, {"Playback of current music is interrupted", "Music Player is disabled"}},
        {"during the pause", 1.5, {"Transition between songs was interrupted"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases share one backend, so the voices of the earlier case are counted first and
        // each case may add just one.
        const size_t voicesBefore = backend->voices().size();
        MusicPlayer* player = Make({1.0, 1.0}, 2.0f);
        StepSeconds(c.destroyAt);
        Engine::Destroy(&player->gameObject());
        // Far longer than the 2 s pause, so a loop that had survived would have started another
        // track by now.
        StepSeconds(10);
        EXPECT_EQ(TakeLog(), c.log);
        EXPECT_EQ(backend->voices().size(), voicesBefore + 1);
        EXPECT_EQ(Engine::Async::PendingCount(), 0u);
        EXPECT_FALSE(MusicPlayer::Instance);
    }
}

TEST_F(MusicPlayerTest, DisablingThePlayerEndsTheLoopWhenTheTrackEnds) {
    MusicPlayer* player = Make({1.0, 1.0});
    StepSeconds(0.5);
    player->SetEnabled(false);
    // At 0.9 s the track is still playing and nothing is logged, as disabling does not cut it. The
    // loop notices once the track has ended at 1 s.
    StepSeconds(0.4);
    EXPECT_TRUE(log.empty());
    StepSeconds(0.2);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Music Player is disabled"});
    player->SetEnabled(true);  // does not start it again
    StepSeconds(5);
    EXPECT_EQ(backend->voices().size(), 1u);
    player->PlayNext();  // nothing left to cut
    Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(MusicPlayerTest, AnEmptyTrackListPlaysNothing) {
    MusicPlayer* player = Make({});
    player->PlayNext();
    StepSeconds(2);
    EXPECT_TRUE(backend->voices().empty());
    EXPECT_TRUE(log.empty());
    // With no tracks the loop must end by itself; a wait left pending here would mean that it was
    // still running.
    EXPECT_EQ(Engine::Async::PendingCount(), 0u);
}
