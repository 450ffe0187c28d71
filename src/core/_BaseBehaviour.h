#pragma once
#include <memory>

#include "core/BaseBehaviour.h"

namespace Drovik {

class ServicesController;
class TutorialController;
class Game;
class PlayerSecret;
class GameConfig;
class PlayerBattleController;
class FleetController;
class GameResourcesController;
class WaveController;
class QuestController;
class GamePlayGroup;
class GameModeManager;
class BattleSaveData;
class TapDamgeSaveData;
class AccessoriesSaveData;
class DateTimeController;
class DateTimeSaveData;
class GameModeManager;
class GamePlaySalvage;
class ResearchController;
class ResearchSaveData;
class UIGroupSalvage;
class VFXController;
class ProvisionController;
class AccessoriesController;
class UIGroup;
class IGameScreens;
class DailyQuestSaveData;
class TraitSaveData;
class ProvisionSaveData;
class TapController;
class TraitController;
class ShopController;
class DailySpinController;
class ShopSaveData;
class DailySpinSaveData;
class MasteryConfig;
class MasterySaveData;

/// The base of nearly every component of the game. Its static accessors read the registries:
/// a controller accessor answers nullptr while its controller is not registered (the scene's
/// start-up order makes sure it is); a record accessor never answers empty (the pool creates a
/// default record), a group accessor answers nullptr for a group missing from the scene.
class _BaseBehaviour : public BaseBehaviour {
public:
    /// Activates or deactivates the own scene object.
    virtual void SetActive(bool isActive);
    /// The same for another scene object, or a component's; nothing when it is missing.
    void SetActive(engine::Node* target, bool isActive);
    void SetActive(engine::Component* target, bool isActive);

    // --- controllers (Controllers) ---
    static ServicesController* Services();
    static Drovik::TutorialController* TutorialController();
    static PlayerBattleController* PlayerBattle();
    static FleetController* Fleet();
    static GameResourcesController* GameResources();
    static Drovik::WaveController* Wave();
    /// The same controller as `Wave`.
    static Drovik::WaveController* WaveController();
    static Drovik::TapController* TapController();
    static QuestController* Quest();
    static Drovik::DateTimeController* DateTimeController();
    static Drovik::ResearchController* ResearchController();
    /// The effects, sound and haptics service.
    static VFXController* Vfx();
    static Drovik::DailySpinController* DailySpinController();
    static Drovik::TraitController* TraitController();
    static Drovik::ShopController* ShopController();
    static ProvisionController* Provision();
    static Drovik::AccessoriesController* AccessoriesController();

    // --- shared records (Pool) ---
    static std::shared_ptr<Drovik::Game> Game();
    static std::shared_ptr<PlayerSecret> PlayerData();
    static std::shared_ptr<const GameConfig> Config();
    static std::shared_ptr<BattleSaveData> BattleData();
    static std::shared_ptr<TapDamgeSaveData> TapData();
    static std::shared_ptr<AccessoriesSaveData> accessoriesData();
    /// The day clock's record.
    static std::shared_ptr<DateTimeSaveData> TimeData();
    /// The research record, which also holds the salvage rows.
    static std::shared_ptr<ResearchSaveData> ResearchData();
    static std::shared_ptr<Drovik::ShopSaveData> ShopSaveData();
    static std::shared_ptr<Drovik::DailySpinSaveData> DailySpinSaveData();
    static std::shared_ptr<DailyQuestSaveData> DailyQuestData();
    /// The mastery table the mastery controller publishes.
    static std::shared_ptr<Drovik::MasteryConfig> MasteryConfig();
    /// The mastery record.
    static std::shared_ptr<MasterySaveData> MasteryData();
    static std::shared_ptr<TraitSaveData> TraitData();
    static std::shared_ptr<ProvisionSaveData> ProvisionData();

    // --- groups (Pool) ---
    static GamePlayGroup* GamePlay();
    static Drovik::GamePlaySalvage* GamePlaySalvage();
    static UIGroup* UI();
    /// What gameplay and services may ask of the screens (never nullptr).
    static IGameScreens* Screens();
    static UIGroupSalvage* UISalvage();
    static Drovik::GameModeManager* GameMode();
};

}  // namespace Drovik
