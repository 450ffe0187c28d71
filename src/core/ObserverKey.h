/*
 * Supplies the strings that select a callback list in the hub. The hub compares characters, not
 * pointers, so sender and listener meet only when their texts match exactly, and a misspelt
 * literal silently opens a separate, empty topic.
 */
#pragma once

namespace Drovik {

/// Topic names of the `Observer` hub, each equal to its own name.
struct ObserverKey {
    // Passing a key to the hub builds a std::string from it.
    static constexpr const char* UpdateUserInfo = "UpdateUserInfo";
    static constexpr const char* EnemyDie = "EnemyDie";
    static constexpr const char* PlayerDie = "PlayerDie";
    static constexpr const char* BarrackDie = "BarrackDie";
    static constexpr const char* EndWave = "EndWave";
    static constexpr const char* StartWave = "StartWave";
    static constexpr const char* Lose = "Lose";
    static constexpr const char* OnPause = "OnPause";
    static constexpr const char* OnContinue = "OnContinue";
    static constexpr const char* SaveData = "SaveData";
    static constexpr const char* UpdateAbility = "UpdateAbility";
    static constexpr const char* StartStep = "StartStep";
    static constexpr const char* EndStep = "EndStep";
    static constexpr const char* OnStep = "OnStep";
    static constexpr const char* StartTutorial = "StartTutorial";
    static constexpr const char* EndTutorial = "EndTutorial";
};

}  // namespace Drovik
