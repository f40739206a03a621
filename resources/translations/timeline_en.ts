<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="·">
        <source>·</source>
        <translation>·</translation>
    </message>
    <message id="timeline2.timeline">
        <source>timeline2.timeline</source>
        <translation>Timeline</translation>
    </message>
    <message id="timeline2.lane">
        <source>timeline2.lane</source>
        <translation>Timeline lane</translation>
    </message>
    <message id="timeline2.scrollBar">
        <source>timeline2.scrollBar</source>
        <translation>Timeline scroll bar</translation>
    </message>
    <message id="timeline2.statusBar">
        <source>timeline2.statusBar</source>
        <translation>Timeline status</translation>
    </message>
    <message id="timeline2.zoom">
        <source>timeline2.zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="%lld st">
        <source>%lld st</source>
        <translation>%lld subs</translation>
    </message>
    <message id="%lld st (%lld sél.)">
        <source>%lld st (%lld sél.)</source>
        <translation>%lld subs (%lld sel.)</translation>
    </message>
    <message id="%lld mots">
        <source>%lld mots</source>
        <translation>%lld words</translation>
    </message>
    <message id="timeline2.overview">
        <source>timeline2.overview</source>
        <translation>Timeline overview</translation>
    </message>
    <message id="timeline.videoEnd">
        <source>timeline.videoEnd</source>
        <translation>Video end</translation>
    </message>
    <message id="#%lld">
        <source>#%lld</source>
        <translation>#%lld</translation>
    </message>
    <message id="%lldL">
        <source>%lldL</source>
        <translation>%lldL</translation>
    </message>
    <message id="T">
        <source>T</source>
        <translation>T</translation>
    </message>
    <message id="undo.dialog">
        <source>undo.dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message id="undo.lock">
        <source>undo.lock</source>
        <translation>Lock</translation>
    </message>
    <message id="undo.createSubtitle">
        <source>undo.createSubtitle</source>
        <translation>Create Subtitle</translation>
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
    <message id="undo.moveSubtitle">
        <source>undo.moveSubtitle</source>
        <translation>Move Subtitle</translation>
    </message>
    <message id="undo.modifyTimeline">
        <source>undo.modifyTimeline</source>
        <translation>Modify Timeline</translation>
    </message>
    <message id="timelineedit.lane">
        <source>timelineedit.lane</source>
        <translation>Timeline lane</translation>
    </message>
    <message id="common.ok">
        <source>common.ok</source>
        <translation>OK</translation>
    </message>
    <message id="undo.sections">
        <source>undo.sections</source>
        <translation>Edit Sections</translation>
    </message>
    <message id="section.rename">
        <source>section.rename</source>
        <translation>Rename…</translation>
    </message>
    <message id="section.delete">
        <source>section.delete</source>
        <translation>Delete</translation>
    </message>
    <message id="section.renameTitle">
        <source>section.renameTitle</source>
        <translation>Rename Section</translation>
    </message>
    <message id="section.titleField">
        <source>section.titleField</source>
        <translation>Section title</translation>
    </message>
    <message id="timelinesections.bar">
        <source>timelinesections.bar</source>
        <translation>Section bar</translation>
    </message>
    <message id="timelineview.toolbar">
        <source>timelineview.toolbar</source>
        <translation>Timeline toolbar</translation>
    </message>
    <message id="timeline.reduceAmplification">
        <source>timeline.reduceAmplification</source>
        <translation>Reduce amplification</translation>
    </message>
    <message id="timeline.boostAmplification">
        <source>timeline.boostAmplification</source>
        <translation>Boost amplification</translation>
    </message>
    <message id="timeline.constraintsActive">
        <source>timeline.constraintsActive</source>
        <translation>Norm constraints on</translation>
    </message>
    <message id="timeline.constraintsOff">
        <source>timeline.constraintsOff</source>
        <translation>Norm constraints off</translation>
    </message>
    <message id="toolbar.cascade">
        <source>toolbar.cascade</source>
        <translation>Cascade</translation>
    </message>
    <message id="timeline.disableCascade">
        <source>timeline.disableCascade</source>
        <translation>Turn cascade off</translation>
    </message>
    <message id="timeline.enableCascade">
        <source>timeline.enableCascade</source>
        <translation>Turn cascade on</translation>
    </message>
    <message id="toolbar.blocks">
        <source>toolbar.blocks</source>
        <translation>Blocks</translation>
    </message>
    <message id="timeline.hideBlocks">
        <source>timeline.hideBlocks</source>
        <translation>Hide subtitle blocks</translation>
    </message>
    <message id="timeline.showBlocks">
        <source>timeline.showBlocks</source>
        <translation>Show subtitle blocks</translation>
    </message>
    <message id="toolbar.loop">
        <source>toolbar.loop</source>
        <translation>Loop</translation>
    </message>
    <message id="timeline.disableLoop">
        <source>timeline.disableLoop</source>
        <translation>Turn loop off</translation>
    </message>
    <message id="timeline.enableLoop">
        <source>timeline.enableLoop</source>
        <translation>Turn loop on</translation>
    </message>
    <message id="timeline.removeLoop">
        <source>timeline.removeLoop</source>
        <translation>Remove the loop</translation>
    </message>
    <message id="timeline.setLoopFromSelection">
        <source>timeline.setLoopFromSelection</source>
        <translation>Loop the selection</translation>
    </message>
    <message id="toolbar.cuts">
        <source>toolbar.cuts</source>
        <translation>Cuts</translation>
    </message>
    <message id="timeline.hideCutMarkers">
        <source>timeline.hideCutMarkers</source>
        <translation>Hide cut markers</translation>
    </message>
    <message id="timeline.showCutMarkers">
        <source>timeline.showCutMarkers</source>
        <translation>Show cut markers</translation>
    </message>
    <message id="timeline.disableSnap">
        <source>timeline.disableSnap</source>
        <translation>Turn snapping off</translation>
    </message>
    <message id="timeline.enableSnap">
        <source>timeline.enableSnap</source>
        <translation>Turn snapping on</translation>
    </message>
    <message id="timeline.snapMode ">
        <source>timeline.snapMode </source>
        <translation>Snapping: %@</translation>
    </message>
    <message id="Snap">
        <source>Snap</source>
        <translation>Snap</translation>
    </message>
    <message id="toolbar.safety">
        <source>toolbar.safety</source>
        <translation>Safety</translation>
    </message>
    <message id="timeline.cutSafetyUnavailable">
        <source>timeline.cutSafetyUnavailable</source>
        <translation>Cut safety unavailable: the safety distance does not exceed the tolerance</translation>
    </message>
    <message id="timeline.disableCutSafety">
        <source>timeline.disableCutSafety</source>
        <translation>Turn cut safety off</translation>
    </message>
    <message id="timeline.enableCutSafety ">
        <source>timeline.enableCutSafety </source>
        <translation>Turn cut safety on (%lld frames)</translation>
    </message>
    <message id="timeline.prevCutIssue">
        <source>timeline.prevCutIssue</source>
        <translation>Previous cut issue</translation>
    </message>
    <message id="timeline.nextCutIssue">
        <source>timeline.nextCutIssue</source>
        <translation>Next cut issue</translation>
    </message>
    <message id="timeline.italic">
        <source>timeline.italic</source>
        <translation>Italic</translation>
    </message>
    <message id="timeline.dialogMode">
        <source>timeline.dialogMode</source>
        <translation>Dialogue</translation>
    </message>
    <message id="toolbar.top">
        <source>toolbar.top</source>
        <translation>Top</translation>
    </message>
    <message id="timeline.positionTopToBottom">
        <source>timeline.positionTopToBottom</source>
        <translation>Move to the bottom of the picture</translation>
    </message>
    <message id="timeline.positionBottomToTop">
        <source>timeline.positionBottomToTop</source>
        <translation>Move to the top of the picture</translation>
    </message>
    <message id="toolbar.lock">
        <source>toolbar.lock</source>
        <translation>Lock</translation>
    </message>
    <message id="timeline.unlock">
        <source>timeline.unlock</source>
        <translation>Unlock from the cascade</translation>
    </message>
    <message id="timeline.lock">
        <source>timeline.lock</source>
        <translation>Lock against the cascade</translation>
    </message>
    <message id="timeline.splitInTwo">
        <source>timeline.splitInTwo</source>
        <translation>Split in two</translation>
    </message>
    <message id="Dial">
        <source>Dial</source>
        <translation>Dial</translation>
    </message>
    <message id="timeline.merge">
        <source>timeline.merge</source>
        <translation>Merge</translation>
    </message>
    <message id="toolbar.selectionInfo %lld %lld">
        <source>toolbar.selectionInfo %lld %lld</source>
        <translation>%lld subs · %lld chars</translation>
    </message>
    <message id="timelineview.position ">
        <source>timelineview.position </source>
        <translation>#%lld</translation>
    </message>
    <message id="timelineview.in ">
        <source>timelineview.in </source>
        <translation>IN %@</translation>
    </message>
    <message id="timelineview.out ">
        <source>timelineview.out </source>
        <translation>OUT %@</translation>
    </message>
    <message id="timelineview.loupe">
        <source>timelineview.loupe</source>
        <translation>Overview loupe</translation>
    </message>
    <message id="toolbar.norms">
        <source>toolbar.norms</source>
        <translation>Norms</translation>
    </message>
    <message id="toolbar.normsDisabledFreeBurn">
        <source>toolbar.normsDisabledFreeBurn</source>
        <translation>Norms are off in free-burn mode</translation>
    </message>
</context>
</TS>
