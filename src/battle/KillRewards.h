#pragma once
#include <string>

#include "battle/NPCCharaterInfo.h"
#include "battle/TypeShip.h"

class EntityController;
namespace engine {
class Component;
}

/// What the character behaviours share: their movement numbers from the enemy table and the
/// rewards and quest events of a kill.
class KillRewards {
public:
    /// Speed divisors of one mover kind, by ship kind (0: that kind does not move this way).
    struct Divisors {
        float enemy, boss, gemBoss;
        /// The crystal-hunt boss's divisor; 0 with `crystalFixedSpeed` for a fixed speed.
        float crystalBoss;
        float crystalFixedSpeed;
        float baseSiegeSpeed;
        bool hydra;
    };
    /// The entity on `self`'s object or, without one, on its parent.
    static EntityController* OwnEntity(const engine::Component* self);
    /// The movement record of `entity` under the given divisors; zeros for an entity without
    /// a row (logged) or a kind that does not move.
    static NPCCharaterInfo MoveInfo(const EntityController* entity, const Divisors& divisors);
    /// The current wave row's enemy gold, "0" before a level runs.
    static std::string WaveGold();
    /// "GOLD_DROP" at `sender`'s position, then the gold, raised by the income bonus if asked.
    static void AddGold(engine::Component* sender, const std::string& gold, bool withIncomeBonus);
    /// The admiral's experience, then "EXP_ADD".
    static void AddExp();
    /// "GamePlay.UPDATE_QUEST" and "DAILY_QUEST_UPDATE" for one defeat.
    static void QuestUpdate(engine::Component* sender);
};
