/*
 * Converts between the twips callers use and the pixels of the widget. SetGeometry moves the
 * widget and stores the requested twips on it as a dynamic property; Geometry returns them as long
 * as they still round to the widget's pixels. The single-value functions all go through these two.
 */
#include "toolkit/geometry.h"

#include <QRect>
#include <QVariant>

#include "toolkit/window.h"

namespace toolkit {
namespace {

constexpr const char* kTwipsProperty = "toolkit.twips";

// Rounds to the nearest pixel, the same way on both sides of zero, since integer division alone
// cuts towards zero. At 15 twips to the pixel, half is 7: 7 gives 0, 8 gives 1 and -8 gives -1.
int ToPixels(int twips) {
    const int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

// Size is rounded apart from position: left 8 and width 8 give 1 + 1 pixels, though 16 twips alone
// round to 1.
QRect ToPixels(const TwipRect& rect) {
    return {ToPixels(rect.left), ToPixels(rect.top), ToPixels(rect.width), ToPixels(rect.height)};
}

}  // namespace

TwipRect Geometry(const Control& control) {
    const QWidget& widget = control.Widget();
    const QRect pixels = widget.geometry();
    const QVariant stored = widget.property(kTwipsProperty);
    if (stored.isValid()) {
        const QRect twips = stored.toRect();
        const TwipRect rect{twips.x(), twips.y(), twips.width(), twips.height()};
        // All four values are compared at once, so a change of width alone makes left read from
        // its pixels too. A left of 100 stands on pixel 7 and then reads 105.
        if (ToPixels(rect) == pixels) {
            return rect;
        }
    }
    return {pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel,
            pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel};
}

void SetGeometry(Control& control, const TwipRect& rect) {
    QWidget& widget = control.Widget();
    widget.setGeometry(ToPixels(rect));
    // Kept for reading back; a widget held to other pixels (a minimum size) reads its pixels.
    widget.setProperty(kTwipsProperty, QRect(rect.left, rect.top, rect.width, rect.height));
}

void Place(Control& control, int left, int top, int width, int height) {
    SetGeometry(control, {left, top, width, height});
}

int Left(const Control& control) {
    return Geometry(control).left;
}

int Top(const Control& control) {
    return Geometry(control).top;
}

int Width(const Control& control) {
    return Geometry(control).width;
}

int Height(const Control& control) {
    return Geometry(control).height;
}

void SetLeft(Control& control, int left) {
    // Starting from the stored twips keeps the other three values exact, so repeated calls do not
    // drift by rounding.
    TwipRect rect = Geometry(control);
    rect.left = left;
    SetGeometry(control, rect);
}

void SetTop(Control& control, int top) {
    TwipRect rect = Geometry(control);
    rect.top = top;
    SetGeometry(control, rect);
}

void SetWidth(Control& control, int width) {
    TwipRect rect = Geometry(control);
    rect.width = width;
    SetGeometry(control, rect);
}

void SetHeight(Control& control, int height) {
    TwipRect rect = Geometry(control);
    rect.height = height;
    SetGeometry(control, rect);
}

}  // namespace toolkit
