/*
 * Declares a leaderboard that works without any outside service. The submit overloads that pair
 * each board id with its own value write the map that `GetPlayerScore` reads, and the remaining
 * overrides are there to satisfy the interface.
 */
#pragma once
#include <map>

#include "services/ILeaderBoardService.h"

namespace Drovik {

/// The leaderboard of this game: scores in memory, lost when the game ends. Showing and
/// requesting boards does nothing and never calls back.
class LeaderBoardMock : public ILeaderBoardService {
public:
    void ConnectService(Callback callback) override;
    int32_t GetPlayerScore(const std::string& leaderBoardID, int32_t defaultValue) override;
    // Code that waits for this callback before going on would wait forever; `GetPlayerScore` gives
    // the stored value directly.
    void RequestPlayerScore(const std::string&, Callback) override {}
    void RequestPlayerScore(const std::string&, const std::string&, Callback) override {}
    void RequestPlayerScoreEvent(const std::string&, const std::string&, Callback) override {}
    void SubmitPlayerScore(const std::string& leaderBoardID, int32_t value, Callback callback) override;
    void SubmitPlayerScore(const std::string& boardId1, int32_t value1, const std::string& boardId2, int32_t value2,
                           Callback callback) override;
    // Unlike the other two overloads, this one stores nothing and drops its callback, so a later
    // `GetPlayerScore` is unchanged by it.
    void SubmitPlayerScore(const std::string&, const std::string&, int32_t, Callback) override {}
    void ShowLeaderBoard() override {}
    void ShowLeaderBoard(const std::string&, ILeaderBoardView*) override {}
    void ShowLeaderBoard(const std::string&, const std::string&, ILeaderBoardView2*) override {}
    void ShowLeaderBoard(const std::string&, ILeaderBoardView*, const std::string&) override {}
    std::string GetLastResult() const override { return {}; }
    void ShowLeaderBoardCache(const std::string&, const std::string&, const std::string&, const std::string&,
                              ILeaderBoardView2*) override {}
    void ShowLeaderBoardCache(const std::string&, const std::string&, const std::string&, ILeaderBoardView*) override {}
    void SetIsCache(bool) override {}

private:
    // Keyed by board id. An entry appears with the first submit, so a stored 0 is returned as 0,
    // while a board without an entry gives the caller's default.
    std::map<std::string, int32_t> m_Data;
};

}  // namespace Drovik
