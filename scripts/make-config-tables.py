#!/usr/bin/env python3
"""Writes the balance tables under data/config/ from the growth rules below.

Run from the repository root after changing a rule: python3 scripts/make-config-tables.py
The rules and the reasons for them are described in data/README.md; hand edits to the
generated files are lost on the next run.
"""
import json
import math
import os

import tablefile

OUT = tablefile.OUT



def suffix(n):
    """The game's big-number suffix text: leading group and two decimals, cut, not rounded."""
    n = int(n)
    if abs(n) < 1000:
        return str(n)
    sign = "-" if n < 0 else ""
    n = abs(n)
    power = (len(str(n)) - 1) // 3
    quotient = n // 1000 ** (power - 1)
    mantissa = quotient // 10
    digits = str(mantissa)
    whole, decimals = digits[:-2], digits[-2:].rstrip("0")
    if power <= 26:
        letters = chr(ord("A") + power - 1)
    else:
        letters = chr(ord("A") + (power - 1) // 26 - 1) + chr(ord("A") + (power - 1) % 26)
    return sign + whole + ("." + decimals if decimals else "") + letters


def grow(base, rate, steps):
    """base × rate^steps as an exact integer (floored), from rational arithmetic on big ints."""
    num, den = rate
    return base * num**steps // den**steps


# --- the main levels ---------------------------------------------------------------------
LEVELS = 1000
ENEMY_KINDS = 6
BOSS_KINDS = 5
HP_RATE = (106, 100)     # enemy hit points +6 % a level
ATK_RATE = (1055, 1000)  # enemy attack +5.5 % a level
GOLD_RATE = (106, 100)   # gold per kill follows the hit points


def wave_row(level):
    steps = level - 1
    enemy_hp = grow(10, HP_RATE, steps)
    enemy_atk = grow(2, ATK_RATE, steps)
    return {
        "id": level,
        "level": steps // 10 + 1,
        "stage": level,
        "enemyCount": min(8, 3 + steps // 15),
        "bossId": steps // 10 % BOSS_KINDS + 1,
        "bossFleet": 0 if level < 5 else 1 if level < 20 else 2 if level < 50 else 3,
        "bossHp": suffix(grow(120, HP_RATE, steps)),
        "bossAtk": suffix(grow(8, ATK_RATE, steps)),
        "enemyHp": suffix(enemy_hp),
        "enemyAtk": suffix(enemy_atk),
        "enemyId": steps // 5 % ENEMY_KINDS + 1,
        "enemyGold": suffix(grow(8, GOLD_RATE, steps)),
    }


def enemy_row(kind):
    ranged = kind % 2 == 0
    return {
        "id": kind,
        "fileName": f"enemy_{kind}",
        "atkType": 1 if ranged else 0,
        "atkRange": 300 if ranged else 120,
        "atkSpeed": 50 + 5 * (kind - 1),
        "moveSpeed": 200 + 40 * (kind - 1),
        "shipImg": "ship_enemy_gunship" if ranged else "ship_enemy_rammer",
    }


def boss_row(kind):
    return {
        "id": kind,
        "fileName": f"boss_{kind}",
        "atkType": 1,
        "atkRange": 350,
        "atkSpeed": 60 + 5 * (kind - 1),
        "moveSpeed": 200,
        "shipImg": f"ship_boss_{kind}",
    }


def shoot_info(bullet, speed):
    return {
        "typeBullet": "normal",
        "bulletInfo": {"objectShoot": bullet, "objectEndShoot": "", "timeDestroy": 1.0, "aoe": 0.0, "speed": speed},
        "tran_Pos": [0.0, 0.5, 0.0],
        "angleShoot": 0.0,
        "soundImpact": "",
    }


# --- the player's side ---------------------------------------------------------------------
MERGE_LEVELS = 30
COST_ROWS = 200
BUY_RATE = (113, 100)    # each purchase +13 % inside the table (×2.1 past it)
MERGE_RATE = (116, 100)  # each merge +16 % inside the table (×2.04 past it)
MERGE_ATK_RATE = (23, 10)  # a merge level is worth 2.3 ships of the level below


def merge_row(level):
    steps = level - 1
    return {
        "level": level,
        "fileName": f"merge_ship_{level}",
        "ownedEffect": str(level),
        "atkModifier": str(10 + 2 * steps),
        "baseAtk": suffix(grow(5, MERGE_ATK_RATE, steps)),
        "baseAtkSpeed": 80.0 + 2.0 * steps,
    }


def cost_row(count):
    return {
        "count": count,
        "buy": suffix(grow(200, BUY_RATE, count - 1)),
        "merge": suffix(grow(200, MERGE_RATE, count - 1)),
    }


ADMIRAL_ROWS = 300


def admiral_need(level):
    """Experience (kills) to leave admiral level `level`."""
    return math.floor(10 * 1.025 ** (level - 1) + 3 * (level - 1))


SHIPS = [
    # id, grade, unlock type, amount, skill: levelUnlock, cooldown, multiply, projectiles, aoe (hundredths of a
    # unit), speed, duration, text
    (1, 0, 0, 0, (1, 15.0, 2.0, 3, 150.0, 8.0, 0.0, "Fires a spread of three heavy shells.")),
    (2, 0, 1, 500, (1, 14.0, 2.5, 4, 150.0, 8.0, 0.0, "Fires four heavy shells at once.")),
    (3, 1, 2, 10, (5, 18.0, 3.0, 1, 300.0, 6.0, 3.0, "Calls a barrage over the strongest enemy.")),
    (4, 1, 5, 20, (5, 16.0, 3.0, 6, 200.0, 10.0, 0.0, "Launches a torpedo fan.")),
    (5, 2, 3, 1, (10, 20.0, 4.0, 8, 250.0, 10.0, 4.0, "Raises a shield and returns fire.")),
    (6, 2, 4, 1, (10, 20.0, 4.5, 10, 300.0, 12.0, 5.0, "Overloads every gun for a few seconds.")),
]
TALENT_STEPS = [(10, 2, 5.0), (30, 0, 10.0), (50, 1, 10.0), (80, 3, 15.0)]


def ship_row(ship):
    sid, grade, unlock, amount, skill = ship
    level_unlock, cooldown, multiply, projectiles, aoe, speed, duration, text = skill
    scale = 1.0 + 0.5 * grade
    return {
        "id": sid,
        "image": f"ship_main_{sid}",
        "grade": grade,
        "skillData": {
            "levelUnlock": level_unlock, "cooldown": cooldown, "skillMultiply": multiply,
            "skillProjectile": projectiles, "skillAoe": aoe, "speed": speed, "duration": duration,
            "skillDescription": text,
        },
        "talents": [{"level": lv, "talent": t, "amount": a * scale} for lv, t, a in TALENT_STEPS],
        "unlockData": {"type": unlock, "amount": amount},
    }


def ship_level_row(level):
    return {"level": level, "exp": 0 if level == 1 else math.floor(30 * 1.06 ** (level - 2))}


VIP = [  # level, numAds, atk, hp: leads into the growth formula at level 10
    (0, 3, 0, 0), (1, 5, 10, 2), (2, 10, 20, 4), (3, 20, 30, 6), (4, 40, 40, 8), (5, 80, 50, 10),
    (6, 150, 60, 12), (7, 250, 70, 14), (8, 350, 80, 16), (9, 450, 90, 18), (10, 600, 100, 20),
]

EXPEDITION_LEVELS = 100
EXP_HP_RATE = (112, 100)
EXP_ATK_RATE = (110, 100)
SIEGE_HP_RATE = (115, 100)


def main():
    os.makedirs(OUT, exist_ok=True)
    tablefile.write("waves.json", {"waveData": [wave_row(l) for l in range(1, LEVELS + 1)], "docURL": ""})
    tablefile.write("enemies.json", {
        "enemies": [enemy_row(k) for k in range(1, ENEMY_KINDS + 1)],
        "bosses": [boss_row(k) for k in range(1, BOSS_KINDS + 1)],
        "shootInfoDefault": shoot_info("Enemy", 5.0),
    })
    tablefile.write("merge-ships.json", {
        "Data": [merge_row(l) for l in range(1, MERGE_LEVELS + 1)],
        "DataCost": [cost_row(c) for c in range(1, COST_ROWS + 1)],
        "DataFleetGem": [{"count": c, "gem": 50 * c, "upgrade": 1} for c in range(1, 16)],
        "docURL": "",
        "docURL1": "",
        "shootInfoDefault": shoot_info("Merge", 8.0),
    })
    tablefile.write("player-ships.json", {
        "docURL": "",
        "data": [ship_level_row(l) for l in range(1, 101)],
        "shipData": [ship_row(s) for s in SHIPS],
        "expPerCrystal": 30,
        "talentDatas": [
            {"talent": 0, "icon": "ui_icon_gem"}, {"talent": 1, "icon": "ui_icon_gold"},
            {"talent": 2, "icon": "ui_icon_gem"}, {"talent": 3, "icon": "ui_icon_gem"},
        ],
    })
    tablefile.write("level-select.json", {
        "datas": [{"level": k, "count": admiral_need(max(1, k - 2))} for k in range(1, ADMIRAL_ROWS + 1)],
        "data": [
            {"type": t, "amount": a, "icon": "ui_icon_gem"}
            for t, a in [(0, 2), (1, 15), (2, 5), (3, 5), (4, 20), (5, 50), (6, 5)]
        ],
        "docURL": "",
    })
    tablefile.write("stats.json", {"statsData": [
        {"type": 0, "initValue": 10.0, "valuePerLevel": 2.0, "maxLevel": 0},
        {"type": 1, "initValue": 100.0, "valuePerLevel": 15.0, "maxLevel": 0},
        {"type": 2, "initValue": 10.0, "valuePerLevel": 0.5, "maxLevel": 0},
        {"type": 3, "initValue": 1.2, "valuePerLevel": 0.2, "maxLevel": 60},
        {"type": 4, "initValue": 10.0, "valuePerLevel": 5.0, "maxLevel": 20},
        {"type": 5, "initValue": 110.0, "valuePerLevel": 5.0, "maxLevel": 0},
    ]})
    tablefile.write("vip-ads.json", {"datas": [{"level": l, "numAds": n, "atk": a, "hp": h} for l, n, a, h in VIP]})

    def expedition(level, reward, hp, atk=None):
        row = {"level": level, "reward": suffix(reward), "hp": suffix(hp)}
        if atk is not None:
            row["atk"] = suffix(atk)
        return row

    levels = range(1, EXPEDITION_LEVELS + 1)
    tablefile.write("expeditions.json", {
        "bossFights": [expedition(l, 20 + 5 * (l - 1), grow(500, EXP_HP_RATE, l - 1), grow(10, EXP_ATK_RATE, l - 1))
                       for l in levels],
        "crystalHunts": [expedition(l, 10 + 3 * (l - 1), grow(800, EXP_HP_RATE, l - 1)) for l in levels],
        "baseSieges": [expedition(l, l, grow(300, SIEGE_HP_RATE, l - 1), grow(8, EXP_ATK_RATE, l - 1))
                       for l in levels],
        "hydraAssaults": [expedition(l, 5 + 2 * (l - 1), grow(5000, EXP_HP_RATE, l - 1), grow(15, EXP_ATK_RATE, l - 1))
                          for l in levels],
        "docURL": "",
    })
    tablefile.write("prefabs.json", {
        "shipPrefab": [f"PlayerShip/{s[0]}" for s in SHIPS],
        "rangeEnemyPrefab": "Enemy/Range",
        "meleeEnemyPrefab": "Enemy/Melee",
        "bossPrefab": "Enemy/Boss",
        "aircraftPrefabs": [f"Aircraft/{i}" for i in range(0, 42)],
        "bossGemPrefab": "Expedition/GemBoss",
        "bossCrystalPrefab": "Expedition/CrystalShip",
        "bossHydraPrefab": "Expedition/Hydra",
        "mergeShipPrefab": [f"MergeShip/{l}" for l in range(1, MERGE_LEVELS + 1)],
        "bulletPrefabs": ["Bullet/Main", "Bullet/Merge", "Bullet/Enemy"],
    })

    def clip(name, length):
        return {"name": name, "length": length}

    tablefile.write("vfx.json", {
        "mergeShipParticle": "Effect/Merge",
        "txtDamgeEffect": "Effect/DamageText",
        "effectAtkUp": "Effect/AtkUp",
        "effectHpUp": "Effect/HpUp",
        "effectMainShipDead": "Effect/MainShipDead",
        "effectBuy": "Effect/Buy",
        "effectBuyEnd": "Effect/BuyEnd",
        "soundGem": clip("sfx_gem", 0.4),
        "soundButton": clip("sfx_button", 0.2),
        "soundGunMain": clip("sfx_gun_main", 0.3),
        "soundGunMerge": clip("sfx_gun_merge", 0.25),
        "soundSummon": clip("sfx_summon", 1.2),
        "soundBoss": clip("sfx_boss", 2.0),
        "soundWin": clip("sfx_win", 2.5),
        "soundLose": clip("sfx_lose", 2.5),
        "soundMainBg": clip("music_main", 96.0),
        "soundSalvageBg": clip("music_salvage", 80.0),
    })
    tablefile.write("game.json", {
        "colorTextEnable": "#FFFFFF",
        "colorTextDisable": "#9A9A9A",
        "islandSpriteData": [
            {"bgPrefab": "Background/Ocean", "colorGrid": "#4A90C8", "listSprite": ["island"]},
            {"bgPrefab": "Background/Reef", "colorGrid": "#3FB8A8", "listSprite": ["island"]},
            {"bgPrefab": "Background/Storm", "colorGrid": "#6C7A96", "listSprite": ["island"]},
        ],
        "hydraBackground": {"bgPrefab": "Background/Hydra", "colorGrid": "#7A3A6A", "listSprite": []},
    })
    tablefile.write("player.json", {"mergeShipDatas": []})


if __name__ == "__main__":
    main()
