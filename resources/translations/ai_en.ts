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
    <message id="ai.error.keyStoreUnavailable">
        <source>ai.error.keyStoreUnavailable</source>
        <translation>The keyring is locked or unavailable: the API key could not be read.</translation>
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
    <message id="ai.error.server500">
        <source>ai.error.server500</source>
        <translation>The provider had an internal error; try again later.</translation>
    </message>
    <message id="ai.error.unexpectedReply">
        <source>ai.error.unexpectedReply</source>
        <translation>the reply is not in the service’s expected format (check its address and model).</translation>
    </message>
    <message id="ai.error.invalidURL %@">
        <source>ai.error.invalidURL %@</source>
        <translation>Invalid address: %@</translation>
    </message>
    <message id="ai.error.invalidHeader">
        <source>ai.error.invalidHeader</source>
        <translation>Invalid HTTP header</translation>
    </message>
    <message id="ai.error.unreadableBytes">
        <source>ai.error.unreadableBytes</source>
        <translation>The reply cannot be read: it is not UTF-8 text.</translation>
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
    <message id="ai.review.title">
        <source>ai.review.title</source>
        <translation>AI review</translation>
    </message>
    <message id="ai.review.rerun">
        <source>ai.review.rerun</source>
        <translation>Run the review again</translation>
    </message>
    <message id="common.close">
        <source>common.close</source>
        <translation>Close</translation>
    </message>
    <message id="ai.review.prevIssue">
        <source>ai.review.prevIssue</source>
        <translation>Previous issue</translation>
    </message>
    <message id="ai.review.nextIssue">
        <source>ai.review.nextIssue</source>
        <translation>Next issue</translation>
    </message>
    <message id="ai.review.allDone %lld">
        <source>ai.review.allDone %lld</source>
        <translation>%lld done</translation>
    </message>
    <message id="ai.review.analyzing">
        <source>ai.review.analyzing</source>
        <translation>Analysing…</translation>
    </message>
    <message id="ai.review.error">
        <source>ai.review.error</source>
        <translation>The review failed</translation>
    </message>
    <message id="ai.review.noIssues">
        <source>ai.review.noIssues</source>
        <translation>No issues found</translation>
    </message>
    <message id="ai.review.noIssuesDetail">
        <source>ai.review.noIssuesDetail</source>
        <translation>The AI found nothing to correct in the subtitles.</translation>
    </message>
    <message id="ai.review.analyzedOn ">
        <source>ai.review.analyzedOn </source>
        <translation>Analysed on %@</translation>
    </message>
    <message id="ai.review.footerHelp">
        <source>ai.review.footerHelp</source>
        <translation>Click an issue to go to its subtitle; ↑ ↓ move between issues.</translation>
    </message>
    <message id="ai.review.all">
        <source>ai.review.all</source>
        <translation>All</translation>
    </message>
    <message id="ai.review.filterChip %@ %lld">
        <source>ai.review.filterChip %@ %lld</source>
        <translation>%1$@ (%2$lld)</translation>
    </message>
    <message id="ai.review.applySuggestion">
        <source>ai.review.applySuggestion</source>
        <translation>Apply the suggestion</translation>
    </message>
    <message id="ai.review.reformulate">
        <source>ai.review.reformulate</source>
        <translation>Reword</translation>
    </message>
    <message id="ai.review.regenerate">
        <source>ai.review.regenerate</source>
        <translation>Generate a new suggestion</translation>
    </message>
    <message id="ai.review.markDone">
        <source>ai.review.markDone</source>
        <translation>Mark as done</translation>
    </message>
    <message id="ai.review.markUndone">
        <source>ai.review.markUndone</source>
        <translation>Mark as not done</translation>
    </message>
    <message id="ai.review.stale">
        <source>ai.review.stale</source>
        <translation>SUBTITLE DELETED</translation>
    </message>
    <message id="ai.review.reformulating">
        <source>ai.review.reformulating</source>
        <translation>Rewording…</translation>
    </message>
    <message id="ai.suggestion.feedbackPlaceholder">
        <source>ai.suggestion.feedbackPlaceholder</source>
        <translation>Your remark (optional)</translation>
    </message>
    <message id="ai.suggestion.title">
        <source>ai.suggestion.title</source>
        <translation>AI proposal</translation>
    </message>
    <message id="ai.suggestion.original">
        <source>ai.suggestion.original</source>
        <translation>Original</translation>
    </message>
    <message id="ai.suggestion.proposal">
        <source>ai.suggestion.proposal</source>
        <translation>Proposal</translation>
    </message>
    <message id="ai.suggestion.ataaCompliant">
        <source>ai.suggestion.ataaCompliant</source>
        <translation>Within the norms</translation>
    </message>
    <message id="ai.suggestion.regenerate">
        <source>ai.suggestion.regenerate</source>
        <translation>Ask for another wording</translation>
    </message>
    <message id="ai.suggestion.cancel">
        <source>ai.suggestion.cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="ai.suggestion.reformulateButton">
        <source>ai.suggestion.reformulateButton</source>
        <translation>Reword</translation>
    </message>
    <message id="ai.suggestion.send">
        <source>ai.suggestion.send</source>
        <translation>Send</translation>
    </message>
    <message id="ai.rebalance.acceptAll %lld">
        <source>ai.rebalance.acceptAll %lld</source>
        <translation>Accept all (%lld)</translation>
    </message>
    <message id="common.accept">
        <source>common.accept</source>
        <translation>Accept</translation>
    </message>
    <message id="common.reject">
        <source>common.reject</source>
        <translation>Reject</translation>
    </message>
    <message id="%lld / %lld">
        <source>%lld / %lld</source>
        <translation>%lld / %lld</translation>
    </message>
    <message id="ai.suggestion.reformulating">
        <source>ai.suggestion.reformulating</source>
        <translation>Rewording…</translation>
    </message>
</context>
</TS>
