#pragma once
#include "platform/core/Behaviour.h"

// A canvas (or particle effect) inside a layer that draws at the layer's order plus addOrder, so it
// follows its layer up and down the stacks.
class UIChildCanvas : public ks::Behaviour {
public:
    int addOrder = 0;

    // Follows a layer whose order is now `order`: a canvas here gets order + addOrder, else a
    // particle effect here gets that order, else nothing changes.
    void ResetOrder(int order);
};
