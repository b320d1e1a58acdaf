#include "toolkit/frame.h"

#include "toolkit/latin1.h"

namespace toolkit {

Frame::Frame(Control& parent)
    : QGroupBox(&parent.Widget()), Control(*this, platform::ControlKind::Frame, &parent) {}

std::string Frame::Text() const {
    return ToLatin1(title());
}

void Frame::SetText(std::string_view text) {
    setTitle(FromLatin1(text));
}

}  // namespace toolkit
