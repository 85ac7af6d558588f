/*
 * Ties a group of store writes to an object's lifetime and judges the group by comparing the
 * store's lost-write count before and after it.
 */
#include "data/profile/ProfileSave.h"

#include "platform/storage/Settings.h"

ProfileSave::ProfileSave() : store_(ks::Settings::Instance()) {
    if (!store_) return;
    // The count is sticky, so only the difference matters: 2 before and 2 after means landed, 2
    // and then 3 means something was lost.
    lostBefore_ = store_->GetLostWriteCount();
    store_->BeginGroup();
}

ProfileSave::~ProfileSave() {
    if (!done_ && store_) store_->CancelGroup();
}

bool ProfileSave::Commit() {
    // A second commit would close a group this object no longer has open.
    if (done_) return landed_;
    done_ = true;
    if (!store_) {
        error_ = "no stored settings are open";
        return landed_ = false;
    }
    store_->CommitGroup();
    // Every refused or failed write of the group, and a failed commit, raise the store's count.
    landed_ = store_->GetLostWriteCount() == lostBefore_;
    if (!landed_) error_ = store_->GetLastError();
    return landed_;
}

bool ProfileSave::IsSaveFailed() {
    const ks::Settings* store = ks::Settings::Instance();
    return store && store->HasLostWrites();
}

std::string ProfileSave::GetSaveError() {
    const ks::Settings* store = ks::Settings::Instance();
    return store ? store->GetFirstLostWrite() : std::string();
}
