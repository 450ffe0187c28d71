/*
 * Checks the parts of the engine that are seen, heard or felt: particles, audio, haptics, sprites,
 * curves, lines and splines. Timed behaviour is driven by RunFor, which steps a world in frames of
 * 1/60 s, so durations are simulated and the tests never wait for them. Sprite tests feed JSON to
 * the readers and check both what is kept and what is refused, then run over the shipped data.
 * Static calls such as Time::SetTimeScale and Haptics::Light act on the current world, so a world
 * must exist before they are made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AnimationCurve.h"
#include "engine/AudioSource.h"
#include "engine/Haptics.h"
#include "engine/LineRenderer.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/SplineComputer.h"
#include "engine/SplineFollower.h"
#include "engine/SpriteCatalog.h"
#include "engine/Time.h"
#include "engine/World.h"

#include "support/LogCapture.h"
#include "support/ShippedData.h"

using namespace engine;

namespace {
constexpr double FRAME = 1.0 / 60.0;
void RunFor(World& world, double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a quotient that lands just below an integer
    // does not lose one: 0.9 s gives 54 frames and 0.3 s gives 18.
    for (int i = 0, n = static_cast<int>(seconds / FRAME + 0.5); i < n; ++i) world.Step(FRAME);
}
}  // namespace

// ---------------------------------------------------------------- particles

struct ParticleCase {
    const char* name;
    bool loop, unscaled;
    // A scale of 0 stops game time, which separates effects on the scaled clock from those on the
    // unscaled one.
    float worldScale;
    bool playingAfter;  // after 1.2 s of a 1 s play
};
class ParticlePlay : public ::testing::TestWithParam<ParticleCase> {};

TEST_P(ParticlePlay, PlayEndsAfterItsDurationOnItsClock) {
    const ParticleCase c = GetParam();
    World world;
    Node* n = world.CreateNode("Fx");
    auto* fx = n->AddComponent<ParticleSystem>();
    EXPECT_TRUE(fx->isPlaying()) << "plays on activation by default";
    // The effect is already playing when these fields are set, so they must take effect on a play
    // in progress.
    fx->duration = 1;
    fx->loop = c.loop;
    fx->useUnscaledTime = c.unscaled;
    Time::SetTimeScale(c.worldScale);
    RunFor(world, 0.9);
    EXPECT_TRUE(fx->isPlaying());
    // The total is now 1.2 s against a duration of 1 s. With the world stopped, the scaled effect
    // has used none of its duration and still plays, while the unscaled one has ended.
    RunFor(world, 0.3);
    EXPECT_EQ(fx->isPlaying(), c.playingAfter);
}

// The name of each case becomes part of the test name, where googletest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Clocks, ParticlePlay,
                         ::testing::Values(ParticleCase{"once", false, false, 1, false},
                                           ParticleCase{"looping", true, false, 1, true},
                                           ParticleCase{"stoppedWorld", false, false, 0, true},
                                           ParticleCase{"unscaledInStoppedWorld", false, true, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Particles, PlayingGoesOnStopActionAndChildren) {
    World world;
    Node* n = world.CreateNode("Fx");
    // The node is inactive before the component is added, so the first Play below meets an
    // inactive effect. Activating the node later must not start it either, because playOnAwake is
    // off and the refused Play is not remembered.
    n->SetActive(false);
    auto* fx = n->AddComponent<ParticleSystem>();
    fx->playOnAwake = false;
    fx->duration = 0.5f;
    fx->stopAction = ParticleSystem::StopAction::Disable;
    Node* child = n->AddChild("Sparks");
    auto* sparks = child->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    fx->Play();
    EXPECT_FALSE(fx->isPlaying()) << "an inactive effect does not play";
    n->SetActive(true);
    EXPECT_FALSE(fx->isPlaying());
    fx->Play();
    EXPECT_TRUE(sparks->isPlaying()) << "children play with their parent";
    RunFor(world, 0.3);
    fx->Play();  // already playing: goes on, does not restart
    EXPECT_EQ(fx->playCount(), 1);
    // The two runs add up to 0.6 s, past the 0.5 s duration. Had the second Play restarted the
    // effect, it would be only 0.3 s in and still playing.
    RunFor(world, 0.3);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(n->activeSelf()) << "the stop action disabled the effect's node";
}

// ---------------------------------------------------------------- audio

TEST(Audio, IsPlayingEndsAfterTheClipLengthInRealTime) {
    World world;
    auto clip = std::make_shared<AudioClip>(AudioClip{"gem", 0.5f});
    auto* source = world.CreateNode("Sfx")->AddComponent<AudioSource>();
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "no clip, nothing plays";
    source->clip = clip;
    Time::SetTimeScale(0);  // audio ignores the game clock
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 27 frames make 0.45 s, short of the 0.5 s clip; the 6 frames after them reach 0.55 s and
    // pass its end. The time scale stays 0 throughout.
    RunFor(world, 0.45);
    EXPECT_TRUE(source->isPlaying());
    RunFor(world, 0.1);
    EXPECT_FALSE(source->isPlaying());

    source->pitch = 2;
    source->Play();
    // At pitch 2 the 0.5 s clip lasts 0.25 s, so 0.3 s is enough to finish it.
    RunFor(world, 0.3);
    EXPECT_FALSE(source->isPlaying()) << "twice the pitch, half the length";

    source->pitch = 1;
    source->loop = true;
    source->Play();
    // Two seconds is four lengths of the clip, so only looping can keep it playing.
    RunFor(world, 2);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // Loop is still set, so the sound could not have ended by itself; deactivating the node is
    // what stops it.
    source->Play();
    source->node()->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "deactivating stops the sound";
    // The four counted plays are the plain one, the one at double pitch and the two looping ones.
    // The first call had no clip and does not count.
    EXPECT_EQ(source->playCount(), 4);
}

TEST(Audio, HapticsAreRecordedPerWorld) {
    // The order matters: the static haptic calls go to the world created last, and the older one
    // must stay empty.
    World other;
    World world;
    Haptics::Light();
    Haptics::Heavy();
    Haptics::Light();
    const auto& played = world.Local<Haptics>();
    EXPECT_EQ(played.Count(Haptics::Kind::Light), 2);
    EXPECT_EQ(played.Count(Haptics::Kind::Heavy), 1);
    ASSERT_EQ(played.played().size(), 3u);
    EXPECT_EQ(played.played()[1].kind, Haptics::Kind::Heavy);
    EXPECT_TRUE(other.Local<Haptics>().played().empty());
}

// ---------------------------------------------------------------- sprites

TEST(Sprites, CatalogueReadsEntriesAndSkipsBrokenOnes) {
    World world;
    std::vector<std::string> errors;
    world.logSinks().SetStderr(false);
    world.logSinks().Subscribe([&](const std::string& text, const std::string&, LogKind) { errors.push_back(text); });
    auto& catalog = world.Local<SpriteCatalog>();
    // Two entries are usable and four are broken, one error each: a missing size, an unknown
    // shape, zero pixels per unit, and 1e300, which a float can't hold. A broken entry does not
    // stop the others from loading.
    size_t added = catalog.Load(R"({
        "ship": {"size": [200, 100], "pixelsPerUnit": 50, "shape": "triangle", "color": "#FF000080"},
        "dot": {"size": [10, 10]},
        "noSize": {"pixelsPerUnit": 100},
        "badShape": {"size": [1, 1], "shape": "star"},
        "zeroPpu": {"size": [1, 1], "pixelsPerUnit": 0},
        "hugePpu": {"size": [1, 1], "pixelsPerUnit": 1e300}
    })", "sprites.json");
    EXPECT_EQ(added, 2u);
    EXPECT_EQ(errors.size(), 4u) << "a number past float's range is broken, not infinite";
    auto ship = catalog.Get("ship");
    ASSERT_TRUE(ship);
    // World size is pixels divided by pixels per unit: 200 / 50 = 4 and 100 / 50 = 2.
    EXPECT_EQ(ship->worldSize(), (Vector2{4, 2}));
    EXPECT_EQ(ship->shape, Sprite::Shape::Triangle);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_NEAR(ship->color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(catalog.Get("ship"), ship) << "one asset per name";
    // The entry gives no pixelsPerUnit, so this is the default.
    EXPECT_FLOAT_EQ(catalog.Get("dot")->pixelsPerUnit, 100);
    EXPECT_EQ(catalog.Get("missing"), nullptr);
}

TEST(Sprites, AnImageMustStayInsideTheDataFolder) {
    struct Case {
        const char* image;
        bool kept;
    };
    // Parent steps are refused even behind a folder name, as are absolute paths and an empty name.
    const Case cases[] = {
        {"sprites/island.png", true},
        {"island.png", true},
        {"../island.png", false},
        {"sprites/../../island.png", false},
        {"/usr/share/pixmaps/island.png", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        World world;
        // The capture belongs to this case's own world, so the counts below start from zero.
        LogCapture log(world);
        auto sprite = Sprite::FromJson("isle", {{"size", {8, 4}}, {"shape", "circle"}, {"image", c.image}});
        ASSERT_TRUE(sprite) << "a refused image leaves the rest of the sprite";
        EXPECT_EQ(sprite->shape, Sprite::Shape::Circle);
        EXPECT_EQ(sprite->image, c.kept ? c.image : "");
        // A refusal must log one error that names both the sprite and the rejected path; a kept
        // image logs neither.
        EXPECT_EQ(log.Count(LogKind::Error, "\"isle\""), c.kept ? 0 : 1);
        EXPECT_EQ(log.Count(LogKind::Error, std::string("'") + c.image + "'"), c.kept ? 0 : 1);
    }
    // A wrong type refuses the whole sprite, unlike a bad path, which costs it only the image.
    // Leaving the image out is fine and gives an empty name.
    EXPECT_EQ(Sprite::FromJson("isle", {{"size", {8, 4}}, {"image", 3}}), nullptr) << "an image is a text";
    EXPECT_EQ(Sprite::FromJson("isle", {{"size", {8, 4}}})->image, "");
}

// Nine-slice borders: left, bottom, right, top, in the sprite's pixels, never wider than it.
TEST(Sprites, BordersAreFourWidthsThatFitTheSprite) {
    struct Case {
        const char* json;
        bool kept;
    };
    // Opposite borders are added and compared with the size. In the second case 32 + 32 = 64 just
    // fits the width; in the third 40 + 32 = 72 does not, and in the fourth 20 + 20 = 40 exceeds
    // the height of 32. The rest fail on a negative width, a wrong count or a wrong type.
    const Case cases[] = {
        {R"({"size": [64, 32], "border": [8, 4, 16, 12]})", true},
        {R"({"size": [64, 32], "border": [32, 0, 32, 0]})", true},
        {R"({"size": [64, 32], "border": [40, 0, 32, 0]})", false},
        {R"({"size": [64, 32], "border": [0, 20, 0, 20]})", false},
        {R"({"size": [64, 32], "border": [8, -1, 8, 8]})", false},
        {R"({"size": [64, 32], "border": [8, 8, 8]})", false},
        {R"({"size": [64, 32], "border": [8, "8", 8, 8]})", false},
        {R"({"size": [64, 32], "border": 8})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto sprite = Sprite::FromJson("frame", nlohmann::json::parse(c.json));
        EXPECT_EQ(sprite != nullptr, c.kept);
    }
    auto sliced = Sprite::FromJson("frame", nlohmann::json::parse(cases[0].json));
    EXPECT_TRUE(sliced->hasBorder());
    EXPECT_EQ((std::vector<float>(sliced->border, sliced->border + 4)), (std::vector<float>{8, 4, 16, 12}));
    EXPECT_FALSE(Sprite::FromJson("plain", nlohmann::json::parse(R"({"size": [4, 4]})"))->hasBorder());
}

TEST(Sprites, ShippedSpritesAllLoad) {
    const std::string text = ShippedDataText("sprites.json");
    ASSERT_FALSE(text.empty()) << "data/sprites.json is missing";
    World world;
    SpriteCatalog catalog;
    // Load returns how many entries it added, so equality with the table's size means none was
    // skipped.
    EXPECT_EQ(catalog.Load(text), nlohmann::json::parse(text).size());
}

// Every picture the shipped sprites name is a PNG file in the data folder.
TEST(Sprites, EveryShippedPictureIsThere) {
    const nlohmann::json table = nlohmann::json::parse(ShippedDataText("sprites.json"));
    for (const auto& [name, entry] : table.items()) {
        if (!entry.contains("image")) continue;
        SCOPED_TRACE(name);
        const std::string text = ShippedDataText(entry["image"].get<std::string>());
        // A PNG file opens with an eight-byte signature whose second to fourth bytes spell PNG, so
        // a usable file must be longer than eight bytes.
        ASSERT_GT(text.size(), 8u) << "missing or empty picture";
        EXPECT_EQ(text.substr(1, 3), "PNG");
    }
}

// ---------------------------------------------------------------- curves and lines

TEST(Curves, EvaluatesBetweenKeysAndHoldsTheEnds) {
    struct Case {
        AnimationCurve curve;
        float t, expected;
    };
    // The line from (0, 0) to (2, 4) has slope 2, so 0.5 gives 1, while -1 and 3 hold the end
    // values 0 and 4. The ease follows 3t² - 2t³, so 0.1 gives 0.03 - 0.002 = 0.028. A curve
    // without keys answers 0.
    const std::vector<Case> cases = {
        {AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},  {AnimationCurve::Linear(0, 0, 2, 4), -1, 0},
        {AnimationCurve::Linear(0, 0, 2, 4), 3, 4},        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f}, {AnimationCurve::Constant(0, 1, 7), 0.4f, 7},
        {AnimationCurve(), 0.5f, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(cases[i].curve.Evaluate(cases[i].t), cases[i].expected, 1e-5) << "case " << i;
}

TEST(Lines, GrowingKeepsPointsAndOutOfRangeIsIgnored) {
    World world;
    auto* line = world.CreateNode("Chain")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 2, 0});
    // With two points, index 5 is out of range and must not grow the line. Point 2, added by the
    // next call, therefore reads as zero, as does index 7 later.
    line->SetPosition(5, {9, 9, 9});
    line->SetPositionCount(3);
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(1), (Vector3{1, 2, 0}));
    EXPECT_EQ(line->GetPosition(2), Vector3{});
    EXPECT_EQ(line->GetPosition(7), Vector3{});
}

// ---------------------------------------------------------------- splines

struct SplineFixture : ::testing::Test {
    World world;
    SplineComputer* path = nullptr;
    void SetUp() override {
        Node* n = world.CreateNode("Path");
        // The node is moved off the origin so that local and world points differ: in world space
        // the path runs through (10, 0), (14, 0) and (14, 6).
        n->transform().SetLocalPosition({10, 0, 0});
        path = n->AddComponent<SplineComputer>();
        path->type = SplineComputer::Type::Linear;
        path->SetPoints({{0, 0, 0}, {4, 0, 0}, {4, 6, 0}});  // 4 then 6 units long
    }
};

TEST_F(SplineFixture, EvaluatesByPercentInWorldSpace) {
    // Percent is split by segment, not by length: 0.5 is the corner although it lies 4 units into
    // 10, and 0.75 is halfway up the second segment, at y = 3. Values past 1 hold the end.
    EXPECT_EQ(path->EvaluatePosition(0), (Vector3{10, 0, 0}));
    EXPECT_EQ(path->EvaluatePosition(0.5), (Vector3{14, 0, 0})) << "each segment takes an equal share";
    EXPECT_EQ(path->EvaluatePosition(0.75), (Vector3{14, 3, 0}));
    EXPECT_EQ(path->EvaluatePosition(2), (Vector3{14, 6, 0}));
    EXPECT_NEAR(path->CalculateLength(), 10, 1e-4);
    EXPECT_NEAR(path->EvaluateDirection(0.8).y, 1, 1e-5);
    path->type = SplineComputer::Type::CatmullRom;
    // With three points, 0.5 falls exactly on the middle one, which the curve shares with the
    // straight path.
    EXPECT_NEAR(path->EvaluatePosition(0.5).x, 14, 1e-5) << "Catmull-Rom passes through its points";
}

TEST_F(SplineFixture, FollowerMovesByDistanceAndWraps) {
    Node* plane = world.CreateNode("Plane");
    auto* follower = plane->AddComponent<SplineFollower>();
    follower->SetSpline(path);
    follower->followSpeed = 5;
    follower->wrapMode = SplineFollower::Wrap::Clamp;
    int ends = 0;
    follower->onEndReached.AddListener([&] { ++ends; });
    // The remaining 59 frames bring the total to one second. At speed 5 that is 4 units to the
    // corner and 1 unit up, hence (14, 1).
    world.Step(FRAME);  // Start places it
    RunFor(world, 1.0 - FRAME);
    EXPECT_NEAR(plane->transform().position().x, 14.0f, 0.01f) << "5 units along: the corner";
    EXPECT_NEAR(plane->transform().position().y, 1.0f, 0.1f);
    // Two more seconds would cover 10 units with only 5 left, so the follower rests at the end;
    // the event must not repeat on the frames spent there.
    RunFor(world, 2);
    EXPECT_EQ(plane->transform().position(), (Vector3{14, 6, 0}));
    EXPECT_EQ(ends, 1) << "clamped at the end, reported once";

    follower->wrapMode = SplineFollower::Wrap::Loop;
    // 0.9 is 0.8 of the second segment, y = 4.8, which leaves 1.2 units. The 1.3 units left over
    // after wrapping put it at x = 10 + 1.3.
    follower->SetPercent(0.9);
    RunFor(world, 0.5);  // 2.5 units: 1.2 to the end, 1.3 past the start
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(plane->transform().position().x, 11.3f, 0.1f);
}

TEST_F(SplineFixture, FollowerSpeedCountsInItsUnit) {
    Node* plane = world.CreateNode("Plane");
    auto* follower = plane->AddComponent<SplineFollower>();
    follower->SetSpline(path);
    follower->followSpeed = 150;
    // Speed is multiplied by the unit: 150 × 0.02 = 3, so after one second x is 10 + 3 = 13.
    follower->speedUnit = 0.02f;  // 3 world units a second
    world.Step(FRAME);
    RunFor(world, 1.0 - FRAME);
    EXPECT_NEAR(plane->transform().position().x, 13.0f, 0.01f);
}
