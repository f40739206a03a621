// Carries the shared precompiled Qt header.
