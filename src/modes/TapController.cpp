#include "modes/TapController.h"

#include <string>

#include "battle/BaseBulletController.h"
#include "battle/BulletInfo.h"
#include "battle/EntityController.h"
#include "battle/RealDamge.h"
#include "battle/TextAnim.h"
#include "battle/WholePart.h"
#include "battle/effects/VFXController.h"
#include "core/InputUtils.h"
#include "core/NumberHelper.h"
#include "core/TemplateHelper.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "modes/Game.h"
#include "modes/GameModeManager.h"
#include "modes/WaveController.h"
#include "core/Controllers.h"
#include "core/DataController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Log.h"
#include "state/IAmmunitionMultiply.h"
#include "state/PlayerBattleController.h"
#include "state/StatContributors.h"

namespace Drovik {

void TapController::LocateController() { Controllers::Add<Drovik::TapController>(this); }

bool TapController::IsActive() const { return node() && node()->activeSelf(); }

void TapController::BehaviourAwake() {
    const std::string key(TAP_DAMGE_DATA);
    DataController* data = Controllers::Get<DataController>();
    if (data) {
        TapDamgeSaveData = data->LoadData<Drovik::TapDamgeSaveData>(key);
    } else {
        engine::Log::Error("TapController: no DataController; the ammunition record starts from its defaults");
        TapDamgeSaveData = Pool::Get<Drovik::TapDamgeSaveData>();
    }
    Pool::Set(TapDamgeSaveData);
    if (data) data->SetAutoSaveObject(key, TapDamgeSaveData);
}

void TapController::BehaviourStart() {
    // Ammunition bullets come with the ammunition items; until one is equipped taps fire the
    // plain bullet.
    if (m_TapBullet.empty()) m_TapBullet = tabBullet;
    GetAmmunitionDamge();
}

void TapController::OnEventRaise(std::string_view gameEvent, EventParam /*param*/) {
    if (gameEvent == EventName::GAMEPLAY_UP_STATS) GetAmmunitionDamge();
}

float TapController::GetTapDamgeMultiply() {
    float percent = 100;
    for (const auto& ref : StatContributors::Collect<IAmmunitionMultiply>(node()))
        if (IAmmunitionMultiply* contributor = ref.get()) percent += contributor->GetAmmunitionDamge() - 100.0f;
    return percent;
}

void TapController::GetAmmunitionDamge() {
    PlayerBattleController* player = PlayerBattle();
    const BigInteger attack = player ? player->GetTapDamgeAttackValue() : BigInteger(0);
    damge = attack * WholePart(GetTapDamgeMultiply()) / 100;
}

}  // namespace Drovik

namespace Drovik {

bool TapController::IsTapPlaying() const {
    auto game = Game();
    if (!game || !game->isHaveTapDamge) return false;
    GameModeManager* modes = Pool::Get<GameModeManager>();
    return !modes || modes->gameMode != GamePlayMode::Salvage;
}

void TapController::Update() {
    if (!IsTapPlaying()) {
        m_hasPendingTap = false;
        return;
    }
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return;
    if (!engine::Input::GetMouseButtonDown(0) && !(engine::Input::touchCount() > 0 &&
                                                   engine::Input::GetTouch(0).phase == engine::TouchPhase::Began))
        return;
    if (events->IsPointerOverUI() || !InputUtils::PointerDown()) return;
    m_hasPendingTap = true;
    m_tapScreenPoint = engine::Input::mousePosition();
}

void TapController::FixedUpdate() {
    if (!IsTapPlaying()) {
        m_hasPendingTap = false;
        return;
    }
    if (m_hasPendingTap) {
        m_hasPendingTap = false;
        OnTapDamge();
    }
    if (currentPowerBarVal <= 0) return;
    timeDelayDecreaseEngergy -= engine::Time::fixedDeltaTime();
    if (timeDelayDecreaseEngergy <= 0) currentPowerBarVal -= 10 * engine::Time::fixedDeltaTime();
}

void TapController::PlayTextEffect(const BigInteger& damage, engine::Vector3 pos) {
    VFXController* effects = VFXController::Instance();
    TextAnim* number = effects ? effects->PlayDamgeEffect(pos, NumberHelper::ToStringValue(damage)) : nullptr;
    if (!number) return;
    number->SetColor(TapDamgeSaveData ? TapDamgeSaveData->AmmunitionEquipped()->type : AmmunitionType::None);
}

void TapController::OnTapDamge() {
    WaveController* waves = Wave();
    EntityController* target = nullptr;
    if (waves)
        for (const auto& ref : waves->enemies)
            if ((target = ref.get())) break;
    if (!target) return;

    timeDelayDecreaseEngergy = 5;
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 point = camera ? camera->ScreenToWorldPoint(m_tapScreenPoint) : m_tapScreenPoint;
    point.z = 0;
    if (engine::ParticleSystem* effect = tapEffect.get()) {
        effect->node()->transform().SetPosition(point);
        effect->Play();
    }

    engine::Node* instance = TemplateHelper::Clone(m_TapBullet);
    auto* bullet = instance ? instance->GetComponent<BaseBulletController>() : nullptr;
    if (!bullet) {
        engine::Log::Error("TapController: the tap bullet template has no bullet");
        if (instance) TemplateHelper::Destroy(instance);
        return;
    }
    instance->transform().SetPosition(point);
    bullet->SetBulletInfo(std::make_shared<BulletInfo>());
    auto damage = std::make_shared<RealDamge>();
    damage->physicDamage = damge;
    damage->textDamgeEffect = static_cast<ITextDamageEffect*>(this);
    bullet->SetDamage(damage);
    bullet->Shoot(&target->node()->transform());
    const int32_t angle = engine::Random::Current().Range(60, 270);
    instance->transform().SetEulerAngles({0, 0, static_cast<float>(angle)});
    // Only an equipped elemental ammunition charges the power bar; its bursts come with it.
}

}  // namespace Drovik
