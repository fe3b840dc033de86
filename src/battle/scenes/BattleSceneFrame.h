#pragma once
/// What every battle scene does the same way around its layers: it is scaled from the 960 x 640
/// design to the window with its notice layer on top, keeps the battle connection alive with the
/// in-battle handshake, dims the battlefield with window-sized black layers, times the battle for
/// the analytics services and frees the pictures nothing holds when it goes.
#include "engine/Ref.h"

namespace eng {
class LayerColor;
class Scene;
} // namespace eng

namespace battlescene {

/// Position and anchor at the origin, the notice layer at `noticeZOrder`, the design scaled to
/// the window.
void fitToWindow(eng::Scene& scene, int noticeZOrder);
/// Sends the in-battle handshake with the battle's room id (nothing without a connection).
void sendHandshake();
/// A hidden window-sized black layer at `opacity`.
eng::Ptr<eng::LayerColor> dimmingLayer(unsigned char opacity);
/// The battle time of both analytics services.
void beginPlayTime(const char* event);
void endPlayTime(const char* event);
/// Frees the sprite frames and textures that nothing holds any more.
void purgeUnusedPictures();

} // namespace battlescene
