#pragma once
#include <any>
#include <memory>

#include "battle/IEffectBattle.h"
#include "core/TypeName.h"
#include "core/_BaseBehaviour.h"
#include "engine/Log.h"
#include "engine/World.h"

/// A sub-effect with a record of type T. An empty record stays absent; a record of another
/// type is a data error: logged, and the sub-effect removes itself without changing anything.
template <class T>
class BaseEffectActive : public Drovik::_BaseBehaviour, public IEffectBattle {
public:
    std::shared_ptr<T> info;

    void SetInfo(const std::any& data) override {
        if (!data.has_value()) {
            info = nullptr;
            return;
        }
        if (const auto* typed = std::any_cast<std::shared_ptr<T>>(&data)) {
            info = *typed;
            return;
        }
        engine::Log::Error("Invalid effect info for " + Drovik::TypeName<T>());
        info = nullptr;
        Remove();
    }
    const std::shared_ptr<T>& EffectInfo() const { return info; }
    void ActiveEffect() override {}

protected:
    /// Gone without a trace: used when the target or the record is missing.
    void Remove() { world().Destroy(this); }
};
