<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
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
    <message id="qc.generating">
        <source>qc.generating</source>
        <translation>Generating the QC report…</translation>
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
    <message id="label.untitled">
        <source>label.untitled</source>
        <translation>Untitled</translation>
    </message>
</context>
</TS>
