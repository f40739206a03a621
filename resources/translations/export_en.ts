<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="export.tiffNoVideoSize">
        <source>export.tiffNoVideoSize</source>
        <translation>The video size is unknown: choose a resolution.</translation>
    </message>
    <message id="export.folderFailed">
        <source>export.folderFailed</source>
        <translation>The export folder could not be created.</translation>
    </message>
    <message id="export.pictureFailed">
        <source>export.pictureFailed</source>
        <translation>A picture of the export could not be drawn.</translation>
    </message>
    <message id="export.noVideoTrack">
        <source>export.noVideoTrack</source>
        <translation>The video has no video track.</translation>
    </message>
    <message id="export.cannotCreateSession">
        <source>export.cannotCreateSession</source>
        <translation>The export could not be set up in this format.</translation>
    </message>
    <message id="export.cancelled">
        <source>export.cancelled</source>
        <translation>Export cancelled</translation>
    </message>
    <message id="export.writeFailed">
        <source>export.writeFailed</source>
        <translation>Export failed:</translation>
    </message>
    <message id="export.audioFailed">
        <source>export.audioFailed</source>
        <translation>The sound could not be converted:</translation>
    </message>
    <message id="export.videoTooSmall">
        <source>export.videoTooSmall</source>
        <translation>The video is too small to export: it needs at least 2 × 2 pixels.</translation>
    </message>
    <message id="export.sourceDamaged %lld %lld">
        <source>export.sourceDamaged %lld %lld</source>
        <translation>The source video is damaged: only %lld of %lld frames could be read. Nothing was written.</translation>
    </message>
    <message id="export.overlayNoFrames">
        <source>export.overlayNoFrames</source>
        <translation>The export’s duration gives no frames, or far too many: nothing was written.</translation>
    </message>
    <message id="export.tiffTooLarge %lld">
        <source>export.tiffTooLarge %lld</source>
        <translation>TIFF pictures are limited to %lld pixels a side: nothing was written.</translation>
    </message>
</context>
</TS>
