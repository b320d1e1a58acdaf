// Placement of a control within its parent in twips (15 to the pixel). The control lands on the
// nearest pixels; reading gives back the twips last set while the control still stands on the
// pixels they gave, otherwise its pixels in twips.
#pragma once

#include "toolkit/control.h"

namespace toolkit {

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const TwipRect&) const = default;
};

TwipRect Geometry(const Control& control);
void SetGeometry(Control& control, const TwipRect& rect);
void Place(Control& control, int left, int top, int width, int height);

int Left(const Control& control);
int Top(const Control& control);
int Width(const Control& control);
int Height(const Control& control);
void SetLeft(Control& control, int left);
void SetTop(Control& control, int top);
void SetWidth(Control& control, int width);
void SetHeight(Control& control, int height);

}  // namespace toolkit
