#include "battle/EntityInfo.h"

EntityInfo operator+(const EntityInfo& a, const EntityInfo& b) {
    EntityInfo r;
    r.armor = a.armor + b.armor;
    r.HP = a.HP + b.HP;
    r.hpRecovery = a.hpRecovery + b.hpRecovery;
    r.lifeSteal = a.lifeSteal + b.lifeSteal;
    r.magicResistance = a.magicResistance + b.magicResistance;
    r.reflect = a.reflect + b.reflect;
    return r;
}

EntityInfo operator-(const EntityInfo& a, const EntityInfo& b) {
    EntityInfo r;
    r.armor = a.armor - b.armor;
    r.HP = a.HP - b.HP;
    r.hpRecovery = a.hpRecovery - b.hpRecovery;
    r.lifeSteal = a.lifeSteal - b.lifeSteal;
    r.magicResistance = a.magicResistance - b.magicResistance;
    r.reflect = a.reflect - b.reflect;
    return r;
}

EntityInfo operator*(const EntityInfo& a, const EntityInfo& b) {
    EntityInfo r;
    r.armor = a.armor * b.armor;
    r.HP = a.HP * b.HP;
    r.hpRecovery = a.hpRecovery * b.hpRecovery;
    r.lifeSteal = a.lifeSteal * b.lifeSteal;
    r.magicResistance = a.magicResistance * b.magicResistance;
    r.reflect = a.reflect * b.reflect;
    return r;
}

EntityInfo operator/(const EntityInfo& a, int32_t b) {
    EntityInfo r;
    if (b == 0) return r;
    const float fb = static_cast<float>(b);
    r.armor = a.armor / fb;
    r.lifeSteal = a.lifeSteal / fb;
    r.magicResistance = a.magicResistance / fb;
    r.reflect = a.reflect / fb;
    r.HP = a.HP / b;
    r.hpRecovery = a.hpRecovery / b;
    return r;
}
