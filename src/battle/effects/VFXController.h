#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/AudioInfo.h"
#include "core/IEventStart.h"
#include "core/IEventUpdate.h"
#include "engine/AudioLowPassFilter.h"
#include "engine/AudioSource.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "features/FeatureController.h"

class TextAnim;

namespace Drovik {

class SoundClipData;

/// The scene's sounds, vibrations, damage numbers and global particles, mostly driven by
/// events. Sounds play from a pool of sources that grows to the most heard at once; the
/// player's switches are read when each event arrives.
class VFXController : public FeatureController<VFXController>, public IEventStart, public IEventUpdate {
public:
    static constexpr float SOUND_VOLUME = 0.3f;
    static constexpr float AMBIENT_CUTOFF = 1000;
    static constexpr float OPEN_CUTOFF = 5000;

    engine::Ref<engine::ParticleSystem> atkEffect;
    engine::Ref<engine::ParticleSystem> hpEffect;
    std::vector<engine::Ref<engine::AudioSource>> m_ListAudio;
    std::vector<engine::Ref<engine::AudioSource>> m_ListMusic;
    /// The template cloned for new pool entries; it holds one sound source.
    std::string audioSource;
    engine::Ref<engine::AudioSource> audioBg;
    engine::Ref<engine::AudioLowPassFilter> audioLowPassFilter;

    /// The registered service; nullptr when the scene has none.
    static VFXController* Instance();

    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void BehaviourStart() override;
    /// The music is muffled while an open screen has ambient sound of its own.
    void BehaviourUpdate(float deltaTime) override;

    /// Mutes (false) or unmutes every sound source on this object and below it.
    void UpdateBGMusic(bool isActive);
    void PlayDamgeEffect(engine::Vector3 position, const std::string& text, bool isCrit);
    /// Uncoloured: the caller colours it. nullptr when the template is missing.
    TextAnim* PlayDamgeEffect(engine::Vector3 position, const std::string& text);

    void PlaySound(const AudioInfo& info);
    void PlayMergeEffect(engine::Vector3 position);
    void EffectBuy(engine::Node* start, engine::Node* end);
    void PlayerMainShipDeadEffect();

    void PlayOne(const AudioInfo& info, bool isReplay);
    void PlayMusic(const AudioInfo& info, bool isReplay);
    void Play(engine::AudioSource* source);
    void SetMuteAll(bool mute);
    void SetMuteAllMusic(bool mute);
    engine::AudioSource* CreateAudio();
    engine::AudioSource* CreateAudioMusic();
    engine::AudioSource* GetSource(const AudioInfo& info, bool isOnlyOne);
    engine::AudioSource* GetSourceMusic(const AudioInfo& info, bool isOnlyOne);

    /// The clip a table names; the same clip for the same name. nullptr for an unset name.
    std::shared_ptr<engine::AudioClip> Clip(const SoundClipData& data);

private:
    void PlayConfigSound(const SoundClipData& data);
    void PlayKeptEffect(engine::Ref<engine::ParticleSystem>& kept, const std::string& templateName);
    engine::AudioSource* NewSource(std::vector<engine::Ref<engine::AudioSource>>& list);
    engine::AudioSource* Pick(std::vector<engine::Ref<engine::AudioSource>>& list, const AudioInfo& info,
                              bool isOnlyOne, bool music);
    void PlayPooled(std::vector<engine::Ref<engine::AudioSource>>& list, const AudioInfo& info, bool isReplay,
                    bool music);
    engine::Vector3 MainShipPosition() const;

    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> m_clips;
};

}  // namespace Drovik
