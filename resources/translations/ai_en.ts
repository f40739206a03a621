<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="ai.error.replyTooLarge">
        <source>ai.error.replyTooLarge</source>
        <translation>The AI service’s reply is larger than 8 MiB; it was refused.</translation>
    </message>
    <message id="ai.error.keyNeedsHttps">
        <source>ai.error.keyNeedsHttps</source>
        <translation>The API key is sent only over https, or over http to this computer. Correct the provider’s address.</translation>
    </message>
    <message id="ai.error.noAPIKey">
        <source>ai.error.noAPIKey</source>
        <translation>No API key is stored for this provider.</translation>
    </message>
    <message id="ai.error.invalidKey">
        <source>ai.error.invalidKey</source>
        <translation>The API key was rejected.</translation>
    </message>
    <message id="ai.error.accessDenied">
        <source>ai.error.accessDenied</source>
        <translation>Access denied by the provider.</translation>
    </message>
    <message id="ai.error.timeout">
        <source>ai.error.timeout</source>
        <translation>The provider did not answer in time.</translation>
    </message>
    <message id="ai.error.quotaExceeded">
        <source>ai.error.quotaExceeded</source>
        <translation>Provider quota exceeded; try again later.</translation>
    </message>
    <message id="ai.error.badGateway">
        <source>ai.error.badGateway</source>
        <translation>The provider cannot be reached right now.</translation>
    </message>
    <message id="ai.error.unavailable">
        <source>ai.error.unavailable</source>
        <translation>The provider is unavailable right now.</translation>
    </message>
    <message id="ai.error.noTextContent">
        <source>ai.error.noTextContent</source>
        <translation>The answer holds no text.</translation>
    </message>
    <message id="ai.error.generic %lld %@">
        <source>ai.error.generic %lld %@</source>
        <translation>Provider error (%1$lld): %2$@</translation>
    </message>
    <message id="ai.error.decoding %@">
        <source>ai.error.decoding %@</source>
        <translation>Unreadable answer: %@</translation>
    </message>
    <message id="ai.error.network %@">
        <source>ai.error.network %@</source>
        <translation>Network error: %@</translation>
    </message>
    <message id="ai.batchProgress %lld %lld %lld %lld">
        <source>ai.batchProgress %lld %lld %lld %lld</source>
        <translation>Batch %1$lld of %2$lld (subtitles %3$lld to %4$lld)</translation>
    </message>
</context>
</TS>
