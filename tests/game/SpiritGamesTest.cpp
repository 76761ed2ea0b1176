// The spirit-banishing games on their shipped contents: the phantom bells, the shadow people and the
// witchfinder release a few creatures, count each arrival at the portal and release one more, and end
// when all have arrived; a reset shows 0 of the container's creatures and keeps the arrived ones
// counted. The witchfinder releases none before its Game1 card is continued, and its witchhunter
// follows the last soul once. The doppelganger's figures appear only after its Game1 card, and its
// portal's arrival ends the game. The bells ring, shimmer and fall silent.

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLibrary.h"
#include "engine/device/SettingsStore.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/AI/RoamingAI.h"
#include "game/Scripts/Games/Banishable.h"
#include "game/Scripts/Games/Spirits/BanishingGameManager.h"
#include "game/Scripts/Games/Spirits/BellRinging.h"
#include "game/Scripts/Games/Spirits/DoppelgangerGameManager.h"
#include "game/Scripts/Games/Spirits/WitchfinderManager.h"
#include "tests/game/GameFixture.h"

#include <string>
#include <vector>

using namespace engine;
using Tovik::Games::Banishable;
using Tovik::Games::BanishingGameManager;
using Tovik::Games::BellRinging;
using Tovik::Games::GameManager;
using Tovik::Games::GamePhase;
using Tovik::Games::WitchfinderManager;

namespace {

class SpiritContent : public testing_support::GameFixture {
protected:
    /// Instances the shipped content `key` as the experience `id`; the content is live at once.
    void Load(const char* key, int id) {
        UseShippedContent(library);
        rig->nearest = experiences[static_cast<size_t>(id)];
        const ContentTemplate* content = library.LoadTemplate(key);
        ASSERT_TRUE(content) << key << ": " << (log.Lines().empty() ? "" : log.Lines().back());
        root = content->Instantiate();
        ASSERT_TRUE(root);
        manager = root->GetComponent<GameManager>();
        Frames(1);
    }

    std::string Errors() const {
        std::string out;
        for (const std::string& line : log.Lines())
            if (line.rfind("Error: ", 0) == 0)
                out += line + "\n";
        return out;
    }
    Transform* Find(const std::string& path) const { return root->transform().Find(path); }
    GameObject* Object(const std::string& path) const {
        Transform* t = Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    bool Shown(const std::string& path) const {
        GameObject* go = Object(path);
        return go && go->activeInHierarchy();
    }
    std::string Counter() const {
        return Object("GameCanvas/BottomToolbar/Counter")->GetComponent<UiText>()->text;
    }
    void Press(const std::string& path) { Object(path)->GetComponent<Button>()->Click(); }
    /// Begin, then the one Game1 card.
    void StartPlay() {
        Press("GameCanvas/Card/BeginButton");
        Press("GameCanvas/Card/ContinueButton");
        Frames(1);
    }
    /// The creatures below `container`, in order.
    std::vector<Banishable*> Creatures(const std::string& container) const {
        std::vector<Banishable*> out;
        Transform* c = Find(container);
        for (int i = 0; c && i < c->childCount(); ++i)
            out.push_back(c->GetChild(i)->gameObject().GetComponent<Banishable>());
        return out;
    }
    static int ActiveCount(const std::vector<Banishable*>& creatures) {
        int n = 0;
        for (Banishable* b : creatures)
            n += b->gameObject().activeSelf() && !b->banished ? 1 : 0;
        return n;
    }
    static Banishable* FirstOut(const std::vector<Banishable*>& creatures) {
        for (Banishable* b : creatures)
            if (b->gameObject().activeSelf() && !b->banished)
                return b;
        return nullptr;
    }
    /// Runs frames until `done` holds, at most `seconds` of game time; whether it held.
    template <class F>
    bool RunUntil(F done, float seconds = 12) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }
    /// Banishes a released creature once it roams, as a tap does, and waits for its arrival (the
    /// counter changes).
    void ReturnOne(const std::vector<Banishable*>& creatures) {
        Banishable* b = FirstOut(creatures);
        ASSERT_TRUE(b) << "no creature out";
        Banish(b);
        const std::string before = Counter();
        ASSERT_TRUE(RunUntil([&] { return b->banished; })) << b->gameObject().name() << " never arrived";
        EXPECT_NE(Counter(), before);
    }

    /// Waits until the creature roams, then banishes it.
    void Banish(Banishable* b) {
        auto* ai = b->gameObject().GetComponent<RoamingAI>();
        ASSERT_TRUE(ai);
        ASSERT_TRUE(RunUntil([&] { return ai->state == RoamingAI::State::Roaming; }, 6))
            << b->gameObject().name() << " never roamed";
        ai->BanishNow();
        ASSERT_EQ(ai->state, RoamingAI::State::Banished);
    }

