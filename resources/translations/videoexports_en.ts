<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="export.burnIn.title">
        <source>export.burnIn.title</source>
        <translation>Export the video with burned-in subtitles</translation>
    </message>
    <message id="export.format">
        <source>export.format</source>
        <translation>Format</translation>
    </message>
    <message id="export.scope">
        <source>export.scope</source>
        <translation>Range</translation>
    </message>
    <message id="export.fullVideo">
        <source>export.fullVideo</source>
        <translation>Whole video</translation>
    </message>
    <message id="export.loopOnly">
        <source>export.loopOnly</source>
        <translation>Loop only</translation>
    </message>
    <message id="export.continue">
        <source>export.continue</source>
        <translation>Continue</translation>
    </message>
    <message id="watermark.section">
        <source>watermark.section</source>
        <translation>Watermark</translation>
    </message>
    <message id="watermark.enable">
        <source>watermark.enable</source>
        <translation>Add a watermark</translation>
    </message>
    <message id="watermark.text">
        <source>watermark.text</source>
        <translation>Watermark text</translation>
    </message>
    <message id="watermark.tokensHint">
        <source>watermark.tokensHint</source>
        <translation>{date}: today’s date · {filename}: the video file’s name</translation>
    </message>
    <message id="watermark.position">
        <source>watermark.position</source>
        <translation>Position</translation>
    </message>
    <message id="watermark.position.topLeft">
        <source>watermark.position.topLeft</source>
        <translation>Top left</translation>
    </message>
    <message id="watermark.position.topRight">
        <source>watermark.position.topRight</source>
        <translation>Top right</translation>
    </message>
    <message id="watermark.position.bottomLeft">
        <source>watermark.position.bottomLeft</source>
        <translation>Bottom left</translation>
    </message>
    <message id="watermark.position.bottomRight">
        <source>watermark.position.bottomRight</source>
        <translation>Bottom right</translation>
    </message>
    <message id="watermark.position.center">
        <source>watermark.position.center</source>
        <translation>Centre</translation>
    </message>
    <message id="watermark.position.tiledDiagonal">
        <source>watermark.position.tiledDiagonal</source>
        <translation>Tiled diagonally</translation>
    </message>
    <message id="watermark.advanced">
        <source>watermark.advanced</source>
        <translation>Advanced settings</translation>
    </message>
    <message id="watermark.fontSize">
        <source>watermark.fontSize</source>
        <translation>Size</translation>
    </message>
    <message id="watermark.opacity">
        <source>watermark.opacity</source>
        <translation>Opacity</translation>
    </message>
    <message id="watermark.color">
        <source>watermark.color</source>
        <translation>Colour</translation>
    </message>
    <message id="watermark.safeAreaMargin">
        <source>watermark.safeAreaMargin</source>
        <translation>Safe-area margin</translation>
    </message>
    <message id="watermark.safeAreaMarginHint">
        <source>watermark.safeAreaMarginHint</source>
        <translation>Share of the picture height kept free at the top and bottom.</translation>
    </message>
    <message id="export.error">
        <source>export.error</source>
        <translation>Export failed</translation>
    </message>
    <message id="export.completed">
        <source>export.completed</source>
        <translation>Export complete</translation>
    </message>
    <message id="export.inProgress">
        <source>export.inProgress</source>
        <translation>Exporting…</translation>
    </message>
    <message id="common.close">
        <source>common.close</source>
        <translation>Close</translation>
    </message>
    <message id="%lld%%">
        <source>%lld%%</source>
        <translation>%lld%%</translation>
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
    <message id="notification.ebustlSubtitlesCut %lld">
        <source>notification.ebustlSubtitlesCut %lld</source>
        <translation>Subtitles cut at 112 bytes: %lld</translation>
    </message>
</context>
</TS>
