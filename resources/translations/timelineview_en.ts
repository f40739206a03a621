<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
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
</context>
</TS>
