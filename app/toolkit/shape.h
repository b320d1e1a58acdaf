// A shape: a rectangle drawn with a border colour and a fill colour. Shapes take no focus, have
// no text and stay out of their frame's child walk.
#pragma once

#include <QColor>
#include <QWidget>

#include "toolkit/control.h"

namespace toolkit {

class Shape final : public QWidget, public Control {
public:
    explicit Shape(Control& parent);

    QColor BorderColor() const { return border_; }
    void SetBorderColor(const QColor& color);
    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor& color);

    std::string Text() const override { return {}; }
    void SetText(std::string_view /*text*/) override {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_{Qt::black};
    QColor fill_{Qt::white};
};

}  // namespace toolkit
