/*
 * Fills one pop with its icon and amount, and hands the object back when the animation reports its
 * end.
 */
#include "ui/CurrencyAnim.h"

#include "core/NumberHelper.h"
#include "core/TemplateHelper.h"
#include "engine/Node.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "ui/AnimationEvent.h"

namespace Drovik {

void CurrencyAnim::Awake() { OnAnimationEvent(*this, DESTROY_EVENT, &CurrencyAnim::OnDestroyMe); }

void CurrencyAnim::ShowEffect(const std::string& spr, const BigInteger& amount) {
    if (engine::SpriteRenderer* image = img.get()) image->sprite = world().Local<engine::SpriteCatalog>().Find(spr);
    if (engine::TextMesh* text = txt.get()) {
        // Assigning one character replaces the whole text, so a reused clone does not carry an old
        // amount into the new one.
        text->text.assign(1, '+');
        text->text += NumberHelper::ToStringValue(amount);
    }
}

void CurrencyAnim::OnDestroyMe() { TemplateHelper::Destroy(node()); }

}  // namespace Drovik
