// Palette: the colours every picture shares, so the screens look like one game.
#pragma once

#include "Paint.h"

namespace assetgen::palette {

// Outlines and the darkest shadows.
inline const Rgba ink = Rgba::bytes(20, 16, 42);
// Night sky, from the top of the screen to the horizon.
inline const Rgba skyTop = Rgba::bytes(12, 14, 46);
inline const Rgba skyBottom = Rgba::bytes(58, 32, 96);
// Dialog and panel bodies, and their rims.
inline const Rgba panel = Rgba::bytes(38, 52, 110);
inline const Rgba panelRim = Rgba::bytes(250, 208, 92);
// Buttons by meaning: go/confirm, buy/spend, close/cancel, neutral, disabled.
inline const Rgba buttonGo = Rgba::bytes(72, 190, 60);
inline const Rgba buttonBuy = Rgba::bytes(250, 150, 30);
inline const Rgba buttonClose = Rgba::bytes(220, 60, 60);
inline const Rgba buttonNeutral = Rgba::bytes(60, 130, 230);
inline const Rgba buttonDisabled = Rgba::bytes(130, 130, 140);
// Lettering.
inline const Rgba text = Rgba::bytes(255, 255, 255);
inline const Rgba textGold = Rgba::bytes(255, 214, 80);
// Money and rewards.
inline const Rgba coin = Rgba::bytes(255, 196, 40);
inline const Rgba gem = Rgba::bytes(60, 220, 255);
inline const Rgba life = Rgba::bytes(250, 70, 100);
// The five heroes, hero 1 to hero 5 (their streak colours).
inline const Rgba hero[5] = {Rgba::bytes(35, 164, 254), Rgba::bytes(255, 206, 0), Rgba::bytes(251, 235, 56),
                             Rgba::bytes(71, 213, 0), Rgba::bytes(255, 60, 162)};
// The four props: auto jump, double score, magnet, add time.
inline const Rgba prop[4] = {Rgba::bytes(80, 200, 255), Rgba::bytes(255, 120, 40), Rgba::bytes(200, 80, 255),
                             Rgba::bytes(90, 230, 110)};

}  // namespace assetgen::palette
