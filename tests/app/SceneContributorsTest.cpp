/*
 * Compares the contributors gathered in the running game scene with the order written down in
 * ContributorOrder. Both sides are reduced to lists of class names, the gathered one from each
 * object's runtime type and the written one from its kind, so a mismatch prints readable names. A
 * contributor that is added, lost or moved on one side alone fails the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/Controllers.h"
#include "core/TypeName.h"
#include "engine/Ref.h"
#include "modes/TapController.h"
#include "state/ContributorOrder.h"
#include "state/FleetController.h"
#include "state/GameResourcesController.h"
#include "state/IAmmunitionMultiply.h"
#include "state/PlayerBattleController.h"
#include "state/StatContributors.h"
#include "support/GameWorld.h"

using namespace Drovik;

namespace {

std::string ClassName(const std::type_info& type) {
    const std::string name = TypeName(std::type_index(type));
    // Cuts after the last colon: "Drovik::Fleet" has it at index 7, so the rest from 8 is "Fleet".
    // A name without a namespace is returned whole.
    const size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

/// The class names of what an aggregator gathered, in its order.
template <class C>
std::vector<std::string> Gathered(const std::vector<engine::Ref<C>>& contributors) {
    std::vector<std::string> names;
    // typeid of the dereferenced object gives its actual class, not the interface C. An empty
    // reference becomes "(gone)" and shows up as a difference instead of a crash.
    for (const auto& ref : contributors) names.push_back(ref.get() ? ClassName(typeid(*ref.get())) : "(gone)");
    return names;
}

template <class Kinds>
std::vector<std::string> Written(const Kinds& kinds) {
    std::vector<std::string> names;
    for (ContributorOrder::Kind kind : kinds) names.emplace_back(ContributorOrder::Name(kind));
    return names;
}

}  // namespace

TEST(GameScene, TheAggregatorsGatherTheContributorsInTheirWrittenOrder) {
    GameWorld game;
    auto* player = Controllers::Get<PlayerBattleController>();
    auto* fleet = Controllers::Get<FleetController>();
    auto* resources = Controllers::Get<GameResourcesController>();
    auto* tap = Controllers::Get<TapController>();
    ASSERT_TRUE(player && fleet && resources && tap);

    EXPECT_EQ(Gathered(player->multiplyStats), Written(ContributorOrder::PLAYER_FACTORS));
    EXPECT_EQ(Gathered(player->sumElements), Written(ContributorOrder::PLAYER_POINTS));
    EXPECT_EQ(Gathered(fleet->multiplyFleets), Written(ContributorOrder::FLEET));
    EXPECT_EQ(Gathered(resources->multiplyElements), Written(ContributorOrder::RESOURCES));
    // Gathered here from the controller's node, whereas the four lists above are the ones the
    // controllers hold.
    EXPECT_EQ(Gathered(StatContributors::Collect<IAmmunitionMultiply>(tap->node())),
              Written(ContributorOrder::AMMUNITION));
}
