/*
 * Ties a display to the profile's update event. Init and a later OnEnable both show the value and
 * subscribe; events_ remembers which EventManager was joined, which keeps the listener single and
 * tells Unsubscribe where to remove it.
 */
#include "ui/common/BaseDataUserUIShow.h"

#include "data/profile/DataManager.h"
#include "data/profile/EventManager.h"
#include "data/profile/UserProfileController.h"

int BaseDataUserUIShow::GetValue(USER_DATA_SIMPLE type) {
    const DataManager* data = DataManager::instance;
    return data && data->userProfile ? data->userProfile->GetBaseItem(type) : 0;
}

void BaseDataUserUIShow::Init() {
    ShowData(userDataType);
    Subscribe();
    isInited = true;
}

void BaseDataUserUIShow::ShowData(USER_DATA_SIMPLE /*type*/) {}

void BaseDataUserUIShow::OnEnable() {
    if (!isInited) return;
    Subscribe();
    ShowData(userDataType);
}

void BaseDataUserUIShow::OnDisable() {
    Unsubscribe();
}

void BaseDataUserUIShow::OnDestroy() {
    Unsubscribe();
}

void BaseDataUserUIShow::Subscribe() {
    // Init on a disabled object shows the value but leaves subscribing to the next OnEnable, which
    // isInited lets through.
    if (events_ || !isActiveAndEnabled()) return;
    EventManager* events = DataManager::instance ? DataManager::instance->eventManager : nullptr;
    if (!events) return;
    events->SendUpdateBaseDataUser.Add(*this, [this](USER_DATA_SIMPLE type) { ShowData(type); });
    events_ = events;
}

void BaseDataUserUIShow::Unsubscribe() {
    if (EventManager* events = events_.Get()) events->SendUpdateBaseDataUser.Remove(*this);
    events_.Reset();
}
