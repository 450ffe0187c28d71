#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Controllers.h"
#include "core/IController.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"
#include "services/ABTestConfig.h"

namespace Drovik {

class Game;

/// Builds the run's flag record `Game` in its start step, which the scene places before the
/// tutorial's and `GameController`'s (core/SceneOrder.h), so the first new game sees it.
///
/// The player's test is the last one the A/B service holds a variant for (or the one a
/// developer forced); a player with none is assigned to the newest active test as a new
/// install would be. Applying a test runs the concluded results of older tests, then the
/// player's variant of the test itself.
class ABTestController : public _BaseBehaviour, public IController, public IEventStart {
public:
    static constexpr float TIME_DELAY_FULL_ADS = 30.0f;
    /// Secure-store key of the test a developer forced; absent: `NO_FORCE_SET`.
    static constexpr const char* FORCE_SET_AB = "ForceSetAB";
    static constexpr const char* NO_FORCE_SET = "No Force Set";
    /// Plain-store prefix of a semi-override draw, followed by the test's date.
    static constexpr const char* OVERRIDE_PREFIX = "Override.";

    void LocateController() override { Controllers::Add<ABTestController>(this); }
    bool IsActive() const override;
    /// Chooses the player's test and applies it.
    void BehaviourStart() override;

    /// Puts a fresh `Game` in `Pool` in place of the previous one (every flag back to its
    /// default), sets its interstitial gap, runs the results and the update that apply to the
    /// player in `config`, then raises "GamePlay.APPLY_AB_TEST" with an empty payload. With no
    /// `config` the fresh record keeps its defaults and nothing is raised.
    void ApplyAbTest(std::shared_ptr<ABTestConfig> config);

    /// The tests' dates whose concluded results also reach players of older tests.
    static const std::vector<int32_t>& GetDictOverrideResult();
    /// Runs the result action ("ResultAb" + date, or the test's custom name); unknown: nothing.
    static void RunResultAction(const std::string& name, Drovik::Game& game);
    /// Runs the update action ("UpdateAb" + date, or the test's custom name) for variant `v`.
    static void RunUpdateAction(const std::string& name, Drovik::Game& game, int32_t v);
    /// Does nothing: no test has a result that waits for every test.
    void ResultAllAbTest() {}
    void PresetAllAbTest();

    /// The test applied last (none before the start step).
    const std::shared_ptr<ABTestConfig>& currentTest() const { return m_Current; }

#if defined(TIDEWAR_DEV_TOOLS)
    /// The cheat row "AB Test Config": the key names to choose from.
    std::vector<std::string> CheatTestNames() const;
    /// Choosing `keyName` there: it becomes the forced test and is applied at once.
    void CheatForceTest(const std::string& keyName);
    /// The cheat row "AB Test Version": stores `abValue` as the player's variant of the
    /// current test and applies it again.
    void CheatSetVersion(int32_t abValue);
#endif

private:
    std::vector<std::shared_ptr<ABTestConfig>> Tests() const;
    std::shared_ptr<Drovik::Game> FreshGame();
    /// The semi-override draw of the active test's date, once per player.
    void DrawSemiOverride(const ABTestConfig& active, const std::string& oldVersion);
    /// The newest override date from `curDate` to `activeDate` that applies to this player; -1.
    int32_t OverrideDate(const std::vector<std::shared_ptr<ABTestConfig>>& tests, int32_t curDate,
                         int32_t activeDate) const;

    std::shared_ptr<ABTestConfig> m_Current;
};

}  // namespace Drovik
