/*
 * Lays out the start-up splash: a dark blue picture box fills the window and holds a drawn radio
 * on the left and four lines of text on the right. The constructor does all the work, and the
 * window then closes itself when it is deactivated.
 */
#include "shell/splash_window.h"

#include <QFont>
#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "shell/main_window.h"

namespace veskar {
namespace {

// A hand-held radio: body, antenna, speaker grille, display and keys.
QPixmap RadioPicture() {
    QPixmap picture(90, 170);
    // A new pixmap has undefined contents. Filling it with transparency also lets the blue of the
    // picture box show around the radio.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(40, 40, 48));
    painter.drawRoundedRect(QRectF(58, 4, 10, 50), 4, 4);  // antenna
    // Drawn after the antenna, whose lower end reaches y = 54, so the body covers the overlap from
    // y = 44 down.
    painter.drawRoundedRect(QRectF(14, 44, 64, 120), 10, 10);
    painter.setPen(QPen(QColor(120, 120, 130), 2));
    for (int row = 0; row < 5; ++row) {
        // The grille lines lie at y = 58, 65, 72, 79 and 86, which keeps them above the display at
        // 98.
        painter.drawLine(QPointF(26, 58 + row * 7), QPointF(66, 58 + row * 7));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 200, 120));
    painter.drawRect(QRectF(24, 98, 44, 16));  // display
    painter.setBrush(QColor(180, 180, 190));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Keys start at x = 24, 40 and 56 and at y = 122, 134 and 146. The last one ends at
            // (68, 154), still inside the body, which ends at (78, 164).
            painter.drawRoundedRect(QRectF(24 + column * 16, 122 + row * 12, 12, 8), 2, 2);
        }
    }
    return picture;
}

}  // namespace

SplashWindow::SplashWindow() {
    SetText("Tavrinel Vortequel");
    setFixedSize(420, 240);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* const outer = new QVBoxLayout(this);  // owned by the window
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(&picSplash);
    // Without this a child widget does not paint its Window colour, and the blue set below would
    // not appear.
    picSplash.setAutoFillBackground(true);
    QPalette palette = picSplash.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 96));
    palette.setColor(QPalette::WindowText, Qt::white);
    picSplash.setPalette(palette);

    picRadio.setPixmap(RadioPicture());
    lblTavVTQ.SetText("TAVRINEL   BELMOR");
    lblTavVTQ2.SetText("8630 SERIES VTQ");
    lblVersionNumber.SetText(kVersionText);
    lblProductID.SetText("Product ID: KTB3817");

    QFont title = lblTavVTQ.font();
    title.setPointSize(16);
    title.setBold(true);
    lblTavVTQ.setFont(title);
    // The same font object is reused, so the second title line is bold as well, only smaller.
    title.setPointSize(13);
    lblTavVTQ2.setFont(title);

    auto* const grid = new QGridLayout(&picSplash);  // owned by the picture box
    grid->setContentsMargins(18, 18, 18, 18);
    // The picture spans all four text rows; the stretch on column 1 gives the spare width to the
    // text.
    grid->addWidget(&picRadio, 0, 0, 4, 1);
    grid->addWidget(&lblTavVTQ, 0, 1);
    grid->addWidget(&lblTavVTQ2, 1, 1);
    grid->addWidget(&lblVersionNumber, 2, 1);
    grid->addWidget(&lblProductID, 3, 1);
    grid->setColumnStretch(1, 1);

    // StartUp also unloads the splash when the main window is activated. It checks first that the
    // splash is still loaded, so either event may come first.
    Deactivate.Connect([this] { UnloadWindow(); });
}

}  // namespace veskar
