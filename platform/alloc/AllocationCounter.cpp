/*
 * Replaces the program's global new and delete with versions over malloc and free that tally
 * requests in one process-wide atomic. Throwing forms go through the two allocate helpers; the
 * nothrow forms call malloc themselves, so failure comes back as null.
 */
#include "alloc/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> g_allocations{0};
// Calls into code we do not own (the GL driver) on this thread go uncounted.
thread_local int t_paused = 0;

void count() {
	// Relaxed order is enough, since no other data is published through the total.
	if (t_paused == 0) g_allocations.fetch_add(1, std::memory_order_relaxed);
}

void* allocate(std::size_t size) {
	count();
	// malloc(0) may return null, which would look like a failure here.
	if (void* p = std::malloc(size ? size : 1)) return p;
	throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
	count();
	const std::size_t a = static_cast<std::size_t>(align);
	// aligned_alloc expects a multiple of the alignment: 40 bytes at 32 become 71 / 32 * 32 = 64.
	// Zero stays zero, so one alignment unit is requested instead.
	const std::size_t rounded = (size + a - 1) / a * a;
	if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
	throw std::bad_alloc();
}

}  // namespace

namespace mv {

uint64_t AllocationCounter::total() {
	return g_allocations.load(std::memory_order_relaxed);
}

bool AllocationCounter::isCounting() {
	return true;
}

void AllocationCounter::pauseThisThread() {
	++t_paused;
}

void AllocationCounter::resumeThisThread() {
	// An unmatched resume stops at zero; a negative depth would also keep count() from counting.
	if (t_paused > 0) --t_paused;
}

}  // namespace mv

// The replacements: every form of new goes through the counter.
void* operator new(std::size_t size) {
	return allocate(size);
}
void* operator new[](std::size_t size) {
	return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
	count();
	return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
	count();
	return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) {
	return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
	return allocateAligned(size, align);
}
void operator delete(void* p) noexcept {
	std::free(p);
}
void operator delete[](void* p) noexcept {
	std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
	std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
	std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
	std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
	std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
	std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
	std::free(p);
}
