// The JSON forms of the battle folder's records: members in written order.

#include "battle/ArcBulletInfo.h"
#include "battle/BaseBulletInfo.h"
#include "battle/BulletInfo.h"
#include "battle/LaserInfo.h"
#include "battle/ShootInfo.h"
#include "core/JsonFields.h"
#include "core/Vector3Json.h"

DROVIK_JSON_DERIVED_DEFINE(ArcBulletInfo, BulletInfo, height)
DROVIK_JSON_DEFINE(BaseBulletInfo, objectShoot, objectEndShoot, timeDestroy, aoe)
DROVIK_JSON_DERIVED_DEFINE(BulletInfo, BaseBulletInfo, speed)
DROVIK_JSON_DERIVED_DEFINE(LaserInfo, BaseBulletInfo, timeDelayHit)
DROVIK_JSON_DEFINE(ShootInfo, typeBullet, bulletInfo, tran_Pos, angleShoot, soundImpact)
