#pragma once
#include "platform/core/Ref.h"
#include "ui/common/BaseDataUserUIShow.h"

namespace ks {
class Text;
}

// A label showing one base-data value in the big-number form ("100.0k").
class DataUserShowValue : public BaseDataUserUIShow {
public:
    ks::Ref<ks::Text> txtShowValue;

    // Takes the label on its object (or below it), then the base Init.
    void Init() override;
    void ShowData(USER_DATA_SIMPLE type) override;
};
