<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="welcome.newProject">
        <source>welcome.newProject</source>
        <translation>New Project</translation>
    </message>
    <message id="welcome.openProject">
        <source>welcome.openProject</source>
        <translation>Open Project…</translation>
    </message>
    <message id="welcome.recentProjects">
        <source>welcome.recentProjects</source>
        <translation>RECENT PROJECTS</translation>
    </message>
    <message id="welcome.clearRecent">
        <source>welcome.clearRecent</source>
        <translation>Clear</translation>
    </message>
    <message id="welcome.noProjects">
        <source>welcome.noProjects</source>
        <translation>No recent projects</translation>
    </message>
    <message id="welcome.notFound">
        <source>welcome.notFound</source>
        <translation>Not found</translation>
    </message>
    <message id="welcome.showInFinder">
        <source>welcome.showInFinder</source>
        <translation>Show in Folder</translation>
    </message>
    <message id="welcome.removeFromRecent">
        <source>welcome.removeFromRecent</source>
        <translation>Remove from Recents</translation>
    </message>
    <message id="(%llds)">
        <source>(%llds)</source>
        <translation>(%llds)</translation>
    </message>
    <message id="(%llds ⚠)">
        <source>(%llds ⚠)</source>
        <translation>(%llds ⚠)</translation>
    </message>
    <message id="%lld/%lld">
        <source>%lld/%lld</source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="menu.file">
        <source>menu.file</source>
        <translation>File</translation>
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
    <message id="menu.edit">
        <source>menu.edit</source>
        <translation>Edit</translation>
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
    <message id="error.videoNotFound">
        <source>error.videoNotFound</source>
        <translation>Video not found</translation>
    </message>
    <message id="error.videoNotFoundDetail">
        <source>error.videoNotFoundDetail</source>
        <translation>The project's video was not found where it was saved. It may have been moved or renamed.</translation>
    </message>
    <message id="error.audioNotFound">
        <source>error.audioNotFound</source>
        <translation>Audio file not found</translation>
    </message>
    <message id="error.audioNotFoundDetail">
        <source>error.audioNotFoundDetail</source>
        <translation>The project's audio file was not found where it was saved. It may have been moved or renamed.</translation>
    </message>
    <message id="error.saveProjectFailed">
        <source>error.saveProjectFailed</source>
        <translation>The project could not be saved</translation>
    </message>
    <message id="error.corruptFile">
        <source>error.corruptFile</source>
        <translation>The file is damaged or is not a Shotmark project.</translation>
    </message>
    <message id="error.fileTooLarge">
        <source>error.fileTooLarge</source>
        <translation>The file is too large.</translation>
    </message>
    <message id="error.projectTooLarge">
        <source>error.projectTooLarge</source>
        <translation>The project is larger than a project file can hold: it was not saved and the previous file is kept.</translation>
    </message>
    <message id="error.projectTooManySubtitles %lld">
        <source>error.projectTooManySubtitles %lld</source>
        <translation>The project has more than %lld subtitles, snapshots included: it was not saved and the previous file is kept. Remove snapshots or subtitles.</translation>
    </message>
    <message id="error.projectTooManySnapshots %lld">
        <source>error.projectTooManySnapshots %lld</source>
        <translation>The project has more than %lld snapshots: it was not saved and the previous file is kept.</translation>
    </message>
    <message id="error.projectTooManyCutPoints %lld">
        <source>error.projectTooManyCutPoints %lld</source>
        <translation>The project has more than %lld cut points, snapshots included: it was not saved and the previous file is kept.</translation>
    </message>
    <message id="error.projectTooManySections %lld">
        <source>error.projectTooManySections %lld</source>
        <translation>The project has more than %lld sections: it was not saved and the previous file is kept.</translation>
    </message>
    <message id="error.readFailed">
        <source>error.readFailed</source>
        <translation>The file could not be read.</translation>
    </message>
    <message id="error.writeFailed">
        <source>error.writeFailed</source>
        <translation>The file could not be written:</translation>
    </message>
    <message id="error.nonFiniteNumber">
        <source>error.nonFiniteNumber</source>
        <translation>The project holds an invalid number; nothing was written.</translation>
    </message>
    <message id="error.projectAlreadyOpen">
        <source>error.projectAlreadyOpen</source>
        <translation>This project is already open in another window.</translation>
    </message>
    <message id="undo.editTimeline">
        <source>undo.editTimeline</source>
        <translation>Timeline Edit</translation>
    </message>
    <message id="undo.editText %lld">
        <source>undo.editText %lld</source>
        <translation>Edit Text of Subtitle %lld</translation>
    </message>
    <message id="transport.timecodeHelp">
        <source>transport.timecodeHelp</source>
        <translation>Type a timecode to move the playhead there</translation>
    </message>
    <message id="notification.cutAdded ">
        <source>notification.cutAdded </source>
        <translation>Cut added at %@</translation>
    </message>
    <message id="v.invalidDuration">
        <source>v.invalidDuration</source>
        <translation>Invalid duration: the out time is before the in time</translation>
    </message>
    <message id="v.outOfBounds %@">
        <source>v.outOfBounds %@</source>
        <translation>Past the end of the media (%@)</translation>
    </message>
    <message id="v.tooShort %@ %@">
        <source>v.tooShort %@ %@</source>
        <translation>Too short: %1$@ (minimum %2$@)</translation>
    </message>
    <message id="v.tooLong %@ %@">
        <source>v.tooLong %@ %@</source>
        <translation>Too long: %1$@ (maximum %2$@ s)</translation>
    </message>
    <message id="v.overlap %@">
        <source>v.overlap %@</source>
        <translation>Overlaps the next subtitle by %@</translation>
    </message>
    <message id="v.gapTooShort %@ %lld %@">
        <source>v.gapTooShort %@ %lld %@</source>
        <translation>Gap too short: %1$@ (minimum %2$lld frames, %3$@)</translation>
    </message>
    <message id="v.line1TooLong %lld %lld">
        <source>v.line1TooLong %lld %lld</source>
        <translation>Line 1 too long: %1$lld characters (maximum %2$lld)</translation>
    </message>
    <message id="v.line2TooLong %lld %lld">
        <source>v.line2TooLong %lld %lld</source>
        <translation>Line 2 too long: %1$lld characters (maximum %2$lld)</translation>
    </message>
    <message id="v.cpsTooFast %@ %@">
        <source>v.cpsTooFast %@ %@</source>
        <translation>Reading speed too high: %1$@ chars/s (maximum %2$@)</translation>
    </message>
    <message id="v.cpsTooSlow %@ %@">
        <source>v.cpsTooSlow %@ %@</source>
        <translation>Reading speed too low: %1$@ chars/s (minimum %2$@)</translation>
    </message>
    <message id="v.unbalanced %lld %lld">
        <source>v.unbalanced %lld %lld</source>
        <translation>Unbalanced lines: %1$lld and %2$lld characters</translation>
    </message>
    <message id="v.antiPyramidal %lld %lld">
        <source>v.antiPyramidal %lld %lld</source>
        <translation>Inverted pyramid: %1$lld then %2$lld characters</translation>
    </message>
    <message id="v.antiPyramidalStrong %lld %lld">
        <source>v.antiPyramidalStrong %lld %lld</source>
        <translation>Strongly inverted pyramid: %1$lld then %2$lld characters</translation>
    </message>
    <message id="v.cutSafety %@ %lld %lld">
        <source>v.cutSafety %@ %lld %lld</source>
        <translation>%1$@ too close to a cut: %2$lld frames (minimum %3$lld)</translation>
    </message>
    <message id="v.forbiddenChars">
        <source>v.forbiddenChars</source>
        <translation>Forbidden characters</translation>
    </message>
    <message id="v.threeDots">
        <source>v.threeDots</source>
        <translation>Three dots instead of an ellipsis (…)</translation>
    </message>
    <message id="v.dialogDashMissing">
        <source>v.dialogDashMissing</source>
        <translation>Missing dialogue dash</translation>
    </message>
    <message id="v.dialogDashOutside">
        <source>v.dialogDashOutside</source>
        <translation>Dialogue dash on a subtitle that is not a dialogue</translation>
    </message>
    <message id="v.smeMusicMarker">
        <source>v.smeMusicMarker</source>
        <translation>Music: add the ♪ marker</translation>
    </message>
    <message id="v.smeSoundEffectHint">
        <source>v.smeSoundEffectHint</source>
        <translation>Sound effect: write it in brackets or capitals</translation>
    </message>
    <message id="v.smeContrastLow">
        <source>v.smeContrastLow</source>
        <translation>Text colour has low contrast with the background</translation>
    </message>
    <message id="v.lowercaseAfterPunct">
        <source>v.lowercaseAfterPunct</source>
        <translation>Lowercase after a full stop</translation>
    </message>
    <message id="v.lowercaseAfterPrevSentence">
        <source>v.lowercaseAfterPrevSentence</source>
        <translation>Lowercase although the previous subtitle ends a sentence</translation>
    </message>
    <message id="v.hangingWord">
        <source>v.hangingWord</source>
        <translation>Hanging word at the end of a line</translation>
    </message>
    <message id="v.frenchQuotes">
        <source>v.frenchQuotes</source>
        <translation>Use French quotation marks « »</translation>
    </message>
    <message id="v.caSansCedille">
        <source>v.caSansCedille</source>
        <translation>“ca” instead of “ça”</translation>
    </message>
    <message id="v.arabicQuotes">
        <source>v.arabicQuotes</source>
        <translation>Use Arabic quotation marks « »</translation>
    </message>
    <message id="v.harakat">
        <source>v.harakat</source>
        <translation>Diacritics (harakat) present</translation>
    </message>
    <message id="v.latinPunctInArabic">
        <source>v.latinPunctInArabic</source>
        <translation>Latin punctuation in Arabic text</translation>
    </message>
    <message id="v.hangingWordArabic">
        <source>v.hangingWordArabic</source>
        <translation>Hanging word at the end of a line</translation>
    </message>
    <message id="v.bindingWordArabic">
        <source>v.bindingWordArabic</source>
        <translation>Binding word separated from what it introduces</translation>
    </message>
    <message id="ai.error.noAPIKey">
        <source>ai.error.noAPIKey</source>
        <translation>No API key is stored for this provider.</translation>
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
    <message id="ai.issueType.spelling">
        <source>ai.issueType.spelling</source>
        <translation>Spelling</translation>
    </message>
    <message id="ai.issueType.grammar">
        <source>ai.issueType.grammar</source>
        <translation>Grammar</translation>
    </message>
    <message id="ai.issueType.punctuation">
        <source>ai.issueType.punctuation</source>
        <translation>Punctuation</translation>
    </message>
    <message id="ai.issueType.register">
        <source>ai.issueType.register</source>
        <translation>Register</translation>
    </message>
    <message id="ai.issueType.style">
        <source>ai.issueType.style</source>
        <translation>Style</translation>
    </message>
    <message id="ai.issueType.consistency">
        <source>ai.issueType.consistency</source>
        <translation>Consistency</translation>
    </message>
    <message id="error.cancelled">
        <source>error.cancelled</source>
        <translation>Cancelled.</translation>
    </message>
    <message id="error.mediaNotFound">
        <source>error.mediaNotFound</source>
        <translation>Media file not found:</translation>
    </message>
    <message id="error.mediaUnreadable">
        <source>error.mediaUnreadable</source>
        <translation>Unreadable media file:</translation>
    </message>
    <message id="error.noDecoder">
        <source>error.noDecoder</source>
        <translation>No decoder for this media:</translation>
    </message>
    <message id="error.moveFailed">
        <source>error.moveFailed</source>
        <translation>The file could not be moved:</translation>
    </message>
    <message id="error.alreadyExists %@">
        <source>error.alreadyExists %@</source>
        <translation>A file with this name already exists: %@</translation>
    </message>
    <message id="error.exportDCP">
        <source>error.exportDCP</source>
        <translation>The DCP export failed.</translation>
    </message>
</context>
</TS>
