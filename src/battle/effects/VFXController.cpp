/*
 * Answers game events with sounds, vibrations, particles and damage numbers, and keeps the scene's
 * pools of sound sources. OnEventRaise looks an event up in a sound table first, then tries a
 * chain of effect branches. A configured sound goes through Clip, which shares one clip object per
 * name, to Pick, which reuses a source or has another cloned. Particles and numbers are cloned
 * from templates named in the config, so without a config those calls do nothing. Sounds and music
 * have separate source lists, so each can be muted on its own.
 */
#include "battle/effects/VFXController.h"

#include "battle/ParticleRecycler.h"
#include "battle/TextAnim.h"
#include "core/Controllers.h"
#include "core/EventName.h"
#include "core/Extension.h"
#include "core/IGameScreens.h"
#include "core/TemplateHelper.h"
#include "engine/Ease.h"
#include "engine/Haptics.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/GamePlayGroup.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#include "state/VFXConfig.h"

namespace Drovik {

namespace {

void RecycleWhenPlayed(engine::ParticleSystem* effect) {
    ParticleRecycler::RecycleAfterPlay(effect, [](engine::ParticleSystem* played) { TemplateHelper::Destroy(played->node()); });
}

// Accepts a null clone and returns nullptr when there is no particle system to play, so callers
// can pass a clone straight in.
engine::ParticleSystem* PlayClone(engine::Node* clone) {
    engine::ParticleSystem* effect = clone ? clone->GetComponent<engine::ParticleSystem>() : nullptr;
    if (effect) effect->Play();
    return effect;
}

}  // namespace

VFXController* VFXController::Instance() { return Controllers::Get<VFXController>(); }

// The saved music switch is applied once here; OnEventRaise reads the sound and haptic switches
// but not this one.
void VFXController::BehaviourStart() { UpdateBGMusic(PlayerData()->isHaveMusic); }

void VFXController::BehaviourUpdate(float /*deltaTime*/) {
    engine::AudioLowPassFilter* filter = audioLowPassFilter.get();
    if (!filter) return;
    filter->cutoffFrequency = Screens()->IsAmbientScreenOpen() ? AMBIENT_CUTOFF : OPEN_CUTOFF;
}

void VFXController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    const std::shared_ptr<const GameConfig> config = Config();
    // A raw pointer into the config; the shared pointer above keeps it valid for the whole call.
    const VFXConfig* vfx = config ? config->vfxConfig.get() : nullptr;
    const std::shared_ptr<PlayerSecret> player = PlayerData();
    const bool sound = player->isHaveSound;
    const bool haptic = player->isHaveHaptic;

    struct SoundEvent {
        std::string_view name;
        // A pointer to member lets the static table name a config field before any config is
        // loaded; it is joined to the current one at the moment of playing.
        SoundClipData VFXConfig::*clip;
    };
    static constexpr SoundEvent SOUNDS[] = {
        {EventName::SOUND_GEM, &VFXConfig::soundGem},
        {EventName::SOUND_BTN_UPGRADE, &VFXConfig::soundButton},
        {EventName::SOUND_GUN_MAINSHIP, &VFXConfig::soundGunMain},
        {EventName::SOUND_GUN_MERGESHIP, &VFXConfig::soundGunMerge},
        {EventName::SOUND_SUMMON, &VFXConfig::soundSummon},
        {EventName::SOUND_BOSSENCOUNTER, &VFXConfig::soundBoss},
        {EventName::SOUND_WIN, &VFXConfig::soundWin},
        {EventName::SOUND_LOSE, &VFXConfig::soundLose},
    };
    for (const SoundEvent& entry : SOUNDS) {
        if (gameEvent != entry.name) continue;
        if (sound && vfx) PlayConfigSound(vfx->*entry.clip);
        // Returns even when sound is off or the config is absent: the event has been recognised,
        // and none of the branches below concerns it.
        return;
    }

