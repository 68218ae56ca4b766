/*
 * Turns a sale text of four fields separated by semicolons (start date, days, bonus, pack digits)
 * into a GemSale. Parsing is all or nothing: the first bad field returns a default GemSale and, if
 * asked for, a short reason.
 */
#include "dialogs/GemSale.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// A whole decimal number filling the field, or false.
bool wholeNumber(const std::string& field, long long& out) {
	// errno is cleared first because strtoll sets it on overflow but never resets it. Text such as
	// "12x" fails because end stops before the end of the field.
	if (field.empty()) return false;
	char* end = nullptr;
	errno = 0;
	const long long value = std::strtoll(field.c_str(), &end, 10);
	if (errno != 0 || end != field.c_str() + field.size()) return false;
	out = value;
	return true;
}

GemSale fail(std::string* error, const char* why) {
	if (error) *error = why;
	return GemSale{};
}

}  // namespace

int64_t GemSale::localMidnight(int year, int month, int day) {
	if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return -1;
	std::tm t{};
	t.tm_year = year - 1900;
	t.tm_mon = month - 1;
	t.tm_mday = day;
	// Lets mktime work out whether daylight saving applies on that day.
	t.tm_isdst = -1;
	const std::time_t seconds = std::mktime(&t);
	// mktime rolls 31 April into 1 May: such a day does not exist.
	if (seconds == static_cast<std::time_t>(-1) || t.tm_mday != day || t.tm_mon != month - 1) return -1;
	return static_cast<int64_t>(seconds);
}

GemSale GemSale::parse(const std::string& text, std::string* error) {
	std::vector<std::string> fields;
	size_t from = 0;
	// Empty fields are kept, so a trailing semicolon makes five fields and is refused.
	for (;;) {
		const size_t cut = text.find(';', from);
		if (cut == std::string::npos) {
			fields.push_back(text.substr(from));
			break;
		}
		fields.push_back(text.substr(from, cut - from));
		from = cut + 1;
	}
	if (fields.size() != 4) return fail(error, "not four fields");

	int year = 0, month = 0, day = 0;
	char tail = 0;
	// The extra %c catches anything after the day: it would raise the result to 4.
	if (std::sscanf(fields[0].c_str(), "%d-%d-%d%c", &year, &month, &day, &tail) != 3) return fail(error, "bad date");
	const int64_t start = localMidnight(year, month, day);
	if (start < 0) return fail(error, "bad date");

	long long days = 0, bonus = 0, packs = 0;
	if (!wholeNumber(fields[1], days) || days <= 0 || days > 36500) return fail(error, "bad day count");
	if (!wholeNumber(fields[2], bonus) || bonus < 0 || bonus > 1000) return fail(error, "bad bonus");
	if (!wholeNumber(fields[3], packs) || packs <= 0) return fail(error, "bad pack list");

	GemSale sale;
	// Each digit is one pack, and repeats are dropped: "131" gives packs 1 and 3.
	for (const char c : fields[3]) {
		const int pack = c - '0';
		if (pack < 1 || pack > 6) return fail(error, "pack number outside 1..6");
		if (std::find(sale.packs.begin(), sale.packs.end(), pack) == sale.packs.end()) sale.packs.push_back(pack);
	}
	sale.valid = true;
	sale.start = start;
	// Counts days of 86400 seconds, so 7 days end 604800 seconds after the start.
	sale.end = start + days * 86400;
	sale.bonusTenths = static_cast<int>(bonus);
	return sale;
}

bool GemSale::hasPack(int index) const {
	// The index starts at 0 and pack numbers at 1, so index 0 asks for pack 1.
	return std::find(packs.begin(), packs.end(), index + 1) != packs.end();
}
