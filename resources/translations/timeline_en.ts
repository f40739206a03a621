<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="timeline.videoEnd">
        <source>timeline.videoEnd</source>
        <translation>Video end</translation>
    </message>
    <message id="#%lld">
        <source>#%lld</source>
        <translation>#%lld</translation>
    </message>
    <message id="%lldL">
        <source>%lldL</source>
        <translation>%lldL</translation>
    </message>
    <message id="T">
        <source>T</source>
        <translation>T</translation>
    </message>
</context>
</TS>
