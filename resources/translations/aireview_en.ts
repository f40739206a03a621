<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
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
    <message id="undo.applySuggestion">
        <source>undo.applySuggestion</source>
        <translation>Apply Suggestion</translation>
    </message>
    <message id="toolbar.review">
        <source>toolbar.review</source>
        <translation>Review</translation>
    </message>
    <message id="toolbar.aiReview">
        <source>toolbar.aiReview</source>
        <translation>AI review of the subtitles</translation>
    </message>
</context>
</TS>
