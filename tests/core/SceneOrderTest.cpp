/*
 * Checks the ordering rules that SceneOrder::Broken applies to a list of class names. Each test
 * feeds it lists and compares the broken rules, flattened to text, with the expected ones. The
 * full scene list must break none, and each short list must break exactly the rules named beside
 * it.
 */
#include "core/SceneOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Drovik::SceneOrder;

namespace {
// Joins each broken rule as "first<then", so a failed comparison prints readable pairs instead of
// rule structs.
std::vector<std::string> BrokenPairs(const std::vector<std::string>& order) {
    std::vector<std::string> out;
    for (const auto& rule : SceneOrder::Broken(order)) out.push_back(std::string(rule.first) + "<" + std::string(rule.then));
    return out;
}
}  // namespace

TEST(SceneOrder, TheGameScenesOrderHoldsEveryRule) {
    const std::vector<std::string> order{
        "ConsentController",  "ServicesController", "IAPController",    "DataController",
        "DateTimeController", "TapController",      "ResearchController", "MasteryController",
        "TraitController",    "AccessoriesController", "PlayerBattleController", "FleetController",
        "ABTestController",   "TutorialController", "GameController",   "WaveController"};
    EXPECT_TRUE(BrokenPairs(order).empty());
}

TEST(SceneOrder, EachMisplacedMemberBreaksItsRule) {
    struct Case {
        std::vector<std::string> order;
        std::vector<std::string> broken;
    };
    // The star stands for any other class: ConsentController breaks its rule as soon as something,
    // here DataController, precedes it.
    const Case cases[] = {
        {{"PlayerBattleController", "DataController"}, {"DataController<PlayerBattleController"}},
        {{"DataController", "PlayerBattleController", "TraitController"}, {"TraitController<PlayerBattleController"}},
        {{"IAPController", "ServicesController"}, {"ServicesController<IAPController"}},
        {{"GameController", "ABTestController", "TutorialController"}, {"ABTestController<GameController"}},
        {{"ABTestController", "WaveController", "GameController"}, {"GameController<WaveController"}},
        {{"DataController", "ConsentController"}, {"ConsentController<*"}},
        // A rule whose classes are not both in the scene holds.
        {{"WaveController", "TraitController"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(BrokenPairs(c.order), c.broken) << c.order.front();
}
