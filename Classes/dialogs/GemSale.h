// GemSale: the gem shop's timed sale, read from the host's sale text.
//
// The text has four fields separated by ";": a start date "Y-M-D" (the sale
// starts at local midnight of that day), a number of days, a bonus in tenths
// of a pack's gems, and the packs on sale as one decimal number whose digits
// are pack numbers 1..6 ("246": packs 2, 4 and 6). Anything else (a field
// missing, a bad date, days <= 0, a bonus < 0, a digit outside 1..6,
// trailing garbage) is no sale. Pure; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GemSale {
	bool valid = false;
	int64_t start = 0;  // wall-clock seconds of the first second on sale
	int64_t end = 0;    // start + days x 86400
	int bonusTenths = 0;
	std::vector<int> packs;  // pack numbers 1..6, in the text's order

	// The sale of text; invalid (with why in error) when it is not one.
	static GemSale parse(const std::string& text, std::string* error = nullptr);
	// Local midnight of the day, in wall-clock seconds; -1 for a day that
	// does not exist.
	static int64_t localMidnight(int year, int month, int day);

	// On at now: start < now < end, with a bonus above 0.
	bool isOn(int64_t now) const { return valid && bonusTenths > 0 && start < now && now < end; }
	// Pack index 0..5 is on sale.
	bool hasPack(int index) const;
	// Bonus gems of a pack of gems: gems x bonus / 10, whole gems.
	int extraGems(int gems) const { return gems * bonusTenths / 10; }
};
