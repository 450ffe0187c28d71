// The locator's accessors are defined here, where the game is put together: the class is core's,
// but what it hands out is every folder's.
#include "core/_BaseBehaviour.h"

#include "core/Controllers.h"
#include "core/Pool.h"
#include "battle/effects/VFXController.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/dailyquest/DailyQuestSaveData.h"
#include "features/dailyspin/DailySpinController.h"
#include "features/dailyspin/DailySpinSaveData.h"
#include "features/mastery/MasteryConfig.h"
#include "features/mastery/MasterySaveData.h"
#include "features/provision/ProvisionController.h"
#include "features/accessories/AccessoriesController.h"
#include "features/provision/ProvisionSaveData.h"
#include "features/traits/TraitSaveData.h"
#include "features/quests/QuestController.h"
#include "features/research/ResearchController.h"
#include "features/research/ResearchSaveData.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopSaveData.h"
#include "features/traits/TraitController.h"
#include "modes/Game.h"
#include "modes/GameModeManager.h"
#include "modes/GamePlayGroup.h"
#include "modes/GamePlaySalvage.h"
#include "modes/TapController.h"
#include "modes/TapDamgeSaveData.h"
#include "modes/WaveController.h"
#include "services/ServicesController.h"
#include "state/BattleSaveData.h"
#include "state/DateTimeController.h"
#include "state/DateTimeSaveData.h"
#include "state/FleetController.h"
#include "state/GameConfig.h"
#include "state/GameResourcesController.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerSecret.h"
#include "tools/TutorialController.h"
#include "ui/GameScreens.h"
#include "ui/UIGroup.h"
#include "ui/UIGroupSalvage.h"

