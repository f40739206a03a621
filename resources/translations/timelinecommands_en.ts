<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="undo.dialog">
        <source>undo.dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message id="undo.splitSubtitle">
        <source>undo.splitSubtitle</source>
        <translation>Split Subtitle</translation>
    </message>
    <message id="undo.lock">
        <source>undo.lock</source>
        <translation>Lock</translation>
    </message>
    <message id="undo.createSubtitle">
        <source>undo.createSubtitle</source>
        <translation>Create Subtitle</translation>
    </message>
    <message id="undo.setSpeaker">
        <source>undo.setSpeaker</source>
        <translation>Set Speaker</translation>
    </message>
    <message id="undo.setColor">
        <source>undo.setColor</source>
        <translation>Set Color</translation>
    </message>
    <message id="undo.toggleCutSafety">
        <source>undo.toggleCutSafety</source>
        <translation>Cut Safety</translation>
    </message>
    <message id="undo.editLoop">
        <source>undo.editLoop</source>
        <translation>Edit Loop</translation>
    </message>
    <message id="undo.drawLoop">
        <source>undo.drawLoop</source>
        <translation>Draw Loop</translation>
    </message>
    <message id="notification.cutSafetyUnavailable">
        <source>notification.cutSafetyUnavailable</source>
        <translation>Cut safety unavailable: the tolerance must stay at least two frames below the safety distance</translation>
    </message>
    <message id="notification.cutSafetyOn %lld">
        <source>notification.cutSafetyOn %lld</source>
        <translation>Cut safety on (%lld frames)</translation>
    </message>
    <message id="notification.cutSafetyOff">
        <source>notification.cutSafetyOff</source>
        <translation>Cut safety off</translation>
    </message>
    <message id="contextMenu.removeCutAt ">
        <source>contextMenu.removeCutAt </source>
        <translation>Remove cut at %@</translation>
    </message>
    <message id="contextMenu.splitBlockAt ">
        <source>contextMenu.splitBlockAt </source>
        <translation>Split subtitle at %@</translation>
    </message>
    <message id="waveform.placeholder">
        <source>waveform.placeholder</source>
        <translation>Import a video or subtitles to show the timeline</translation>
    </message>
    <message id="waveform.analyzing">
        <source>waveform.analyzing</source>
        <translation>Analyzing audio…</translation>
    </message>
    <message id="waveform.detectingCuts %lld %lld">
        <source>waveform.detectingCuts %lld %lld</source>
        <translation>Detecting cuts: %lld%% — %lld cuts</translation>
    </message>
    <message id="timelinecommands.cutMenu">
        <source>timelinecommands.cutMenu</source>
        <translation>Cut menu</translation>
    </message>
    <message id="timelinecommands.detection">
        <source>timelinecommands.detection</source>
        <translation>Cut detection in progress</translation>
    </message>
    <message id="timelinecommands.waveformArea">
        <source>timelinecommands.waveformArea</source>
        <translation>Waveform area</translation>
    </message>
</context>
</TS>
