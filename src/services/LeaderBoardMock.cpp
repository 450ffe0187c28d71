/*
 * Keeps one number per board id in a map, and answers each callback before the call itself
 * returns, so callers must be ready for an immediate answer.
 */
#include "services/LeaderBoardMock.h"

namespace Drovik {

void LeaderBoardMock::ConnectService(Callback callback) {
    if (callback) callback(true);
}

int32_t LeaderBoardMock::GetPlayerScore(const std::string& leaderBoardID, int32_t defaultValue) {
    auto score = m_Data.find(leaderBoardID);
    return score == m_Data.end() ? defaultValue : score->second;
}

void LeaderBoardMock::SubmitPlayerScore(const std::string& leaderBoardID, int32_t value, Callback callback) {
    // The last value wins, even a lower one: 50 after 80 leaves 50.
    m_Data[leaderBoardID] = value;
    if (callback) callback(true);
}

void LeaderBoardMock::SubmitPlayerScore(const std::string& boardId1, int32_t value1, const std::string& boardId2,
                                        int32_t value2, Callback callback) {
    // The inner calls get empty callbacks, so the caller hears once, after both values are stored.
    SubmitPlayerScore(boardId1, value1, {});
    SubmitPlayerScore(boardId2, value2, {});
    if (callback) callback(true);
}

}  // namespace Drovik