    if (gameEvent == EventName::HEAVY_HAPTIC) {
        if (haptic) engine::Haptics::Heavy();
    } else if (gameEvent == EventName::LIGHT_HAPTIC) {
        if (haptic) engine::Haptics::Light();
    } else if (gameEvent == EventName::HP_UP_EFFECT) {
        // The kept-effect branches test vfx because they read a template name from it; the later
        // ones call methods that check the config themselves.
        if (vfx) PlayKeptEffect(hpEffect, vfx->effectHpUp);
    } else if (gameEvent == EventName::ATK_UP_EFFECT) {
        if (vfx) PlayKeptEffect(atkEffect, vfx->effectAtkUp);
    } else if (gameEvent == EventName::DMG_EFFECT) {
        // The event carries the position in p0, the finished text in p1 and the crit flag in p2.
        PlayDamgeEffect(param.p0.GetVector3(), param.p1.GetString(), param.p2.GetBool());
    } else if (gameEvent == EventName::MERGE_EFFECT) {
        PlayMergeEffect(param.p0.GetVector3());
    } else if (gameEvent == EventName::BUY_EFFECT) {
        EffectBuy(param.p0.GetNode(), param.p1.GetNode());
    } else if (gameEvent == EventName::MAIN_SHIP_DEAD) {
        PlayerMainShipDeadEffect();
    } else if (gameEvent == EventName::NONE) {
        engine::Log::Info("event none");
    }
}

std::shared_ptr<engine::AudioClip> VFXController::Clip(const SoundClipData& data) {
    if (!data.IsSet()) return nullptr;
    // Indexing inserts an empty entry for a new name, and the reference lets the next line fill it
    // in place. Sharing the pointer matters beyond memory: Pick finds a source by comparing clips,
    // so a second object for the same name would not match. The length given first for a name is
    // the one kept.
    std::shared_ptr<engine::AudioClip>& clip = m_clips[data.name];
    if (!clip) clip = std::make_shared<engine::AudioClip>(engine::AudioClip{data.name, data.length});
    return clip;
}

void VFXController::PlayConfigSound(const SoundClipData& data) {
    std::shared_ptr<engine::AudioClip> clip = Clip(data);
    if (clip) PlaySound(AudioInfo(std::move(clip), false, SOUND_VOLUME));
}

// Falls back to the world origin when there is no group or no main ship, so effects still get a
// position.
engine::Vector3 VFXController::MainShipPosition() const {
    GamePlayGroup* group = GamePlay();
    engine::Node* ship = group ? group->mainShip.get() : nullptr;
    return ship ? ship->transform().position() : engine::Vector3::zero();
}

// Keeps one instance per effect instead of cloning for each play. It is cloned on first use, or
// again if the kept one has been destroyed, and moved to the ship's present position before it
// plays.
void VFXController::PlayKeptEffect(engine::Ref<engine::ParticleSystem>& kept, const std::string& templateName) {
    if (!kept) {
        engine::Node* clone = TemplateHelper::Clone(templateName);
        kept = engine::Ref<engine::ParticleSystem>(clone ? clone->GetComponent<engine::ParticleSystem>() : nullptr);
    }
    engine::ParticleSystem* effect = kept.get();
    if (!effect) return;
    effect->transform().SetPosition(MainShipPosition());
    effect->Play();
}

void VFXController::UpdateBGMusic(bool isActive) {
    if (!node()) return;
    for (engine::AudioSource* source : node()->GetComponentsInChildren<engine::AudioSource>(true)) source->mute = !isActive;
}

TextAnim* VFXController::PlayDamgeEffect(engine::Vector3 position, const std::string& text) {
    const std::shared_ptr<const GameConfig> config = Config();
    if (!config || !config->vfxConfig) return nullptr;
    engine::Node* clone = TemplateHelper::Clone(config->vfxConfig->txtDamgeEffect);
    if (!clone) return nullptr;
    clone->transform().SetPosition(position);
    TextAnim* number = clone->GetComponent<TextAnim>();
    if (!number) {
        engine::Log::Error("The damage-number template has no TextAnim: " + config->vfxConfig->txtDamgeEffect);
        // Without a TextAnim nothing would animate the clone or recycle it, so it is given back at
        // once.
        TemplateHelper::Destroy(clone);
        return nullptr;
    }
    if (engine::TextMesh* mesh = number->txt.get()) mesh->text = text;
    return number;
}

