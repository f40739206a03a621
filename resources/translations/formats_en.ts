<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="error.exportDCP">
        <source>error.exportDCP</source>
        <translation>The DCP export failed.</translation>
    </message>
</context>
</TS>
