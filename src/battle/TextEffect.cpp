/*
 * Prints a damage amount as a floating number through the scene's effect service; with no service,
 * or no number made, nothing is coloured.
 */
#include "battle/TextEffect.h"

#include "battle/TextAnim.h"
#include "battle/effects/VFXController.h"
#include "core/NumberHelper.h"

void TextEffect::PlayTextEffect(const Drovik::BigInteger& damage, engine::Vector3 pos) {
    Drovik::VFXController* vfx = Drovik::VFXController::Instance();
    if (!vfx) return;
    TextAnim* number = vfx->PlayDamgeEffect(pos, Drovik::NumberHelper::ToStringValue(damage));
    if (number && type != Drovik::AmmunitionType::None) number->SetColor(type);
}
