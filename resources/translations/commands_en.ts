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
    <message id="notification.duplicateNoRoom">
        <source>notification.duplicateNoRoom</source>
        <translation>No room for a copy</translation>
    </message>
    <message id="notification.duplicateNoRoomMessage">
        <source>notification.duplicateNoRoomMessage</source>
        <translation>The next subtitle starts too soon to fit a copy of the minimum duration after the minimum gap.</translation>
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
        <translation>No timing fix to make</translation>
    </message>
    <message id="undo.beforeTimeShift">
        <source>undo.beforeTimeShift</source>
        <translation>Before time shift</translation>
    </message>
    <message id="undo.timeShift">
        <source>undo.timeShift</source>
        <translation>Time Shift</translation>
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
    <message id="error.fileTooLargeDetail">
        <source>error.fileTooLargeDetail</source>
        <translation>This file is larger than 50 MB and was not imported.</translation>
    </message>
    <message id="error.importSubtitles">
        <source>error.importSubtitles</source>
        <translation>Import failed</translation>
    </message>
    <message id="error.notUTF8Text">
        <source>error.notUTF8Text</source>
        <translation>This file is not UTF-8 text.</translation>
    </message>
    <message id="error.importTooComplex">
        <source>error.importTooComplex</source>
        <translation>This file is too large or too complex to read with the memory available: it was not imported and the project is unchanged.</translation>
    </message>
    <message id="error.fixSubtitles">
        <source>error.fixSubtitles</source>
        <translation>The fix could not be made</translation>
    </message>
    <message id="error.fixTooComplex">
        <source>error.fixTooComplex</source>
        <translation>These subtitles are too long or too complex to fix with the memory available. The project is unchanged.</translation>
    </message>
    <message id="undo.beforeImport ">
        <source>undo.beforeImport </source>
        <translation>Before %@ import</translation>
    </message>
    <message id="undo.importSubtitles">
        <source>undo.importSubtitles</source>
        <translation>Import Subtitles</translation>
    </message>
    <message id="error.noSubtitlesFound">
        <source>error.noSubtitlesFound</source>
        <translation>No subtitles found</translation>
    </message>
    <message id="error.noSubtitlesFoundDetail ">
        <source>error.noSubtitlesFoundDetail </source>
        <translation>The %@ file holds no readable subtitle.</translation>
    </message>
    <message id="notification.subtitlesImported ">
        <source>notification.subtitlesImported </source>
        <translation>Subtitles imported: %@</translation>
    </message>
    <message id="panel.supportedFormats">
        <source>panel.supportedFormats</source>
        <translation>Supported formats: SRT, WebVTT, TTML, DCP, EBU-STL</translation>
    </message>
    <message id="notification.srtExported">
        <source>notification.srtExported</source>
        <translation>SRT exported</translation>
    </message>
    <message id="notification.webvttExported">
        <source>notification.webvttExported</source>
        <translation>WebVTT exported</translation>
    </message>
    <message id="notification.ttmlExported">
        <source>notification.ttmlExported</source>
        <translation>TTML exported</translation>
    </message>
    <message id="notification.ebustlExported">
        <source>notification.ebustlExported</source>
        <translation>EBU-STL exported</translation>
    </message>
    <message id="notification.edlExported ">
        <source>notification.edlExported </source>
        <translation>EDL exported (%lld cuts)</translation>
    </message>
    <message id="error.exportSRT">
        <source>error.exportSRT</source>
        <translation>SRT export failed</translation>
    </message>
    <message id="error.exportWebVTT">
        <source>error.exportWebVTT</source>
        <translation>WebVTT export failed</translation>
    </message>
    <message id="error.exportTTML">
        <source>error.exportTTML</source>
        <translation>TTML export failed</translation>
    </message>
    <message id="error.exportEBUSTL">
        <source>error.exportEBUSTL</source>
        <translation>EBU-STL export failed</translation>
    </message>
    <message id="error.exportEDL">
        <source>error.exportEDL</source>
        <translation>EDL export failed</translation>
    </message>
    <message id="action.generateQCReport">
        <source>action.generateQCReport</source>
        <translation>QC Report</translation>
    </message>
    <message id="error.edlReadFailed">
        <source>error.edlReadFailed</source>
        <translation>Could not read the EDL</translation>
    </message>
    <message id="error.noCutsInEDL">
        <source>error.noCutsInEDL</source>
        <translation>No cuts in this EDL</translation>
    </message>
    <message id="notification.cutsImported ">
        <source>notification.cutsImported </source>
        <translation>%lld cuts imported</translation>
    </message>
    <message id="undo.importEDL">
        <source>undo.importEDL</source>
        <translation>Import EDL</translation>
    </message>
    <message id="undo.detectCuts">
        <source>undo.detectCuts</source>
        <translation>Detect Cuts</translation>
    </message>
    <message id="filter.video">
        <source>filter.video</source>
        <translation>Videos</translation>
    </message>
    <message id="filter.audio">
        <source>filter.audio</source>
        <translation>Audio files</translation>
    </message>
    <message id="panel.chooseVideoOrAudio">
        <source>panel.chooseVideoOrAudio</source>
        <translation>Choose a video or an audio file</translation>
    </message>
    <message id="panel.importExternalAudio">
        <source>panel.importExternalAudio</source>
        <translation>Choose audio files to add to the project</translation>
    </message>
    <message id="notification.audioLoaded ">
        <source>notification.audioLoaded </source>
        <translation>Audio loaded: %@</translation>
    </message>
    <message id="notification.audioSourcesImported ">
        <source>notification.audioSourcesImported </source>
        <translation>%lld audio sources imported</translation>
    </message>
    <message id="error.audioNotFound ">
        <source>error.audioNotFound </source>
        <translation>Audio file not found: %@</translation>
    </message>
    <message id="error.dropFailed">
        <source>error.dropFailed</source>
        <translation>Drop failed</translation>
    </message>
    <message id="error.dropCopyFailed ">
        <source>error.dropCopyFailed </source>
        <translation>The dropped media could not be copied: %@</translation>
    </message>
    <message id="error.dropNotLocalFile">
        <source>error.dropNotLocalFile</source>
        <translation>Only files on this computer can be dropped.</translation>
    </message>
    <message id="notification.dcpExported ">
        <source>notification.dcpExported </source>
        <translation>DCP Interop exported%@</translation>
    </message>
    <message id="error.aiReview">
        <source>error.aiReview</source>
        <translation>AI review failed</translation>
    </message>
    <message id="notification.aiReviewError ">
        <source>notification.aiReviewError </source>
        <translation>The new AI review failed: %@</translation>
    </message>
    <message id="settings.open">
        <source>settings.open</source>
        <translation>Open Settings</translation>
    </message>
    <message id="label.movieTitle">
        <source>label.movieTitle</source>
        <translation>Movie title</translation>
    </message>
    <message id="label.language">
        <source>label.language</source>
        <translation>Language</translation>
    </message>
    <message id="label.dcpFormat">
        <source>label.dcpFormat</source>
        <translation>Format</translation>
    </message>
    <message id="label.fontSize">
        <source>label.fontSize</source>
        <translation>Font size</translation>
    </message>
    <message id="label.bottomMargin">
        <source>label.bottomMargin</source>
        <translation>Bottom margin</translation>
    </message>
    <message id="label.lineSpacing">
        <source>label.lineSpacing</source>
        <translation>Line spacing</translation>
    </message>
    <message id="label.fontFile">
        <source>label.fontFile</source>
        <translation>Font file</translation>
    </message>
    <message id="label.destination">
        <source>label.destination</source>
        <translation>Export folder</translation>
    </message>
    <message id="button.browse">
        <source>button.browse</source>
        <translation>Browse…</translation>
    </message>
    <message id="button.exportHere">
        <source>button.exportHere</source>
        <translation>Export Here</translation>
    </message>
    <message id="panel.dcpExportDestination">
        <source>panel.dcpExportDestination</source>
        <translation>DCP Interop Export</translation>
    </message>
    <message id="panel.chooseFontFile">
        <source>panel.chooseFontFile</source>
        <translation>Choose a font file (TTF or OTF)</translation>
    </message>
    <message id="placeholder.movieTitle">
        <source>placeholder.movieTitle</source>
        <translation>Movie title</translation>
    </message>
    <message id="placeholder.defaultFont">
        <source>placeholder.defaultFont</source>
        <translation>Default font</translation>
    </message>
    <message id="hint.fontSizeRange">
        <source>hint.fontSizeRange</source>
        <translation>in points, 42 by default</translation>
    </message>
    <message id="hint.bottomMarginDefault">
        <source>hint.bottomMarginDefault</source>
        <translation>% of the height, 8 by default</translation>
    </message>
    <message id="hint.lineSpacingDefault">
        <source>hint.lineSpacingDefault</source>
        <translation>%, 100 by default</translation>
    </message>
    <message id="drop.hint">
        <source>drop.hint</source>
        <translation>Drop a video or an audio file here</translation>
    </message>
    <message id="drop.release">
        <source>drop.release</source>
        <translation>Release to open</translation>
    </message>
    <message id="MP4, MOV, WAV, MP3…">
        <source>MP4, MOV, WAV, MP3…</source>
        <translation>MP4, MOV, WAV, MP3…</translation>
    </message>
    <message id="label.untitled">
        <source>label.untitled</source>
        <translation>Untitled</translation>
    </message>
    <message id="notification.cutAdded ">
        <source>notification.cutAdded </source>
        <translation>Cut added at %@</translation>
    </message>
    <message id="undo.splitSubtitle">
        <source>undo.splitSubtitle</source>
        <translation>Split Subtitle</translation>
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
    <message id="undo.deleteSubtitle">
        <source>undo.deleteSubtitle</source>
        <translation>Delete Subtitle</translation>
    </message>
    <message id="undo.insertSubtitle">
        <source>undo.insertSubtitle</source>
        <translation>Insert Subtitle</translation>
    </message>
    <message id="undo.dismissWarning">
        <source>undo.dismissWarning</source>
        <translation>Dismiss Warning</translation>
    </message>
    <message id="notification.pasteTooLarge %lld">
        <source>notification.pasteTooLarge %lld</source>
        <translation>The paste would make the project larger than a project file can hold (%lld subtitles at most): nothing was pasted.</translation>
    </message>
    <message id="undo.applySuggestion">
        <source>undo.applySuggestion</source>
        <translation>Apply Suggestion</translation>
    </message>
    <message id="qc.generating">
        <source>qc.generating</source>
        <translation>Generating the QC report…</translation>
    </message>
    <message id="export.resolution">
        <source>export.resolution</source>
        <translation>Resolution:</translation>
    </message>
    <message id="export.tiffSeparate">
        <source>export.tiffSeparate</source>
        <translation>One file per subtitle (no grouping)</translation>
    </message>
    <message id="export.chooseFolderPrompt">
        <source>export.chooseFolderPrompt</source>
        <translation>Export here</translation>
    </message>
    <message id="notification.tiffExported">
        <source>notification.tiffExported</source>
        <translation>TIFF overlays exported</translation>
    </message>
    <message id="notification.proResExported">
        <source>notification.proResExported</source>
        <translation>Overlay movie exported</translation>
    </message>
    <message id="notification.videoExported">
        <source>notification.videoExported</source>
        <translation>Video exported</translation>
    </message>
    <message id="notification.videoExportedLoop">
        <source>notification.videoExportedLoop</source>
        <translation>Loop exported</translation>
    </message>
    <message id="notification.ebustlCharactersReplaced %lld">
        <source>notification.ebustlCharactersReplaced %lld</source>
        <translation>Characters missing from the EBU code table, written as “?”: %lld</translation>
    </message>
    <message id="notification.xmlCharactersLeftOut %lld">
        <source>notification.xmlCharactersLeftOut %lld</source>
        <translation>Characters that XML cannot hold (control characters), left out: %lld</translation>
    </message>
    <message id="notification.webvttCharactersLeftOut %lld">
        <source>notification.webvttCharactersLeftOut %lld</source>
        <translation>Characters that WebVTT cannot hold (NUL), left out: %lld</translation>
    </message>
    <message id="notification.importRestLeftOut">
        <source>notification.importRestLeftOut</source>
        <translation>Part of the document was left out: its subtitles would hold far more text than the document itself.</translation>
    </message>
    <message id="notification.ebustlSubtitlesCut %lld">
        <source>notification.ebustlSubtitlesCut %lld</source>
        <translation>Subtitles cut at 112 bytes: %lld</translation>
    </message>
    <message id="ai.progress.fix">
        <source>ai.progress.fix</source>
        <translation>Rewriting the subtitle within the norms…</translation>
    </message>
    <message id="ai.progress.condense">
        <source>ai.progress.condense</source>
        <translation>Condensing the subtitle…</translation>
    </message>
    <message id="ai.progress.rebalance">
        <source>ai.progress.rebalance</source>
        <translation>Rebalancing the subtitles…</translation>
    </message>
    <message id="ai.progress.antiPyramidal">
        <source>ai.progress.antiPyramidal</source>
        <translation>Correcting the line break…</translation>
    </message>
    <message id="ai.progress.spellCheck">
        <source>ai.progress.spellCheck</source>
        <translation>Checking spelling and grammar…</translation>
    </message>
    <message id="ai.progress.translate">
        <source>ai.progress.translate</source>
        <translation>Translating…</translation>
    </message>
    <message id="ai.progress.translateBatch %lld %lld">
        <source>ai.progress.translateBatch %lld %lld</source>
        <translation>Translating: group %lld of %lld done</translation>
    </message>
    <message id="ai.result.noFixNeeded">
        <source>ai.result.noFixNeeded</source>
        <translation>The AI found nothing to correct</translation>
    </message>
    <message id="ai.result.cannotCondense">
        <source>ai.result.cannotCondense</source>
        <translation>The AI could not make this subtitle shorter</translation>
    </message>
    <message id="ai.result.noChanges">
        <source>ai.result.noChanges</source>
        <translation>The AI proposed no change</translation>
    </message>
    <message id="ai.result.alreadyPyramidal">
        <source>ai.result.alreadyPyramidal</source>
        <translation>The line break is already pyramidal</translation>
    </message>
    <message id="ai.result.noSpellingErrors">
        <source>ai.result.noSpellingErrors</source>
        <translation>No spelling or grammar mistake found</translation>
    </message>
    <message id="ai.result.noTranslation">
        <source>ai.result.noTranslation</source>
        <translation>The AI returned no translation</translation>
    </message>
    <message id="ai.translateTitle">
        <source>ai.translateTitle</source>
        <translation>AI translation</translation>
    </message>
    <message id="error.ai">
        <source>error.ai</source>
        <translation>The AI rewrite failed</translation>
    </message>
    <message id="error.reformulation">
        <source>error.reformulation</source>
        <translation>The new wording could not be obtained</translation>
    </message>
    <message id="error.aiGroup %lld">
        <source>error.aiGroup %lld</source>
        <translation>Group %lld could not be translated</translation>
    </message>
    <message id="common.settings">
        <source>common.settings</source>
        <translation>Settings</translation>
    </message>
    <message id="undo.aiRewrite">
        <source>undo.aiRewrite</source>
        <translation>AI Rewrite</translation>
    </message>
    <message id="notification.rebalanceComplete">
        <source>notification.rebalanceComplete</source>
        <translation>All proposals have been reviewed</translation>
    </message>
    <message id="label.exportFile">
        <source>label.exportFile</source>
        <translation>Export file</translation>
    </message>
    <message id="error.importTooLargeForProject">
        <source>error.importTooLargeForProject</source>
        <translation>These subtitles are more than a project file can hold.</translation>
    </message>
    <message id="chooser.importSubtitles">
        <source>chooser.importSubtitles</source>
        <translation>Import Subtitles</translation>
    </message>
    <message id="chooser.exportSubtitles ">
        <source>chooser.exportSubtitles </source>
        <translation>Export Subtitles as %@</translation>
    </message>
    <message id="chooser.exportEDL">
        <source>chooser.exportEDL</source>
        <translation>Export Cuts (EDL)</translation>
    </message>
    <message id="chooser.importEDL">
        <source>chooser.importEDL</source>
        <translation>Import Cuts (EDL)</translation>
    </message>
    <message id="chooser.openVideo">
        <source>chooser.openVideo</source>
        <translation>Open Video</translation>
    </message>
    <message id="chooser.exportBurnedIn">
        <source>chooser.exportBurnedIn</source>
        <translation>Save the Video with Burned-In Subtitles</translation>
    </message>
    <message id="chooser.exportOverlayMovie">
        <source>chooser.exportOverlayMovie</source>
        <translation>Save the Transparent Overlay Movie</translation>
    </message>
    <message id="chooser.overlayPicturesFolder">
        <source>chooser.overlayPicturesFolder</source>
        <translation>Choose the TIFF Sequence Folder</translation>
    </message>
    <message id="chooser.saveQCReport">
        <source>chooser.saveQCReport</source>
        <translation>Save QC Report</translation>
    </message>
    <message id="chooser.dcpFolder">
        <source>chooser.dcpFolder</source>
        <translation>Choose the DCP Folder</translation>
    </message>
    <message id="export.overlayPicturesTitle">
        <source>export.overlayPicturesTitle</source>
        <translation>Export Transparent Overlays as a TIFF Sequence</translation>
    </message>
    <message id="export.overlayMovieTitle">
        <source>export.overlayMovieTitle</source>
        <translation>Export the Transparent Overlay as a Movie</translation>
    </message>
    <message id="desktop.noFileManager">
        <source>desktop.noFileManager</source>
        <translation>No file manager answered</translation>
    </message>
    <message id="desktop.folderIs ">
        <source>desktop.folderIs </source>
        <translation>The folder is %@</translation>
    </message>
</context>
</TS>
