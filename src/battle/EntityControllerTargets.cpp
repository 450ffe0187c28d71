// The target searches over the live entity list.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "battle/EntityController.h"
#include "battle/IFighter.h"
#include "battle/IGetTargetAuto.h"
#include "battle/IGetTargetsAuto.h"
#include "battle/Target.h"
#include "engine/Transform.h"

namespace {

// The first allowed entity is always taken, even beyond this.
constexpr float FAR_AWAY = 10000.0f;

struct Candidate {
    float distance;
    size_t index;
    EntityController* entity;
};
// Nearest first, of equally near ones the earlier registered: the heap's top is the smallest.
bool FartherThan(const Candidate& a, const Candidate& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.index > b.index;
}

// The in-range candidates of the single search, reused so a search allocates only while the
// list grows; moved out during a search, so a nested one gets its own.
thread_local std::vector<Candidate> t_candidates;

// The nearest allowed entity within the range; of equally near ones the earlier registered.
// The side checks are asked nearest first, so a search asks about one entity in most frames.
EntityController* Nearest(IFighter* fighter, IGetTargetRange* range) {
    // Read once: neither the fighter nor its range moves while the entities are weighed.
    const engine::Vector3 from = fighter->FighterPos();
    const float minRange = range->MinTargetRange();
    const float maxRange = range->MaxTargetRange();
    std::vector<Candidate> near = std::move(t_candidates);
    near.clear();
    bool unordered = false;
    auto& live = EntityController::entities();
    for (size_t i = 0; i < live.size(); ++i) {
        EntityController* entity = live[i].get();
        if (!entity || entity->isInvincible || entity->typeShip == TypeShip::MergeShip) continue;
        const float distance = engine::Vector3::Distance(from, entity->transform().position());
        if (distance < minRange || distance > maxRange) continue;
        unordered = unordered || std::isnan(distance);
        near.push_back({distance, i, entity});
    }
    EntityController* best = nullptr;
    if (unordered) {
        // A distance that is not a number passes the range and is kept only when it came
        // first: weighed in list order, as it always was.
        float bestDistance = FAR_AWAY;
        for (const Candidate& c : near) {
            if (!fighter->CheckCanAttack(c.entity)) continue;
            if (!best || bestDistance > c.distance) {
                best = c.entity;
                bestDistance = c.distance;
            }
        }
    } else {
        std::make_heap(near.begin(), near.end(), FartherThan);
        for (auto end = near.end(); end != near.begin() && !best; --end) {
            std::pop_heap(near.begin(), end, FartherThan);
            if (fighter->CheckCanAttack((end - 1)->entity)) best = (end - 1)->entity;
        }
    }
    near.clear();
    t_candidates = std::move(near);
    return best;
}

// The multi-target search's kept list, reused so a search allocates only while the list grows;
// emptied after each search so it holds no entity between frames.
thread_local std::vector<Target> t_kept;

}  // namespace

bool EntityController::checkEnityCanBeFight(IFighter* fighter, IGetTargetRange* getTargetAuto, EntityController* entity,
                                            float distance) {
    return distance >= getTargetAuto->MinTargetRange() && distance <= getTargetAuto->MaxTargetRange() &&
           fighter->CheckCanAttack(entity);
}

EntityController* EntityController::getTarget(IFighter* fighter, IGetTargetAuto* getTargetAuto) {
    if (!fighter || !getTargetAuto) return nullptr;
    return Nearest(fighter, getTargetAuto);
}

std::optional<std::vector<EntityController*>> EntityController::getTargets(IFighter* fighter,
                                                                          IGetTargetsAuto* getTargetsAuto) {
    std::vector<EntityController*> found;
    if (!getTargets(fighter, getTargetsAuto, found)) return std::nullopt;
    return found;
}

bool EntityController::getTargets(IFighter* fighter, IGetTargetsAuto* getTargetsAuto,
                                  std::vector<EntityController*>& found) {
    found.clear();
    if (!fighter || !getTargetsAuto) return false;
    const int32_t n = getTargetsAuto->numTarget();
    if (n == 0) return false;
    if (n == 1) {
        // One target is the single search: invincible entities and merge ships are skipped.
        if (EntityController* one = Nearest(fighter, getTargetsAuto)) found.push_back(one);
        return true;
    }

    const float minRange = getTargetsAuto->MinTargetRange();
    const float maxRange = getTargetsAuto->MaxTargetRange();
    const bool limited = n > 0;
    const size_t limit = limited ? static_cast<size_t>(n) : 0;
    std::vector<Target> kept = std::move(t_kept);  // moved out: a nested search gets its own
    kept.clear();
    const engine::Vector3 from = fighter->FighterPos();
    auto& live = entities();
    for (size_t i = 0; i < live.size(); ++i) {
        EntityController* entity = live[i].get();
        if (!entity) continue;
        const float distance = engine::Vector3::Distance(from, entity->transform().position());
        if (distance < minRange || distance > maxRange || !fighter->CheckCanAttack(entity)) continue;
        if (!limited || kept.size() < limit) {
            kept.emplace_back(distance, entity);
            continue;
        }
        // Full: the last kept target that is farther than the candidate (and not at 0) makes room.
        size_t replace = kept.size();
        for (size_t k = 0; k < kept.size(); ++k)
            if (kept[k].distance > 0 && kept[k].distance > distance) replace = k;
        if (replace == kept.size()) continue;
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(replace));
        kept.emplace_back(distance, entity);
    }
    const bool any = !kept.empty();
    // Too few: repeat from the start of the list (a, b filled to 5 gives a, b, a, b, a).
    for (size_t k = 0; any && limited && kept.size() < limit; ++k) {
        const Target again = kept[k];
        kept.push_back(again);
    }
    Target::AppendEntities(kept, found);
    kept.clear();
    t_kept = std::move(kept);
    return any;
}
