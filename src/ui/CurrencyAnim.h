#pragma once
#include <string>

#include "core/BigInteger.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Drovik {

/// The salvage mode's short pop of a collected amount: the currency's icon and "+" with the
/// amount. A fresh clone of its template shows each pop; the pop's own animation ends it with
/// its "OnDestroyMe" event, which returns the clone to its pool.
class CurrencyAnim : public engine::Component {
public:
    /// The pop's animator controller (`data/animators.json`) and its closing event.
    static constexpr const char* ANIMATOR = "currency_pop";
    static constexpr const char* DESTROY_EVENT = "OnDestroyMe";

    engine::Ref<engine::SpriteRenderer> img;
    /// World-space text.
    engine::Ref<engine::TextMesh> txt;

    /// `img` shows the named picture (none when the catalogue lacks it); `txt` reads "+" and
    /// the amount as suffix text.
    void ShowEffect(const std::string& spr, const BigInteger& amount);
    /// Gives the pop's object back to its pool.
    void OnDestroyMe();

protected:
    /// Listens to the animator on its own object.
    void Awake() override;
};

}  // namespace Drovik