    ContentLibrary library{types};
    GameObject* root = nullptr;
};

struct Game {
    const char* content;
    int id;
    const char* container;
    int total;
    int releasedAtStart; // at placement; the witchfinder's come with its Game1 card
};

class SpiritGames : public SpiritContent, public ::testing::WithParamInterface<Game> {};

const Game kGames[] = {
    {"experiences/PhantomBells", 5, "World/Ringers", 6, 2},
    {"experiences/ShadowPeople", 6, "World/Shadows", 5, 3},
    {"experiences/Witchfinder", 9, "World/Souls", 6, 0},
};

TEST_P(SpiritGames, ThePlacedContentHidesItsCreaturesReleasesAFewAndCountsFromZero) {
    const Game& g = GetParam();
    Load(g.content, g.id);
    EXPECT_EQ(log.Count("Set GameManager instance"), 1);
    const std::vector<Banishable*> creatures = Creatures(g.container);
    ASSERT_EQ(static_cast<int>(creatures.size()), g.total);
    EXPECT_EQ(ActiveCount(creatures), g.releasedAtStart);
    EXPECT_EQ(Counter(), "Lost souls returned\n0/" + std::to_string(g.total));
    EXPECT_FALSE(Shown("GameCanvas/BottomToolbar"));
    EXPECT_EQ(log.ErrorCount(), 0) << Errors();
}

TEST_P(SpiritGames, EachArrivalCountsAndReleasesOneMoreUntilTheLastEndsTheGame) {
    const Game& g = GetParam();
    Load(g.content, g.id);
    StartPlay();
    EXPECT_TRUE(Shown("GameCanvas/BottomToolbar"));
    const std::vector<Banishable*> creatures = Creatures(g.container);
    const int atOnce = ActiveCount(creatures);
    EXPECT_EQ(atOnce, g.releasedAtStart ? g.releasedAtStart : 3);
    for (int k = 1; k <= g.total; ++k) {
        ReturnOne(creatures);
        EXPECT_EQ(Counter(), "Lost souls returned\n" + std::to_string(k) + "/" + std::to_string(g.total));
        EXPECT_EQ(ActiveCount(creatures), std::min(atOnce, g.total - k)) << "after arrival " << k;
    }
    // The phantom bells and the shadow people end at the last arrival; the witchfinder when its
    // witchhunter has followed the souls.
    EXPECT_TRUE(RunUntil([&] { return manager->gamePhase == GamePhase::End; }, 12));
    EXPECT_EQ(SettingsStore::GetString("experience:" + std::to_string(g.id)), "True");
    EXPECT_TRUE(Shown("GameCanvas/EndUI/LookAtPortalScreen"));
    EXPECT_EQ(log.ErrorCount(), 0) << Errors();
}

TEST_P(SpiritGames, AResetShowsNoneOfTheContainersCreaturesButKeepsTheArrivedOnesCounted) {
    const Game& g = GetParam();
    Load(g.content, g.id);
    StartPlay();
    const std::vector<Banishable*> creatures = Creatures(g.container);
    ReturnOne(creatures);
    manager->OnReset();
    EXPECT_EQ(manager->gamePhase, GamePhase::ScanArea);
    EXPECT_EQ(Counter(), "Lost souls returned\n0/" + std::to_string(g.total));
    // The creatures out stay out; the next arrival shows the true count.
    ASSERT_GT(ActiveCount(creatures), 0);
    ReturnOne(creatures);
    EXPECT_EQ(Counter(), "Lost souls returned\n2/" + std::to_string(g.total));
}

INSTANTIATE_TEST_SUITE_P(Contents, SpiritGames, ::testing::ValuesIn(kGames), [](const auto& info) {
    std::string name = info.param.content;
    return name.substr(name.rfind('/') + 1);
});

class Witchfinder : public SpiritContent {
protected:
    Witchfinder() { Load("experiences/Witchfinder", 9); }
    Banishable* Hunter() const { return Object("World/Witchhunter")->GetComponent<Banishable>(); }
};

TEST_F(Witchfinder, NoSoulComesOutBeforeTheGame1CardIsContinued) {
    const std::vector<Banishable*> souls = Creatures("World/Souls");
    Press("GameCanvas/Card/BeginButton");
    Frames(30);
    EXPECT_EQ(ActiveCount(souls), 0);
    Press("GameCanvas/Card/ContinueButton");
    EXPECT_EQ(ActiveCount(souls), 3);
}

TEST_F(Witchfinder, TheWitchhunterFollowsTheLastSoulOnceAndItsArrivalEndsTheGame) {
    StartPlay();
    int banishStarts = 0;
    Hunter()->OnBanishStart.AddListener([&] { ++banishStarts; });
    const std::vector<Banishable*> souls = Creatures("World/Souls");
    for (int k = 0; k < 6; ++k)
        ReturnOne(souls);
    ASSERT_EQ(Counter(), "Lost souls returned\n6/6");
    auto* wf = static_cast<WitchfinderManager*>(manager);
    EXPECT_TRUE(wf->WitchhunterSequenceStarted());
    // Its cringe at once, its banish 2 s later.
    Frames(3);
    EXPECT_EQ(Hunter()->gameObject().GetComponent<Animator>()->currentStateName(), "Cringe");
    Frames(110);
    EXPECT_EQ(banishStarts, 0);
    Frames(15);
    EXPECT_EQ(banishStarts, 1);
    EXPECT_EQ(manager->gamePhase, GamePhase::Game1);
    ASSERT_TRUE(RunUntil([&] { return Hunter()->banished; }));
    EXPECT_EQ(manager->gamePhase, GamePhase::End);
    EXPECT_EQ(SettingsStore::GetString("experience:9"), "True");
    // The portal reports the witchhunter's arrival as one more; the sequence does not run again.
    Frames(300);
    EXPECT_EQ(banishStarts, 1);
    EXPECT_EQ(Counter(), "Lost souls returned\n6/6");
    EXPECT_EQ(log.ErrorCount(), 0) << Errors();
}

class Doppelganger : public SpiritContent {
protected:
    Doppelganger() { Load("experiences/Doppelganger", 8); }
};

TEST_F(Doppelganger, TheFiguresAppearOnlyAfterTheGame1Card) {
    for (const char* f : {"Reflection_A", "Reflection_B", "Doppelganger"})
        EXPECT_FALSE(Shown(std::string("World/Figures/") + f)) << f;
    Press("GameCanvas/Card/BeginButton");
    Frames(30);
    for (const char* f : {"Reflection_A", "Reflection_B", "Doppelganger"})
        EXPECT_FALSE(Shown(std::string("World/Figures/") + f)) << f;
    Press("GameCanvas/Card/ContinueButton");
    for (const char* f : {"Reflection_A", "Reflection_B", "Doppelganger"})
        EXPECT_TRUE(Shown(std::string("World/Figures/") + f)) << f;
    // The toolbar comes with them, for its Map button; the doppelganger has no counter.
    EXPECT_TRUE(Shown("GameCanvas/BottomToolbar"));
    EXPECT_FALSE(Shown("GameCanvas/BottomToolbar/Counter"));
}

TEST_F(Doppelganger, TheDoppelgangersArrivalAtThePortalEndsTheGame) {
    StartPlay();
    Banishable* double_ = Object("World/Figures/Doppelganger")->GetComponent<Banishable>();
    ASSERT_TRUE(double_);
    EXPECT_EQ(Object("World/Figures/Doppelganger/Body/BlobShadow"), nullptr);
    EXPECT_NE(Object("World/Figures/Reflection_A/Body/BlobShadow"), nullptr);
    Banish(double_);
    ASSERT_TRUE(RunUntil([&] { return double_->banished; }));
    EXPECT_EQ(manager->gamePhase, GamePhase::End);
    EXPECT_EQ(SettingsStore::GetString("experience:8"), "True");
    EXPECT_TRUE(Shown("GameCanvas/EndUI/LookAtPortalScreen"));
    EXPECT_EQ(log.ErrorCount(), 0) << Errors();
}

class Bells : public SpiritContent {
protected:
    Bells() { Load("experiences/PhantomBells", 5); }
    BellRinging* Bell(const char* name) const {
        return Object(std::string("World/Belfry/") + name)->GetComponent<BellRinging>();
    }
};

TEST_F(Bells, ABellRingsForFourOrTenSecondsShimmersAndFallsSilentWhenStopped) {
    BellRinging* bell = Bell("Bell_A");
    ASSERT_TRUE(bell && bell->audioSource);
    EXPECT_FALSE(Shown("World/Belfry/Bell_A/Shimmer"));
    bell->RingBell4Seconds();
    EXPECT_TRUE(bell->audioSource->isPlaying());
    EXPECT_EQ(bell->audioSource->clip.Get(), bell->ringing4Seconds.Get());
    EXPECT_NEAR(bell->ringing4Seconds->length(), 4.0f, 0.05f);
    EXPECT_TRUE(Shown("World/Belfry/Bell_A/Shimmer"));
    EXPECT_FALSE(Shown("World/Belfry/Bell_B/Shimmer"));
    bell->StopAudio();
    EXPECT_FALSE(bell->audioSource->isPlaying());
    bell->RingBell10Seconds();
    EXPECT_NEAR(bell->audioSource->clip->length(), 10.0f, 0.05f);
    bell->SetEnabled(false);
    EXPECT_FALSE(bell->audioSource->isPlaying());
    EXPECT_EQ(log.ErrorCount(), 0) << Errors();
}

} // namespace
