/*
 * Paints a bordered, filled rectangle over the whole widget, repainting when a colour changes.
 */
#include "toolkit/shape.h"

#include <QPainter>

namespace toolkit {

Shape::Shape(Control& parent)
    : QWidget(&parent.Widget()), Control(*this, platform::ControlKind::Shape, &parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Shape::SetBorderColor(const QColor& color) {
    border_ = color;
    update();
}

void Shape::SetFillColor(const QColor& color) {
    fill_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(border_);
    painter.setBrush(fill_);
    // The outline reaches one pixel past the rectangle's size, so a 10 by 10 widget draws 9 by 9.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace toolkit
