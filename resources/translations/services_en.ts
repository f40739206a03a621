<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="category.edit">
        <source>category.edit</source>
        <translation>Edit</translation>
    </message>
    <message id="category.file">
        <source>category.file</source>
        <translation>File</translation>
    </message>
    <message id="category.navigation">
        <source>category.navigation</source>
        <translation>Navigation</translation>
    </message>
    <message id="category.sme">
        <source>category.sme</source>
        <translation>Captions (SME)</translation>
    </message>
    <message id="category.timeline">
        <source>category.timeline</source>
        <translation>Timeline</translation>
    </message>
    <message id="category.transport">
        <source>category.transport</source>
        <translation>Transport</translation>
    </message>
    <message id="category.view">
        <source>category.view</source>
        <translation>View</translation>
    </message>
    <message id="kb.edit.addSubtitle">
        <source>kb.edit.addSubtitle</source>
        <translation>Add Subtitle</translation>
    </message>
    <message id="kb.edit.fixCPS">
        <source>kb.edit.fixCPS</source>
        <translation>Fix Reading Speed</translation>
    </message>
    <message id="kb.edit.merge">
        <source>kb.edit.merge</source>
        <translation>Merge Subtitles</translation>
    </message>
    <message id="kb.edit.offset">
        <source>kb.edit.offset</source>
        <translation>Time Shift</translation>
    </message>
    <message id="kb.file.exportSRT">
        <source>kb.file.exportSRT</source>
        <translation>Export SRT</translation>
    </message>
    <message id="kb.file.openVideo">
        <source>kb.file.openVideo</source>
        <translation>Open Video</translation>
    </message>
    <message id="kb.nav.nextCutPoint">
        <source>kb.nav.nextCutPoint</source>
        <translation>Next Shot Change</translation>
    </message>
    <message id="kb.nav.nextCutSafety">
        <source>kb.nav.nextCutSafety</source>
        <translation>Next Shot-Change Issue</translation>
    </message>
    <message id="kb.nav.nextFrame">
        <source>kb.nav.nextFrame</source>
        <translation>Next Frame</translation>
    </message>
    <message id="kb.nav.nextIssue">
        <source>kb.nav.nextIssue</source>
        <translation>Next Issue</translation>
    </message>
    <message id="kb.nav.nextSubtitle">
        <source>kb.nav.nextSubtitle</source>
        <translation>Next Subtitle</translation>
    </message>
    <message id="kb.nav.prevCutPoint">
        <source>kb.nav.prevCutPoint</source>
        <translation>Previous Shot Change</translation>
    </message>
    <message id="kb.nav.prevCutSafety">
        <source>kb.nav.prevCutSafety</source>
        <translation>Previous Shot-Change Issue</translation>
    </message>
    <message id="kb.nav.prevFrame">
        <source>kb.nav.prevFrame</source>
        <translation>Previous Frame</translation>
    </message>
    <message id="kb.nav.prevIssue">
        <source>kb.nav.prevIssue</source>
        <translation>Previous Issue</translation>
    </message>
    <message id="kb.nav.prevSubtitle">
        <source>kb.nav.prevSubtitle</source>
        <translation>Previous Subtitle</translation>
    </message>
    <message id="kb.nav.setIn">
        <source>kb.nav.setIn</source>
        <translation>Set IN</translation>
    </message>
    <message id="kb.nav.setOut">
        <source>kb.nav.setOut</source>
        <translation>Set OUT</translation>
    </message>
    <message id="kb.nav.stepBack">
        <source>kb.nav.stepBack</source>
        <translation>Back 1 Second</translation>
    </message>
    <message id="kb.nav.stepForward">
        <source>kb.nav.stepForward</source>
        <translation>Forward 1 Second</translation>
    </message>
    <message id="kb.sme.alignCenter">
        <source>kb.sme.alignCenter</source>
        <translation>Align Centre</translation>
    </message>
    <message id="kb.sme.alignLeft">
        <source>kb.sme.alignLeft</source>
        <translation>Align Left</translation>
    </message>
    <message id="kb.sme.alignRight">
        <source>kb.sme.alignRight</source>
        <translation>Align Right</translation>
    </message>
    <message id="kb.sme.cycleKind">
        <source>kb.sme.cycleKind</source>
        <translation>Change Caption Kind</translation>
    </message>
    <message id="kb.sme.vPositionDown">
        <source>kb.sme.vPositionDown</source>
        <translation>Move Down One Row</translation>
    </message>
    <message id="kb.sme.vPositionUp">
        <source>kb.sme.vPositionUp</source>
        <translation>Move Up One Row</translation>
    </message>
    <message id="kb.timeline.addCut">
        <source>kb.timeline.addCut</source>
        <translation>Add Shot Change</translation>
    </message>
    <message id="kb.timeline.ataaLock">
        <source>kb.timeline.ataaLock</source>
        <translation>Norms Check</translation>
    </message>
    <message id="kb.timeline.cascade">
        <source>kb.timeline.cascade</source>
        <translation>Cascade</translation>
    </message>
    <message id="kb.timeline.nudgeBackFrame">
        <source>kb.timeline.nudgeBackFrame</source>
        <translation>Move Back 1 Frame</translation>
    </message>
    <message id="kb.timeline.nudgeBackSec">
        <source>kb.timeline.nudgeBackSec</source>
        <translation>Move Back 1 Second</translation>
    </message>
    <message id="kb.timeline.nudgeForwardFrame">
        <source>kb.timeline.nudgeForwardFrame</source>
        <translation>Move Forward 1 Frame</translation>
    </message>
    <message id="kb.timeline.nudgeForwardSec">
        <source>kb.timeline.nudgeForwardSec</source>
        <translation>Move Forward 1 Second</translation>
    </message>
    <message id="kb.timeline.removeCut">
        <source>kb.timeline.removeCut</source>
        <translation>Remove Shot Change</translation>
    </message>
    <message id="kb.timeline.snapCuts">
        <source>kb.timeline.snapCuts</source>
        <translation>Snap to Shot Changes</translation>
    </message>
    <message id="kb.timeline.zoomIn">
        <source>kb.timeline.zoomIn</source>
        <translation>Zoom In</translation>
    </message>
    <message id="kb.timeline.zoomOut">
        <source>kb.timeline.zoomOut</source>
        <translation>Zoom Out</translation>
    </message>
    <message id="kb.transport.clearSelection">
        <source>kb.transport.clearSelection</source>
        <translation>Clear Selection</translation>
    </message>
    <message id="kb.transport.loop">
        <source>kb.transport.loop</source>
        <translation>Loop</translation>
    </message>
    <message id="kb.transport.pause">
        <source>kb.transport.pause</source>
        <translation>Pause</translation>
    </message>
    <message id="kb.transport.playPause">
        <source>kb.transport.playPause</source>
        <translation>Play / Pause</translation>
    </message>
    <message id="kb.transport.returnToPlayhead">
        <source>kb.transport.returnToPlayhead</source>
        <translation>Return to Start of Playback</translation>
    </message>
    <message id="kb.transport.rewind">
        <source>kb.transport.rewind</source>
        <translation>Rewind 5 s</translation>
    </message>
    <message id="kb.transport.seekOnSelect">
        <source>kb.transport.seekOnSelect</source>
        <translation>Seek on Select</translation>
    </message>
    <message id="kb.transport.setLoopIn">
        <source>kb.transport.setLoopIn</source>
        <translation>Loop In</translation>
    </message>
    <message id="kb.transport.setLoopOut">
        <source>kb.transport.setLoopOut</source>
        <translation>Loop Out</translation>
    </message>
    <message id="kb.view.autoFollow">
        <source>kb.view.autoFollow</source>
        <translation>Prompter</translation>
    </message>
    <message id="kb.view.editMode">
        <source>kb.view.editMode</source>
        <translation>Edit Mode</translation>
    </message>
    <message id="kb.view.minimap">
        <source>kb.view.minimap</source>
        <translation>Minimap</translation>
    </message>
    <message id="kb.view.sectionBar">
        <source>kb.view.sectionBar</source>
        <translation>Section Bar</translation>
    </message>
    <message id="menu.aiReview">
        <source>menu.aiReview</source>
        <translation>AI Review</translation>
    </message>
    <message id="menu.aiTranslate">
        <source>menu.aiTranslate</source>
        <translation>AI Translation…</translation>
    </message>
    <message id="menu.copy">
        <source>menu.copy</source>
        <translation>Copy</translation>
    </message>
    <message id="menu.copyText">
        <source>menu.copyText</source>
        <translation>Copy Subtitle Text</translation>
    </message>
    <message id="menu.cut">
        <source>menu.cut</source>
        <translation>Cut</translation>
    </message>
    <message id="menu.duplicateSubtitle">
        <source>menu.duplicateSubtitle</source>
        <translation>Duplicate Subtitle</translation>
    </message>
    <message id="menu.find">
        <source>menu.find</source>
        <translation>Find…</translation>
    </message>
    <message id="menu.findAndReplace">
        <source>menu.findAndReplace</source>
        <translation>Find and Replace…</translation>
    </message>
    <message id="menu.findNext">
        <source>menu.findNext</source>
        <translation>Find Next</translation>
    </message>
    <message id="menu.findPrevious">
        <source>menu.findPrevious</source>
        <translation>Find Previous</translation>
    </message>
    <message id="menu.generateQC">
        <source>menu.generateQC</source>
        <translation>Quality-Control Report…</translation>
    </message>
    <message id="menu.keyboardShortcuts">
        <source>menu.keyboardShortcuts</source>
        <translation>Keyboard Shortcuts…</translation>
    </message>
    <message id="menu.paste">
        <source>menu.paste</source>
        <translation>Paste</translation>
    </message>
    <message id="menu.pasteText">
        <source>menu.pasteText</source>
        <translation>Paste Text into Subtitle</translation>
    </message>
    <message id="menu.selectAll">
        <source>menu.selectAll</source>
        <translation>Select All</translation>
    </message>
    <message id="menu.settings">
        <source>menu.settings</source>
        <translation>Settings…</translation>
    </message>
    <message id="notification.aiToolsDisabled">
        <source>notification.aiToolsDisabled</source>
        <translation>AI tools hidden</translation>
    </message>
    <message id="notification.aiToolsEnabled">
        <source>notification.aiToolsEnabled</source>
        <translation>AI tools shown</translation>
    </message>
    <message id="notification.cascadeOff">
        <source>notification.cascadeOff</source>
        <translation>Cascade off</translation>
    </message>
    <message id="notification.cascadeOn">
        <source>notification.cascadeOn</source>
        <translation>Cascade on</translation>
    </message>
    <message id="notification.snapDisabled">
        <source>notification.snapDisabled</source>
        <translation>Snapping off</translation>
    </message>
    <message id="notification.snapEnabled ">
        <source>notification.snapEnabled </source>
        <translation>Snapping on: %@</translation>
    </message>
    <message id="undo.changeAlignment">
        <source>undo.changeAlignment</source>
        <translation>Change Alignment</translation>
    </message>
    <message id="undo.changeKind">
        <source>undo.changeKind</source>
        <translation>Change Kind</translation>
    </message>
    <message id="undo.changeVPosition">
        <source>undo.changeVPosition</source>
        <translation>Change Vertical Position</translation>
    </message>
    <message id="menu.newProject">
        <source>menu.newProject</source>
        <translation>New Project</translation>
    </message>
    <message id="menu.openProject">
        <source>menu.openProject</source>
        <translation>Open…</translation>
    </message>
    <message id="menu.save">
        <source>menu.save</source>
        <translation>Save</translation>
    </message>
    <message id="menu.saveAs">
        <source>menu.saveAs</source>
        <translation>Save As…</translation>
    </message>
    <message id="menu.close">
        <source>menu.close</source>
        <translation>Close</translation>
    </message>
    <message id="menu.quit">
        <source>menu.quit</source>
        <translation>Quit Shotmark</translation>
    </message>
    <message id="menu.undo">
        <source>menu.undo</source>
        <translation>Undo</translation>
    </message>
    <message id="menu.redo">
        <source>menu.redo</source>
        <translation>Redo</translation>
    </message>
    <message id="menu.undo ">
        <source>menu.undo </source>
        <translation>Undo %@</translation>
    </message>
    <message id="menu.redo ">
        <source>menu.redo </source>
        <translation>Redo %@</translation>
    </message>
    <message id="timeline.zoomIn">
        <source>timeline.zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message id="timeline.zoomOut">
        <source>timeline.zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message id="transport.seekOnSelect">
        <source>transport.seekOnSelect</source>
        <translation>Seek to the selected subtitle</translation>
    </message>
    <message id="transport.rewind">
        <source>transport.rewind</source>
        <translation>Back 5 s</translation>
    </message>
    <message id="transport.playPause">
        <source>transport.playPause</source>
        <translation>Play / pause</translation>
    </message>
</context>
</TS>
