// Created: a test's own set-up objects, known to exist from here on.
//
// created(p) hands p back, or stops the test binary with a message when p
// is null (a create() whose set-up failed). A set-up failure is a broken
// fixture, not a case to report and go on from; stopping here also keeps
// the optimiser from seeing a null path into the test's dereferences.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace mv::test {

template <class T>
T* created(T* object, const char* what = "a test object") {
	if (!object) {
		std::fprintf(stderr, "test set-up: %s could not be created\n", what);
		std::abort();
	}
	return object;
}

}  // namespace mv::test
