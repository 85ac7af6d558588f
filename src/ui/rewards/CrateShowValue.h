#pragma once
#include "ui/common/DataUserShowValue.h"

// The chest counter: the number of chests held, and "1" while none is held and the free opening
// waits, so the lobby's badge tells the player a chest can be opened.
class CrateShowValue : public DataUserShowValue {
public:
    CrateShowValue() { userDataType = USER_DATA_SIMPLE::AMOUNT_CRATE_NEW; }

    void ShowData(USER_DATA_SIMPLE type) override;
};
