#pragma once
#include "platform/core/Ref.h"
#include "ui/equipment/ButtonItemElement.h"

namespace ks {
class GameObject;
}

// One copy button of the fusion screen: a lock while the item cannot be merged (it is equipped),
// and a chosen mark while the copy sits in a combine slot.
class ButtonItemFuseElement : public ButtonItemElement {
public:
    ks::Ref<ks::GameObject> objLock;
    ks::Ref<ks::GameObject> objBeChoose;
    bool isBeChoose = false;

    // Shows the lock; a locked button takes no tap.
    void SetStateLock(bool isLock);
    void SetBeChoose(bool isBechoose);
    bool IsBeChoosing() const { return isBeChoose; }
    bool IsLocked() const { return locked_; }

private:
    bool locked_ = false;
};