void VFXController::PlayDamgeEffect(engine::Vector3 position, const std::string& text, bool isCrit) {
    // The two-argument overload makes the number; this one adds the normal or crit colour and
    // tolerates a failed clone.
    if (TextAnim* number = PlayDamgeEffect(position, text)) number->SetColor(isCrit);
}

void VFXController::PlayMergeEffect(engine::Vector3 position) {
    const std::shared_ptr<const GameConfig> config = Config();
    if (!config || !config->vfxConfig) return;
    engine::Node* clone = TemplateHelper::Clone(config->vfxConfig->mergeShipParticle);
    if (!clone) return;
    clone->transform().SetPosition(position);
    RecycleWhenPlayed(PlayClone(clone));
}

void VFXController::PlayerMainShipDeadEffect() {
    const std::shared_ptr<const GameConfig> config = Config();
    if (!config || !config->vfxConfig) return;
    // Cloned under this service's node, unlike the merge effect; the world position is set
    // afterwards, so the parent does not decide where it appears.
    engine::Node* clone = TemplateHelper::Clone(config->vfxConfig->effectMainShipDead, node());
    if (!clone) return;
    clone->transform().SetPosition(MainShipPosition());
    RecycleWhenPlayed(PlayClone(clone));
}

// Flies a particle clone along an arc from one node to the other in 0.4 s, then shows a burst at
// the end point and gives the flyer back. Any missing piece, config, node or world, cancels the
// whole effect before anything is cloned.
void VFXController::EffectBuy(engine::Node* start, engine::Node* end) {
    const std::shared_ptr<const GameConfig> config = Config();
    engine::World* world = engine::World::Current();
    if (!config || !config->vfxConfig || !start || !end || !world) return;
    engine::Node* mover = TemplateHelper::Clone(config->vfxConfig->effectBuy);
    if (!mover) return;
    // Depth is dropped so the flight stays in the z = 0 plane. From (0, 0) to (4, 0) the distance
    // is 4, so the centre below becomes the middle (2, 0) lowered by 2, which is (2, -2).
    const engine::Vector3 from(start->transform().position().x, start->transform().position().y, 0);
    const engine::Vector3 to(end->transform().position().x, end->transform().position().y, 0);
    mover->transform().SetPosition(from);
    // The result is ignored because the tween's completion, not the end of the particles, recycles
    // the mover.
    PlayClone(mover);

    // The arc bends about a point below the straight line's middle.
    const engine::Vector3 centre = (from + to) * 0.5f + engine::Vector3::down() * (engine::Vector3::Distance(from, to) * 0.5f);
    // Shared, because both tween callbacks use the points after this method has returned.
    auto points = std::make_shared<std::vector<engine::Vector3>>();
    for (engine::Vector3 p : Extension::EvaluateSlerpPoints(from, to, centre, 9)) points->push_back(p);
    // Completion reads the last point, which must exist even if the curve yields none. With a
    // single point the step callback leaves the mover where it is.
    if (points->empty()) points->push_back(to);
    // Copied, so the completion callback does not depend on the config still being loaded.
    const std::string endTemplate = config->vfxConfig->effectBuyEnd;
    engine::Ref<engine::Node> moving(mover);
    world->tweens()
        .Float(0, 1, 0.4f,
               [moving, points](float t) {
                   engine::Node* node = moving.get();
                   if (!node || points->size() < 2) return;
                   const float at = t * static_cast<float>(points->size() - 1);
                   // With 10 points, t = 0.5 gives at = 4.5: segment 4, halfway along. At t = 1,
                   // at = 9 would start a segment past the end, so i is held at 8 and the fraction
                   // becomes 1, which lands on the last point.
                   const size_t i = std::min(static_cast<size_t>(at), points->size() - 2);
                   node->transform().SetPosition(engine::Vector3::Lerp((*points)[i], (*points)[i + 1], at - static_cast<float>(i)));
               })
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(moving)
        .OnComplete([moving, points, endTemplate] {
            if (engine::Node* burst = TemplateHelper::Clone(endTemplate)) {
                burst->transform().SetPosition(points->back());
                PlayClone(burst);
            }
            if (engine::Node* node = moving.get()) TemplateHelper::Destroy(node);
        });
}

