#pragma once
#include <memory>

#include "core/IDataService.h"
#include "services/ILeaderBoardService.h"
#include "services/IScoreService.h"

namespace Drovik {

/// The best scores: the local one of a board is an integer in the store under the board's
/// id (0 when absent), the server's is the leaderboard's. Both are held for the module's life.
class ScoreModule : public IScoreService {
public:
    ScoreModule(std::shared_ptr<_DrovikModules::IDataService> dataService,
                std::shared_ptr<ILeaderBoardService> leaderBoardService);

    /// The higher of the two; a higher server score becomes the local one.
    int32_t GetBestHighScore(const std::string& leaderBoardID) override;
    int32_t GetBestHighScore(const std::string& leaderBoardID, bool& isServerScore) override;
    /// The lower positive one; a lower positive server score becomes the local one.
    int32_t GetBestLowScore(const std::string& leaderBoardID) override;
    int32_t GetBestLowScore(const std::string& leaderBoardID, bool& isServerScore) override;
    bool SetNewBestHighScore(int32_t score, const std::string& leaderBoardID) override;
    bool SetNewBestLowScore(int32_t score, const std::string& leaderBoardID) override;
    bool SubmitBestHighScore(const std::string& leaderBoardID, Callback callback) override;
    bool SubmitBestLowScore(const std::string& leaderBoardID, Callback callback) override;
    bool SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2, Callback callback) override;
    int32_t GetLocalScore(const std::string& leaderBoardID) override;
    int32_t GetServerScore(const std::string& leaderBoardID, int32_t defaultValue) override;

    /// Calls `callback` with `result` when there is one.
    static void Invoke(const Callback& callback, bool result);

private:
    std::shared_ptr<_DrovikModules::IDataService> m_DataService;
    std::shared_ptr<ILeaderBoardService> m_LeaderBoardService;
};

}  // namespace Drovik
