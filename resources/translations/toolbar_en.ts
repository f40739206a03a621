<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="toolbar.bar">
        <source>toolbar.bar</source>
        <translation>Toolbar</translation>
    </message>
    <message id="toolbar.openVideo">
        <source>toolbar.openVideo</source>
        <translation>Open a video</translation>
    </message>
    <message id="toolbar.audioSource">
        <source>toolbar.audioSource</source>
        <translation>Replace the audio file</translation>
    </message>
    <message id="toolbar.showVideo">
        <source>toolbar.showVideo</source>
        <translation>Show the video</translation>
    </message>
    <message id="toolbar.hideVideo">
        <source>toolbar.hideVideo</source>
        <translation>Hide the video</translation>
    </message>
    <message id="toolbar.audioSourceDefault">
        <source>toolbar.audioSourceDefault</source>
        <translation>Audio source: the video’s sound</translation>
    </message>
    <message id="toolbar.audioSourceName ">
        <source>toolbar.audioSourceName </source>
        <translation>Audio source: %@</translation>
    </message>
    <message id="toolbar.cinemaMode">
        <source>toolbar.cinemaMode</source>
        <translation>Cinema mode</translation>
    </message>
    <message id="toolbar.exitCinemaMode">
        <source>toolbar.exitCinemaMode</source>
        <translation>Leave cinema mode</translation>
    </message>
    <message id="toolbar.detachVideo">
        <source>toolbar.detachVideo</source>
        <translation>Detach the video into its own window</translation>
    </message>
    <message id="toolbar.reattachVideo">
        <source>toolbar.reattachVideo</source>
        <translation>Reattach the video</translation>
    </message>
    <message id="toolbar.edition">
        <source>toolbar.edition</source>
        <translation>Edit</translation>
    </message>
    <message id="toolbar.editMode">
        <source>toolbar.editMode</source>
        <translation>Edit mode: each subtitle’s tools</translation>
    </message>
    <message id="toolbar.prompter">
        <source>toolbar.prompter</source>
        <translation>Prompter</translation>
    </message>
    <message id="toolbar.prompterHelp">
        <source>toolbar.prompterHelp</source>
        <translation>The list follows playback</translation>
    </message>
    <message id="toolbar.offset">
        <source>toolbar.offset</source>
        <translation>Shift all subtitles</translation>
    </message>
    <message id="toolbar.offsetActive ">
        <source>toolbar.offsetActive </source>
        <translation>Pending shift: %@</translation>
    </message>
    <message id="toolbar.timeOffset">
        <source>toolbar.timeOffset</source>
        <translation>Time offset</translation>
    </message>
    <message id="common.apply">
        <source>common.apply</source>
        <translation>Apply</translation>
    </message>
    <message id="toolbar.search">
        <source>toolbar.search</source>
        <translation>Find</translation>
    </message>
    <message id="toolbar.searchHelp">
        <source>toolbar.searchHelp</source>
        <translation>Find and replace in the subtitles</translation>
    </message>
    <message id="toolbar.addSubtitle">
        <source>toolbar.addSubtitle</source>
        <translation>New subtitle</translation>
    </message>
    <message id="toolbar.normsDisable">
        <source>toolbar.normsDisable</source>
        <translation>Turn the norms off</translation>
    </message>
    <message id="toolbar.normsEnable">
        <source>toolbar.normsEnable</source>
        <translation>Turn the norms on</translation>
    </message>
    <message id="toolbar.ataaProfileOpen">
        <source>toolbar.ataaProfileOpen</source>
        <translation>Edit the norms profile</translation>
    </message>
    <message id="toolbar.videoAudio">
        <source>toolbar.videoAudio</source>
        <translation>Video’s sound</translation>
    </message>
    <message id="toolbar.removeMenu">
        <source>toolbar.removeMenu</source>
        <translation>Remove</translation>
    </message>
    <message id="toolbar.removeSource ">
        <source>toolbar.removeSource </source>
        <translation>Remove “%@”</translation>
    </message>
    <message id="toolbar.importAudio">
        <source>toolbar.importAudio</source>
        <translation>Add an audio file…</translation>
    </message>
    <message id="toolbar.selection">
        <source>toolbar.selection</source>
        <translation>Selection</translation>
    </message>
    <message id="%lld sélectionnés">
        <source>%lld sélectionnés</source>
        <translation>%lld selected</translation>
    </message>
    <message id="#%lld–#%lld">
        <source>#%lld–#%lld</source>
        <translation>#%lld–#%lld</translation>
    </message>
    <message id="%lld chars">
        <source>%lld chars</source>
        <translation>%lld chars</translation>
    </message>
    <message id="toolbar.goToSubtitle ">
        <source>toolbar.goToSubtitle </source>
        <translation>Go to subtitle %@</translation>
    </message>
    <message id="toolbar.issueChips">
        <source>toolbar.issueChips</source>
        <translation>Issues by level</translation>
    </message>
    <message id="toolbar.filterTiming ">
        <source>toolbar.filterTiming </source>
        <translation>Narrow the navigation: %@ subtitles</translation>
    </message>
    <message id="toolbar.filterText ">
        <source>toolbar.filterText </source>
        <translation>Text issues: %@ subtitles</translation>
    </message>
    <message id="toolbar.issueNavigation">
        <source>toolbar.issueNavigation</source>
        <translation>Issue navigation</translation>
    </message>
    <message id="toolbar.prevIssueFilter ">
        <source>toolbar.prevIssueFilter </source>
        <translation>Previous issue (%@)</translation>
    </message>
    <message id="toolbar.nextIssueFilter ">
        <source>toolbar.nextIssueFilter </source>
        <translation>Next issue (%@)</translation>
    </message>
    <message id="undo.changeProfile">
        <source>undo.changeProfile</source>
        <translation>Norms profile change</translation>
    </message>
    <message id="toolbar.review">
        <source>toolbar.review</source>
        <translation>Review</translation>
    </message>
    <message id="toolbar.aiReview">
        <source>toolbar.aiReview</source>
        <translation>AI review of the subtitles</translation>
    </message>
    <message id="toolbar.projectFiles">
        <source>toolbar.projectFiles</source>
        <translation>Project files</translation>
    </message>
    <message id="toolbar.snapshots">
        <source>toolbar.snapshots</source>
        <translation>Snapshots</translation>
    </message>
</context>
</TS>
