#pragma once
#include <string>

namespace ks {
class Settings;
}

// Profile writes that must land together (the first-play set-up, a level's win): begun on the
// installed store when made, dropped when left without Commit. Also the one place the game asks
// whether any of the player's progress failed to reach the disk this run.
class ProfileSave {
public:
    // Begins a group on the installed store. With no store every write inside is lost and Commit
    // says so.
    ProfileSave();
    // Drops the group's writes unless Commit was called.
    ~ProfileSave();
    ProfileSave(const ProfileSave&) = delete;
    ProfileSave& operator=(const ProfileSave&) = delete;

    // Writes the group; true only when every write made inside it is on disk. A failure is logged
    // (by the store) and stays visible through IsSaveFailed. Later calls give the first answer.
    bool Commit();
    // Why the committed group did not land (the store's own words); empty when it did.
    const std::string& GetError() const { return error_; }

    // Whether any profile write of this run did not reach the disk (sticky until the store closes).
    // The game-play scene shows it on screen; the app gives it exit code 4.
    static bool IsSaveFailed();
    // What the store said about the first lost write; empty while none was lost.
    static std::string GetSaveError();

private:
    ks::Settings* store_ = nullptr;
    int lostBefore_ = 0;
    bool done_ = false;
    bool landed_ = false;
    std::string error_;
};
