/*
 * Resolves the shared records that events read: a record set on the event wins, otherwise Pool is
 * asked again at each call, and the fallback is not stored in the field.
 */
#include "services/events/TrackingEventGame.h"

#include "core/Pool.h"
#include "modes/Game.h"
#include "modes/GamePlayGroup.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"

namespace Drovik::TrackingEvent {

std::shared_ptr<Drovik::Game> Game::DataGame() const { return m_DataGame ? m_DataGame : Pool::Get<Drovik::Game>(); }

std::shared_ptr<PlayerSecret> Game::DataPlayer() const { return m_DataPlayer ? m_DataPlayer : Pool::Get<PlayerSecret>(); }

// A raw pointer, so holding it does not keep the group alive.
GamePlayGroup* Game::DataGamePlay() const { return m_DataGamePlay ? m_DataGamePlay : Pool::Get<GamePlayGroup>(); }

std::shared_ptr<GameConfig> Game::DataConfig() const { return m_DataConfig ? m_DataConfig : Pool::Get<GameConfig>(); }

}  // namespace Drovik::TrackingEvent
