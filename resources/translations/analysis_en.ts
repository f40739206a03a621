<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="error.cancelled">
        <source>error.cancelled</source>
        <translation>Cancelled.</translation>
    </message>
    <message id="error.noDecoder">
        <source>error.noDecoder</source>
        <translation>No decoder for this media:</translation>
    </message>
</context>
</TS>
