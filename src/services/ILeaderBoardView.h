#pragma once
#include <string>

namespace Drovik {

/// A leaderboard screen's view of one board; nothing implements it in this game.
class ILeaderBoardView {
public:
    virtual ~ILeaderBoardView() = default;
    virtual void Show(const std::string& top) = 0;
    virtual void ShowRank(const std::string& rank) = 0;
};

}  // namespace Drovik
