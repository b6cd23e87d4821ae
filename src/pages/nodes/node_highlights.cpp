/*
 * Finds the slider thumb that belongs to a graph node, using the node_thumbs lookups for each kind
 * of node, and switches it between the pressed and normal looks. Each public function pairs one
 * lookup with one look.
 */
#include "pages/nodes/node_highlights.h"

#include "pages/main_controls.h"
#include "sliders/node_thumbs.h"
#include "sliders/slider_thumb.h"

namespace kp {

namespace {

// An empty reference, or a control that is missing or is not a SliderThumb, changes nothing.
void showLook(MainControls& controls, const std::optional<ThumbRef>& ref, ThumbLook look) {
    if (!ref) return;
    if (auto* thumb = qobject_cast<SliderThumb*>(controls.control(ref->family, ref->index)))
        thumb->setLook(look);
}

}  // namespace

void PressMicGainThumb(MainControls& c, int node) {
    showLook(c, MicGainThumbOfNode(node), ThumbLook::Pressed);
}
void ReleaseMicGainThumb(MainControls& c, int node) {
    showLook(c, MicGainThumbOfNode(node), ThumbLook::Normal);
}
void PressMusicGainThumb(MainControls& c, int node) {
    showLook(c, MusicGainThumbOfNode(node), ThumbLook::Pressed);
}
void ReleaseMusicGainThumb(MainControls& c, int node) {
    showLook(c, MusicGainThumbOfNode(node), ThumbLook::Normal);
}
void PressOutputPeqThumbs(MainControls& c, int node) {
    showLook(c, OutputPeqThumbOfNode(node), ThumbLook::Pressed);
}
void ReleaseOutputPeqThumbs(MainControls& c, int node) {
    showLook(c, OutputPeqThumbOfNode(node), ThumbLook::Normal);
}
void PressCrossoverThumb(MainControls& c, int node) {
    showLook(c, CrossoverThumbOfNode(node), ThumbLook::Pressed);
}
void ReleaseCrossoverThumb(MainControls& c, int node) {
    showLook(c, CrossoverThumbOfNode(node), ThumbLook::Normal);
}

}  // namespace kp
