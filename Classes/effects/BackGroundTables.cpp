// The star fields and the layout of the five skies.
#include "effects/BackGrounds.h"
#include "effects/BackLayer.h"

// BackLayer's star hook clamps the background index to this table before reading it, so each sky
// needs an entry here.
const int BackLayer::BACK_STAR_KIND[BackLayer::kBackgroundCount] = {2, 2, 3, 2, 2};

// --- Backgrounds 0, 2, 3, 4 ---

const mv::Vec2 BackGroundTiles::m_position[BackGroundTiles::kStarCount] = {
    {206, 478}, {222, 496}, {394, 522}, {396, 636}, {446, 554}, {766, 630}, {1076, 532}, {1044, 420}, {940, 386},
    {970, 274}, {918, 62},  {624, 64},  {598, 10},  {428, 94},  {410, 182}, {362, 210},  {234, 78},
};

// Divided by the picture width of 133 to give a star's scale: 75 gives about 0.56, 15 about 0.11.
const float BackGroundTiles::m_starWidth[BackGroundTiles::kWidthCount] = {75, 15, 55, 30};

const mv::Vec2 BackGroundTiles::kTileStart[BackGroundTiles::kTileCount] = {{-568, -320}, {568, -320}};
// A full slide from kDriftRestart covers 2272 points of x, twice the 1136 between the two tiles.
const mv::Vec2 BackGroundTiles::kDriftEnd{-1704, -640};
const mv::Vec2 BackGroundTiles::kDriftRestart{568, -320};

// --- Background 1 ---

const mv::Vec2 BackGround1::m_position[BackGround1::kStarCount] = {
    {41, 105},  {101, 22},  {112, -20},  {63, -32},   {148, 73},  {137, 32},  {92, -93}, {-10, -93}, {-20, -113},
    {-80, -84}, {-85, -52}, {-102, -41}, {-145, -89}, {-156, 53}, {-155, 58}, {-91, 68}, {-90, 108}, {-72, 78},
};

// The wheel's own scale doubles the result: 24 gives 0.48, drawn at 0.96.
const float BackGround1::m_R[BackGround1::kStarCount] = {24, 33, 23, 5,  31, 11, 11, 31, 12,
                                                         37, 13, 25, 13, 13, 25, 25, 32, 13};
