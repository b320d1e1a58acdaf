// A help button: pressing it opens the help topic its destination names, "FILE,Topic," (help.h).
#pragma once

#include <string>

#include <QPushButton>

#include "toolkit/control.h"

namespace toolkit {

class HelpButton final : public QPushButton, public Control {
public:
    explicit HelpButton(Control& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;

    const std::string& Destination() const { return destination_; }
    void SetDestination(std::string_view destination) { destination_ = destination; }

private:
    std::string destination_;
};

}  // namespace toolkit
