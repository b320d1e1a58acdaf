// The program's windows for a benchmark: Qt's offscreen platform, the application object and the
// toolkit's installation, alive while the object lives.
#pragma once

#include <array>
#include <string>

#include <QApplication>
#include <QtGlobal>

#include "toolkit/install.h"

namespace bench {

class OffscreenApplication {
public:
    explicit OffscreenApplication(std::string name)
        : name_((qputenv("QT_QPA_PLATFORM", "offscreen"), std::move(name))),
          application_(argc_, argv_.data()) {}
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

private:
    std::string name_;
    int argc_ = 1;
    std::array<char*, 2> argv_{name_.data(), nullptr};
    QApplication application_;
    const toolkit::Installation installation_;
};

}  // namespace bench
