// Carries a shared precompiled header; the header itself is the target's content.
