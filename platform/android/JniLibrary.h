// JniLibrary: the state of the loaded game library between the Java VM and
// the game: the VM, the JNI host, the runtime and, when the Java side has no
// GL context of its own (a desktop JVM), an offscreen one.
//
// One per process, made by the load hook and never destroyed: the VM may
// still call in while the process exits. Frame-loop thread only.
#pragma once

#include <memory>
#include <optional>

#include <jni.h>

#include "android/JniHost.h"
#include "gl/HeadlessGlContext.h"
#include "runtime/GameRuntime.h"

namespace mv {

class JniLibrary {
public:
	// The library's state; made on first use.
	static JniLibrary& get();

	// --- The load hooks ---

	// Remembers the VM and installs the JNI host for the game.
	void onLoad(JavaVM* vm);
	// The VM unloads the library: the game no longer reaches the host.
	void onUnload();

	// --- The renderer ---

	// GameRenderer.nativeInit: makes sure a GL context is current (an
	// offscreen one of the surface's size when the caller has none), reads
	// RuntimeSettings from the environment on the first call, and starts the
	// game, which then draws every frame into the current context. A second
	// call does not start a second game: it takes the surface's new size
	// and, when the context is a new one (Android re-creates it with the
	// surface), makes every shader, buffer and texture again in it.
	void rendererInit(int width, int height);

	GameRuntime& runtime() { return m_runtime; }

private:
	JniLibrary() = default;

	std::unique_ptr<JniHost> m_host;
	std::unique_ptr<HeadlessGlContext> m_offscreenGl;
	std::optional<RuntimeSettings> m_settings;  // read once
	GameRuntime m_runtime;
};

}  // namespace mv
