// Linked into every test binary. Under AddressSanitizer, a process that has
// loaded the Mesa GL driver (it draws offscreen or in a window) skips the
// leak check at exit: this toolchain's leak scanner walks the driver's
// dynamic TLS slots and crashes on one that glibc left unallocated. Every
// test that draws nothing keeps the check. Without the sanitizer this file
// is empty.
#if defined(__SANITIZE_ADDRESS__)
#define MV_LEAK_CHECK_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MV_LEAK_CHECK_HOOKS 1
#endif
#endif

#if defined(MV_LEAK_CHECK_HOOKS)
#include <cstdio>
#include <cstring>

#include <link.h>

namespace {

int findGlDriver(dl_phdr_info* info, size_t, void*) {
	return info->dlpi_name && std::strstr(info->dlpi_name, "/dri/") ? 1 : 0;
}

}  // namespace

// Asked by the sanitizer just before its check; non-zero skips it.
extern "C" int __lsan_is_turned_off() {
	if (dl_iterate_phdr(findGlDriver, nullptr) == 0) return 0;
	std::fputs("leak check skipped: this process loaded the GL driver, whose TLS the scanner cannot walk\n", stderr);
	return 1;
}
#endif
