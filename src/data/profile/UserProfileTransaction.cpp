#include <utility>

#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

UserProfileController::Transaction::Transaction(UserProfileController& profile)
    : profile_(profile), outer_(profile.openTransaction_), store_(ks::Settings::Instance()) {
    profile_.openTransaction_ = this;
    if (!store_) return;
    lostBefore_ = store_->GetLostWriteCount();
    group_.emplace(*store_);
}

UserProfileController::Transaction::~Transaction() {
    Finish(false);
}

bool UserProfileController::Transaction::Commit() {
    return Finish(true);
}

bool UserProfileController::Transaction::Finish(bool commit) {
    if (done_) return landed_;
    done_ = true;
    profile_.openTransaction_ = outer_;
    if (outer_) {
        // Joined: the outermost transaction writes, reads back and notifies for all of them.
        if (commit && group_) group_->Commit();
        group_.reset();  // cancels unless committed, which drops the outermost group as well
        if (!commit) outer_->broken_ = true;
        for (auto& r : rereads_) outer_->rereads_.push_back(std::move(r));
        for (auto& n : notifications_) outer_->notifications_.push_back(std::move(n));
        return landed_ = commit;
    }
    if (store_) {
        if (commit && !broken_) group_->Commit();
        group_.reset();
        landed_ = commit && !broken_ && store_->GetLostWriteCount() == lostBefore_;
        if (!landed_) {
            // The store holds the values from before the group: memory follows it.
            if (commit && !broken_)
                ks::Log::Error("profile: a change was not saved (" + store_->GetLastError() +
                               "); the values on disk are kept");
            for (auto& reread : rereads_) reread();
        }
    } else {
        // No store to match: the change lives in memory for this run (PlayerPrefManager logs it).
        landed_ = false;
    }
    std::vector<std::function<void()>> notifications = std::move(notifications_);
    notifications_.clear();
    rereads_.clear();
    for (auto& n : notifications) n();
    return landed_;
}
