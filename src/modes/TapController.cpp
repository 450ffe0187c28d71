/*
 * Turns taps into bullets and manages the ammunition behind them. Update stores a press and the
 * next FixedUpdate fires it, with the damage held in `damge`, which is worked out when ammunition
 * is loaded or stats go up and not at the tap. With an element equipped, a tap also fills the
 * power bar, which bursts at 100 and drains once taps stop. Summoning, equipping and fusing all
 * change TapDamgeSaveData, so BehaviourAwake has to set it before BehaviourStart reads the
 * equipped item.
 */
#include "modes/TapController.h"

#include <algorithm>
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
#include "core/RandomUtils.h"
#include "core/TemplateHelper.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "modes/AmmunitionBurst.h"
#include "modes/Game.h"
#include "modes/GameModeManager.h"
#include "modes/TapDamgeConfig.h"
#include "modes/WaveController.h"
#include "state/DataController.h"
#include "state/GameConfig.h"
#include "core/Controllers.h"
#include "core/EventName.h"
#include "core/IGameScreens.h"
#include "core/Pool.h"
#include "engine/Log.h"
#include "state/IAmmunitionMultiply.h"
#include "state/PlayerBattleController.h"
#include "state/StatContributors.h"

namespace Drovik {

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
    // Registered under the key it was loaded with, so saving and loading meet; without a
    // DataController nothing is registered here.
    if (data) data->SetAutoSaveObject(key, TapDamgeSaveData);
}

void TapController::BehaviourStart() {
    LoadAmmunition();
    RefreshEnergyBar();
}

void TapController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent == EventName::SUMMON_AMMUNITION) {
        const int32_t quantity = param.p0.GetInt();
        // The items are drawn before the experience is added, so a summon that raises the level
        // still uses the odds of the old one.
        Screens()->ShowSummonedAmmunition(GetRandomAmmunitionItems(quantity));
        AddExp(quantity);
        Screens()->RefreshSummonPanel();
    } else if (gameEvent == EventName::GAMEPLAY_UP_STATS) {
        // Called for its side effect: it refreshes `damge`, which later bullets carry. The
        // returned value is not needed.
        GetAmmunitionDamge();
    }
}

float TapController::GetTapDamgeMultiply() {
    float percent = 100;
    // Contributions are added, not multiplied: 20 and 30 give 150 percent, and with no
    // contributors the damage stays at 100.
    for (const auto& ref : StatContributors::Collect<IAmmunitionMultiply>(node()))
        if (IAmmunitionMultiply* contributor = ref.get()) percent += contributor->GetAmmunitionDamge();
    return percent;
}

std::shared_ptr<const TapDamgeConfig> TapController::Table() const {
    std::shared_ptr<const GameConfig> config = Config();
    return config ? config->tapDamgeConfig : nullptr;
}

BigInteger TapController::BaseTapDamage() {
    PlayerBattleController* player = PlayerBattle();
    const BigInteger attack = player ? player->GetTapDamgeAttackValue() : BigInteger(0);
    // An attack of 200 at 150 percent gives 200 * 150 / 100 = 300; without a player the damage is
    // 0.
    return attack * WholePart(GetTapDamgeMultiply()) / 100;
}

BigInteger TapController::ElementDamage(const BigInteger& base, AmmunitionType type) const {
    if (type == AmmunitionType::None) return base;
    auto table = Table();
    const BurstData* row = table ? table->GetBurstData(type) : nullptr;
    if (!row) return base;
    // The factor is turned into a percentage first so the big integer is multiplied by a whole
    // number: 1.5 becomes 150, and a base of 300 gives 450.
    return base * WholePart(row->dmgMultiply * 100) / 100;
}

BigInteger TapController::GetAmmunitionDamge() {
    const AmmunitionType type = TapDamgeSaveData ? TapDamgeSaveData->AmmunitionEquipped()->type : AmmunitionType::None;
    // Unlike the overload that takes a type, this one stores its result, so calling it changes
    // what the next tap deals.
    damge = ElementDamage(BaseTapDamage(), type);
    return damge;
}

BigInteger TapController::GetAmmunitionDamge(AmmunitionType type) { return ElementDamage(BaseTapDamage(), type); }

AmmunitionBurst* TapController::burst() const { return node() ? node()->GetComponent<AmmunitionBurst>() : nullptr; }

