#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
struct Material;
class Text;
}  // namespace engine

namespace Drovik {

/// The grey look of what cannot be pressed or is not owned.
const std::shared_ptr<const engine::Material>& KitGreyMaterial();

/// The kit's button: a label, an optional icon and price, greyed when it cannot be pressed, and
/// an advertisement variant that shows how many views are left. Made by `UiKit::Button`.
class KitButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> label;
    /// Absent unless the kit was given an icon or a price.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> price;

    /// Greyed buttons take no presses; their picture turns grey.
    void SetGreyed(bool greyed);
    bool IsGreyed() const { return m_greyed; }
    void SetLabel(const std::string& text);
    void SetPrice(const std::string& text);
    /// The advertisement look with its count ("n/10") in place of the price, or back to the
    /// plain look with `false`.
    void SetAdvertisement(bool isAd, const std::string& count = {});
    bool IsAdvertisement() const { return m_isAd; }

private:
    void Restyle();
    bool m_greyed = false;
    bool m_isAd = false;
};

}  // namespace Drovik
