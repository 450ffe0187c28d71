/*
 * Fills a shooter's record either from a fight record, with a new bullet record of its own, or
 * from a table template.
 */
#include "battle/ShootInfo.h"

// Bullet type, muzzle position, angle and impact sound keep their defaults here, so a caller that
// wants them sets them afterwards.
ShootInfo::ShootInfo(const FightInfo& fightInfo) {
    bulletInfo = std::make_shared<BulletInfo>();
    bulletInfo->timeDestroy = 1;
    bulletInfo->speed = 4;
    numTarget = fightInfo.numTarget;
    attackSpeed = fightInfo.attackSpeed;
    damage = fightInfo.damage;
    minAttackRange = fightInfo.minAttackRange;
    maxAttackRange = fightInfo.maxAttackRange;
}

std::shared_ptr<ShootInfo> ShootInfo::FromTemplate(const ShootInfo& shootInfo) {
    auto r = std::make_shared<ShootInfo>();
    r->numTarget = 1;
    r->typeBullet = shootInfo.typeBullet;
    r->bulletInfo = shootInfo.bulletInfo;
    r->tran_Pos = shootInfo.tran_Pos;
    r->angleShoot = shootInfo.angleShoot;
    r->soundImpact = shootInfo.soundImpact;
    return r;
}
