#pragma once
#include <cstdint>
#include <string>

/// The states of a character's machine. Which ones a character can enter depends on the
/// handlers its object carries.
enum class CharacterState : int32_t { Idle = 0, Die = 1, Move = 2, Attack = 3, MotionLess = 4, Fear = 5, Skill = 6 };

/// The state's name as the enumeration spells it ("Move"); the number for an unknown value.
inline std::string CharacterStateName(CharacterState state) {
    switch (state) {
        case CharacterState::Idle: return "Idle";
        case CharacterState::Die: return "Die";
        case CharacterState::Move: return "Move";
        case CharacterState::Attack: return "Attack";
        case CharacterState::MotionLess: return "MotionLess";
        case CharacterState::Fear: return "Fear";
        case CharacterState::Skill: return "Skill";
    }
    return std::to_string(static_cast<int32_t>(state));
}
