<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="undo.moveSubtitle">
        <source>undo.moveSubtitle</source>
        <translation>Move Subtitle</translation>
    </message>
    <message id="undo.modifyTimeline">
        <source>undo.modifyTimeline</source>
        <translation>Modify Timeline</translation>
    </message>
    <message id="timelineedit.lane">
        <source>timelineedit.lane</source>
        <translation>Timeline lane</translation>
    </message>
</context>
</TS>
