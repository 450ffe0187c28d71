#pragma once
#include <string>

#include "battle/BaseCharaterController.h"
#include "battle/IOnDie.h"

/// Handles MotionLess (a frozen character): added by the freezing effect and destroyed when it
/// ends, which returns the character to Idle. Only death interrupts it.
class MotionLessCharacter : public BaseCharaterController, public IOnDie {
public:
    bool isEnd = false;
    std::string m_AnimationName;

    void SetCharacterMotionLess(const std::string& animationName);

    void SetState(CharacterState /*state*/) override {}
    bool CheckCanChangeState(CharacterState state) override { return state == CharacterState::Die || isEnd; }
    void OnDie() override {}

protected:
    void Awake() override { Register(CharacterState::MotionLess); }
    void OnDestroy() override;
};
