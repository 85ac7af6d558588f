#pragma once
#include "platform/core/Behaviour.h"

class UserProfileController;

// Counts the run's play time on one clock, unscaled real time while the application is in the
// foreground, and adds it to the profile's saved play time every 30 seconds, when the application
// goes to the background and at quit. A killed game loses at most the last 30 seconds; no second is
// counted twice. Sits on the data manager's object.
class PlayTimeRecorder : public ks::Behaviour {
public:
    static constexpr double kSaveEvery = 30.0;

    UserProfileController* profile = nullptr;

    // Adds the whole seconds counted since the last save to the profile (the fraction waits).
    void SaveNow();
    // Foreground seconds of this run, saved or not.
    double GetSecondsThisRun() const { return savedThisRun_ + unsaved_; }
    // Seconds counted but not yet added to the saved play time: play time today is the profile's
    // saved seconds plus these.
    double GetUnsavedSeconds() const { return unsaved_; }

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    double unsaved_ = 0.0;
    double savedThisRun_ = 0.0;
    double sinceSave_ = 0.0;
    bool background_ = false;
    bool skipFrame_ = false;  // the first frame after a resume spans the time away
};
