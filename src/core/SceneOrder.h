#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Drovik {

/// The order the scene builder must give the event controller's members.
///
/// The event controller runs every phase in one order, the order of its walk: the children and
/// grandchildren of the persistent container's controllers parent, then those of its own node.
/// Wake steps and start steps therefore follow the same order, and a member that reads what
/// another one prepares in the same phase must come after it. Each rule names two classes:
/// `first` must come before `then` wherever both are in the scene (`ANY_OTHER`: before every
/// other member). Add a rule with the class that needs it.
class SceneOrder {
public:
    struct Rule {
        std::string_view first;
        std::string_view then;
        std::string_view reason;
    };

    static constexpr std::string_view ANY_OTHER = "*";

    static constexpr std::string_view LOADS_RECORDS =
        "its wake step publishes the configuration and loads the player record that this wake step reads";
    static constexpr std::string_view FEEDS_STATS =
        "the stat contributors read this record when the player's stats are first built";

    static constexpr std::array RULES{
        Rule{"ConsentController", ANY_OTHER, "the consent step holds every wake step until consent is known"},
        Rule{"DataController", "PlayerBattleController", LOADS_RECORDS},
        Rule{"DataController", "FleetController", LOADS_RECORDS},
        Rule{"DataController", "GameResourcesController", LOADS_RECORDS},
        Rule{"DataController", "DateTimeController", LOADS_RECORDS},
        Rule{"DataController", "TapController", LOADS_RECORDS},
        Rule{"DataController", "ShopController", LOADS_RECORDS},
        Rule{"DataController", "ResearchController", LOADS_RECORDS},
        Rule{"DataController", "MasteryController", LOADS_RECORDS},
        Rule{"DataController", "TraitController", LOADS_RECORDS},
        Rule{"DataController", "AccessoriesController", LOADS_RECORDS},
        Rule{"DataController", "ProvisionController", LOADS_RECORDS},
        Rule{"DataController", "DailyQuestController", LOADS_RECORDS},
        Rule{"DataController", "DailySpinController", LOADS_RECORDS},
        Rule{"DataController", "QuestController", LOADS_RECORDS},
        Rule{"DataController", "GameController", LOADS_RECORDS},
        Rule{"DataController", "WaveController", LOADS_RECORDS},
        Rule{"DataController", "UIController", LOADS_RECORDS},
        Rule{"DataController", "TutorialController", LOADS_RECORDS},
        Rule{"DataController", "NotificationController", LOADS_RECORDS},
        Rule{"AccessoriesController", "PlayerBattleController", FEEDS_STATS},
        Rule{"TraitController", "PlayerBattleController", FEEDS_STATS},
        Rule{"MasteryController", "PlayerBattleController", FEEDS_STATS},
        Rule{"ResearchController", "PlayerBattleController", FEEDS_STATS},
        Rule{"TapController", "PlayerBattleController", FEEDS_STATS},
        Rule{"ServicesController", "IAPController", "the purchase controller's wake step uses the services it starts"},
        Rule{"ABTestController", "TutorialController", "the tutorial's start step reads the flag record it builds"},
        Rule{"ABTestController", "GameController", "the first new game reads the flag record it builds"},
        Rule{"GameController", "UIController",
             "the HUD shows the level and the prices that the level flow moves on in the same events"},
        Rule{"GameController", "WaveController",
             "the first new game fixes the wave row that the idle reward at the wave's start prices"},
    };

    /// The rules that `order` (class names in scene order) breaks; a rule naming a class that
    /// is not in `order` holds.
    static std::vector<Rule> Broken(const std::vector<std::string>& order);
};

}  // namespace Drovik
