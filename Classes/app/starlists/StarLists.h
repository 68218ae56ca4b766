// StarLists: the layout of the compiled-in star lists that StarData hands out.
//
// A star row is ten floats: one star and the leap out of it. Whole numbers are
// stored as whole-valued floats and read by truncation. The tables themselves
// are StarData's members, defined one tier per file in this folder.
#pragma once

namespace StarLists {

constexpr int kColumns = 10;
constexpr int kRows = 15;    // rows per list; a play's star s is row s % 15 of its (s / 15)-th list
constexpr int kCount = 52;   // list 0, easy 1..20, normal 21..40, hard 41..51
constexpr int kBugCap = 10;  // a ring lays at most this many bugs

// Columns of a star row.
enum Column : int {
	kType = 0,     // 0: cannon, the leap out is a straight shot; otherwise a planet, the leap is an arc
	kRadius = 1,   // design points; cannons carry 80
	kAngle = 2,    // launch angle of the leap out, degrees counter-clockwise from +x
	kReach = 3,    // horizontal distance from the launch point on the rim to the next star's centre
	kSpin = 4,     // degrees per 1/60 s, the sign is the direction; 0 on cannons
	kBugs = 5,     // bugs ringing the leap out
	kKind = 6,     // Kind
	kOffsetX = 7,  // this star's own shift after placement, in tenths of its radius
	kOffsetY = 8,
	kRingShift = 9,  // 0: ring centred on the leap, 1: moved back, 2: moved forward, by half the ring
};

// Values of the kind column.
enum Kind : int {
	kOrdinary = 0,
	kHidden = 1,          // a hidden special star is offered beside this star
	kSpecial = 2,         // the special star itself: set by the world driver, never in a list
	kCannon = 3,          // written on ordinary cannons; no behaviour of its own
	kBigCannon = 4,       // closes a list: a long shot to the next one, the clock stands still inside
	kPickupAbove = 5,     // a pickup is offered above this star on landing
	kPickupBetween = 6,   // ... between this star and the next
	kPickupRingEnd = 7,   // ... just past the last bug of this star's ring
	kPickupBelowNext = 8  // ... below-left of the next star
};

}  // namespace StarLists

// One list: 15 rows of 10 columns.
using StarList = float[StarLists::kRows][StarLists::kColumns];
