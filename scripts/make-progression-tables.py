#!/usr/bin/env python3
"""Writes the progression tables under data/config/: research, mastery, traits, provisions,
guided quests, daily quests and the daily wheel.

The tables are data the game loads at start-up; this script is how their runs were made. Edit
the rules here and run it again from the repository root:

    python3 scripts/make-progression-tables.py

How the values were chosen:
- Research: twelve nodes in four tiers, each node standing at the position of its id. A level of
  tier t costs 100 x 4^(t-1) x 1.6^(level-1) research gold and takes 1 min x 3^(t-1) x
  1.5^(level-1) (at most 12 h). A row's bonus is the node's whole bonus at that level.
- Mastery: 23 nodes; one point per player-ship level buys levels of 1 to 5 points. Capped nodes
  have a row for every level; the last three have no cap (+2 a level past the first) and are of
  the kinds read through that growth rule. No node depends on an uncapped one, which never
  completes.
- Traits: rank weights from 0.5 (SSS) to 24 (F) out of 100; a rank's options are the stat's base
  times 20, 15, 11, 8, 6, 4, 3, 2, 1 from SSS down. Synergies step in at 2, 3, 4 and 5 cards.
- Provisions: six market slots (materials, tools, currencies, common and uncommon gear); the
  daily fund is 60 + 20 a ship with a cap of three days' fund; the one recipe builds the ship the
  player-ship table unlocks by provisions.
- Guided quests: 70 quests cycling through buying, merging, upgrades, defeats, levels and
  summons; each kind comes once its feature is open (gear summons from quest 13, aircraft from
  36, boss fights and crystal hunts from 43), and the quests the tutorial's hints point at are of
  the kind the pointed control advances. Lifetime targets rise each time a kind comes round;
  level targets widen as levels get quicker to clear.
- Daily quests: one per counted kind, the last counting five completed quests.
- Daily wheel: eight slices numbered 1 to 8 in wheel order.
"""
import json
import math
import os

import tablefile

OUT = tablefile.OUT


def suffix(n):
    # the suffix text form: a mantissa cut to two decimals, A = 10^3, B = 10^6 ...
    n = int(n)
    if n < 1000: return str(n)
    p = 0
    while n >= 1000 ** (p + 1): p += 1
    letters = chr(ord('A') + p - 1)
    m = n / (1000 ** p)
    m = math.floor(m * 100) / 100
    s = ('%.2f' % m).rstrip('0').rstrip('.')
    return s + letters

