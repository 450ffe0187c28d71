#pragma once
#include <functional>
#include <string>

/// A character's animation player. Names pass through the player's prefix and suffix.
/// Start, end and named-event callbacks are single-use.
class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual bool CheckAnim(const std::string& animName) = 0;
    virtual void Play(const std::string& animName, bool loop) = 0;
    /// Sped up to last at most `timeDelay` seconds.
    virtual void Play(const std::string& animName, float timeDelay, bool loop) = 0;
    virtual void SetEvent(const std::string& eventName, std::function<void()> callback) = 0;
    virtual void SetStartEvent(std::function<void()> callback) = 0;
    virtual void SetEndEvent(std::function<void()> callback) = 0;
    virtual int LayerOrder() = 0;
    virtual void SetLayerOrder(int value) = 0;
    virtual void SetPreAnim(const std::string& preAnim) = 0;
    virtual void SetEndAnim(const std::string& endAnim) = 0;
    virtual float Height() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};
