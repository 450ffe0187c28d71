/*
 * Maps text names to the component types for battle effects, skills and conditions, so that code
 * holding only a name can get the matching type. Callers share one table, built on the first call
 * and constant from then on.
 */
#include "battle/BattleComponents.h"

#include "battle/AniamationEffect.h"
#include "battle/AnimAttackEffect.h"
#include "battle/CountAttackCondition.h"
#include "battle/CountDownCondition.h"
#include "battle/CountIncrementalCondition.h"
#include "battle/EntityEffect.h"
#include "battle/FearEffect.h"
#include "battle/FightEffect.h"
#include "battle/FollowEntityInfoSuicideEffect.h"
#include "battle/HPCondition.h"
#include "battle/KnockBackEffect.h"
#include "battle/MoreDamageEffect.h"
#include "battle/MotionLessEffect.h"
#include "battle/NPCCharEffect.h"
#include "battle/SkillAttack.h"
#include "battle/SkillSummon.h"
#include "battle/TakeDamageEffect.h"

const engine::ComponentRegistry& BattleComponents() {
    using Entry = engine::ComponentRegistry::Entry;
    // The text is the lookup key and is independent of the class name, so renaming a class must
    // leave its text alone wherever data uses it, unusual spellings included. A new component
    // needs its own entry here to be found by name. As a local static the table is built once,
    // even with several threads calling.
    static const engine::ComponentRegistry registry{
        Entry::Of<EntityEffect>("EntityEffect"),
        Entry::Of<FightEffect>("FightEffect"),
        Entry::Of<NPCCharEffect>("NPCCharEffect"),
        Entry::Of<MoreDamageEffect>("MoreDamageEffect"),
        Entry::Of<TakeDamageEffect>("TakeDamageEffect"),
        Entry::Of<KnockBackEffect>("KnockBackEffect"),
        Entry::Of<MotionLessEffect>("MotionLessEffect"),
        Entry::Of<FearEffect>("FearEffect"),
        Entry::Of<AniamationEffect>("AniamationEffect"),
        Entry::Of<AnimAttackEffect>("AnimAttackEffect"),
        Entry::Of<FollowEntityInfoSuicideEffect>("FollowEntityInfoSuicideEffect"),
        Entry::Of<SkillAttack>("SkillAttack"),
        Entry::Of<SkillSummon>("SkillSummon"),
        Entry::Of<HPCondition>("HPCondition"),
        Entry::Of<CountAttackCondition>("CountAttackCondition"),
        Entry::Of<CountDownCondition>("CountDownCondition"),
        Entry::Of<CountIncrementalCondition>("CountIncrementalCondition"),
    };
    // The reference stays valid until the program shuts down, so callers may keep it without
    // copying the table.
    return registry;
}