def hms(sec):
    sec = int(round(sec))
    return '%d:%d:%d' % (sec // 3600, sec % 3600 // 60, sec % 60)

# ---------------------------------------------------------------- research
# (type, name, description, levels, bonus per level, tier, links)
ATK, HP, GOLD, HLIM, HCH, RSPD = range(6)
nodes = [
    (ATK, 'Gun Drill I', 'Attack', 10, 5, 1, []),
    (HP, 'Hull Plating I', 'HP', 10, 5, 1, [0]),
    (GOLD, 'Salvage Trade I', 'Research Gold', 10, 10, 1, [0]),
    (HLIM, 'Hook Rack I', 'Hook Limit', 5, 5, 2, [2]),
    (HCH, 'Winch Motor I', 'Hook Charge Speed', 5, 10, 2, [2]),
    (RSPD, 'Drafting Room I', 'Research Speed', 5, 5, 2, [1]),
    (ATK, 'Gun Drill II', 'Attack', 15, 8, 3, [5]),
    (HP, 'Hull Plating II', 'HP', 15, 8, 3, [5]),
    (GOLD, 'Salvage Trade II', 'Research Gold', 10, 15, 3, [3, 4]),
    (HLIM, 'Hook Rack II', 'Hook Limit', 5, 8, 4, [8]),
    (HCH, 'Winch Motor II', 'Hook Charge Speed', 5, 15, 4, [8]),
    (RSPD, 'Drafting Room II', 'Research Speed', 5, 10, 4, [6, 7]),
]
datas = []
for i, (t, name, desc, levels, step, tier, links) in enumerate(nodes):
    rows = []
    for L in range(1, levels + 1):
        cost = 100 * (4 ** (tier - 1)) * (1.6 ** (L - 1))
        time = 60 * (3 ** (tier - 1)) * (1.5 ** (L - 1))
        rows.append({'level': L, 'cost': suffix(cost), 'time': hms(min(time, 12 * 3600)), 'bonus': step * L})
    datas.append({'id': i, 'type': t, 'name': name, 'description': desc, 'researchDatas': rows, 'linkedNode': links})
spr = [{'type': t, 'spr': s} for t, s in enumerate(
    ['icon_research_atk', 'icon_research_hp', 'icon_research_gold', 'icon_research_hook_limit',
     'icon_research_hook_charge', 'icon_research_speed'])]
tablefile.write('research.json', {'datas': datas, 'sprDatas': spr})

# ---------------------------------------------------------------- mastery
M = dict(AtkBonus=0, SilverBonus=1, AircraftSpdBonus=2, AdmiralExpBonus=3, HpBonus=4, HpRecoveryBonus=5,
         OfflineSilverBonus=6, BossLimitTimeBonus=7, AtkSpdBonus=8, MergeShipSpdBonus=9, MergeShipAtkBonus=10,
         EvasionBonus=11)
TEXT = dict(AtkBonus='Attack +{0}%', SilverBonus='Silver income +{0}%', AircraftSpdBonus='Aircraft attack speed +{0}%',
            AdmiralExpBonus='Admiral experience +{0}%', HpBonus='HP +{0}%', HpRecoveryBonus='HP recovery +{0}%',
            OfflineSilverBonus='Offline silver +{0}%', BossLimitTimeBonus='Boss time limit +{0}s',
            AtkSpdBonus='Attack speed +{0}%', MergeShipSpdBonus='Fleet attack speed +{0}%',
            MergeShipAtkBonus='Fleet attack +{0}%', EvasionBonus='Evasion +{0}')
mnodes = [
    ('AtkBonus', 1, 10, 2, []), ('HpBonus', 1, 10, 2, [0]), ('SilverBonus', 1, 10, 3, [0]),
    ('AtkSpdBonus', 2, 5, 2, [1]), ('HpRecoveryBonus', 2, 5, 3, [1]), ('AircraftSpdBonus', 2, 5, 2, [2]),
    ('MergeShipAtkBonus', 2, 10, 3, [2]), ('MergeShipSpdBonus', 2, 5, 2, [6]), ('AdmiralExpBonus', 2, 5, 5, [3]),
    ('OfflineSilverBonus', 2, 5, 5, [4]), ('BossLimitTimeBonus', 3, 5, 2, [5]), ('EvasionBonus', 3, 5, 1, [7]),
    ('AtkBonus', 3, 10, 3, [8, 9]), ('HpBonus', 3, 10, 3, [8, 9]), ('SilverBonus', 3, 10, 4, [10]),
    ('AtkSpdBonus', 4, 5, 2, [11]), ('MergeShipAtkBonus', 4, 10, 4, [12]), ('AircraftSpdBonus', 4, 5, 3, [13]),
    ('HpRecoveryBonus', 4, 5, 4, [14]), ('EvasionBonus', 5, 5, 1, [15, 16]),
    # The last three have no cap: each level past the first adds 2.
    ('AtkBonus', 5, -1, 10, [17, 18]), ('HpBonus', 5, -1, 10, [19]), ('SilverBonus', 5, -1, 10, [16]),
]
mdatas = []
for i, (t, cost, mx, step, links) in enumerate(mnodes):
    if mx > 0:
        rows = [{'level': L, 'bonus': str(step * L)} for L in range(1, mx + 1)]
    else:
        rows = [{'level': 1, 'bonus': str(step)}]
    mdatas.append({'id': i, 'description': TEXT[t], 'type': M[t], 'cost': cost, 'maxLevel': mx,
                   'masteryBonusDatas': rows, 'linkedNode': links})
mspr = [{'type': v, 'spr': 'icon_mastery_' + k[0].lower() + k[1:]} for k, v in M.items()]
tablefile.write('mastery.json', {'datas': mdatas, 'sprDatas': mspr, 'docURL': ''})

# ---------------------------------------------------------------- traits
ranks = ['SSS', 'SS', 'S', 'A', 'B', 'C', 'D', 'E', 'F']
chance = [0.5, 1.5, 3, 6, 10, 15, 19, 21, 24]
mult = [20, 15, 11, 8, 6, 4, 3, 2, 1]
ttypes = [('Attack', 2), ('Attack Speed', 1), ('Skill Damage', 3), ('Max HP', 2), ('Aircraft Attack', 3),
          ('Fleet Attack', 3), ('Silver Acquisition', 3), ('Crit Chance', 0.5), ('Crit Damage', 2)]
tdata = []
for r in range(9):
    opts = [{'type': k, 'description': d, 'bonus': max(1, int(b * mult[r]))} for k, (d, b) in enumerate(ttypes)]
    tdata.append({'rank': r, 'chance': chance[r], 'bonus': opts})
# family -> (stat, label, bonuses at counts 2, 3, 4, 5)
fam = [(0, 'Evasion', [2, 4, 6, 10]), (1, 'HP Recovery', [5, 10, 15, 25]), (2, 'Attack', [5, 10, 20, 30]),
       (3, 'Crit Damage', [10, 20, 35, 50]), (4, 'HP', [5, 10, 20, 30])]
sdata = []
for f, (stat, label, bs) in enumerate(fam):
    unit = '' if stat in (0, 3) else '%'
    sdata.append({'type': f, 'listSynergy': [
        {'count': c, 'type': stat, 'description': '%s +%d%s' % (label, b, unit), 'bonus': b}
        for c, b in zip([2, 3, 4, 5], bs)]})
fnames = ['reconnaissance', 'transport', 'fighter', 'bomber', 'helicopter']
tablefile.write('traits.json', {
    'traitData': tdata, 'synergyData': sdata,
    'traitSpriteDatas': [{'rank': r, 'rankSpr': 'trait_rank_' + ranks[r].lower()} for r in range(9)],
    'synergySpriteDatas': [{'type': f, 'spr': 'synergy_' + n, 'frameSpr': 'synergy_frame_' + n}
                           for f, n in enumerate(fnames)]})

# ---------------------------------------------------------------- provision
Steel, Copper, Wood, Aluminum, Crystal, Hook, Vaccum, Net, Silver, Gem = range(10)
def offer(t, q, p, r): return {'type': t, 'quantity': q, 'price': p, 'rate': r}
slots = [
    [offer(Steel, 5, 20, 25), offer(Copper, 5, 20, 25), offer(Wood, 5, 20, 25), offer(Aluminum, 5, 20, 25)],
    [offer(Steel, 10, 35, 25), offer(Copper, 10, 35, 25), offer(Wood, 10, 35, 25), offer(Aluminum, 10, 35, 25)],
    [offer(Hook, 15, 30, 40), offer(Net, 3, 40, 30), offer(Vaccum, 3, 40, 30)],
    [offer(Crystal, 20, 40, 40), offer(Silver, 2, 30, 40), offer(Gem, 20, 60, 20)],
    [offer(10, 1, 40, 30), offer(11, 1, 40, 30), offer(12, 1, 50, 20), offer(13, 1, 90, 8), offer(14, 1, 90, 8),
     offer(15, 1, 110, 4)],
    [offer(Gem, 50, 120, 50), offer(Crystal, 60, 100, 50)],
]
inames = ['steel', 'copper', 'wood', 'aluminum', 'crystal', 'hook', 'vacuum', 'net', 'silver', 'gem']
tablefile.write('provision.json', {
    'shipBuildings': [{'id': 4, 'grade': 1, 'shipSpr': 'ship_main', 'steel': 15, 'copper': 10, 'wood': 20,
                       'aluminum': 5}],
    'slotMarketDatas': [{'slotId': i, 'itemsRate': s} for i, s in enumerate(slots)],
    'itemSpriteData': [{'type': t, 'spr': 'provision_' + n} for t, n in enumerate(inames)],
    'moneyData': [{'ownedShip': n, 'dailyMoney': 60 + 20 * (n - 1), 'moneyLimit': 3 * (60 + 20 * (n - 1))}
                  for n in range(1, 7)]})

# ---------------------------------------------------------------- guided quests
DEFEAT, ENHANCEATK, ENHANCEHP, CLEAR, BUY, MERGE, GEAR, AIRCRAFT, BOSSFIGHT, CRYSTALHUNT = range(10)
RGem, RGold, RCrystal = 0, 4, 3
texts = {
    DEFEAT: ('Defeat an enemy', 'Defeat %d enemies'), ENHANCEATK: ('Upgrade attack', 'Upgrade attack %d times'),
    ENHANCEHP: ('Upgrade HP', 'Upgrade HP %d times'), CLEAR: ('Clear level 1', 'Clear level %d'),
    BUY: ('Buy a ship', 'Buy %d ships'), MERGE: ('Merge two ships', 'Merge ships %d times'),
    GEAR: ('Summon gear', 'Summon %d gear'), AIRCRAFT: ('Summon an aircraft', 'Summon %d aircraft'),
    BOSSFIGHT: ('Win a boss fight', 'Win %d boss fights'), CRYSTALHUNT: ('Win a crystal hunt', 'Win %d crystal hunts')}
targets = {k: 0 for k in texts}
steps = {DEFEAT: 10, ENHANCEATK: 3, ENHANCEHP: 3, CLEAR: 1, BUY: 3, MERGE: 3, GEAR: 5, AIRCRAFT: 5, BOSSFIGHT: 1,
         CRYSTALHUNT: 1}
# The chain keeps two rules, which the game checks when it loads the table: a quest comes only
# once the feature it counts is open (the summon panel from quest 13, the aircraft tab from 36,
# the expeditions from 43), and a quest whose tutorial hint points at a control is of the kind
# that control advances (the upgrade, buy and merge buttons, the gear and aircraft summon
# walk-throughs, the first two expedition cells).
opens = {GEAR: 13, AIRCRAFT: 36, BOSSFIGHT: 43, CRYSTALHUNT: 43}
hinted = {2: ENHANCEATK, 3: ENHANCEHP, 5: ENHANCEATK, 6: ENHANCEHP, 7: BUY, 9: ENHANCEATK, 11: ENHANCEHP,
          13: GEAR, 15: ENHANCEATK, 16: ENHANCEHP, 18: ENHANCEATK, 20: ENHANCEHP, 21: BUY, 25: BUY,
          28: ENHANCEATK, 29: ENHANCEHP, 30: MERGE, 33: ENHANCEATK, 34: ENHANCEHP, 36: AIRCRAFT, 38: BUY,
          43: BOSSFIGHT, 44: CRYSTALHUNT}
cycle = [BUY, MERGE, ENHANCEATK, DEFEAT, CLEAR, ENHANCEHP, BUY, MERGE, CLEAR, GEAR, AIRCRAFT, BOSSFIGHT,
         CRYSTALHUNT]
quests = []
turn = 0
for q in range(1, 71):
    if q in hinted:
        kind = hinted[q]
    else:
        # the next kind of the cycle that is open and differs from its neighbours
        near = {quests[-1]['type']} if quests else set()
        if q + 1 in hinted: near.add(hinted[q + 1])
        while opens.get(cycle[turn % len(cycle)], 1) > q or cycle[turn % len(cycle)] in near:
            turn += 1
        kind = cycle[turn % len(cycle)]
        turn += 1
    if kind == DEFEAT:
        target = 10 + 5 * (q // 5)
    elif kind == CLEAR:
        # levels go quickly: the gap between clear quests widens
        seen = sum(1 for r in quests if r['type'] == CLEAR)
        target = 1 + seen + seen * seen // 3
    else:
        targets[kind] += steps[kind] if targets[kind] else 1
        target = targets[kind]
    one, many = texts[kind]
    text = one if target == 1 else many % target
    reward = (RGem, 10 + 5 * (q // 5)) if q % 4 else (RCrystal, 10 + q)
    quests.append({'quest': q, 'text': text, 'description': '', 'rewardType': reward[0],
                   'rewardAmount': reward[1], 'type': kind, 'value': target})
tablefile.write('missions.json', {'datas': quests, 'docURL': ''})

# ---------------------------------------------------------------- daily quests
Free, SRA = 0, 1
dq = [(Free, 'Defeat 200 enemies', 200, 0, 0, 20), (Free, 'Clear 20 stages', 20, 1, 0, 20),
      (SRA, 'Win a boss fight', 1, 2, 1, 1), (SRA, 'Win a crystal hunt', 1, 3, 2, 1),
      (Free, 'Summon 10 items', 10, 4, 0, 30), (Free, 'Watch 3 ads', 3, 5, 0, 50),
      (Free, 'Use 30 hooks', 30, 7, 8, 15), (Free, 'Buy 2 provisions', 2, 8, 12, 50),
      (SRA, 'Complete 5 daily quests', 5, 6, 0, 100)]
tablefile.write('daily-quests.json', {'datas': [
    {'id': i, 'type': t, 'name': n, 'questValue': v, 'questType': k, 'rewardType': r, 'rewardAmount': a}
    for i, (t, n, v, k, r, a) in enumerate(dq)]})

# ---------------------------------------------------------------- daily spin
spin = [(0, 20, 25, 'gem'), (4, 1000, 20, 'gold'), (0, 50, 10, 'gem'), (3, 30, 15, 'crystal'),
        (8, 15, 10, 'hook'), (9, 10, 8, 'trait_point'), (0, 200, 2, 'gem_pile'), (1, 1, 10, 'boss_key')]
tablefile.write('daily-spin.json', {'datas': [
    {'id': i + 1, 'rewardType': r, 'amount': a, 'chance': c, 'icon': 'spin_' + n, 'giftIcon': 'gift_' + n}
    for i, (r, a, c, n) in enumerate(spin)]})
