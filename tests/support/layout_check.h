// Geometry checks of a window's controls: every control a frame shows lies wholly inside it, and
// no two shown controls of one frame cover each other.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <QWidget>

#include "toolkit/control.h"
#include "toolkit/frame.h"

namespace testsupport {

// The shown controls directly inside a widget (Qt's own parts of the controls left out).
inline std::vector<QWidget*> ShownChildren(QWidget& parent) {
    std::vector<QWidget*> children;
    for (QObject* const object : parent.children()) {
        auto* const widget = qobject_cast<QWidget*>(object);
        if (widget != nullptr && widget->isVisible() && !widget->isWindow() &&
            dynamic_cast<toolkit::Control*>(widget) != nullptr) {
            children.push_back(widget);
        }
    }
    return children;
}

inline std::string NameOf(const QWidget& widget) {
    const auto* const control = dynamic_cast<const toolkit::Control*>(&widget);
    return std::string(widget.metaObject()->className()) + " \"" +
           (control != nullptr ? control->Text() : std::string()) + "\"";
}

// Checks the shown controls under parent, frame by frame; `overlay` may lie over the others.
inline void CheckPlaced(QWidget& parent, const std::string& kind,
                        const QWidget* overlay = nullptr) {
    const std::vector<QWidget*> children = ShownChildren(parent);
    for (std::size_t i = 0; i < children.size(); ++i) {
        QWidget& child = *children[i];
        EXPECT_TRUE(parent.rect().contains(child.geometry()))
            << kind << ": " << NameOf(child) << " leaves " << NameOf(parent);
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            if (&child == overlay || children[j] == overlay) {
                continue;
            }
            EXPECT_FALSE(child.geometry().intersects(children[j]->geometry()))
                << kind << ": " << NameOf(child) << " covers " << NameOf(*children[j]);
        }
        if (dynamic_cast<toolkit::Frame*>(&child) != nullptr) {
            CheckPlaced(child, kind);
        }
    }
}

}  // namespace testsupport
