<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="(%llds)">
        <source>(%llds)</source>
        <translation>(%llds)</translation>
    </message>
    <message id="(%llds ⚠)">
        <source>(%llds ⚠)</source>
        <translation>(%llds ⚠)</translation>
    </message>
    <message id="error.videoNotFound">
        <source>error.videoNotFound</source>
        <translation>Video not found</translation>
    </message>
    <message id="error.audioNotFound">
        <source>error.audioNotFound</source>
        <translation>Audio file not found</translation>
    </message>
    <message id="notification.idsRenewed">
        <source>notification.idsRenewed</source>
        <translation>Repeated identifiers made unique</translation>
    </message>
    <message id="notification.idsRenewedDetail ">
        <source>notification.idsRenewedDetail </source>
        <translation>%lld items of this project (subtitles, snapshots, sections, audio sources or AI review issues) repeated the identifier of another item of their list; each now has its own.</translation>
    </message>
    <message id="transport.bar">
        <source>transport.bar</source>
        <translation>Transport bar</translation>
    </message>
    <message id="transport.volume">
        <source>transport.volume</source>
        <translation>Volume</translation>
    </message>
    <message id="transport.time">
        <source>transport.time</source>
        <translation>Elapsed time and duration</translation>
    </message>
    <message id="toolbar.autoFitHelp">
        <source>toolbar.autoFitHelp</source>
        <translation>Fit subtitles to the norms when leaving them</translation>
    </message>
    <message id="transport.prevSubtitle">
        <source>transport.prevSubtitle</source>
        <translation>Previous subtitle</translation>
    </message>
    <message id="transport.stepBack">
        <source>transport.stepBack</source>
        <translation>Previous frame</translation>
    </message>
    <message id="transport.returnOnStop">
        <source>transport.returnOnStop</source>
        <translation>Return to start on stop</translation>
    </message>
    <message id="transport.forward">
        <source>transport.forward</source>
        <translation>Forward 5 s</translation>
    </message>
    <message id="transport.stepForward">
        <source>transport.stepForward</source>
        <translation>Next frame</translation>
    </message>
    <message id="transport.nextSubtitle">
        <source>transport.nextSubtitle</source>
        <translation>Next subtitle</translation>
    </message>
    <message id="transport.mute">
        <source>transport.mute</source>
        <translation>Mute</translation>
    </message>
    <message id="transport.unmute">
        <source>transport.unmute</source>
        <translation>Unmute</translation>
    </message>
    <message id="error.videoLoad">
        <source>error.videoLoad</source>
        <translation>The video cannot be loaded</translation>
    </message>
    <message id="error.videoLoadDetail">
        <source>error.videoLoadDetail</source>
        <translation>The file may be damaged or in a format the player cannot read.</translation>
    </message>
    <message id="error.noSoundOutput">
        <source>error.noSoundOutput</source>
        <translation>No sound output is available</translation>
    </message>
    <message id="error.noSoundOutputDetail ">
        <source>error.noSoundOutputDetail </source>
        <translation>The computer has no sound output to play this file on. The file is not at fault and stays in the project: play it again once a sound output is there. The player said: %@</translation>
    </message>
    <message id="notification.multiTrackAudio">
        <source>notification.multiTrackAudio</source>
        <translation>Several audio tracks</translation>
    </message>
    <message id="notification.multiTrackAudioDetail ">
        <source>notification.multiTrackAudioDetail </source>
        <translation>This video holds %lld audio tracks; choose one from the audio menu.</translation>
    </message>
    <message id="notification.audioAnalysisError">
        <source>notification.audioAnalysisError</source>
        <translation>Audio analysis failed</translation>
    </message>
    <message id="error.comparisonLoadFailed">
        <source>error.comparisonLoadFailed</source>
        <translation>The comparison waveform could not be loaded</translation>
    </message>
    <message id="notification.cutsDetected ">
        <source>notification.cutsDetected </source>
        <translation>%lld shot changes detected</translation>
    </message>
    <message id="error.detection">
        <source>error.detection</source>
        <translation>Shot-change detection failed</translation>
    </message>
    <message id="media.primarySource">
        <source>media.primarySource</source>
        <translation>PRIMARY SOURCE</translation>
    </message>
    <message id="media.video">
        <source>media.video</source>
        <translation>VIDEO</translation>
    </message>
    <message id="media.resolution">
        <source>media.resolution</source>
        <translation>Resolution</translation>
    </message>
    <message id="media.framerate">
        <source>media.framerate</source>
        <translation>Frame rate</translation>
    </message>
    <message id="media.duration">
        <source>media.duration</source>
        <translation>Duration</translation>
    </message>
    <message id="media.embeddedAudio">
        <source>media.embeddedAudio</source>
        <translation>AUDIO</translation>
    </message>
    <message id="media.track %lld">
        <source>media.track %lld</source>
        <translation>Track %lld</translation>
    </message>
    <message id="media.file">
        <source>media.file</source>
        <translation>FILE</translation>
    </message>
    <message id="media.size">
        <source>media.size</source>
        <translation>Size</translation>
    </message>
    <message id="media.activeStem %@">
        <source>media.activeStem %@</source>
        <translation>ACTIVE STEM: %@</translation>
    </message>
    <message id="media.extractingMetadata">
        <source>media.extractingMetadata</source>
        <translation>Reading the file’s details…</translation>
    </message>
    <message id="media.stereo">
        <source>media.stereo</source>
        <translation>Stereo</translation>
    </message>
    <message id="media.channels %lld">
        <source>media.channels %lld</source>
        <translation>%lld channels</translation>
    </message>
    <message id="media.info">
        <source>media.info</source>
        <translation>Media information</translation>
    </message>
    <message id="undo.shiftBlock">
        <source>undo.shiftBlock</source>
        <translation>Shift Subtitles</translation>
    </message>
    <message id="panel.consolidateDestination">
        <source>panel.consolidateDestination</source>
        <translation>Choose the folder to gather the project’s media in</translation>
    </message>
    <message id="button.consolidateHere">
        <source>button.consolidateHere</source>
        <translation>Consolidate Here</translation>
    </message>
    <message id="notification.snapshotsLetGo">
        <source>notification.snapshotsLetGo</source>
        <translation>Older snapshots let go</translation>
    </message>
    <message id="notification.snapshotsLetGoDetail ">
        <source>notification.snapshotsLetGoDetail </source>
        <translation>A project file holds only so many subtitles: these snapshots were let go, the oldest first, so that the project can still be saved: %@</translation>
    </message>
</context>
</TS>
