/*
 * Forwards to the static accessors of `_BaseBehaviour` so that code holding just a record can
 * reach them. The record argument is unnamed and unread: it shapes the call alone, and two
 * different records get their answers from the same accessor.
 */
#pragma once
#include <memory>

#include "core/IData.h"
#include "core/_BaseBehaviour.h"

namespace Drovik {

/// The shared accessors reached from any record, answering as `_BaseBehaviour`'s do.
class IDataExt {
public:
    static ServicesController* Services(const IData&) { return _BaseBehaviour::Services(); }
    static std::shared_ptr<Drovik::Game> Game(const IData&) { return _BaseBehaviour::Game(); }
    static GamePlayGroup* GamePlay(const IData&) { return _BaseBehaviour::GamePlay(); }
    static std::shared_ptr<PlayerSecret> PlayerData(const IData&) { return _BaseBehaviour::PlayerData(); }
    static Drovik::UIGroup* UI(const IData&) { return _BaseBehaviour::UI(); }
    static std::shared_ptr<const GameConfig> Config(const IData&) { return _BaseBehaviour::Config(); }
};

}  // namespace Drovik
