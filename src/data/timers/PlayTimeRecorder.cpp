/*
 * Gathers unscaled frame times and passes them to the profile in whole seconds, from the frame
 * loop, on pause and at quit, all through SaveNow.
 */
#include "data/timers/PlayTimeRecorder.h"

#include <cmath>

#include "data/profile/UserProfileController.h"
#include "platform/core/Engine.h"

void PlayTimeRecorder::Update() {
    if (background_) return;
    if (skipFrame_) {
        skipFrame_ = false;
        return;
    }
    const double dt = engine().time().unscaledDeltaTime;
    unsaved_ += dt;
    sinceSave_ += dt;
    if (sinceSave_ >= kSaveEvery) SaveNow();
}

void PlayTimeRecorder::SaveNow() {
    sinceSave_ = 0.0;
    const double whole = std::floor(unsaved_);
    if (whole < 1.0 || !profile) return;
    // With 30.4 gathered, 30 goes to the profile and 0.4 stays for the next save.
    unsaved_ -= whole;
    savedThisRun_ += whole;
    profile->UpdateBaseItem(USER_DATA_SIMPLE::TIME_PLAY_SAVED, static_cast<int>(whole));
}

void PlayTimeRecorder::OnApplicationPause(bool paused) {
    if (paused && !background_) SaveNow();
    if (!paused && background_) skipFrame_ = true;
    background_ = paused;
}

void PlayTimeRecorder::OnApplicationQuit() {
    SaveNow();
}
