<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="%lld pt">
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message id="ai.baseURL">
        <source>ai.baseURL</source>
        <translation>Base URL</translation>
    </message>
    <message id="ai.connected">
        <source>ai.connected</source>
        <translation>Connected</translation>
    </message>
    <message id="ai.connection">
        <source>ai.connection</source>
        <translation>Connection</translation>
    </message>
    <message id="ai.customModelID">
        <source>ai.customModelID</source>
        <translation>Model ID</translation>
    </message>
    <message id="ai.hideKey">
        <source>ai.hideKey</source>
        <translation>Hide key</translation>
    </message>
    <message id="ai.showKey">
        <source>ai.showKey</source>
        <translation>Show key</translation>
    </message>
    <message id="ai.keyNotStored">
        <source>ai.keyNotStored</source>
        <translation>The key could not be stored in the keyring.</translation>
    </message>
    <message id="ai.keyStoreWaiting">
        <source>ai.keyStoreWaiting</source>
        <translation>Waiting for the keyring… Answer its unlock prompt, if one is open.</translation>
    </message>
    <message id="ai.keyStoreLocked">
        <source>ai.keyStoreLocked</source>
        <translation>The keyring is locked: the saved key could not be read. Unlock the keyring, then open this pane again.</translation>
    </message>
    <message id="ai.keyStoreAbsent">
        <source>ai.keyStoreAbsent</source>
        <translation>No keyring is available: the saved key could not be read.</translation>
    </message>
    <message id="ai.model">
        <source>ai.model</source>
        <translation>Model</translation>
    </message>
    <message id="ai.noKeyRequired ">
        <source>ai.noKeyRequired </source>
        <translation>No key required for %@</translation>
    </message>
    <message id="ai.provider">
        <source>ai.provider</source>
        <translation>Provider</translation>
    </message>
    <message id="ai.save">
        <source>ai.save</source>
        <translation>Save</translation>
    </message>
    <message id="ai.test">
        <source>ai.test</source>
        <translation>Test</translation>
    </message>
    <message id="common.cancel">
        <source>common.cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="common.decrement">
        <source>common.decrement</source>
        <translation>Decrease</translation>
    </message>
    <message id="common.increment">
        <source>common.increment</source>
        <translation>Increase</translation>
    </message>
    <message id="common.default">
        <source>common.default</source>
        <translation>Default</translation>
    </message>
    <message id="common.reset">
        <source>common.reset</source>
        <translation>Reset</translation>
    </message>
    <message id="common.resetAll">
        <source>common.resetAll</source>
        <translation>Reset All</translation>
    </message>
    <message id="lang.arabic">
        <source>lang.arabic</source>
        <translation>Arabic</translation>
    </message>
    <message id="lang.chinese">
        <source>lang.chinese</source>
        <translation>Chinese (Simplified)</translation>
    </message>
    <message id="lang.englishUK">
        <source>lang.englishUK</source>
        <translation>English (UK)</translation>
    </message>
    <message id="lang.german">
        <source>lang.german</source>
        <translation>German</translation>
    </message>
    <message id="lang.italian">
        <source>lang.italian</source>
        <translation>Italian</translation>
    </message>
    <message id="lang.japanese">
        <source>lang.japanese</source>
        <translation>Japanese</translation>
    </message>
    <message id="lang.portuguese">
        <source>lang.portuguese</source>
        <translation>Portuguese (Brazil)</translation>
    </message>
    <message id="lang.spanish">
        <source>lang.spanish</source>
        <translation>Spanish</translation>
    </message>
    <message id="profile.aiReview">
        <source>profile.aiReview</source>
        <translation>AI review</translation>
    </message>
    <message id="profile.autoCorrection">
        <source>profile.autoCorrection</source>
        <translation>Automatic correction</translation>
    </message>
    <message id="profile.charsUnit">
        <source>profile.charsUnit</source>
        <translation>characters</translation>
    </message>
    <message id="profile.custom">
        <source>profile.custom</source>
        <translation>Custom</translation>
    </message>
    <message id="profile.cutSafety">
        <source>profile.cutSafety</source>
        <translation>Cut safety</translation>
    </message>
    <message id="profile.cutSafetyHelp">
        <source>profile.cutSafetyHelp</source>
        <translation>Checks the distance between subtitle edges and shot changes.</translation>
    </message>
    <message id="profile.cutSafetyMargin">
        <source>profile.cutSafetyMargin</source>
        <translation>Safety margin</translation>
    </message>
    <message id="profile.cutSafetyMarginHelp">
        <source>profile.cutSafetyMarginHelp</source>
        <translation>Minimum distance between a subtitle edge and a shot change.</translation>
    </message>
    <message id="profile.cutTolerance">
        <source>profile.cutTolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message id="profile.cutToleranceHelp">
        <source>profile.cutToleranceHelp</source>
        <translation>An edge this close to a shot change, or closer, counts as on the cut.</translation>
    </message>
    <message id="profile.delete">
        <source>profile.delete</source>
        <translation>Delete Profile</translation>
    </message>
    <message id="profile.deleteConfirm">
        <source>profile.deleteConfirm</source>
        <translation>Delete this profile?</translation>
    </message>
    <message id="profile.deleteMessage ">
        <source>profile.deleteMessage </source>
        <translation>The profile “%@” will be deleted. This cannot be undone.</translation>
    </message>
    <message id="profile.fps">
        <source>profile.fps</source>
        <translation>Frame rate</translation>
    </message>
    <message id="profile.fpsHelp">
        <source>profile.fpsHelp</source>
        <translation>The rate that turns durations into frames.</translation>
    </message>
    <message id="profile.language.metadataOnly">
        <source>profile.language.metadataOnly</source>
        <translation>Metadata only</translation>
    </message>
    <message id="profile.language.otherLanguages">
        <source>profile.language.otherLanguages</source>
        <translation>Other languages</translation>
    </message>
    <message id="profile.languageHelp">
        <source>profile.languageHelp</source>
        <translation>The language selects the typography rules, the automatic corrections and the AI review.</translation>
    </message>
    <message id="profile.maxCPS">
        <source>profile.maxCPS</source>
        <translation>Max. reading speed</translation>
    </message>
    <message id="profile.maxCPSHelp">
        <source>profile.maxCPSHelp</source>
        <translation>Characters per second above which a subtitle reads too fast.</translation>
    </message>
    <message id="profile.maxCharsHelp">
        <source>profile.maxCharsHelp</source>
        <translation>Maximum number of characters per line.</translation>
    </message>
    <message id="profile.maxCharsPerLine">
        <source>profile.maxCharsPerLine</source>
        <translation>Characters per line</translation>
    </message>
    <message id="profile.maxDuration">
        <source>profile.maxDuration</source>
        <translation>Maximum duration</translation>
    </message>
    <message id="profile.maxDurationHelp">
        <source>profile.maxDurationHelp</source>
        <translation>Duration beyond which a subtitle stays too long.</translation>
    </message>
    <message id="profile.minCPS">
        <source>profile.minCPS</source>
        <translation>Min. reading speed</translation>
    </message>
    <message id="profile.minCPSHelp">
        <source>profile.minCPSHelp</source>
        <translation>Characters per second below which a subtitle reads too slowly.</translation>
    </message>
    <message id="profile.minDuration">
        <source>profile.minDuration</source>
        <translation>Minimum duration</translation>
    </message>
    <message id="profile.minDurationHelp">
        <source>profile.minDurationHelp</source>
        <translation>Duration below which a subtitle is too short.</translation>
    </message>
    <message id="profile.minGap">
        <source>profile.minGap</source>
        <translation>Minimum gap</translation>
    </message>
    <message id="profile.minGapHelp">
        <source>profile.minGapHelp</source>
        <translation>Minimum gap between two consecutive subtitles.</translation>
    </message>
    <message id="profile.modified">
        <source>profile.modified</source>
        <translation>Values changed</translation>
    </message>
    <message id="profile.nameExists">
        <source>profile.nameExists</source>
        <translation>This name already exists</translation>
    </message>
    <message id="profile.nameField">
        <source>profile.nameField</source>
        <translation>Profile name</translation>
    </message>
    <message id="profile.noDangerZone">
        <source>profile.noDangerZone</source>
        <translation>With this margin and tolerance, no danger zone is checked.</translation>
    </message>
    <message id="profile.overwrite">
        <source>profile.overwrite</source>
        <translation>Or replace a saved profile:</translation>
    </message>
    <message id="profile.save">
        <source>profile.save</source>
        <translation>Save</translation>
    </message>
    <message id="profile.saveAs">
        <source>profile.saveAs</source>
        <translation>Save As…</translation>
    </message>
    <message id="profile.section.cuts">
        <source>profile.section.cuts</source>
        <translation>Shot changes</translation>
    </message>
    <message id="profile.section.export">
        <source>profile.section.export</source>
        <translation>Subtitle language</translation>
    </message>
    <message id="profile.section.sme">
        <source>profile.section.sme</source>
        <translation>Deaf and hard of hearing (SDH)</translation>
    </message>
    <message id="profile.section.text">
        <source>profile.section.text</source>
        <translation>Text</translation>
    </message>
    <message id="profile.section.timing">
        <source>profile.section.timing</source>
        <translation>Timing</translation>
    </message>
    <message id="profile.smeEnabled">
        <source>profile.smeEnabled</source>
        <translation>SDH subtitles</translation>
    </message>
    <message id="profile.smeEnabledHelp">
        <source>profile.smeEnabledHelp</source>
        <translation>Turns on the rules for subtitles for the deaf and hard of hearing.</translation>
    </message>
    <message id="profile.smeExtendedEnabled">
        <source>profile.smeExtendedEnabled</source>
        <translation>Extended rules</translation>
    </message>
    <message id="profile.smeSpeakerEnabled">
        <source>profile.smeSpeakerEnabled</source>
        <translation>Speaker identification</translation>
    </message>
    <message id="profile.title">
        <source>profile.title</source>
        <translation>Norms profile</translation>
    </message>
    <message id="profile.update">
        <source>profile.update</source>
        <translation>Update</translation>
    </message>
    <message id="profile.validationRules">
        <source>profile.validationRules</source>
        <translation>Validation rules</translation>
    </message>
    <message id="rules.antiPyramidal">
        <source>rules.antiPyramidal</source>
        <translation>Anti-pyramidal lines</translation>
    </message>
    <message id="rules.antiPyramidal.desc">
        <source>rules.antiPyramidal.desc</source>
        <translation>First line longer than the second.</translation>
    </message>
    <message id="rules.cps">
        <source>rules.cps</source>
        <translation>Reading speed</translation>
    </message>
    <message id="rules.cps.desc">
        <source>rules.cps.desc</source>
        <translation>Subtitle too fast or too slow to read.</translation>
    </message>
    <message id="rules.dialogDash">
        <source>rules.dialogDash</source>
        <translation>Dialogue dashes</translation>
    </message>
    <message id="rules.dialogDash.desc">
        <source>rules.dialogDash.desc</source>
        <translation>Dialogue dashes missing or misplaced.</translation>
    </message>
    <message id="rules.disclaimer">
        <source>rules.disclaimer</source>
        <translation>These settings apply to every project. Turning a rule off hides its warnings without correcting the text.</translation>
    </message>
    <message id="rules.duration">
        <source>rules.duration</source>
        <translation>Duration</translation>
    </message>
    <message id="rules.duration.desc">
        <source>rules.duration.desc</source>
        <translation>Minimum and maximum duration.</translation>
    </message>
    <message id="rules.forbiddenChars">
        <source>rules.forbiddenChars</source>
        <translation>Forbidden characters</translation>
    </message>
    <message id="rules.forbiddenChars.desc">
        <source>rules.forbiddenChars.desc</source>
        <translation>Characters the norm does not allow.</translation>
    </message>
    <message id="rules.gap">
        <source>rules.gap</source>
        <translation>Gap</translation>
    </message>
    <message id="rules.gap.desc">
        <source>rules.gap.desc</source>
        <translation>Gap to the next subtitle too short, overlap.</translation>
    </message>
    <message id="rules.infoThreshold ">
        <source>rules.infoThreshold </source>
        <translation>Information threshold: %lld</translation>
    </message>
    <message id="rules.languageHint">
        <source>rules.languageHint</source>
        <translation>These checks depend on the language of the norms profile.</translation>
    </message>
    <message id="rules.lineBalance">
        <source>rules.lineBalance</source>
        <translation>Line balance</translation>
    </message>
    <message id="rules.lineLength">
        <source>rules.lineLength</source>
        <translation>Line length</translation>
    </message>
    <message id="rules.lineLength.desc">
        <source>rules.lineLength.desc</source>
        <translation>Line longer than the profile allows.</translation>
    </message>
    <message id="rules.maxRatio ">
        <source>rules.maxRatio </source>
        <translation>Maximum ratio: %@</translation>
    </message>
    <message id="rules.semanticBreak">
        <source>rules.semanticBreak</source>
        <translation>Semantic line break</translation>
    </message>
    <message id="rules.semanticBreak.desc">
        <source>rules.semanticBreak.desc</source>
        <translation>Short function word left at a line break.</translation>
    </message>
    <message id="rules.strongThreshold ">
        <source>rules.strongThreshold </source>
        <translation>Strong threshold: %lld</translation>
    </message>
    <message id="rules.textLanguage">
        <source>rules.textLanguage</source>
        <translation>Text (by language)</translation>
    </message>
    <message id="rules.textUniversal">
        <source>rules.textUniversal</source>
        <translation>Text (all languages)</translation>
    </message>
    <message id="rules.threeDots">
        <source>rules.threeDots</source>
        <translation>Ellipsis</translation>
    </message>
    <message id="rules.threeDots.desc">
        <source>rules.threeDots.desc</source>
        <translation>Three full stops instead of the ellipsis character.</translation>
    </message>
    <message id="rules.timing">
        <source>rules.timing</source>
        <translation>Timing</translation>
    </message>
    <message id="rules.typography">
        <source>rules.typography</source>
        <translation>Typography</translation>
    </message>
    <message id="rules.typography.desc">
        <source>rules.typography.desc</source>
        <translation>The language’s quotation marks; in French, “Ca” without the cedilla.</translation>
    </message>
    <message id="rules.unbalancedLines">
        <source>rules.unbalancedLines</source>
        <translation>Unbalanced lines</translation>
    </message>
    <message id="rules.unbalancedLines.desc">
        <source>rules.unbalancedLines.desc</source>
        <translation>Two lines of very different lengths.</translation>
    </message>
    <message id="rules.uppercaseAfterPunct">
        <source>rules.uppercaseAfterPunct</source>
        <translation>Capital after punctuation</translation>
    </message>
    <message id="rules.uppercaseAfterPunct.desc">
        <source>rules.uppercaseAfterPunct.desc</source>
        <translation>Lower-case letter after sentence-ending punctuation.</translation>
    </message>
    <message id="settings.defaultAutoFit">
        <source>settings.defaultAutoFit</source>
        <translation>Fit edited subtitles automatically</translation>
    </message>
    <message id="settings.defaultProfile">
        <source>settings.defaultProfile</source>
        <translation>Profile for new projects</translation>
    </message>
    <message id="settings.defaultPrompter">
        <source>settings.defaultPrompter</source>
        <translation>List follows playback</translation>
    </message>
    <message id="settings.defaultSeekOnSelect">
        <source>settings.defaultSeekOnSelect</source>
        <translation>Move the playhead to the selected subtitle</translation>
    </message>
    <message id="settings.hapticFeedback">
        <source>settings.hapticFeedback</source>
        <translation>Haptic feedback</translation>
    </message>
    <message id="settings.hapticLight">
        <source>settings.hapticLight</source>
        <translation>Light</translation>
    </message>
    <message id="settings.hapticOff">
        <source>settings.hapticOff</source>
        <translation>Off</translation>
    </message>
    <message id="settings.hapticStrong">
        <source>settings.hapticStrong</source>
        <translation>Strong</translation>
    </message>
    <message id="settings.interface">
        <source>settings.interface</source>
        <translation>Interface</translation>
    </message>
    <message id="settings.newProject">
        <source>settings.newProject</source>
        <translation>New project</translation>
    </message>
    <message id="settings.playback">
        <source>settings.playback</source>
        <translation>Playback</translation>
    </message>
    <message id="settings.returnToStart">
        <source>settings.returnToStart</source>
        <translation>Return to the start position on stop</translation>
    </message>
    <message id="settings.showMinimap">
        <source>settings.showMinimap</source>
        <translation>Show the timeline overview</translation>
    </message>
    <message id="settings.showSectionBar">
        <source>settings.showSectionBar</source>
        <translation>Show the section bar</translation>
    </message>
    <message id="settings.tooltips">
        <source>settings.tooltips</source>
        <translation>Show tooltips</translation>
    </message>
    <message id="settings.trackpad">
        <source>settings.trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message id="settings.uiScale">
        <source>settings.uiScale</source>
        <translation>Interface text size</translation>
    </message>
    <message id="style.background">
        <source>style.background</source>
        <translation>Background</translation>
    </message>
    <message id="style.bottomMargin">
        <source>style.bottomMargin</source>
        <translation>Bottom margin</translation>
    </message>
    <message id="style.color">
        <source>style.color</source>
        <translation>Colour</translation>
    </message>
    <message id="style.compensateLetterbox">
        <source>style.compensateLetterbox</source>
        <translation>Compensate for black bars</translation>
    </message>
    <message id="style.cornerRadius">
        <source>style.cornerRadius</source>
        <translation>Corner radius</translation>
    </message>
    <message id="style.custom">
        <source>style.custom</source>
        <translation>Custom</translation>
    </message>
    <message id="style.defaultSaved">
        <source>style.defaultSaved</source>
        <translation>Saved ✓</translation>
    </message>
    <message id="style.font">
        <source>style.font</source>
        <translation>Font</translation>
    </message>
    <message id="style.letterboxInfo ">
        <source>style.letterboxInfo </source>
        <translation>Black bars detected: %@%% of the picture</translation>
    </message>
    <message id="style.lineSpacing">
        <source>style.lineSpacing</source>
        <translation>Line spacing</translation>
    </message>
    <message id="style.opacity">
        <source>style.opacity</source>
        <translation>Opacity</translation>
    </message>
    <message id="style.opacityPercent ">
        <source>style.opacityPercent </source>
        <translation>%lld%%</translation>
    </message>
    <message id="style.outline">
        <source>style.outline</source>
        <translation>Outline</translation>
    </message>
    <message id="style.paddingH">
        <source>style.paddingH</source>
        <translation>Horizontal padding</translation>
    </message>
    <message id="style.paddingV">
        <source>style.paddingV</source>
        <translation>Vertical padding</translation>
    </message>
    <message id="style.position">
        <source>style.position</source>
        <translation>Position</translation>
    </message>
    <message id="style.preset">
        <source>style.preset</source>
        <translation>Template</translation>
    </message>
    <message id="style.presetPicker">
        <source>style.presetPicker</source>
        <translation>Style template</translation>
    </message>
    <message id="style.previewLine1">
        <source>style.previewLine1</source>
        <translation>Subtitle preview</translation>
    </message>
    <message id="style.previewLine2">
        <source>style.previewLine2</source>
        <translation>as on the picture</translation>
    </message>
    <message id="style.setAsDefault">
        <source>style.setAsDefault</source>
        <translation>Set as Default</translation>
    </message>
    <message id="style.showBackground">
        <source>style.showBackground</source>
        <translation>Show background</translation>
    </message>
    <message id="style.showOutline">
        <source>style.showOutline</source>
        <translation>Show outline</translation>
    </message>
    <message id="style.size">
        <source>style.size</source>
        <translation>Size</translation>
    </message>
    <message id="style.systemFont">
        <source>style.systemFont</source>
        <translation>System font</translation>
    </message>
    <message id="style.text">
        <source>style.text</source>
        <translation>Text</translation>
    </message>
    <message id="style.thickness">
        <source>style.thickness</source>
        <translation>Thickness</translation>
    </message>
    <message id="style.topMargin">
        <source>style.topMargin</source>
        <translation>Top margin</translation>
    </message>
    <message id="style.weight">
        <source>style.weight</source>
        <translation>Weight</translation>
    </message>
    <message id="style.whiteLevel">
        <source>style.whiteLevel</source>
        <translation>White level</translation>
    </message>
    <message id="style.whiteLevel.broadcast">
        <source>style.whiteLevel.broadcast</source>
        <translation>Broadcast (220)</translation>
    </message>
    <message id="style.whiteLevel.cinema">
        <source>style.whiteLevel.cinema</source>
        <translation>Cinema (210)</translation>
    </message>
    <message id="style.whiteLevel.custom">
        <source>style.whiteLevel.custom</source>
        <translation>Custom</translation>
    </message>
    <message id="style.whiteLevel.graphic">
        <source>style.whiteLevel.graphic</source>
        <translation>Graphic (255)</translation>
    </message>
    <message id="settings.title">
        <source>settings.title</source>
        <translation>Settings</translation>
    </message>
    <message id="settings.updates">
        <source>settings.updates</source>
        <translation>Updates</translation>
    </message>
    <message id="settings.updates.autoCheck">
        <source>settings.updates.autoCheck</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message id="settings.updates.autoCheckHint">
        <source>settings.updates.autoCheckHint</source>
        <translation>Shotmark is installed by your system’s package manager: it only tells you when a newer version exists, at most once a day.</translation>
    </message>
    <message id="settings.updates.checkButton">
        <source>settings.updates.checkButton</source>
        <translation>Check Now</translation>
    </message>
    <message id="settings.updates.checkNow">
        <source>settings.updates.checkNow</source>
        <translation>Check for updates now</translation>
    </message>
    <message id="settings.updates.feed">
        <source>settings.updates.feed</source>
        <translation>Release feed</translation>
    </message>
    <message id="settings.updates.feedAddress">
        <source>settings.updates.feedAddress</source>
        <translation>Address</translation>
    </message>
    <message id="settings.updates.feedHint">
        <source>settings.updates.feedHint</source>
        <translation>An HTTPS address. Leave it empty to never check.</translation>
    </message>
    <message id="settings.updates.feedInvalid">
        <source>settings.updates.feedInvalid</source>
        <translation>Only HTTPS addresses are accepted.</translation>
    </message>
    <message id="settings.updates.lastCheck">
        <source>settings.updates.lastCheck</source>
        <translation>Last check</translation>
    </message>
    <message id="settings.updates.manual">
        <source>settings.updates.manual</source>
        <translation>Manual check</translation>
    </message>
    <message id="shortcuts.cancelRecording">
        <source>shortcuts.cancelRecording</source>
        <translation>Cancel</translation>
    </message>
    <message id="shortcuts.clearSearch">
        <source>shortcuts.clearSearch</source>
        <translation>Clear search</translation>
    </message>
    <message id="shortcuts.conflictMessage ">
        <source>shortcuts.conflictMessage </source>
        <translation>This shortcut is used by “%@”.</translation>
    </message>
    <message id="shortcuts.conflictTitle">
        <source>shortcuts.conflictTitle</source>
        <translation>Shortcut already in use</translation>
    </message>
    <message id="shortcuts.customized">
        <source>shortcuts.customized</source>
        <translation>Changed from the default</translation>
    </message>
    <message id="shortcuts.footerHelp">
        <source>shortcuts.footerHelp</source>
        <translation>Click a shortcut to change it. Escape cancels, Delete restores the default.</translation>
    </message>
    <message id="shortcuts.noKey">
        <source>shortcuts.noKey</source>
        <translation>None</translation>
    </message>
    <message id="shortcuts.noResults ">
        <source>shortcuts.noResults </source>
        <translation>No shortcut for “%@”</translation>
    </message>
    <message id="shortcuts.pressKey">
        <source>shortcuts.pressKey</source>
        <translation>Press the new shortcut…</translation>
    </message>
    <message id="shortcuts.replace">
        <source>shortcuts.replace</source>
        <translation>Replace</translation>
    </message>
    <message id="shortcuts.reset">
        <source>shortcuts.reset</source>
        <translation>Restore</translation>
    </message>
    <message id="shortcuts.resetAll">
        <source>shortcuts.resetAll</source>
        <translation>Restore All Defaults</translation>
    </message>
    <message id="shortcuts.resetMessage">
        <source>shortcuts.resetMessage</source>
        <translation>Every shortcut returns to its default.</translation>
    </message>
    <message id="shortcuts.resetTitle">
        <source>shortcuts.resetTitle</source>
        <translation>Restore all shortcuts?</translation>
    </message>
    <message id="shortcuts.search">
        <source>shortcuts.search</source>
        <translation>Search</translation>
    </message>
</context>
</TS>
