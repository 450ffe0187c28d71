/*
 * Reconciles a board's locally stored score with the leaderboard's. The getters compare both and
 * may copy the server score into the store, the setters build on those getters to accept a new
 * record, and the submit methods send the local score when it beats the server's. The setters
 * leave the leaderboard alone, so a new record reaches it only through a submit call.
 */
#include "services/ScoreModule.h"

namespace Drovik {

ScoreModule::ScoreModule(std::shared_ptr<_DrovikModules::IDataService> dataService,
                         std::shared_ptr<ILeaderBoardService> leaderBoardService)
    : m_DataService(std::move(dataService)), m_LeaderBoardService(std::move(leaderBoardService)) {}

int32_t ScoreModule::GetLocalScore(const std::string& leaderBoardID) { return m_DataService->GetInt(leaderBoardID, 0); }

int32_t ScoreModule::GetServerScore(const std::string& leaderBoardID, int32_t defaultValue) {
    return m_LeaderBoardService->GetPlayerScore(leaderBoardID, defaultValue);
}

int32_t ScoreModule::GetBestHighScore(const std::string& leaderBoardID) {
    bool isServerScore = false;
    return GetBestHighScore(leaderBoardID, isServerScore);
}

int32_t ScoreModule::GetBestHighScore(const std::string& leaderBoardID, bool& isServerScore) {
    const int32_t local = GetLocalScore(leaderBoardID);
    const int32_t server = GetServerScore(leaderBoardID, 0);
    // On a tie the local score wins and the store is not written.
    isServerScore = server > local;
    if (!isServerScore) return local;
    m_DataService->SetInt(leaderBoardID, server);
    return server;
}

int32_t ScoreModule::GetBestLowScore(const std::string& leaderBoardID) {
    bool isServerScore = false;
    return GetBestLowScore(leaderBoardID, isServerScore);
}

int32_t ScoreModule::GetBestLowScore(const std::string& leaderBoardID, bool& isServerScore) {
    const int32_t local = GetLocalScore(leaderBoardID);
    const int32_t server = GetServerScore(leaderBoardID, 0);
    isServerScore = server > 0 && server < local;
    if (!isServerScore) return local;
    m_DataService->SetInt(leaderBoardID, server);
    return server;
}

bool ScoreModule::SetNewBestHighScore(int32_t score, const std::string& leaderBoardID) {
    // The getter may first store a higher server score. With local 50, server 80 and a new score
    // of 70, the store ends at 80 and the result is false.
    if (GetBestHighScore(leaderBoardID) >= score) return false;
    m_DataService->SetInt(leaderBoardID, score);
    return true;
}

bool ScoreModule::SetNewBestLowScore(int32_t score, const std::string& leaderBoardID) {
    // 0 stands for "no score" in the store, so a low score of 0 could not be told from an absent
    // one.
    if (score <= 0) return false;
    const int32_t best = GetBestLowScore(leaderBoardID);
    if (best > 0 && score >= best) return false;
    m_DataService->SetInt(leaderBoardID, score);
    return true;
}

bool ScoreModule::SubmitBestHighScore(const std::string& leaderBoardID, Callback callback) {
    const int32_t local = GetLocalScore(leaderBoardID);
    // An equal score is not sent again. The callback then gets false before this method returns.
    if (local <= GetServerScore(leaderBoardID, 0)) {
        Invoke(callback, false);
        return false;
    }
    // The callback moves into the leaderboard call; true says that the call was made, not how it
    // ended.
    m_LeaderBoardService->SubmitPlayerScore(leaderBoardID, local, std::move(callback));
    return true;
}

bool ScoreModule::SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2, Callback callback) {
    const int32_t local = GetLocalScore(boardId);
    const int32_t local2 = GetLocalScore(boardId2);
    // One improved board is enough to send both, so the other board's local score goes along even
    // when it is not better.
    if (local <= GetServerScore(boardId, 0) && local2 <= GetServerScore(boardId2, 0)) {
        Invoke(callback, false);
        return false;
    }
    m_LeaderBoardService->SubmitPlayerScore(boardId, local, boardId2, local2, std::move(callback));
    return true;
}

bool ScoreModule::SubmitBestLowScore(const std::string& leaderBoardID, Callback callback) {
    const int32_t local = GetLocalScore(leaderBoardID);
    const int32_t server = GetServerScore(leaderBoardID, 0);
    // A server score of 0 counts as none, so a positive local score is then sent. Against a server
    // score of 50, 40 is sent and 50 is not.
    if (local <= 0 || (server > 0 && local >= server)) {
        Invoke(callback, false);
        return false;
    }
    m_LeaderBoardService->SubmitPlayerScore(leaderBoardID, local, std::move(callback));
    return true;
}

void ScoreModule::Invoke(const Callback& callback, bool result) {
    if (callback) callback(result);
}

}  // namespace Drovik
