#pragma once

class DataShopController;
class UserProfileController;

// `--loadout expected`: before a level, the run's profile is given what a player is expected to own
// on reaching it (the stage record's gun at its level, and its gear), so that the bot, idle and soak
// runs meet each level as a player would. Without the option a run keeps the profile's own gear.
class ExpectedLoadout {
public:
    // Turns the option on or off for the levels this run builds from now on.
    static void SetEnabled(bool on);
    static bool IsEnabled();

    // Owns and equips the loadout of level `level`: the gun (at the record's level, rank 0) in slot 0
    // and each gear item in its own slot; slots the record leaves out are emptied. Goes through
    // `profile` when it is loaded, else straight into the store it will load from. Returns false (and
    // changes nothing) when the level has no record or the record names no loadout.
    static bool Apply(const DataShopController& shop, UserProfileController* profile, int level);
};
