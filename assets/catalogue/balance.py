#!/usr/bin/env python3
"""Writes the catalogue tables (*.json beside this file) from the balance rules in BALANCE.md.

Run it after changing a rule; the JSON files are the content the game loads and are committed.
  python3 assets/catalogue/balance.py [--levels N]
"""
import argparse
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = 41   # item levels 0..40
RANKS = 5


def write(name, doc):
    with open(os.path.join(HERE, name), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def characters():
    rows = [  # id, name, hp, speed, armor, fire %, reload %, head-shot %, price
        (1, "Perter", 100, 5.0, 0, 0, 0, 25, 0),
        (2, "Alexa", 90, 5.5, 0, -10, -10, 30, 5000),
        (3, "Kent", 130, 4.5, 3, 5, 0, 20, 12000),
    ]
    return [{"id": i, "nameItem": n, "description": f"{n}, soldier of the Korvane front", "icon": f"icons/char_{i}",
             "hp": hp, "dieSound": "CHARACTER_DIE", "movementSpeed": sp, "armorBase": ar, "shootSpeed": fs,
             "reloadSpeed": rs, "headShotChance": hs, "price": pr}
            for i, n, hp, sp, ar, fs, rs, hs, pr in rows]


# id, name, kind, sound, base damage, per-level growth, fire interval, magazine, range, reload,
# move-speed cut %, penetration at level 0, price, tradeable
GUNS = [
    (100, "UPS", "Pistol", "GUN_UPS", 10, 0.06, 0.50, 12, 5.0, 1.2, 0, 0, 0, True),
    (101, "DE", "Pistol", "GUN_DE", 17, 0.06, 0.60, 7, 5.5, 1.3, 0, 10, 1500, True),
    (102, "MP5", "Rifle", "GUN_MP5", 7, 0.06, 0.15, 30, 5.0, 1.8, 5, 0, 3000, True),
    (103, "UZI", "Rifle", "GUN_UZI", 6, 0.06, 0.12, 32, 4.5, 1.6, 5, 0, 4000, True),
    (104, "AK47", "Rifle", "GUN_AK47", 14, 0.06, 0.20, 30, 6.0, 2.0, 10, 15, 6000, True),
    (105, "M4A1", "Rifle", "GUN_M4A1", 15, 0.06, 0.18, 30, 6.5, 1.9, 10, 15, 8000, True),
    (106, "AWM", "Sniper", "GUN_AWM", 70, 0.06, 1.20, 5, 8.5, 2.6, 15, 40, 12000, True),
    (107, "SSG", "Sniper", "GUN_SSG", 50, 0.06, 0.90, 6, 7.5, 2.2, 12, 30, 10000, True),
    (108, "Melee", "Melee", "NONE", 10, 0.05, 0.80, 100, 1.0, 0.5, 0, 0, 0, False),
    (109, "Boom", "Throw", "NONE", 20, 0.05, 2.00, 1, 5.0, 1.5, 0, 0, 0, False),
    (110, "Boom II", "Throw", "NONE", 28, 0.05, 1.80, 2, 5.5, 1.5, 0, 0, 0, False),
    (111, "Kunai", "Pistol", "NONE", 8, 0.05, 0.70, 6, 5.0, 1.5, 0, 0, 0, False),
    (112, "Shuriken", "Pistol", "NONE", 6, 0.05, 0.40, 8, 4.5, 1.5, 0, 0, 0, False),
    (113, "Arrow", "Rifle", "NONE", 12, 0.05, 1.10, 1, 6.5, 1.0, 0, 10, 0, False),
    (114, "Zombie Boom", "Throw", "NONE", 25, 0.05, 2.50, 1, 4.0, 1.0, 0, 0, 0, False),
    (115, "Zombie Claw", "Melee", "NONE", 9, 0.05, 0.90, 100, 1.0, 0.5, 0, 0, 0, False),
    (116, "Zombie Spit", "Pistol", "NONE", 7, 0.05, 1.00, 4, 4.5, 1.5, 0, 0, 0, False),
]


def guns():
    out = []
    for (gid, name, kind, sound, dmg, growth, fire, mag, rng, reload, ms, pen, price, trade) in GUNS:
        ranks = [{"amountOfBullet": mag + (mag // 5) * r, "range": round(rng * (1 + 0.05 * r), 2),
                  "speedFire": round(fire * (0.95 ** r), 3)} for r in range(RANKS)]
        out.append({"id": gid, "nameItem": name, "description": f"{kind} {name}", "icon": f"icons/gun_{gid}",
                    "CashPrice": price, "weaponType": kind, "nameSoundPlay": sound, "percentMSReduce": ms,
                    "reloadSpeed": reload, "damagePerLevel": [round(dmg * (1 + growth * lv)) for lv in range(LEVELS)],
                    "bulletSpeed": 100 if kind != "Throw" else 60,
                    "percentAmorPenetrationPerLevel": [min(90, pen + lv) for lv in range(LEVELS)],
                    "listShopDataGunPerRank": ranks, "isTradeable": trade})
    return out


GEAR = {  # file, list, first id, prefix, stat field, names, stat per tier
    "hats.json": ("listHatShopData", 500, "hat", "percentDamagaReduce",
                  ["Sport Hat", "Construct Hat", "Helmet", "Iron Hat"], [5, 10, 15, 20]),
    "shirts.json": ("listShirtShopData", 600, "shirt", "amorBonusPercent",
                    ["T-Shirt", "Leather Jacket", "Bullet-Proof Vest", "Armor"], [2, 4, 6, 9]),
    "shoes.json": ("listShoeShopData", 700, "shoes", "percentMSIncrease",
                   ["Sport Shoes", "Leather Boots", "Army Boots", "Iron Boots"], [5, 10, 15, 20]),
    "gloves.json": ("listGloveShopData", 800, "gloves", "hpBonus",
                    ["Sport Gloves", "Leather Gloves", "Army Gloves", "Iron Gloves"], [10, 20, 30, 40]),
    "glasses.json": ("listGlassesShopData", 900, "glasses", "bonusRangePercent",
                     ["Sport Glasses", "Leather Goggles", "Army Goggles", "Iron Visor"], [5, 10, 15, 20]),
}
GEAR_PRICES = [500, 1500, 3500, 7000]

# name, base hp, base armor, base damage, speed, fire interval, weapon, magazine, penetration, money
ENEMY_KINDS = {
    "Sniper": (40, 0, 14, 2.5, 1.8, 106, 5, 20, 15),
    "Reconnaissance": (50, 0, 5, 3.5, 0.6, 102, 20, 0, 10),
    "Tank": (140, 3, 7, 2.0, 0.5, 104, 30, 5, 25),
    "Melee": (60, 1, 10, 3.8, 0.9, 108, 100, 0, 10),
    "Melee_Ninja": (55, 1, 12, 4.2, 0.8, 108, 100, 0, 15),
    "Ninja_Boom": (45, 0, 18, 3.5, 2.2, 109, 1, 0, 15),
    "Ninja_Range": (45, 0, 7, 3.8, 0.7, 111, 6, 0, 15),
    "Zombie_Boom": (40, 0, 22, 2.5, 2.5, 114, 1, 0, 10),
    "Zombie_Melee": (80, 2, 9, 2.8, 1.0, 115, 100, 0, 10),
    "Zombie_Range": (50, 0, 7, 2.6, 1.1, 116, 4, 0, 10),
}
ENEMY_ORDER = ["Sniper_1", "Sniper_2", "Reconnaissance_1", "Reconnaissance_2", "Tank_1", "Tank_2", "Tank_3",
               "Tank_4", "Sniper_3", "Melee_1", "Melee_2", "Melee_3", "Melee_4", "Melee_Ninja_1", "Melee_Ninja_2",
               "Melee_Ninja_3", "Ninja_Boom_1", "Ninja_Boom_2", "Ninja_Range_1", "Ninja_Range_2", "Ninja_Range_3",
               "Zombie_Boom_1", "Zombie_Melee_1", "Zombie_Melee_2", "Zombie_Melee_3", "Zombie_Melee_4",
               "Zombie_Melee_5", "Zombie_Range_1", "Zombie_Range_2"]
ENEMY_LEVELS = 10
# Enemy health and damage grow by one even step a level, from the eased level 0 (half the kind's
# health, 0.4 of its damage: the soldier there has the starting pistol, 100 hp and no healing) to
# level 9 (health x 1.18^9, damage x 1.12^9). An even step keeps each level one notch harder than the
# one below, with no cliff where a map's enemies suddenly out-shoot the loadout of its players.
ENEMY_HP_LOW, ENEMY_HP_HIGH = 0.5, 1.18 ** (ENEMY_LEVELS - 1)
ENEMY_DAMAGE_LOW, ENEMY_DAMAGE_HIGH = 0.4, 1.12 ** (ENEMY_LEVELS - 1)


def level_factor(low, high, lv):
    """The factor at enemy level `lv` on the even (geometric) way from `low` at 0 to `high` at the top."""
    return low * (high / low) ** (lv / (ENEMY_LEVELS - 1))


ENEMY_WEAPON_BY_VARIANT = {("Sniper", 2): 107, ("Ninja_Range", 2): 112, ("Ninja_Range", 3): 113,
                           ("Ninja_Boom", 2): 110, ("Tank", 4): 105}


def enemies():
    out = []
    for k, member in enumerate(ENEMY_ORDER):
        kind, variant = member.rsplit("_", 1)
        variant = int(variant)
        hp, ar, dmg, sp, fire, weapon, mag, pen, money = ENEMY_KINDS[kind]
        v = 1.15 ** (variant - 1)
        out.append({"id": 1000 + k, "nameItem": member.replace("_", " "), "description": kind.replace("_", " "),
                    "hp": round(hp * v), "dieSound": "ENEMY_DIE", "movementSpeed": sp, "armorBase": ar,
                    "shootSpeed": fire, "reloadSpeed": 1.5, "amountOfBullet": mag,
                    "perLevelHP": [round(hp * v * level_factor(ENEMY_HP_LOW, ENEMY_HP_HIGH, lv)) for lv in range(ENEMY_LEVELS)],
                    "perLevelArmor": [ar + lv // 2 for lv in range(ENEMY_LEVELS)],
                    "perLevelDamage": [max(1, round(dmg * v * level_factor(ENEMY_DAMAGE_LOW, ENEMY_DAMAGE_HIGH, lv))) for lv in range(ENEMY_LEVELS)],
                    "percentAmorPenetration": pen, "moneyDrop": round(money * (1 + 0.1 * (variant - 1))),
                    "defaultWeapon": ENEMY_WEAPON_BY_VARIANT.get((kind, variant), weapon)})
    return out


def bosses():
    rows = [(900, 2, 3.0), (1300, 3, 3.2), (1800, 4, 3.0), (2400, 5, 3.4), (3200, 6, 3.6)]
    return [{"id": i, "nameItem": f"Boss {i + 1}", "description": "", "hp": hp, "dieSound": "ENEMY_DIE",
             "movementSpeed": sp, "armorBase": ar, "shootSpeed": 0, "reloadSpeed": 0}
            for i, (hp, ar, sp) in enumerate(rows)]


def achievement_names():
    names = ["WIN", "SHOT_SPREE", "TRY_HARD", "COMPETITOR", "HEAD_SHOT", "BULLSEYES", "FATALITY", "CHAMPION",
             "HERO", "GRAND_MASTER", "FIRST_WIN", "TRICK_SHOT", "GOOD_SHOT", "PERFECT_SHOT", "SKILL_SHOT", "SNIPER",
             "HUNTER"]
    names += [f"ARROW_TO_THE_KNEE_{i}" for i in range(1, 7)] + [f"IM_A_PRO_{i}" for i in range(1, 10)]
    names += ["DOMINATION"] + [f"FRUIT_SLAYER_{i}" for i in range(1, 7)]
    names += [f"GREATE_HUNT_{i}" for i in range(1, 8)] + [f"UNITE_{i}" for i in range(1, 9)]
    names += [f"COME_BACK_{i}" for i in range(1, 8)]
    assert len(names) == 61
    return names


def achievements():
    out = []
    for k, name in enumerate(achievement_names()):
        step = int(name.rsplit("_", 1)[1]) if name[-1].isdigit() else 1
        title = name.replace("_", " ").title()
        out.append({"id": 500 + k, "nameItem": title, "description": "", "coinBonus": 100 * step,
                    "describe": f"Earn the {title} award"})
    return out


def first_win_money(i):
    return 300 + 200 * i


# What a player buys with the cash of first wins and drops, in this order, each as soon as it is
# affordable: the first rifle, then gear that keeps the soldier alive, then the better rifles. Cash
# left over goes into levels of the gun in hand (a new gun starts at level 0).
PURCHASES = [102, 800, 500, 600, 104, 801, 601, 501, 802, 502, 602, 803, 503, 603]
START_CASH = 1000
SLOT_OF = {1: 0, 5: 1, 6: 2, 7: 3, 8: 4, 9: 5}  # id // 100 -> equipment slot


def gun_level_price(level):
    """Cash for one more level of a gun at `level` (the planning figure of BALANCE.md)."""
    return 50 * (level + 1)


def level_drops(index):
    """The cash the enemies of a level drop, read from its map (0 for a map not written yet)."""
    path = os.path.join(HERE, "..", "levels", f"level_{index}.tmj")
    if not os.path.exists(path):
        return 0
    with open(path) as f:
        level = json.load(f)
    drop = {e["id"]: e["moneyDrop"] for e in enemies()}
    total = 0
    for layer in level["layers"]:
        for o in layer.get("objects", []):
            if o.get("type") == "EnemyCreator":
                props = {p["name"]: p["value"] for p in o.get("properties", [])}
                total += drop.get(props.get("idEnemy"), 0)
    return total


def price_of(item):
    for g in GUNS:
        if g[0] == item:
            return g[12]
    return GEAR_PRICES[item % 100]


UPGRADE_SHARE = 0.4  # of each level's earnings, spent on levels of the gun in hand
TOP_GUN_LEVEL = 20  # a gun of the lowest rank levels no further (the game refuses a higher level)


def expected_loadouts(count):
    """For each level, what a player owns on first reaching it: the gun and its level, the gear.
    The starting cash and most of each level's earnings are saved for the purchases (in order, each
    bought once affordable); the rest levels up the gun in hand (a new gun starts at level 0) up to
    its top level, and waits there unspent."""
    save, spend, gun, gun_level, gear, todo = START_CASH, 0, 100, 0, {}, list(PURCHASES)
    out = []
    for i in range(count):
        while todo and price_of(todo[0]) <= save:
            item = todo.pop(0)
            save -= price_of(item)
            if item // 100 == 1:
                gun, gun_level = item, 0
            else:
                gear[SLOT_OF[item // 100]] = item
        while gun_level < TOP_GUN_LEVEL and gun_level_price(gun_level) <= spend:
            spend -= gun_level_price(gun_level)
            gun_level += 1
        out.append({"gun": gun, "gunLevel": gun_level, "gear": [gear[s] for s in sorted(gear)]})
        earned = first_win_money(i) + level_drops(i)
        spend += round(earned * UPGRADE_SHARE)
        save += earned - round(earned * UPGRADE_SHARE)
    return out


def stages(count, night):
    loadouts = expected_loadouts(count)
    return [{"bonusMoneyFirstTime": first_win_money(i), "bonusGemFirstTime": 5 + 5 * (i // 3), "isNightMap": i in night,
             "expectedLoadout": loadouts[i]}
            for i in range(count)]


def reward(kind, amount):
    return {"IndexReward": kind, "amount": amount}


def weighted(rows):
    return [{"items": reward(k, a), "probability": w} for k, a, w in rows]


def shop():
    gems = [100, 300, 550, 1200, 2500, 6000]
    cash = [(1000, 50), (2500, 110), (6000, 240), (15000, 550)]
    boosters = lambda n: [reward(b, n) for b in ("BOOSTER_HP", "BOOSTER_DMG", "BOOSTER_ARMOR", "BOOSTER_MS")]
    packages = [
        {"packageName": "Package One", "indexInApp": 6, "listReward": boosters(5) + [reward("COIN", 2000)]},
        {"packageName": "Package Two", "indexInApp": 7, "listReward": [reward("AMOUNT_CRATE_NEW", 10)]},
        {"packageName": "Package Three", "indexInApp": 8,
         "listReward": [reward("BOOSTER_HP", 5), reward("BOOSTER_DMG", 5), reward("COIN", 1000)]},
        {"packageName": "Package Four", "indexInApp": 9,
         "listReward": [reward("BOOSTER_ARMOR", 5), reward("BOOSTER_MS", 5), reward("COIN", 1000)]},
        {"packageName": "Starter Offer", "indexInApp": 10,
         "listReward": [reward("DIAMOND", 300), reward("COIN", 10000), reward("AMOUNT_CRATE_NEW", 5),
                        reward("IS_BOUGHT_STARTER_PACK", 1)]},
    ]
    popup = [
        {"packageName": "Offer Pack 1", "indexInApp": 11,
         "listReward": [reward("DIAMOND", 300), reward("BOOSTER_ARMOR", 5), reward("BOOSTER_HP", 5),
                        reward("BOOSTER_DMG", 5), reward("BOOSTER_MS", 5)]},
        {"packageName": "Offer Pack 2", "indexInApp": 12,
         "listReward": [reward("DIAMOND", 200), reward("BOOSTER_ARMOR", 10), reward("BOOSTER_HP", 10),
                        reward("BOOSTER_DMG", 10), reward("BOOSTER_MS", 10), reward("AMOUNT_CRATE_NEW", 10)]},
    ]
    # The shop's listing of the six gem products (store product index = id): the amount, a bonus on
    # the bigger ones, and the two badges.
    gem_names = ["Pinch of Gems", "Pocketful of Gems", "Stack of Gems", "Case of Gems", "Chest of Gems",
                 "Super Chest of Gems"]
    gem_bonus = [0, 0, 50, 200, 500, 1500]
    inapp = [{"id": i, "nameItem": gem_names[i], "description": f"{g} gems", "icon": f"icons/gem_pack_{i}",
              "type": "GEM", "isBestPrice": i == 5, "isMostPopular": i == 2, "quantity": g, "bonus": gem_bonus[i]}
             for i, g in enumerate(gems)]
    return {"listInappShopData": inapp,
            "listGemPack": [{"indexInApp": i, "amountGem": g, "icon": f"icons/gem_pack_{i}"} for i, g in enumerate(gems)],
            "listCashPack": [{"amountCash": c, "price": p, "icon": f"icons/cash_pack_{i}"}
                             for i, (c, p) in enumerate(cash)],
            "listPackage": packages, "listOfferPopupPack": popup,
            "priceBoosterHP": 500, "priceBoosterDMG": 500, "priceBoosterArmor": 400, "priceBoosterMS": 400}


def rewards():
    spin = [("COIN", 200, 30), ("DIAMOND", 5, 15), ("BOOSTER_HP", 1, 10), ("COIN", 500, 15),
            ("BOOSTER_DMG", 1, 10), ("DIAMOND", 20, 5), ("KEY_CRATE_NORMAL", 1, 10), ("COIN", 1000, 5)]
    video = [("COIN", 500, 30), ("DIAMOND", 10, 15), ("BOOSTER_ARMOR", 2, 10), ("COIN", 1000, 15),
             ("BOOSTER_MS", 2, 10), ("DIAMOND", 40, 5), ("AMOUNT_CRATE_NEW", 1, 10), ("COIN", 2500, 5)]
    crate = [("COIN", 300, 40), ("COIN", 800, 20), ("DIAMOND", 10, 15), ("DIAMOND", 30, 5),
             ("BOOSTER_HP", 2, 5), ("BOOSTER_DMG", 2, 5), ("BOOSTER_ARMOR", 2, 5), ("BOOSTER_MS", 2, 5)]
    checkpoints = [(5, [("COIN", 200)]), (15, [("COIN", 400), ("DIAMOND", 5)]),
                   (30, [("COIN", 600), ("BOOSTER_HP", 1)]), (60, [("DIAMOND", 15), ("KEY_CRATE_NORMAL", 1)]),
                   (120, [("COIN", 1500), ("AMOUNT_CRATE_NEW", 1)])]
    return {"dataSpinRewards": weighted(spin), "dataSpinRewardForWatchVideo": weighted(video),
            "listNewCrateReward": weighted(crate),
            "rewardCheckPoint": [{"minutesCheckPoint": m, "rewardPerCheckPointMinutes": [reward(k, a) for k, a in rs]}
                                 for m, rs in checkpoints]}


# The icon of each reward kind, as the spin wheel's slots show it.
REWARD_ICONS = {"COIN": "icons/cash", "DIAMOND": "icons/gems", "BOOSTER_HP": "icons/booster_hp",
                "BOOSTER_DMG": "icons/booster_dmg", "BOOSTER_ARMOR": "icons/booster_armor",
                "BOOSTER_MS": "icons/booster_ms", "KEY_CRATE_NORMAL": "icons/key_normal",
                "KEY_CRATE_MILITARY": "icons/key_military", "AMOUNT_CRATE_NEW": "icons/chest_new"}


def resources(levels, reward_tables, character_rows, gun_count):
    """The interface's configuration assets: map pages, wheel icons (from the reward tables, slot by
    slot), and the per-weapon and per-character sprites, skeletons and tints."""
    # Six level buttons a page, zigzagging up the map (local positions on the 1080 x 1920 page).
    zigzag = [[-300, -700], [250, -450], [-200, -150], [300, 150], [-250, 450], [200, 750]]
    pages = (levels + 5) // 6
    tints = ["FFFFFF", "FFE4DC", "DCE6FF"]
    n = len(character_rows)
    return {
        "LobbyResource": {"listImageBGMaps": ["ui/panel_dark"] * pages,
                          "listButtonsOnMap": [{"listButton": zigzag} for _ in range(pages)],
                          "sprLevelButtonUnlocked": "ui/button_green", "sprLevelButtonLocked": "ui/button_grey"},
        "SpinningResource": {
            "listIconSpinReward": [REWARD_ICONS[s["items"]["IndexReward"]] for s in reward_tables["dataSpinRewards"]],
            "listIconSpinRewardWatchVideo": [REWARD_ICONS[s["items"]["IndexReward"]]
                                             for s in reward_tables["dataSpinRewardForWatchVideo"]]},
        "UpgradeResource": {"listSpriteWeaponItemSkin": [f"icons/gun_{100 + i}" for i in range(gun_count)],
                            "listMaterialCharacter": tints[:n],
                            "listSkeletonCharacterUI": [f"player_{c['id']}" for c in character_rows]},
        "ChooseCharacterData": {"listAvatarCharacter": [c["icon"] for c in character_rows],
                                "listNameCharacter": [c["nameItem"] for c in character_rows],
                                "listCharacterDataAnimUI": [f"player_{c['id']}" for c in character_rows],
                                "listMaterials": tints[:n],
                                "listGunDefault": ["icons/gun_100"] * n,
                                "listWeaponType": ["Pistol"] * n},
    }


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--levels", type=int, default=20, help="number of level templates (stage records)")
    ap.add_argument("--night", type=int, nargs="*", default=[2, 5, 7, 10, 12, 14, 17, 19],
                    help="indices of night levels")
    args = ap.parse_args()
    write("characters.json", {"listDataPlayerShop": characters()})
    write("guns.json", {"listWeaponShopData": guns()})
    for file, (lst, first, prefix, field, names, stats) in GEAR.items():
        write(file, {lst: [{"id": first + t, "nameItem": names[t], "description": "", "icon": f"icons/{prefix}_{first + t}",
                            "CashPrice": GEAR_PRICES[t], field: stats[t]} for t in range(4)]})
    write("enemies.json", {"listEnemyShopData": enemies()})
    write("bosses.json", {"listDataBoss": bosses()})
    write("achievements.json", {"listAchivementData": achievements()})
    write("stages.json", {"listDataStage": stages(args.levels, set(args.night))})
    write("shop.json", shop())
    write("rewards.json", rewards())
    write("resources.json", resources(args.levels, rewards(), characters(), len(guns())))


if __name__ == "__main__":
    main()
