/*
 * Builds the settings by asking a lookup function for one variable after another;
 * fromEnvironment() supplies getenv, and any other function can stand in for it. Each variable is
 * judged on its own: a bad value costs a warning and leaves that field at its default, so parse()
 * has no failure to return.
 */
#include "runtime/RuntimeSettings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/Log.h"

namespace mv {

namespace {

// The whole text as a number of type T, or nullopt. from_chars ignores the
// locale (a JVM host may set one with a decimal comma) and takes no sign,
// space or trailing characters.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
	T value{};
	const char* end = text.data() + text.size();
	const auto [stop, error] = std::from_chars(text.data(), end, value);
	// Both tests are needed: empty text or a value too large for T sets error, while "12ab" reads
	// 12 without an error and is caught because stop is short of end.
	if (error != std::errc() || stop != end) return std::nullopt;
	return value;
}

std::string defaultDataDir(const std::function<const char*(const char*)>& lookup) {
	const char* xdg = lookup("XDG_DATA_HOME");
	// Only an absolute path counts, and the first-character test drops an empty value as well.
	// With XDG_DATA_HOME unset or relative and HOME "/home/u", the result is
	// "/home/u/.local/share/moonvault".
	if (xdg != nullptr && *xdg == '/') return (std::filesystem::path(xdg) / "moonvault").string();
	const char* home = lookup("HOME");
	if (home != nullptr && *home == '/') return (std::filesystem::path(home) / ".local/share/moonvault").string();
	return {};
}

}  // namespace

RuntimeSettings RuntimeSettings::fromEnvironment() {
	return parse([](const char* name) -> const char* { return std::getenv(name); });
}

// Values are copied into the settings, so the pointers from lookup need not stay valid after this
// returns.
RuntimeSettings RuntimeSettings::parse(const std::function<const char*(const char*)>& lookup) {
	RuntimeSettings settings;

	if (const char* assets = lookup("MOONVAULT_ASSETS")) {
		std::error_code error;
		// The error_code overload reports a path that cannot be examined as false, where the other
		// one would throw.
		if (*assets != '\0' && std::filesystem::is_directory(assets, error)) {
			settings.assetRoot = assets;
		} else {
			Log::warn("runtime",
			          "MOONVAULT_ASSETS '%s' is not a folder; asset names resolve against the working folder", assets);
		}
	}

	const char* data = lookup("MOONVAULT_DATA_DIR");
	if (data != nullptr && *data != '\0') {
		settings.dataDir = data;
	} else {
		if (data != nullptr) Log::warn("runtime", "MOONVAULT_DATA_DIR is empty; using the default data folder");
		settings.dataDir = defaultDataDir(lookup);
		// Empty here means that neither XDG_DATA_HOME nor HOME held an absolute path.
		if (settings.dataDir.empty()) {
			Log::warn("runtime", "no MOONVAULT_DATA_DIR and no HOME; progress will not be saved");
		}
	}

	if (const char* seed = lookup("MOONVAULT_SEED")) {
		// A failed parse leaves nullopt, the same state as an unset variable.
		settings.seed = parseNumber<uint64_t>(seed);
		if (!settings.seed) {
			Log::warn("runtime", "MOONVAULT_SEED '%s' is not an unsigned 64-bit number; seeding from the clock", seed);
		}
	}

	if (const char* step = lookup("MOONVAULT_FIXED_DT")) {
		const std::optional<double> dt = parseNumber<double>(step);
		// from_chars reads "inf" and "nan" as doubles, so a parsed value still has to pass these
		// checks. "1/60" does not parse at all, since reading stops at the slash.
		if (dt && std::isfinite(*dt) && *dt > 0.0 && *dt <= 1.0) {
			settings.fixedDt = *dt;
		} else {
			Log::warn("runtime", "MOONVAULT_FIXED_DT '%s' is not a step in (0, 1] seconds; timing frames by the clock",
			          step);
		}
	}
	return settings;
}

}  // namespace mv
