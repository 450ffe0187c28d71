/*
 * Prepares the damage-text clones ahead of their first use.
 */
#include "state/VFXConfig.h"

#include "core/TemplateHelper.h"

namespace Drovik {

void VFXConfig::CreatePool() { TemplateHelper::SetUpTemplate(txtDamgeEffect, DAMAGE_TEXT_POOL); }

}  // namespace Drovik
