/*
 * Plays named animations on the skeleton of the same object and turns its start, event and
 * complete signals into calls of the stored callbacks. Animation names get the prefix and suffix
 * on their way to the skeleton; event names are matched as they come. The signals reach this
 * controller only after a stat or level call has subscribed the listeners.
 */
#include "battle/SkeletalAnimationController.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Node.h"

engine::SkeletonAnimation* SkeletalAnimationController::Skeleton() {
    if (!skeleton && node()) skeleton = engine::Ref<engine::SkeletonAnimation>(node()->GetComponent<engine::SkeletonAnimation>());
    return skeleton.get();
}

bool SkeletalAnimationController::CheckAnim(const std::string& animName) {
    engine::SkeletonAnimation* s = Skeleton();
    return s && s->HasAnimation(GetAnimName(animName));
}

void SkeletalAnimationController::Play(const std::string& animName, bool loop) {
    engine::SkeletonAnimation* s = Skeleton();
    if (!s) return;
    s->loop = loop;
    s->SetAnimationName(GetAnimName(animName));
}

// Speeds a clip up so that it fits into `timeDelay`: a clip of duration 2 with a delay of 0.5 runs
// at a time scale of 2 / 0.5 = 4. A clip that is short enough already, or a delay of zero or less,
// leaves the scale as it is.
void SkeletalAnimationController::Play(const std::string& animName, float timeDelay, bool loop) {
    engine::SkeletonAnimation* s = Skeleton();
    if (!s) return;
    const engine::SkeletonData* data = s->skeletonData();
    const engine::SkeletonClip* clip = data ? data->FindAnimation(GetAnimName(animName)) : nullptr;
    if (!clip) {
        engine::Log::Error("No animation " + GetAnimName(animName));
        return;
    }
    if (clip->duration > timeDelay && timeDelay > 0) s->timeScale = clip->duration / timeDelay;
    Play(animName, loop);
}

void SkeletalAnimationController::SetEvent(const std::string& eventName, std::function<void()> callback) {
    dic_EventHandle[eventName] = std::move(callback);
}

int SkeletalAnimationController::LayerOrder() {
    engine::SkeletonAnimation* s = Skeleton();
    return s ? s->sortingOrder : 0;
}

void SkeletalAnimationController::SetLayerOrder(int value) {
    if (engine::SkeletonAnimation* s = Skeleton()) s->sortingOrder = value;
}

// The skeleton's height times the X scale of its "All" bone: a height of 3 at a scale of 0.5 gives
// 1.5. Without a skeleton it is 0.
float SkeletalAnimationController::Height() {
    engine::SkeletonAnimation* s = Skeleton();
    return s ? s->BoneScaleX("All") * s->height() : 0.0f;
}

void SkeletalAnimationController::Pause() {
    if (engine::SkeletonAnimation* s = Skeleton()) s->timeScale = 0;
}

// Sets the scale to 1, not to the value it had before the pause, so a clip sped up by a timed
// `Play` goes on at normal speed.
void SkeletalAnimationController::Resume() {
    if (engine::SkeletonAnimation* s = Skeleton()) s->timeScale = 1;
}

void SkeletalAnimationController::OnUpLevel(int32_t /*level*/) { Subscribe(); }
void SkeletalAnimationController::OnInitStat() { Subscribe(); }

void SkeletalAnimationController::Subscribe() {
    engine::SkeletonAnimation* s = Skeleton();
    // Stat and level calls can come many times; returning for a skeleton already subscribed keeps
    // one listener per signal, so a callback isn't reached twice.
    if (!s || m_subscribed.get() == s) return;
    Unsubscribe();
    engine::Ref<SkeletalAnimationController> self(this);
    auto& state = s->state();
    m_startId = state.onStart.AddListener([self](engine::TrackEntry&) {
        if (auto* me = self.get()) me->OnAnimationStart();
    });
    m_eventId = state.onEvent.AddListener([self](engine::TrackEntry&, const engine::SkeletonClip::Event& e) {
        if (auto* me = self.get()) me->OnAnimationEvent(e.name);
    });
    m_completeId = state.onComplete.AddListener([self](engine::TrackEntry&) {
        if (auto* me = self.get()) me->OnAnimationComplete();
    });
    m_subscribed = engine::Ref<engine::SkeletonAnimation>(s);
}

void SkeletalAnimationController::Unsubscribe() {
    // Works on the skeleton that was subscribed, which need not be the current one, because the
    // stored ids belong to that skeleton's signals.
    engine::SkeletonAnimation* s = m_subscribed.get();
    if (!s) return;
    s->state().onStart.RemoveListener(m_startId);
    s->state().onEvent.RemoveListener(m_eventId);
    s->state().onComplete.RemoveListener(m_completeId);
    m_subscribed.reset();
}

void SkeletalAnimationController::OnDestroy() { Unsubscribe(); }

void SkeletalAnimationController::OnAnimationStart() {
    std::function<void()> handle = std::exchange(startHandle, nullptr);
    if (handle) handle();
}

void SkeletalAnimationController::OnAnimationEvent(const std::string& eventName) {
    engine::Log::Info("StateEvent" + eventName);
    auto it = dic_EventHandle.find(eventName);
    if (it == dic_EventHandle.end()) return;
    // Erased before the call, since erasing afterwards would drop a callback stored meanwhile
    // under the same name.
    std::function<void()> handle = std::move(it->second);
    dic_EventHandle.erase(it);
    if (handle) handle();
}

void SkeletalAnimationController::OnAnimationComplete() {
    // Ends the speed-up of a timed `Play`. It comes before the callback, so that a timed `Play`
    // started from there keeps the scale it sets.
    if (engine::SkeletonAnimation* s = Skeleton()) s->timeScale = 1;
    std::function<void()> handle = std::exchange(endHandle, nullptr);
    if (handle) handle();
}
