/*
 * A pure interface with parallel calls for boards where a high score is best and boards where a
 * low one is, so a caller keeps to one family per board.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Drovik {

/// The player's best scores, kept on the device and on a leaderboard.
class IScoreService {
public:
    using Callback = std::function<void(bool)>;
    virtual ~IScoreService() = default;
    virtual int32_t GetBestHighScore(const std::string& leaderBoardID) = 0;
    // The second argument is an output: the caller passes a bool variable and reads it after the
    // call.
    virtual int32_t GetBestHighScore(const std::string& leaderBoardID, bool& isServerScore) = 0;
    virtual int32_t GetBestLowScore(const std::string& leaderBoardID) = 0;
    virtual int32_t GetBestLowScore(const std::string& leaderBoardID, bool& isServerScore) = 0;
    virtual bool SetNewBestHighScore(int32_t score, const std::string& leaderBoardID) = 0;
    virtual bool SetNewBestLowScore(int32_t score, const std::string& leaderBoardID) = 0;
    // The submit calls give two separate answers, the returned bool and the one passed to the
    // callback.
    virtual bool SubmitBestHighScore(const std::string& leaderBoardID, Callback callback) = 0;
    virtual bool SubmitBestLowScore(const std::string& leaderBoardID, Callback callback) = 0;
    virtual bool SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2, Callback callback) = 0;
    virtual int32_t GetLocalScore(const std::string& leaderBoardID) = 0;
    virtual int32_t GetServerScore(const std::string& leaderBoardID, int32_t defaultValue) = 0;
};

}  // namespace Drovik
