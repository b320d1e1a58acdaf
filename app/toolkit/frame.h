// A frame: a captioned group; option buttons in one frame form one group.
#pragma once

#include <QGroupBox>

#include "toolkit/control.h"

namespace toolkit {

class Frame final : public QGroupBox, public Control {
public:
    explicit Frame(Control& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;
};

}  // namespace toolkit
