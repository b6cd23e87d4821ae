#pragma once

namespace kp {

struct MainControls;

// While a graph node is held, the thumb of the same value shows pressed; its release gives the
// normal look back. Nodes a pair does not cover, and thumbs not built yet, are passed over.
void PressMicGainThumb(MainControls& controls, int node);
void ReleaseMicGainThumb(MainControls& controls, int node);
void PressMusicGainThumb(MainControls& controls, int node);
void ReleaseMusicGainThumb(MainControls& controls, int node);
void PressOutputPeqThumbs(MainControls& controls, int node);
void ReleaseOutputPeqThumbs(MainControls& controls, int node);
void PressCrossoverThumb(MainControls& controls, int node);
void ReleaseCrossoverThumb(MainControls& controls, int node);

}  // namespace kp
