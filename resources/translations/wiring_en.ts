<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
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
    <message id="undo.shiftBlock">
        <source>undo.shiftBlock</source>
        <translation>Shift Subtitles</translation>
    </message>
</context>
</TS>
