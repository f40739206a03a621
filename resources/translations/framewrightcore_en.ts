<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="error.mediaNotFound">
        <source>error.mediaNotFound</source>
        <translation>Media file not found:</translation>
    </message>
    <message id="error.mediaUnreadable">
        <source>error.mediaUnreadable</source>
        <translation>Unreadable media file:</translation>
    </message>
</context>
</TS>
