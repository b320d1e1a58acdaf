// The splash window frmSplash, shown while the program starts; it unloads itself when the main
// window becomes active.
#pragma once

#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/window.h"

namespace veskar {

class SplashWindow final : public toolkit::Window {
public:
    SplashWindow();

    toolkit::PictureBox picSplash{*this};
    toolkit::Label picRadio{picSplash};
    toolkit::Label lblTavVTQ{picSplash};
    toolkit::Label lblTavVTQ2{picSplash};
    toolkit::Label lblVersionNumber{picSplash};
    toolkit::Label lblProductID{picSplash};
};

}  // namespace veskar
