/*
 * These tests pin down how an event parameter stores its sender and five slots, and what a typed
 * read returns. A slot remembers the kind it was given; reads widen integers and enumerations but
 * do not narrow or convert between other kinds. A read of the wrong kind returns the fallback and
 * logs an error, while empty slots and destroyed objects return it silently.
 */
#include "core/EventParam.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogSinks.h"
#include "engine/World.h"
#include "support/LogCapture.h"

using namespace Drovik;
using Kind = EventParam::Value::Kind;
using Value = EventParam::Value;

namespace paramtest {
enum class Stat { Atk, Hp, CritRate };
// Shares its underlying numbers with Stat, so only a check of the enumeration type can tell the
// two apart.
enum class Gear { Armor, Weapon, None };
struct Record {
    int value = 0;
};
// Unrelated to Record, for asking a stored object for the wrong type.
struct OtherRecord {};
struct Marker : engine::Component {};
}  // namespace paramtest

using namespace paramtest;

TEST(EventParamValue, ConstructorsFillTheSenderThenTheSlotsInOrder) {
    engine::World world;
    EventParam empty;
    for (const Value* v : {&empty.sender, &empty.p0, &empty.p1, &empty.p2, &empty.p3, &empty.p4})
        EXPECT_TRUE(v->IsEmpty());
    auto* marker = world.CreateNode("Sender")->AddComponent<Marker>();
    EventParam full(marker, 1, 2.5f, "three", Stat::CritRate, engine::Vector3(1, 2, 3));
    EXPECT_EQ(full.sender.GetComponent<Marker>(), marker);
    EXPECT_EQ(full.p0.GetInt(), 1);
    EXPECT_FLOAT_EQ(full.p1.GetFloat(), 2.5f);
    EXPECT_EQ(full.p2.GetString(), "three");
    EXPECT_EQ(full.p3.GetEnum<Stat>(), Stat::CritRate);
    EXPECT_FLOAT_EQ(full.p4.GetVector3().z, 3);
    // The small value 5 stays a Long because the argument's type decides the kind, not its size.
    EventParam two(nullptr, true, int64_t{5});
    EXPECT_TRUE(two.sender.IsEmpty());
    EXPECT_TRUE(two.p0.GetBool());
    EXPECT_EQ(two.p1.kind(), Kind::Long);
    EXPECT_TRUE(two.p2.IsEmpty());
}

TEST(EventParamValue, EachKindIsStoredAsItself) {
    engine::World world;
    engine::Node* node = world.CreateNode("N");
    struct Case {
        Value value;
        Kind kind;
    };
    // Narrow integers are stored as Int and doubles as Float. A null pointer of either sort,
    // including an empty shared one, counts as Empty and not as Node or Object.
    const std::vector<Case> cases = {
        {Value(), Kind::Empty},
        {Value(nullptr), Kind::Empty},
        {Value(false), Kind::Bool},
        {Value(7), Kind::Int},
        {Value(int16_t{7}), Kind::Int},
        {Value(int64_t{7}), Kind::Long},
        {Value(0.5), Kind::Float},
        {Value(Gear::Weapon), Kind::Enum},
        {Value(engine::Vector3(1, 0, 0)), Kind::Vector3},
        {Value("text"), Kind::Text},
        {Value(std::string("text")), Kind::Text},
        {Value(node), Kind::Node},
        {Value(node->AddComponent<Marker>()), Kind::Component},
        {Value(std::make_shared<Record>()), Kind::Object},
        {Value(std::shared_ptr<Record>()), Kind::Empty},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].value.kind(), cases[i].kind) << "case " << i;
}

TEST(EventParamValue, EnumerationsAndIntegersWidenLosslessly) {
    engine::World world;
    LogCapture log(world);
    const Value atk(Stat::Hp);
    EXPECT_EQ(atk.GetInt(), 1);
    EXPECT_EQ(atk.GetLong(), 1);
    // A plain integer may be read as any enumeration: 2 becomes CritRate, the third entry.
    EXPECT_EQ(Value(2).GetEnum<Stat>(), Stat::CritRate);
    EXPECT_EQ(Value(-3).GetLong(), -3);
    int64_t big = 0;
    // Fails only if the read succeeds with a different number, which would mean the upper bits
    // were cut off.
    EXPECT_FALSE(Value(int64_t{1} << 40).TryGet(big) && big != (int64_t{1} << 40));
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0);
}

TEST(EventParamValue, AMistypedReadAnswersTheFallbackAndIsLogged) {
    engine::World world;
    LogCapture log(world);
    auto record = std::make_shared<Record>();
    EXPECT_EQ(Value(int64_t{1} << 40).GetInt(-1), -1) << "no narrowing";
    // Atk and Armor are both 0, so comparing numbers alone would return Armor instead of the
    // fallback.
    EXPECT_EQ(Value(Stat::Atk).GetEnum<Gear>(Gear::None), Gear::None) << "another enumeration";
    EXPECT_FLOAT_EQ(Value(3).GetFloat(-1), -1);
    EXPECT_EQ(Value(1.0f).GetInt(-1), -1);
    EXPECT_EQ(Value("1").GetInt(-1), -1);
    EXPECT_EQ(Value(record).GetObject<OtherRecord>(), nullptr);
    EXPECT_EQ(Value(world.CreateNode("N")).GetComponent<Marker>(), nullptr);
    // One error for each of the seven reads above.
    EXPECT_EQ(log.Count(engine::LogKind::Error), 7);
    // Starts as true so that a reset to false would be noticed.
    bool flag = true;
    EXPECT_FALSE(Value(1).TryGet(flag));
    EXPECT_TRUE(flag) << "TryGet leaves its output alone";
    EXPECT_EQ(log.Count(engine::LogKind::Error), 7) << "TryGet does not log";
}

TEST(EventParamValue, EmptySlotsAndGoneObjectsAnswerTheFallbackQuietly) {
    engine::World world;
    LogCapture log(world);
    EXPECT_EQ(Value().GetInt(5), 5);
    EXPECT_EQ(Value().GetString("x"), "x");
    engine::Node* n = world.CreateNode("N");
    Value node(n), component(n->AddComponent<Marker>());
    // The slots do not keep the node or component alive. The kinds still match, so the reads give
    // null without logging.
    world.Destroy(n);
    EXPECT_EQ(node.GetNode(), nullptr);
    EXPECT_EQ(component.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0);
}

TEST(EventParamValue, CopiesAreIndependentButShareTheObjectsTheyName) {
    auto record = std::make_shared<Record>();
    EventParam original(nullptr, 1, record);
    EventParam copy = original;
    copy.p0 = 2;
    // Copying duplicates the slots but not the object behind a shared pointer, so this write is
    // visible through the original as well, while p0 stays 1 there.
    copy.p1.GetObject<Record>()->value = 9;
    EXPECT_EQ(original.p0.GetInt(), 1);
    EXPECT_EQ(original.p1.GetObject<Record>(), record);
    EXPECT_EQ(record->value, 9);
}