namespace Drovik {

// Controllers are looked up by type on every call and nothing is cached here, so a caller sees
// whatever is registered at that moment. The pointer is raw and gives the caller no ownership.
ServicesController* _BaseBehaviour::Services() { return Controllers::Get<ServicesController>(); }

// The Drovik:: in the template argument is needed: inside a member's body the plain name finds
// this accessor, not the class, and would not compile. The return type stands before the class
// scope is entered, so it can stay short. The same holds for the other accessors named after their
// type.
TutorialController* _BaseBehaviour::TutorialController() { return Controllers::Get<Drovik::TutorialController>(); }

PlayerBattleController* _BaseBehaviour::PlayerBattle() { return Controllers::Get<PlayerBattleController>(); }

FleetController* _BaseBehaviour::Fleet() { return Controllers::Get<FleetController>(); }

GameResourcesController* _BaseBehaviour::GameResources() { return Controllers::Get<GameResourcesController>(); }

// Gives the same object as WaveController() below. This one needs the qualified name too, because
// that other member hides the class here.
WaveController* _BaseBehaviour::Wave() { return Controllers::Get<Drovik::WaveController>(); }

WaveController* _BaseBehaviour::WaveController() { return Controllers::Get<Drovik::WaveController>(); }

TapController* _BaseBehaviour::TapController() { return Controllers::Get<Drovik::TapController>(); }

DailySpinController* _BaseBehaviour::DailySpinController() { return Controllers::Get<Drovik::DailySpinController>(); }

TraitController* _BaseBehaviour::TraitController() { return Controllers::Get<Drovik::TraitController>(); }

ShopController* _BaseBehaviour::ShopController() { return Controllers::Get<Drovik::ShopController>(); }

QuestController* _BaseBehaviour::Quest() { return Controllers::Get<QuestController>(); }

DateTimeController* _BaseBehaviour::DateTimeController() { return Controllers::Get<Drovik::DateTimeController>(); }

// From here on, most lookups go to the Pool. For plain data it gives a shared_ptr, so the object
// stays alive for as long as the caller holds the result.
std::shared_ptr<Drovik::Game> _BaseBehaviour::Game() { return Pool::Get<Drovik::Game>(); }

// Callers share one object and not a copy: a value written through this pointer, such as the
// questId of 4 that the quest benchmark sets, is what the next caller reads.
std::shared_ptr<PlayerSecret> _BaseBehaviour::PlayerData() { return Pool::Get<PlayerSecret>(); }

// Handed out as const, so callers can read the config but cannot change it through this pointer.
std::shared_ptr<const GameConfig> _BaseBehaviour::Config() { return Pool::Get<GameConfig>(); }

std::shared_ptr<BattleSaveData> _BaseBehaviour::BattleData() { return Pool::Get<BattleSaveData>(); }

std::shared_ptr<TapDamgeSaveData> _BaseBehaviour::TapData() { return Pool::Get<TapDamgeSaveData>(); }

std::shared_ptr<AccessoriesSaveData> _BaseBehaviour::accessoriesData() { return Pool::Get<AccessoriesSaveData>(); }

std::shared_ptr<DateTimeSaveData> _BaseBehaviour::TimeData() { return Pool::Get<DateTimeSaveData>(); }

// For types that live on a node the Pool gives a raw pointer, which keeps nothing alive. The quest
// benchmark tests such a pointer for null before using it, so do not count on one being there when
// its scene part is absent.
GamePlayGroup* _BaseBehaviour::GamePlay() { return Pool::Get<GamePlayGroup>(); }
GameModeManager* _BaseBehaviour::GameMode() { return Pool::Get<GameModeManager>(); }

GamePlaySalvage* _BaseBehaviour::GamePlaySalvage() { return Pool::Get<Drovik::GamePlaySalvage>(); }

UIGroupSalvage* _BaseBehaviour::UISalvage() { return Pool::Get<UIGroupSalvage>(); }

// The saved data comes from the Pool and the controller that goes with it from Controllers, two
// separate lookups. Finding one says nothing about whether the other is registered.
std::shared_ptr<ResearchSaveData> _BaseBehaviour::ResearchData() { return Pool::Get<ResearchSaveData>(); }

ResearchController* _BaseBehaviour::ResearchController() { return Controllers::Get<Drovik::ResearchController>(); }

VFXController* _BaseBehaviour::Vfx() { return Controllers::Get<VFXController>(); }

ProvisionController* _BaseBehaviour::Provision() { return Controllers::Get<ProvisionController>(); }
AccessoriesController* _BaseBehaviour::AccessoriesController() { return Controllers::Get<Drovik::AccessoriesController>(); }

UIGroup* _BaseBehaviour::UI() { return Pool::Get<UIGroup>(); }

// The object is made on the first call and lives until the program ends, so the result is never
// null and must not be deleted by the caller. Callers see only the IGameScreens interface.
IGameScreens* _BaseBehaviour::Screens() {
    // Holds nothing of its own: every call finds its screen in the current world.
    static GameScreens screens;
    return &screens;
}

// Unlike ShopController(), which asks Controllers, this asks the Pool, and the qualified name is
// again needed because the accessor hides the type.
std::shared_ptr<ShopSaveData> _BaseBehaviour::ShopSaveData() { return Pool::Get<Drovik::ShopSaveData>(); }

std::shared_ptr<DailySpinSaveData> _BaseBehaviour::DailySpinSaveData() { return Pool::Get<Drovik::DailySpinSaveData>(); }

// Not const, unlike Config(), so a caller can change the table for everyone. StatsScene stores its
// table of twenty nodes under this type with Pool::Set.
std::shared_ptr<MasteryConfig> _BaseBehaviour::MasteryConfig() { return Pool::Get<Drovik::MasteryConfig>(); }

std::shared_ptr<MasterySaveData> _BaseBehaviour::MasteryData() { return Pool::Get<MasterySaveData>(); }

std::shared_ptr<DailyQuestSaveData> _BaseBehaviour::DailyQuestData() { return Pool::Get<DailyQuestSaveData>(); }

// StatsScene adds its five cards to the listTrait of this same Pool entry, so code that comes
// through this accessor meets them without any further hand-over.
std::shared_ptr<TraitSaveData> _BaseBehaviour::TraitData() { return Pool::Get<TraitSaveData>(); }

std::shared_ptr<ProvisionSaveData> _BaseBehaviour::ProvisionData() { return Pool::Get<ProvisionSaveData>(); }

}  // namespace Drovik
