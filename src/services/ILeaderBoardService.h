/*
 * A pure interface that splits score traffic into requests and submissions, which take a callback,
 * and getters, which return a value directly. Boards are picked by string id, with overloads for
 * one board, for two, and for one board plus a table name.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Drovik {

// Only pointers to the views are passed, so their definitions are not needed here.
class ILeaderBoardView;
class ILeaderBoardView2;

/// Scores on a game server's leaderboards. Callbacks take whether the call succeeded.
class ILeaderBoardService {
public:
    using Callback = std::function<void(bool)>;
    virtual ~ILeaderBoardService() = default;
    virtual void ConnectService(Callback callback) = 0;
    // Returns a number directly and has no callback, so a caller that has to know whether a fetch
    // worked uses RequestPlayerScore.
    virtual int32_t GetPlayerScore(const std::string& leaderBoardID, int32_t defaultValue) = 0;
    virtual void RequestPlayerScore(const std::string& boardId, Callback callback) = 0;
    virtual void RequestPlayerScore(const std::string& boardId1, const std::string& boardId2, Callback callback) = 0;
    virtual void RequestPlayerScoreEvent(const std::string& tableScoreName, const std::string& boardId,
                                         Callback callback) = 0;
    virtual void SubmitPlayerScore(const std::string& leaderBoardID, int32_t value, Callback callback) = 0;
    virtual void SubmitPlayerScore(const std::string& boardId1, int32_t value1, const std::string& boardId2,
                                   int32_t value2, Callback callback) = 0;
    // The table name comes first here but last in the ShowLeaderBoard overload that takes one.
    // Both are plain strings, so swapped arguments still compile.
    virtual void SubmitPlayerScore(const std::string& tableScoreName, const std::string& leaderBoardID, int32_t value,
                                   Callback callback) = 0;
    virtual void ShowLeaderBoard() = 0;
    virtual void ShowLeaderBoard(const std::string& boardId, ILeaderBoardView* view) = 0;
    virtual void ShowLeaderBoard(const std::string& boardId1, const std::string& boardId2, ILeaderBoardView2* view) = 0;
    virtual void ShowLeaderBoard(const std::string& boardId, ILeaderBoardView* view,
                                 const std::string& tableScoreName) = 0;
    virtual std::string GetLastResult() const = 0;
    // The cached texts are passed in by the caller; the two-board form differs from the next by
    // its second id and view type.
    virtual void ShowLeaderBoardCache(const std::string& boardId1, const std::string& boardId2,
                                      const std::string& cachedTop, const std::string& cachedRank,
                                      ILeaderBoardView2* view) = 0;
    virtual void ShowLeaderBoardCache(const std::string& boardId, const std::string& cachedTop,
                                      const std::string& cachedRank, ILeaderBoardView* view) = 0;
    virtual void SetIsCache(bool isCache) = 0;
};

}  // namespace Drovik