bool TapController::isMaxAmmunitionInventory() const {
    return TapDamgeSaveData && TapDamgeSaveData->AmmunitionOwned.size() >= MAX_AMMUNITION_INVENTORY;
}

std::vector<std::shared_ptr<AmmunitionItem>> TapController::GetRandomAmmunitionItems(int32_t quantity) {
    std::vector<std::shared_ptr<AmmunitionItem>> items;
    auto table = Table();
    if (!TapDamgeSaveData || !table || quantity <= 0) return items;
    static const std::vector<AmmunitionType> TYPES = {
        AmmunitionType::FireBolt,    AmmunitionType::WaterGun,  AmmunitionType::WindCannon, AmmunitionType::IceShard,
        AmmunitionType::ThunderShock, AmmunitionType::RockSpike, AmmunitionType::PlasmaRay,  AmmunitionType::SmokeBomb};
    const std::vector<int32_t> indices = table->GetRandomListIndex(quantity, TapDamgeSaveData->AmmunitionSummonLevel);
    items.reserve(indices.size());
    // The summon level influences only the index, and through it the grade; the element is a
    // separate draw.
    for (int32_t index : indices) {
        auto item = std::make_shared<AmmunitionItem>();
        item->type = RandomUtils::Sample(TYPES);
        // Weights past Exotic have no grade; they count as the top one.
        item->grade = static_cast<Grade>(std::clamp(index, 0, static_cast<int32_t>(Grade::Exotic)));
        item->level = 1;
        // The number of sub-stats depends on the grade, so the grade has to be set before this.
        item->GetRandomStat(table->GetSubStatCount(item->grade));
        items.push_back(item);
        TapDamgeSaveData->AddAmmunition(item);
    }
    return items;
}

void TapController::AddExp(int32_t exp) {
    auto table = Table();
    if (!TapDamgeSaveData || !table) return;
    TapDamgeSaveData->currentAmmunitionSummonExp += static_cast<float>(exp);
    const float need = static_cast<float>(table->GetSummonExp(TapDamgeSaveData->AmmunitionSummonLevel));
    if (TapDamgeSaveData->currentAmmunitionSummonExp >= need) {
        // The surplus carries over: 120 points against a need of 100 leave 20 on the next level.
        // One call raises the level by at most one, and a remainder that is still large enough
        // waits for the next call.
        TapDamgeSaveData->currentAmmunitionSummonExp -= need;
        TapDamgeSaveData->AmmunitionSummonLevel += 1;
    }
}

// Brings bullet template, damage and burst type in line with the equipped item. The tap code reads
// these stored values, so a change of equipment takes effect only once this has run.
void TapController::LoadAmmunition() {
    const AmmunitionType type = TapDamgeSaveData ? TapDamgeSaveData->AmmunitionEquipped()->type : AmmunitionType::None;
    AmmunitionBurst* burstComponent = burst();
    if (type != AmmunitionType::None) {
        if (burstComponent) burstComponent->type = type;
        auto table = Table();
        const AmmunitionDisplay* display = table ? table->GetAmmunitionDisplay(type) : nullptr;
        // An element without a usable display row changes only the bullet's looks: its burst type
        // is already set and its damage is still worked out below.
        if (display && !display->bulletPrefab.empty()) {
            m_TapBullet = display->bulletPrefab;
        } else {
            engine::Log::Warning("TapController: no tap bullet for element " + std::to_string(static_cast<int32_t>(type)) +
                                 "; the plain one is fired");
            m_TapBullet = tabBullet;
        }
        GetAmmunitionDamge();
    } else {
        m_TapBullet = tabBullet;
        damge = BaseTapDamage();
        if (burstComponent) burstComponent->type = AmmunitionType::None;
    }
}

void TapController::RefreshEnergyBar() const { Screens()->UpdateEnergyBar(); }

void TapController::EquipAmmunition(const std::shared_ptr<AmmunitionItem>& item) {
    if (!TapDamgeSaveData) return;
    TapDamgeSaveData->EquipAmmunition(item);
    // Must follow the change to the record, because LoadAmmunition reads the equipped item back
    // from there.
    LoadAmmunition();
    RefreshEnergyBar();
}

void TapController::UnEquipAmmunition() {
    if (!TapDamgeSaveData) return;
    TapDamgeSaveData->UnequipAmmunition();
    LoadAmmunition();
    RefreshEnergyBar();
}

