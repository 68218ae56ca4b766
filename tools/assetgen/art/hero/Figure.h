// Figure: the ninja puppet every hero picture is drawn with, in game and in
// the menus. A pose is a handful of joint angles; the same pose drawn at 80 px
// or at 340 px gives the same silhouette, so the menu heroes match the ones
// that play.
//
// Figure units: the hero stands 100 units tall, feet at y 0, y down, facing
// +x. Limb angles are absolute directions in degrees: 0 points down, 90
// forward, 180 up (counter-clockwise on screen).
#pragma once

#include <vector>

#include "Paint.h"

namespace assetgen::hero {

struct Vec {
	double x = 0, y = 0;
};

// The silhouette detail that tells a hero apart at a glance.
enum class Kind { Hooded, Ponytail, StrawHat, Masked, Fox };

struct Look {
	int hero = 1;  // 1..5
	Kind kind = Kind::Hooded;
	Rgba main;  // suit and scarf: the hero's colour
	Rgba dark;  // wraps, belt, gloves
	Rgba trim;  // hair, hat, mask
	Rgba skin;
	double bulk = 1;  // torso and limb thickness
	double headRadius = 17;
	double swordLength = 42;
	double scarfLength = 34;  // 0: no scarf tails
};

// The five heroes, 1..5.
const Look& look(int hero);

struct Pose {
	Vec hip{0, -38};
	double lean = 0;  // torso, + forward
	double head = 0;  // head tilt on top of the lean, + forward
	double frontUpper = 15, frontFore = 35;
	double backUpper = -15, backFore = 10;
	double frontThigh = 12, frontShin = -8;
	double backThigh = -10, backShin = -14;
	int swordHand = 0;  // 0 sheathed on the back, 1 front hand, 2 both hands at the front hand
	double sword = 0;   // blade direction
	double smear = 0;   // slash arc behind the blade, degrees (+ trails at higher angles)
	double smearAlpha = 0.85;
	double scarf = 20;   // direction the scarf, hair and tail stream toward
	double wave = 0;     // phase of the streaming, 0..1 repeats
	double tail = 0;     // hero 5's tail swing, degrees
	double spin = 0;     // whole figure about its centre (0, -50), degrees clockwise
	Vec shift{0, 0};     // whole figure offset after the spin
	int eyes = 0;        // 0 open, 1 closed, 2 fierce
	double stretch = 1;  // vertical scale about the centre (squash and stretch)
};

Pose lerp(const Pose& a, const Pose& b, double t);

// Where the figure lands in a frame: the frame pixel of the figure centre
// (0, -50), pixels per unit and the outline width in pixels.
struct Place {
	double cx = 0, cy = 0, scale = 1, outline = 1.6;
	bool mirror = false;  // face -x
};

struct Joints {
	Vec hip, neck, headCentre;
	Vec fShoulder, fElbow, fHand, bShoulder, bElbow, bHand;
	Vec fKnee, fAnkle, bKnee, bAnkle;
	Vec hilt, tip;  // the drawn sword (hilt at the hand)
};

// Joint positions in figure units, before the spin and shift.
Joints solve(const Look& look, const Pose& pose);
// A figure point in frame pixels.
Vec toFrame(const Pose& pose, const Place& place, Vec p);

void drawFigure(Paint& p, const Look& look, const Pose& pose, const Place& place);

// A glowing band along a curve: at each point the band runs from a clear
// inner edge through the glow colour to a white outer edge, faded by alpha.
// One mesh, so no seams between the pieces.
struct BandPoint {
	Vec in, mid, out;
	double alpha;
};
void glowBand(Paint& p, const std::vector<BandPoint>& band, Rgba glow);

// Direction helpers shared by the effects.
Vec dir(double angle);
Vec add(Vec a, Vec b);
Vec mul(Vec a, double k);

}  // namespace assetgen::hero
