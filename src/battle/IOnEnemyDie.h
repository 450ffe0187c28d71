#pragma once

/// On an entity: advances the quests when it is killed.
class IOnEnemyDie {
public:
    virtual ~IOnEnemyDie() = default;
    virtual void QuestUpdate() = 0;
};
