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
    <message id="export.outputIsSource">
        <source>export.outputIsSource</source>
        <translation>The movie cannot replace the media it is made from. Choose another name.</translation>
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
    <message id="export.audioNotFound">
        <source>export.audioNotFound</source>
        <translation>The sound of the range could not be found in the source:</translation>
    </message>
    <message id="qc.technical">
        <source>qc.technical</source>
        <translation>Technical</translation>
    </message>
    <message id="qc.linguistic">
        <source>qc.linguistic</source>
        <translation>Linguistic</translation>
    </message>
    <message id="qc.cpsTooFast">
        <source>qc.cpsTooFast</source>
        <translation>Reading speed too high</translation>
    </message>
    <message id="qc.cpsTooSlow">
        <source>qc.cpsTooSlow</source>
        <translation>Reading speed too low</translation>
    </message>
    <message id="qc.outOfBounds">
        <source>qc.outOfBounds</source>
        <translation>Beyond the end of the video</translation>
    </message>
    <message id="qc.cutSafetyIN">
        <source>qc.cutSafetyIN</source>
        <translation>In point too close to a cut</translation>
    </message>
    <message id="qc.cutSafetyOUT">
        <source>qc.cutSafetyOUT</source>
        <translation>Out point too close to a cut</translation>
    </message>
    <message id="qc.frenchQuotes">
        <source>qc.frenchQuotes</source>
        <translation>French quotation marks</translation>
    </message>
    <message id="qc.forbiddenChars">
        <source>qc.forbiddenChars</source>
        <translation>Forbidden characters</translation>
    </message>
    <message id="qc.threeDots">
        <source>qc.threeDots</source>
        <translation>Ellipsis</translation>
    </message>
    <message id="qc.cedilla">
        <source>qc.cedilla</source>
        <translation>Missing cedilla (ça)</translation>
    </message>
    <message id="qc.missingCapital">
        <source>qc.missingCapital</source>
        <translation>Missing capital letter</translation>
    </message>
    <message id="qc.semanticBreak">
        <source>qc.semanticBreak</source>
        <translation>Line break splits a phrase</translation>
    </message>
    <message id="qc.antiPyramidal">
        <source>qc.antiPyramidal</source>
        <translation>Anti-pyramidal shape</translation>
    </message>
    <message id="qc.unbalanced">
        <source>qc.unbalanced</source>
        <translation>Unbalanced lines</translation>
    </message>
    <message id="qc.dialogDash">
        <source>qc.dialogDash</source>
        <translation>Dialogue dash</translation>
    </message>
    <message id="qc.exported">
        <source>qc.exported</source>
        <translation>QC report exported</translation>
    </message>
    <message id="qc.exportError">
        <source>qc.exportError</source>
        <translation>The QC report could not be saved</translation>
    </message>
    <message id="qc.generationError">
        <source>qc.generationError</source>
        <translation>The QC report could not be generated</translation>
    </message>
    <message id="qc.generationErrorDetail">
        <source>qc.generationErrorDetail</source>
        <translation>The report's PDF could not be created.</translation>
    </message>
    <message id="export.videoTooSmall">
        <source>export.videoTooSmall</source>
        <translation>The video is too small to export: it needs at least 2 × 2 pixels.</translation>
    </message>
    <message id="export.sourceDamaged %lld %lld">
        <source>export.sourceDamaged %lld %lld</source>
        <translation>The source video is damaged: only %lld of %lld frames could be read. Nothing was written.</translation>
    </message>
    <message id="export.picturesNotKept %lld %lld">
        <source>export.picturesNotKept %lld %lld</source>
        <translation>Only %lld of the %lld pictures of the source could be placed in the movie: some share one time. Nothing was written.</translation>
    </message>
    <message id="export.soundEndsShort %lld %lld">
        <source>export.soundEndsShort %lld %lld</source>
        <translation>The copy’s sound would end after %lld ms of the %lld ms the source holds. Nothing was written.</translation>
    </message>
    <message id="export.rangePastTheEnd %lld %lld">
        <source>export.rangePastTheEnd %lld %lld</source>
        <translation>The range starts at %lld ms, where the media has ended (at %lld ms). Nothing was written.</translation>
    </message>
    <message id="export.subtitlesLeftOut %lld %lld">
        <source>export.subtitlesLeftOut %lld %lld</source>
        <translation>%lld of the %lld subtitles of the copy would be on no frame of it. Nothing was written.</translation>
    </message>
    <message id="export.overlayNoFrames">
        <source>export.overlayNoFrames</source>
        <translation>The export’s duration gives no frames, or far too many: nothing was written.</translation>
    </message>
    <message id="export.overlayFrameRate %@">
        <source>export.overlayFrameRate %@</source>
        <translation>An overlay movie cannot be written at %@ frames a second: nothing was written.</translation>
    </message>
    <message id="export.tiffTooLarge %lld">
        <source>export.tiffTooLarge %lld</source>
        <translation>TIFF pictures are limited to %lld pixels a side: nothing was written.</translation>
    </message>
    <message id="qc.lineTooLong">
        <source>qc.lineTooLong</source>
        <translation>Line too long</translation>
    </message>
    <message id="qc.tooShort">
        <source>qc.tooShort</source>
        <translation>Duration too short</translation>
    </message>
    <message id="qc.tooLong">
        <source>qc.tooLong</source>
        <translation>Duration too long</translation>
    </message>
    <message id="qc.gapTooShort">
        <source>qc.gapTooShort</source>
        <translation>Gap too short</translation>
    </message>
    <message id="qc.overlap">
        <source>qc.overlap</source>
        <translation>Overlap</translation>
    </message>
    <message id="qc.invalidDuration">
        <source>qc.invalidDuration</source>
        <translation>Invalid duration</translation>
    </message>
    <message id="qc.smeContrast">
        <source>qc.smeContrast</source>
        <translation>Low colour contrast</translation>
    </message>
    <message id="qc.smeMusicMarker">
        <source>qc.smeMusicMarker</source>
        <translation>Missing music symbol</translation>
    </message>
    <message id="qc.smeSoundEffect">
        <source>qc.smeSoundEffect</source>
        <translation>Sound effect not marked</translation>
    </message>
    <message id="qc.arabicQuotes">
        <source>qc.arabicQuotes</source>
        <translation>Arabic quotation marks</translation>
    </message>
    <message id="qc.bindingWord">
        <source>qc.bindingWord</source>
        <translation>Separated binding word</translation>
    </message>
    <message id="qc.harakat">
        <source>qc.harakat</source>
        <translation>Diacritics (harakat)</translation>
    </message>
    <message id="qc.latinPunctInArabic">
        <source>qc.latinPunctInArabic</source>
        <translation>Latin punctuation in Arabic text</translation>
    </message>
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
    <message id="%lld%%">
        <source>%lld%%</source>
        <translation>%lld%%</translation>
    </message>
</context>
</TS>
