<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="settings.ai">
        <source>settings.ai</source>
        <translation>AI</translation>
    </message>
    <message id="settings.appearance">
        <source>settings.appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="settings.general">
        <source>settings.general</source>
        <translation>General</translation>
    </message>
    <message id="settings.shortcuts">
        <source>settings.shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message id="settings.validation">
        <source>settings.validation</source>
        <translation>Validation</translation>
    </message>
    <message id="about.credits">
        <source>about.credits</source>
        <translation>Subtitle authoring and quality control.</translation>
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
    <message id="menu.checkForUpdates">
        <source>menu.checkForUpdates</source>
        <translation>Check for Updates…</translation>
    </message>
    <message id="menu.clearAllCuts">
        <source>menu.clearAllCuts</source>
        <translation>Remove All Shot Changes</translation>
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
    <message id="menu.file">
        <source>menu.file</source>
        <translation>File</translation>
    </message>
    <message id="menu.edit">
        <source>menu.edit</source>
        <translation>Edit</translation>
    </message>
    <message id="menu.help">
        <source>menu.help</source>
        <translation>Help</translation>
    </message>
    <message id="menu.help.documentation">
        <source>menu.help.documentation</source>
        <translation>Shotmark Documentation</translation>
    </message>
    <message id="document.untitled">
        <source>document.untitled</source>
        <translation>Untitled</translation>
    </message>
    <message id="document.saveChanges ">
        <source>document.saveChanges </source>
        <translation>Save changes to “%@”?</translation>
    </message>
    <message id="document.saveChangesDetail">
        <source>document.saveChangesDetail</source>
        <translation>Your changes will be lost if you don't save them.</translation>
    </message>
    <message id="document.save">
        <source>document.save</source>
        <translation>Save</translation>
    </message>
    <message id="document.dontSave">
        <source>document.dontSave</source>
        <translation>Don't Save</translation>
    </message>
    <message id="document.cancel">
        <source>document.cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="document.saveProject">
        <source>document.saveProject</source>
        <translation>Save Project</translation>
    </message>
    <message id="error.openProjectFailed ">
        <source>error.openProjectFailed </source>
        <translation>Could not open “%@”</translation>
    </message>
    <message id="error.saveProjectFailed">
        <source>error.saveProjectFailed</source>
        <translation>The project could not be saved</translation>
    </message>
    <message id="error.projectAlreadyOpen">
        <source>error.projectAlreadyOpen</source>
        <translation>This project is already open in another window.</translation>
    </message>
    <message id="document.unsavedChanges">
        <source>document.unsavedChanges</source>
        <translation>Unsaved Changes</translation>
    </message>
    <message id="error.openProjectTitle">
        <source>error.openProjectTitle</source>
        <translation>Could Not Open the Project</translation>
    </message>
    <message id="document.fileChangedOnDisk">
        <source>document.fileChangedOnDisk</source>
        <translation>The project file was changed by another program</translation>
    </message>
    <message id="document.fileChangedOnDiskDetail ">
        <source>document.fileChangedOnDiskDetail </source>
        <translation>“%@” on disk is no longer the version this window opened or last saved: another program replaced, changed or removed it. Save this window’s version under another name, overwrite the file on disk with it, or cancel to leave both as they are.</translation>
    </message>
    <message id="document.saveAsInstead">
        <source>document.saveAsInstead</source>
        <translation>Save As…</translation>
    </message>
    <message id="document.overwrite">
        <source>document.overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message id="document.autosaveLeftFile">
        <source>document.autosaveLeftFile</source>
        <translation>Autosave left the project file alone</translation>
    </message>
    <message id="document.autosaveLeftFileDetail ">
        <source>document.autosaveLeftFileDetail </source>
        <translation>Another program changed “%@” on disk. Your work stays in this window, unsaved; save it to choose what becomes of that file.</translation>
    </message>
</context>
</TS>
