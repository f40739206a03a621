<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="undo.addSubtitle">
        <source>undo.addSubtitle</source>
        <translation>Add Subtitle</translation>
    </message>
    <message id="undo.duplicateSubtitles">
        <source>undo.duplicateSubtitles</source>
        <translation>Duplicate Subtitles</translation>
    </message>
    <message id="undo.deleteSubtitles">
        <source>undo.deleteSubtitles</source>
        <translation>Delete Subtitles</translation>
    </message>
    <message id="undo.swapSubtitles">
        <source>undo.swapSubtitles</source>
        <translation>Swap Subtitles</translation>
    </message>
    <message id="undo.modifyIn">
        <source>undo.modifyIn</source>
        <translation>Set In</translation>
    </message>
    <message id="undo.modifyOut">
        <source>undo.modifyOut</source>
        <translation>Set Out</translation>
    </message>
    <message id="alert.deleteSubtitlesTitle">
        <source>alert.deleteSubtitlesTitle</source>
        <translation>Delete these subtitles?</translation>
    </message>
    <message id="alert.deleteSubtitlesMessage ">
        <source>alert.deleteSubtitlesMessage </source>
        <translation>You are about to delete %lld subtitles.</translation>
    </message>
    <message id="alert.deleteConfirm">
        <source>alert.deleteConfirm</source>
        <translation>Delete</translation>
    </message>
    <message id="alert.cancel">
        <source>alert.cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="undo.pasteSubtitles">
        <source>undo.pasteSubtitles</source>
        <translation>Paste Subtitles</translation>
    </message>
    <message id="undo.pasteText">
        <source>undo.pasteText</source>
        <translation>Paste Text</translation>
    </message>
    <message id="undo.insertSubtitles">
        <source>undo.insertSubtitles</source>
        <translation>Insert Subtitles</translation>
    </message>
    <message id="undo.fixTiming">
        <source>undo.fixTiming</source>
        <translation>Fix Timing</translation>
    </message>
    <message id="undo.fixAllTimings">
        <source>undo.fixAllTimings</source>
        <translation>Fix All Timings</translation>
    </message>
    <message id="undo.autoFit">
        <source>undo.autoFit</source>
        <translation>Auto-Fit</translation>
    </message>
    <message id="notification.timingFixed">
        <source>notification.timingFixed</source>
        <translation>Timings fixed</translation>
    </message>
    <message id="notification.subtitlesAdjusted ">
        <source>notification.subtitlesAdjusted </source>
        <translation>%lld subtitles adjusted</translation>
    </message>
    <message id="error.noTimingIssues">
        <source>error.noTimingIssues</source>
        <translation>No timing issues</translation>
    </message>
    <message id="undo.beforeTimeShift">
        <source>undo.beforeTimeShift</source>
        <translation>Before time shift</translation>
    </message>
    <message id="undo.timeShift">
        <source>undo.timeShift</source>
        <translation>Time Shift</translation>
    </message>
    <message id="notification.noIssuesFound">
        <source>notification.noIssuesFound</source>
        <translation>No issues found</translation>
    </message>
    <message id="notification.noCutSafetyIssues">
        <source>notification.noCutSafetyIssues</source>
        <translation>No subtitles too close to a cut</translation>
    </message>
    <message id="notification.loopInSet ">
        <source>notification.loopInSet </source>
        <translation>Loop in at %@</translation>
    </message>
    <message id="notification.loopOutSet ">
        <source>notification.loopOutSet </source>
        <translation>Loop out at %@</translation>
    </message>
    <message id="notification.loopDefined">
        <source>notification.loopDefined</source>
        <translation>Loop set</translation>
    </message>
    <message id="undo.loopIn">
        <source>undo.loopIn</source>
        <translation>Loop In</translation>
    </message>
    <message id="undo.loopOut">
        <source>undo.loopOut</source>
        <translation>Loop Out</translation>
    </message>
    <message id="undo.loopFromSelection">
        <source>undo.loopFromSelection</source>
        <translation>Loop Selection</translation>
    </message>
    <message id="undo.toggleLoop">
        <source>undo.toggleLoop</source>
        <translation>Toggle Loop</translation>
    </message>
    <message id="undo.clearLoop">
        <source>undo.clearLoop</source>
        <translation>Clear Loop</translation>
    </message>
    <message id="undo.addCut">
        <source>undo.addCut</source>
        <translation>Add Cut</translation>
    </message>
    <message id="undo.removeCut">
        <source>undo.removeCut</source>
        <translation>Remove Cut</translation>
    </message>
    <message id="undo.clearCuts">
        <source>undo.clearCuts</source>
        <translation>Clear All Cuts</translation>
    </message>
    <message id="notification.cutAlreadyExists">
        <source>notification.cutAlreadyExists</source>
        <translation>A cut already exists here</translation>
    </message>
    <message id="notification.cutRemoved ">
        <source>notification.cutRemoved </source>
        <translation>Cut removed at %@</translation>
    </message>
    <message id="notification.noCutNearCursor">
        <source>notification.noCutNearCursor</source>
        <translation>No cut near the playhead</translation>
    </message>
    <message id="alert.clearCutsTitle">
        <source>alert.clearCutsTitle</source>
        <translation>Clear all cuts?</translation>
    </message>
    <message id="alert.clearCutsMessage ">
        <source>alert.clearCutsMessage </source>
        <translation>All %lld cut points will be removed.</translation>
    </message>
    <message id="alert.clearCutsConfirm">
        <source>alert.clearCutsConfirm</source>
        <translation>Clear All</translation>
    </message>
    <message id="undo.mergeSubtitles">
        <source>undo.mergeSubtitles</source>
        <translation>Merge Subtitles</translation>
    </message>
    <message id="undo.italic">
        <source>undo.italic</source>
        <translation>Italic</translation>
    </message>
    <message id="undo.dialogue">
        <source>undo.dialogue</source>
        <translation>Dialogue</translation>
    </message>
</context>
</TS>
