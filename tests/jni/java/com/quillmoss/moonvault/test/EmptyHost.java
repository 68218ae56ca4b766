package com.quillmoss.moonvault.test;

/** A host class that has none of the host's methods. */
public final class EmptyHost {
    private EmptyHost() {}
}
