#pragma once
#include <string>

namespace Drovik {

/// A leaderboard screen's view of two boards; nothing implements it in this game.
class ILeaderBoardView2 {
public:
    virtual ~ILeaderBoardView2() = default;
    virtual void Show(const std::string& top) = 0;
    virtual void ShowRank2(const std::string& rank, const std::string& rank2) = 0;
};

}  // namespace Drovik
