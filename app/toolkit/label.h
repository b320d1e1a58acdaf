// A label: a caption the user cannot edit. Labels stay out of their frame's child walk.
#pragma once

#include <QLabel>

#include "toolkit/control.h"

namespace toolkit {

class Label final : public QLabel, public Control {
public:
    explicit Label(Control& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;
};

}  // namespace toolkit