std::shared_ptr<AmmunitionItem> TapController::FuseAmmunition(const std::shared_ptr<AmmunitionItem>& originItem,
                                                              const std::shared_ptr<AmmunitionItem>& item1,
                                                              const std::shared_ptr<AmmunitionItem>& item2) {
    // The origin item is upgraded in place and returned. A refused fusion returns the same
    // pointer, so a caller has to compare grades to tell the two outcomes apart.
    if (!originItem || !TapDamgeSaveData) return originItem;
    if (originItem->grade >= Grade::Exotic) {
        engine::Log::Warning("TapController: an Exotic item has no next grade; nothing is fused");
        return originItem;
    }
    originItem->grade = static_cast<Grade>(static_cast<int32_t>(originItem->grade) + 1);
    auto table = Table();
    // Drawn after the grade is raised, so the item gets the sub-stat count of its new grade.
    if (table) originItem->GetRandomStat(table->GetSubStatCount(originItem->grade));
    // An equipped ingredient is taken off before it is removed; otherwise taps would keep the
    // bullet and damage of an item that is no longer owned.
    if ((item1 && item1->isEquip) || (item2 && item2->isEquip)) UnEquipAmmunition();
    TapDamgeSaveData->RemoveAmmunition(item1);
    TapDamgeSaveData->RemoveAmmunition(item2);
    return originItem;
}

bool TapController::IsNotiFuse() const {
    if (!TapDamgeSaveData) return false;
    for (int32_t grade = 0; grade <= static_cast<int32_t>(Grade::Exotic); ++grade) {
        int32_t count = 0;
        // Counts by grade alone: items of different elements add up, and equipped ones are not
        // left out.
        for (const auto& item : TapDamgeSaveData->AmmunitionOwned)
            if (HasGrade(item, static_cast<Grade>(grade))) ++count;
        if (count >= 3) return true;
    }
    return false;
}

bool TapController::IsNotiNewAmmunition() const {
    if (!TapDamgeSaveData) return false;
    const std::shared_ptr<AmmunitionItem> equipped = TapDamgeSaveData->AmmunitionEquipped();
    // With nothing equipped there is no grade to beat, so owning any item is enough.
    if (equipped->type == AmmunitionType::None) return !TapDamgeSaveData->AmmunitionOwned.empty();
    if (equipped->grade >= Grade::Exotic) return false;
    for (int32_t grade = static_cast<int32_t>(equipped->grade) + 1; grade <= static_cast<int32_t>(Grade::Mythic); ++grade)
        for (const auto& item : TapDamgeSaveData->AmmunitionOwned)
            if (IsNotEquipped(item) && HasGrade(item, static_cast<Grade>(grade))) return true;
    return false;
}

bool TapController::IsNotEquipped(const std::shared_ptr<AmmunitionItem>& item) const {
    return item && !(TapDamgeSaveData && TapDamgeSaveData->IsEquip(item));
}

bool TapController::HasGrade(const std::shared_ptr<AmmunitionItem>& item, Grade grade) {
    return item && item->grade == grade;
}

bool TapController::HasGradeAt(const std::shared_ptr<AmmunitionItem>& item, const std::vector<Grade>& grades,
                               size_t position) {
    // A position past the end of the list is simply no match, and the size test has to come first
    // to keep the index in range.
    return position < grades.size() && HasGrade(item, grades[position]);
}

}  // namespace Drovik

