<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="about.credits">
        <source>about.credits</source>
        <translation>Subtitle authoring and quality control.</translation>
    </message>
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
    <message id="menu.about">
        <source>menu.about</source>
        <translation>About Shotmark</translation>
    </message>
    <message id="menu.addCut">
        <source>menu.addCut</source>
        <translation>Add Shot Change at Playhead</translation>
    </message>
    <message id="menu.addSubtitle">
        <source>menu.addSubtitle</source>
        <translation>Add Subtitle</translation>
    </message>
    <message id="menu.aiReview">
        <source>menu.aiReview</source>
        <translation>AI Review</translation>
    </message>
    <message id="menu.aiTranslate">
        <source>menu.aiTranslate</source>
        <translation>AI Translation…</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>menu.checkForUpdates</source>
        <translation>Check for Updates…</translation>
    </message>
    <message id="menu.clearAllCuts">
        <source>menu.clearAllCuts</source>
        <translation>Remove All Shot Changes</translation>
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
    <message id="menu.delete">
        <source>menu.delete</source>
        <translation>Delete</translation>
    </message>
    <message id="menu.detachedVideo">
        <source>menu.detachedVideo</source>
        <translation>Video in Its Own Window</translation>
    </message>
    <message id="menu.detectCuts">
        <source>menu.detectCuts</source>
        <translation>Detect Shot Changes</translation>
    </message>
    <message id="menu.duplicateSubtitle">
        <source>menu.duplicateSubtitle</source>
        <translation>Duplicate Subtitle</translation>
    </message>
    <message id="menu.editMode">
        <source>menu.editMode</source>
        <translation>Edit Mode</translation>
    </message>
    <message id="menu.export">
        <source>menu.export</source>
        <translation>Export</translation>
    </message>
    <message id="menu.exportBurnedIn">
        <source>menu.exportBurnedIn</source>
        <translation>Video with Burned-In Subtitles…</translation>
    </message>
    <message id="menu.exportDCP">
        <source>menu.exportDCP</source>
        <translation>DCP Interop…</translation>
    </message>
    <message id="menu.exportEBUSTL">
        <source>menu.exportEBUSTL</source>
        <translation>EBU-STL…</translation>
    </message>
    <message id="menu.exportEDL">
        <source>menu.exportEDL</source>
        <translation>Export Shot Changes (EDL)…</translation>
    </message>
    <message id="menu.exportOverlays">
        <source>menu.exportOverlays</source>
        <translation>Transparent Overlays</translation>
    </message>
    <message id="menu.exportProResOverlay">
        <source>menu.exportProResOverlay</source>
        <translation>ProRes 4444…</translation>
    </message>
    <message id="menu.exportSRT">
        <source>menu.exportSRT</source>
        <translation>SRT…</translation>
    </message>
    <message id="menu.exportTIFFOverlay">
        <source>menu.exportTIFFOverlay</source>
        <translation>TIFF Sequence…</translation>
    </message>
    <message id="menu.exportTTML">
        <source>menu.exportTTML</source>
        <translation>TTML…</translation>
    </message>
    <message id="menu.exportWebVTT">
        <source>menu.exportWebVTT</source>
        <translation>WebVTT…</translation>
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
    <message id="menu.fixAllTimings">
        <source>menu.fixAllTimings</source>
        <translation>Fix All Timings</translation>
    </message>
    <message id="menu.fixTiming">
        <source>menu.fixTiming</source>
        <translation>Fix Timing</translation>
    </message>
    <message id="menu.freeBurnMode">
        <source>menu.freeBurnMode</source>
        <translation>Free Burn-In Mode</translation>
    </message>
    <message id="menu.generateQC">
        <source>menu.generateQC</source>
        <translation>Quality-Control Report…</translation>
    </message>
    <message id="menu.hideVideo">
        <source>menu.hideVideo</source>
        <translation>Hide Video</translation>
    </message>
    <message id="menu.importAudio">
        <source>menu.importAudio</source>
        <translation>Import Audio…</translation>
    </message>
    <message id="menu.importEDL">
        <source>menu.importEDL</source>
        <translation>Import Shot Changes (EDL)…</translation>
    </message>
    <message id="menu.importSubtitles">
        <source>menu.importSubtitles</source>
        <translation>Import Subtitles…</translation>
    </message>
    <message id="menu.keyboardShortcuts">
        <source>menu.keyboardShortcuts</source>
        <translation>Keyboard Shortcuts…</translation>
    </message>
    <message id="menu.mergeSubtitles">
        <source>menu.mergeSubtitles</source>
        <translation>Merge Subtitles</translation>
    </message>
    <message id="menu.nextCutIssue">
        <source>menu.nextCutIssue</source>
        <translation>Next Shot-Change Issue</translation>
    </message>
    <message id="menu.nextIssue">
        <source>menu.nextIssue</source>
        <translation>Next Issue</translation>
    </message>
    <message id="menu.norms">
        <source>menu.norms</source>
        <translation>Norms Check</translation>
    </message>
    <message id="menu.openVideo">
        <source>menu.openVideo</source>
        <translation>Open Video…</translation>
    </message>
    <message id="menu.paste">
        <source>menu.paste</source>
        <translation>Paste</translation>
    </message>
    <message id="menu.pasteText">
        <source>menu.pasteText</source>
        <translation>Paste Text into Subtitle</translation>
    </message>
    <message id="menu.prevCutIssue">
        <source>menu.prevCutIssue</source>
        <translation>Previous Shot-Change Issue</translation>
    </message>
    <message id="menu.prevIssue">
        <source>menu.prevIssue</source>
        <translation>Previous Issue</translation>
    </message>
    <message id="menu.projectFiles">
        <source>menu.projectFiles</source>
        <translation>Project Files…</translation>
    </message>
    <message id="menu.prompter">
        <source>menu.prompter</source>
        <translation>Prompter</translation>
    </message>
    <message id="menu.removeCut">
        <source>menu.removeCut</source>
        <translation>Remove Shot Change at Playhead</translation>
    </message>
    <message id="menu.returnToPlayhead">
        <source>menu.returnToPlayhead</source>
        <translation>Return to Start of Playback</translation>
    </message>
    <message id="menu.sectionBar">
        <source>menu.sectionBar</source>
        <translation>Section Bar</translation>
    </message>
    <message id="menu.selectAll">
        <source>menu.selectAll</source>
        <translation>Select All</translation>
    </message>
    <message id="menu.sensitivityHigh">
        <source>menu.sensitivityHigh</source>
        <translation>High Sensitivity</translation>
    </message>
    <message id="menu.sensitivityLow">
        <source>menu.sensitivityLow</source>
        <translation>Low Sensitivity</translation>
    </message>
    <message id="menu.sensitivityMax">
        <source>menu.sensitivityMax</source>
        <translation>Maximum Sensitivity</translation>
    </message>
    <message id="menu.sensitivityMedium">
        <source>menu.sensitivityMedium</source>
        <translation>Medium Sensitivity</translation>
    </message>
    <message id="menu.setLoopEnd">
        <source>menu.setLoopEnd</source>
        <translation>Set Loop End</translation>
    </message>
    <message id="menu.setLoopStart">
        <source>menu.setLoopStart</source>
        <translation>Set Loop Start</translation>
    </message>
    <message id="menu.settings">
        <source>menu.settings</source>
        <translation>Settings…</translation>
    </message>
    <message id="menu.showMinimap">
        <source>menu.showMinimap</source>
        <translation>Show Minimap</translation>
    </message>
    <message id="menu.showSubtitlesOnVideo">
        <source>menu.showSubtitlesOnVideo</source>
        <translation>Subtitles on Video</translation>
    </message>
    <message id="menu.sme">
        <source>menu.sme</source>
        <translation>Captions (SME)</translation>
    </message>
    <message id="menu.sme.color">
        <source>menu.sme.color</source>
        <translation>Colour</translation>
    </message>
    <message id="menu.sme.colorDefault">
        <source>menu.sme.colorDefault</source>
        <translation>Default Colour</translation>
    </message>
    <message id="menu.sme.kind">
        <source>menu.sme.kind</source>
        <translation>Kind</translation>
    </message>
    <message id="menu.timeShift">
        <source>menu.timeShift</source>
        <translation>Time Shift…</translation>
    </message>
    <message id="menu.tools">
        <source>menu.tools</source>
        <translation>Tools</translation>
    </message>
    <message id="menu.view">
        <source>menu.view</source>
        <translation>View</translation>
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
    <message id="updates.failedTitle">
        <source>updates.failedTitle</source>
        <translation>The update check failed</translation>
    </message>
    <message id="updates.malformed">
        <source>updates.malformed</source>
        <translation>The release feed could not be read.</translation>
    </message>
    <message id="updates.newerMessage ">
        <source>updates.newerMessage </source>
        <translation>Shotmark %@ is available. Install it with your system’s package manager.</translation>
    </message>
    <message id="updates.newerTitle">
        <source>updates.newerTitle</source>
        <translation>A new version is available</translation>
    </message>
    <message id="updates.unreachable ">
        <source>updates.unreachable </source>
        <translation>The release feed could not be reached: %@</translation>
    </message>
    <message id="updates.upToDateMessage ">
        <source>updates.upToDateMessage </source>
        <translation>Version %@ is the latest.</translation>
    </message>
    <message id="updates.upToDateTitle">
        <source>updates.upToDateTitle</source>
        <translation>Shotmark is up to date</translation>
    </message>
</context>
</TS>
