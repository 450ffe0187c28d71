#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "battle/IAnimation.h"
#include "battle/IOnStats.h"
#include "battle/IOnUpLevel.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"

/// The animation player over the skeleton of the same object. Start, end and named-event
/// callbacks are single-use: each is taken out before it runs, so one stored while it runs
/// (a chain of animations) stays for the next time.
class SkeletalAnimationController : public engine::Component, public IAnimation, public IOnUpLevel, public IOnStats {
public:
    std::unordered_map<std::string, std::function<void()>> dic_EventHandle;
    std::function<void()> startHandle;
    std::function<void()> endHandle;
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::string pre_Anim;
    std::string end_Anim;

    /// The name with the prefix and suffix around it.
    std::string GetAnimName(const std::string& name) const { return pre_Anim + name + end_Anim; }
    /// The skeleton of the own object, kept once found.
    engine::SkeletonAnimation* Skeleton();

    bool CheckAnim(const std::string& animName) override;
    void Play(const std::string& animName, bool loop) override;
    void Play(const std::string& animName, float timeDelay, bool loop) override;
    void SetEvent(const std::string& eventName, std::function<void()> callback) override;
    void SetStartEvent(std::function<void()> callback) override { startHandle = std::move(callback); }
    void SetEndEvent(std::function<void()> callback) override { endHandle = std::move(callback); }
    int LayerOrder() override;
    void SetLayerOrder(int value) override;
    void SetPreAnim(const std::string& preAnim) override { pre_Anim = preAnim; }
    void SetEndAnim(const std::string& endAnim) override { end_Anim = endAnim; }
    float Height() override;
    void Pause() override;
    void Resume() override;

    /// Both subscribe the listeners, once for the skeleton's lifetime.
    void OnUpLevel(int32_t level) override;
    void OnInitStat() override;
    void OnUpdateStat() override {}

protected:
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnAnimationStart();
    void OnAnimationEvent(const std::string& eventName);
    void OnAnimationComplete();

    engine::Ref<engine::SkeletonAnimation> m_subscribed;
    int m_startId = 0;
    int m_eventId = 0;
    int m_completeId = 0;
};
