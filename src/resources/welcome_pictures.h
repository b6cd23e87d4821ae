#pragma once

#include <QPixmap>

namespace kp {

// The pictures of the splash and welcome windows, drawn once.
struct WelcomePictures {
    QPixmap splash;      // 7500 x 7500 twips
    QPixmap background;  // 5430 x 4245 twips, with the three title-bar buttons painted in
    QPixmap ledStrip;    // 1080 x 270 twips: an unlit LED around x 135, a lit one around x 400
    QPixmap lamp;        // 240 x 960 twips: unlit around y 120, lit around y 350

    // Draws them; the application draws them once and hands them out.
    static WelcomePictures draw();
};

}  // namespace kp
