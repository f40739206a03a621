<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="transport.bar">
        <source>transport.bar</source>
        <translation>Transport bar</translation>
    </message>
    <message id="transport.volume">
        <source>transport.volume</source>
        <translation>Volume</translation>
    </message>
    <message id="transport.time">
        <source>transport.time</source>
        <translation>Elapsed time and duration</translation>
    </message>
    <message id="transport.seekOnSelect">
        <source>transport.seekOnSelect</source>
        <translation>Seek to the selected subtitle</translation>
    </message>
    <message id="toolbar.autoFitHelp">
        <source>toolbar.autoFitHelp</source>
        <translation>Fit subtitles to the norms when leaving them</translation>
    </message>
    <message id="transport.prevSubtitle">
        <source>transport.prevSubtitle</source>
        <translation>Previous subtitle</translation>
    </message>
    <message id="transport.stepBack">
        <source>transport.stepBack</source>
        <translation>Previous frame</translation>
    </message>
    <message id="transport.rewind">
        <source>transport.rewind</source>
        <translation>Back 5 s</translation>
    </message>
    <message id="transport.playPause">
        <source>transport.playPause</source>
        <translation>Play / pause</translation>
    </message>
    <message id="transport.returnOnStop">
        <source>transport.returnOnStop</source>
        <translation>Return to start on stop</translation>
    </message>
    <message id="transport.forward">
        <source>transport.forward</source>
        <translation>Forward 5 s</translation>
    </message>
    <message id="transport.stepForward">
        <source>transport.stepForward</source>
        <translation>Next frame</translation>
    </message>
    <message id="transport.nextSubtitle">
        <source>transport.nextSubtitle</source>
        <translation>Next subtitle</translation>
    </message>
    <message id="transport.mute">
        <source>transport.mute</source>
        <translation>Mute</translation>
    </message>
    <message id="transport.unmute">
        <source>transport.unmute</source>
        <translation>Unmute</translation>
    </message>
</context>
</TS>