namespace Drovik {

bool TapController::IsTapPlaying() const {
    auto game = Game();
    if (!game || !game->isHaveTapDamge) return false;
    GameModeManager* modes = Pool::Get<GameModeManager>();
    // A missing GameModeManager does not block taps; only the salvage mode does.
    return !modes || modes->gameMode != GamePlayMode::Salvage;
}

void TapController::Update() {
    if (!IsTapPlaying()) {
        // Drops a stored press, so it cannot fire later when tapping is allowed again.
        m_hasPendingTap = false;
        return;
    }
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return;
    if (!engine::Input::GetMouseButtonDown(0) && !(engine::Input::touchCount() > 0 &&
                                                   engine::Input::GetTouch(0).phase == engine::TouchPhase::Began))
        return;
    if (events->IsPointerOverUI() || !InputUtils::PointerDown()) return;
    // Input is read per frame but bullets are made in the physics step, so the press is kept until
    // then. Two presses before the next physics step count as one, at the later point.
    m_hasPendingTap = true;
    m_tapScreenPoint = engine::Input::mousePosition();
}

void TapController::FixedUpdate() {
    if (!IsTapPlaying()) {
        m_hasPendingTap = false;
        return;
    }
    if (m_hasPendingTap) {
        // Cleared before firing, so when several physics steps run in one frame the press still
        // makes only one bullet.
        m_hasPendingTap = false;
        OnTapDamge();
    }
    if (currentPowerBarVal <= 0) return;
    // Once the delay has run out it stays at or below zero, so the bar drains on each step until
    // another tap sets it again. At 10 per second, a bar at 50 is empty 5 s after draining starts.
    timeDelayDecreaseEngergy -= engine::Time::fixedDeltaTime();
    if (timeDelayDecreaseEngergy > 0) return;
    // The bar never shows less than empty.
    currentPowerBarVal = std::max(0.0f, currentPowerBarVal - 10 * engine::Time::fixedDeltaTime());
    Screens()->DecreaseEnergyBar();
}

void TapController::PlayTextEffect(const BigInteger& damage, engine::Vector3 pos) {
    VFXController* effects = VFXController::Instance();
    TextAnim* number = effects ? effects->PlayDamgeEffect(pos, NumberHelper::ToStringValue(damage)) : nullptr;
    if (!number) return;
    // Coloured by the element equipped when the number appears, which may no longer be the one the
    // bullet was fired with.
    number->SetColor(TapDamgeSaveData ? TapDamgeSaveData->AmmunitionEquipped()->type : AmmunitionType::None);
}

void TapController::OnTapDamge() {
    Drovik::WaveController* waves = Wave();
    EntityController* target = nullptr;
    // Picks the first enemy in list order whose reference still resolves, not the one nearest the
    // finger. Without one the tap has no effect at all: no bullet, no energy and no new drain
    // delay.
    if (waves)
        for (const auto& ref : waves->enemies)
            if ((target = ref.get())) break;
    if (!target) return;

    // Each tap that finds a target starts the wait again, so steady tapping keeps the bar from
    // draining.
    timeDelayDecreaseEngergy = 5;
    const engine::Vector3 point = TouchWorldPoint();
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
    // Takes the stored value as it is now; later changes to the equipment or stats reach only
    // bullets fired after them.
    damage->physicDamage = damge;
    damage->textDamgeEffect = static_cast<ITextDamageEffect*>(this);
    bullet->SetDamage(damage);
    bullet->Shoot(&target->node()->transform());
    const int32_t angle = engine::Random::Current().Range(60, 270);
    // Set after Shoot so that it replaces any facing given there. The upper end is left out, so
    // the angle is a whole number of degrees from 60 to 269.
    instance->transform().SetEulerAngles({0, 0, static_cast<float>(angle)});

    // Without an element there is no burst to charge, so the power bar is left alone.
    if (!TapDamgeSaveData || TapDamgeSaveData->AmmunitionEquipped()->type == AmmunitionType::None) return;
    IncreasePowerBar();
    Screens()->TapEnergyBar();
}

engine::Vector3 TapController::TouchWorldPoint() const {
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 point = camera ? camera->ScreenToWorldPoint(m_tapScreenPoint) : m_tapScreenPoint;
    // The conversion can return the camera's own depth, so z is flattened to put the effect and
    // the bullet on the zero plane.
    point.z = 0;
    return point;
}

void TapController::IncreasePowerBar() {
    const AmmunitionType type = TapDamgeSaveData ? TapDamgeSaveData->AmmunitionEquipped()->type : AmmunitionType::None;
    auto table = Table();
    const BurstData* row = table ? table->GetBurstData(type) : nullptr;
    // An element without a burst row gains no energy, and so can never reach a burst.
    if (!row) return;
    currentPowerBarVal += row->energyGain;
    if (currentPowerBarVal < 100) return;
    EntityController* target = nullptr;
    if (Drovik::WaveController* waves = Wave())
        for (const auto& ref : waves->enemies)
            if ((target = ref.get())) break;
    // The burst is centred on the first enemy still present, and on the tapped point if there is
    // none left.
    const engine::Vector3 at = target ? target->node()->transform().position() : TouchWorldPoint();
    if (AmmunitionBurst* burstComponent = burst()) burstComponent->OnBurst(at);
    // The surplus is dropped, unlike summon experience: 90 plus a gain of 15 bursts at 105 and
    // starts again from 0. The bar is emptied even when the node has no AmmunitionBurst.
    currentPowerBarVal = 0;
}

}  // namespace Drovik