engine::AudioSource* VFXController::NewSource(std::vector<engine::Ref<engine::AudioSource>>& list) {
    // Beside the service, not under it: muting the service's music leaves these alone.
    engine::Node* copy = TemplateHelper::Clone(audioSource, node() ? node()->parent() : nullptr);
    engine::AudioSource* source = copy ? copy->GetComponent<engine::AudioSource>() : nullptr;
    // Only a clone that really holds a source joins the pool, so Pick can return nullptr when the
    // template is unsuitable.
    if (source) list.emplace_back(source);
    return source;
}

engine::AudioSource* VFXController::CreateAudio() { return NewSource(m_ListAudio); }
engine::AudioSource* VFXController::CreateAudioMusic() { return NewSource(m_ListMusic); }

// Searches in one of two ways. With isOnlyOne it wants the source that already holds this clip,
// playing or not; otherwise it takes the first idle source, whatever its clip. When nothing fits,
// the pool grows, so an idle source holding another clip is not reused in the first mode. The
// music flag must agree with the list passed in, since it decides which pool receives the new
// source.
engine::AudioSource* VFXController::Pick(std::vector<engine::Ref<engine::AudioSource>>& list, const AudioInfo& info,
                                         bool isOnlyOne, bool music) {
    for (const auto& ref : list) {
        engine::AudioSource* source = ref.get();
        // Refs to destroyed sources stay in the list and are passed over.
        if (!source) continue;
        if (isOnlyOne ? source->clip == info.clip : !source->isPlaying()) return source;
    }
    return music ? CreateAudioMusic() : CreateAudio();
}

engine::AudioSource* VFXController::GetSource(const AudioInfo& info, bool isOnlyOne) {
    return Pick(m_ListAudio, info, isOnlyOne, false);
}

engine::AudioSource* VFXController::GetSourceMusic(const AudioInfo& info, bool isOnlyOne) {
    return Pick(m_ListMusic, info, isOnlyOne, true);
}

void VFXController::PlaySound(const AudioInfo& info) {
    // Asks for an idle source, so the same sound can overlap itself: with two sources still
    // playing, a third request adds a third source.
    engine::AudioSource* source = GetSource(info, false);
    if (!source) return;
    source->clip = info.clip;
    source->loop = info.isLoop;
    source->volume = info.volume;
    source->Play();
}

// Keeps a clip to one source in its list. If that source is still playing, isReplay decides
// between restarting it from a stop and leaving it undisturbed.
void VFXController::PlayPooled(std::vector<engine::Ref<engine::AudioSource>>& list, const AudioInfo& info,
                               bool isReplay, bool music) {
    engine::AudioSource* source = Pick(list, info, true, music);
    if (!source) return;
    if (source->isPlaying()) {
        if (!isReplay) return;
        source->Stop();
    }
    // A newly cloned source still needs the clip, and storing it is what lets the next Pick find
    // this source again.
    source->clip = info.clip;
    source->loop = info.isLoop;
    source->Play();
}

void VFXController::PlayOne(const AudioInfo& info, bool isReplay) { PlayPooled(m_ListAudio, info, isReplay, false); }
void VFXController::PlayMusic(const AudioInfo& info, bool isReplay) { PlayPooled(m_ListMusic, info, isReplay, true); }

void VFXController::Play(engine::AudioSource* source) {
    if (source) source->Play();
}

// Reaches the sources in the pool at the time of the call; a source cloned later starts with its
// template's mute setting.
void VFXController::SetMuteAll(bool mute) {
    for (const auto& ref : m_ListAudio)
        if (engine::AudioSource* source = ref.get()) source->mute = mute;
}

void VFXController::SetMuteAllMusic(bool mute) {
    for (const auto& ref : m_ListMusic)
        if (engine::AudioSource* source = ref.get()) source->mute = mute;
}

}  // namespace Drovik
