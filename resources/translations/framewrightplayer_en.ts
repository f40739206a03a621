<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="transport.timecodeHelp">
        <source>transport.timecodeHelp</source>
        <translation>Type a timecode to move the playhead there</translation>
    </message>
    <message id="player.videoWindowTitle">
        <source>player.videoWindowTitle</source>
        <translation>Video</translation>
    </message>
</context>
</TS>
