/*
 * Draws a button from two stored flags, greyed and advertisement: each flag's setter stores it and
 * runs Restyle, which works out sprite, material and tint afresh, so the setters may come in any
 * order.
 */
#include "ui/kit/KitButton.h"

#include <memory>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/SpriteCatalog.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

const std::shared_ptr<const engine::Material>& KitGreyMaterial() {
    static const auto grey = std::make_shared<const engine::Material>(engine::Material{"UI/Grey", true});
    return grey;
}

void KitButton::SetGreyed(bool greyed) {
    m_greyed = greyed;
    if (engine::Button* b = button.get()) b->interactable = !greyed;
    Restyle();
}

void KitButton::SetLabel(const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

void KitButton::SetPrice(const std::string& text) {
    if (engine::Text* t = price.get()) t->text = text;
}

void KitButton::SetAdvertisement(bool isAd, const std::string& count) {
    m_isAd = isAd;
    // Turning the look off leaves the last count in the price text, so the caller sets the price
    // again.
    if (isAd) SetPrice(count);
    Restyle();
}

void KitButton::Restyle() {
    engine::Image* image = background.get();
    if (!image) return;
    const char* sprite = m_greyed ? UiStyle::SPRITE_BUTTON_GREY : UiStyle::SPRITE_BUTTON;
    image->sprite = world().Local<engine::SpriteCatalog>().Find(sprite);
    image->material = m_greyed ? KitGreyMaterial() : nullptr;
    const engine::Color plain = m_greyed ? UiStyle::CANNOT_AFFORD : UiStyle::ACCENT;
    // Grey wins over the advertisement tint, which returns with the press. A found sprite is
    // tinted white to keep its own colours.
    if (m_isAd && !m_greyed) image->color = UiStyle::ADVERTISEMENT;
    else image->color = image->sprite ? engine::Color::white() : plain;
}

}  // namespace Drovik
