// A horizontal or vertical scroll bar. Min stands at the left or top end and may be greater
// than Max. A value outside the range is refused with std::out_of_range; a new range that no
// longer holds the value moves it to the nearer end. Change follows every change of the value:
// once for a value set by code, once per user step and once at the end of a drag. The bar takes
// the focus; a key raises KeyDown (0 discards it), then the arrows and Page Up/Down move the
// value toward the arrow pressed, by SmallChange and LargeChange, stopping at the ends.
#pragma once

#include <QScrollBar>

#include "toolkit/control.h"

namespace toolkit {

class ScrollBar final : public QScrollBar, public Control {
public:
    ScrollBar(Control& parent, Qt::Orientation orientation);

    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    int Value() const { return value_; }
    void SetValue(int value);
    int SmallChange() const { return singleStep(); }
    void SetSmallChange(int change) { setSingleStep(change); }
    int LargeChange() const { return pageStep(); }
    void SetLargeChange(int change) { setPageStep(change); }

    // A scroll bar has no text.
    std::string Text() const override { return {}; }
    void SetText(std::string_view /*text*/) override {}

    Event<> Change;
    Event<int&, int> KeyDown;  // key number, shift state; 0 discards the key

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyRange();
    // Takes the widget's position as the value, raising Change when it differs.
    void Sync();

    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    // The widget counts from its top or left end: position = sign_ * value, so the Min end
    // stays there whichever end is greater.
    int sign_ = 1;
};

}  // namespace toolkit
