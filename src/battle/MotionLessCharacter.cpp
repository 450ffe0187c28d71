/*
 * Holds a character in the MotionLess state until the component is destroyed.
 */
#include "battle/MotionLessCharacter.h"

void MotionLessCharacter::SetCharacterMotionLess(const std::string& animationName) {
    m_AnimationName = animationName;
    Request(CharacterState::MotionLess);
}

void MotionLessCharacter::OnDestroy() {
    // Must come before the request: CheckCanChangeState refuses Idle while `isEnd` is false.
    isEnd = true;
    Request(CharacterState::Idle);
    BaseCharaterController::OnDestroy();
}
