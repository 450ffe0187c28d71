#pragma once
#include <memory>
#include <string>

#include "services/AnalyticEvent.h"

namespace Drovik {
class Game;
class PlayerSecret;
class GamePlayGroup;
class GameConfig;
}  // namespace Drovik

namespace Drovik::TrackingEvent {

/// The game-scope event: its parameters read the shared records at the moment of the push.
/// The fields stay empty in the game, so the live records in `Pool` are what is read.
class Game : public AnalyticEvent {
public:
    std::shared_ptr<Drovik::Game> m_DataGame;
    std::shared_ptr<PlayerSecret> m_DataPlayer;
    GamePlayGroup* m_DataGamePlay = nullptr;
    std::shared_ptr<GameConfig> m_DataConfig;

    std::shared_ptr<Drovik::Game> DataGame() const;
    std::shared_ptr<PlayerSecret> DataPlayer() const;
    /// May be null: a scene without the play group.
    GamePlayGroup* DataGamePlay() const;
    std::shared_ptr<GameConfig> DataConfig() const;

    std::string Name() const override { return "GAME"; }
};

}  // namespace Drovik::TrackingEvent
