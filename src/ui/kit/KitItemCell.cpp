/*
 * Draws an item cell from a Look, the full description of its state. Show compares it with the
 * last one drawn and Redraw touches the costlier parts only where the two differ. The widgets are
 * optional, and one that is absent is skipped.
 */
#include "ui/kit/KitItemCell.h"

#include <iterator>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteCatalog.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

namespace {
void SetShown(const engine::Ref<engine::Node>& ref, bool shown) {
    if (engine::Node* node = ref.get(); node && node->activeSelf() != shown) node->SetActive(shown);
}

engine::Color GradeColor(int32_t grade) {
    // The limit comes from the colour table itself, so it follows the table's length.
    constexpr auto GRADES = static_cast<int32_t>(std::size(UiStyle::GRADE));
    if (grade >= 0 && grade < GRADES) return UiStyle::GRADE[grade];
    engine::Log::Warning("item cell: grade " + std::to_string(grade) + " is no grade; drawn as Common");
    return UiStyle::GRADE[0];
}
}  // namespace

void KitItemCell::Show(const Look& look) {
    // A default Look equals the initial m_look, so m_drawn is what lets the first Show through.
    if (m_drawn && look == m_look) return;
    // Redraw compares against m_look, so the new look is stored only afterwards.
    Redraw(look, !m_drawn);
    m_look = look;
    m_drawn = true;
}

void KitItemCell::Redraw(const Look& look, bool all) {
    if (engine::Image* image = icon.get(); image && (all || look.sprite != m_look.sprite)) {
        image->sprite = look.sprite.empty() ? nullptr : world().Local<engine::SpriteCatalog>().Find(look.sprite);
        // A missing picture leaves the plain square in the grade's colour, never nothing.
        image->color = image->sprite ? engine::Color::white() : GradeColor(look.grade);
    }
    if (engine::Image* image = frame.get(); image && (all || look.grade != m_look.grade)) {
        image->color = GradeColor(look.grade);
        // The icon's own branch is skipped when only the grade changes, so a square standing in
        // for a missing picture is recoloured here.
        if (engine::Image* picture = icon.get(); picture && !picture->sprite) picture->color = image->color;
    }
    if (engine::Text* text = txtLevel.get(); text && (all || look.level != m_look.level)) {
        // Level 0 is still shown as "Lv.0"; only negative levels hide the line.
        text->node()->SetActive(look.level >= 0);
        if (look.level >= 0) {
            text->text = "Lv.";
            text->text += std::to_string(look.level);
        }
    }
    if (engine::Text* text = txtCount.get(); text && (all || look.count != m_look.count)) {
        text->node()->SetActive(!look.count.empty());
        text->text = look.count;
    }
    // These marks are set on each redraw without comparing looks, as SetShown acts only when the
    // node's state differs.
    SetShown(bar, look.bar >= 0);
    if (engine::Image* fill = barFill.get(); fill && look.bar >= 0) fill->SetFillAmount(look.bar);
    SetShown(dot, look.dot);
    SetShown(lockObj, look.locked);
    SetShown(selectObj, look.selected);
    SetShown(equipObj, look.equipped);
    if (all || look.greyed != m_look.greyed) {
        for (engine::Image* image : {icon.get(), frame.get()})
            if (image) image->material = look.greyed ? KitGreyMaterial() : nullptr;
    }
    if (engine::Button* b = button.get()) b->interactable = !look.greyed;
}

}  // namespace Drovik
