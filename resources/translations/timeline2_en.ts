<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="timeline2.timeline">
        <source>timeline2.timeline</source>
        <translation>Timeline</translation>
    </message>
    <message id="timeline2.lane">
        <source>timeline2.lane</source>
        <translation>Timeline lane</translation>
    </message>
    <message id="timeline2.scrollBar">
        <source>timeline2.scrollBar</source>
        <translation>Timeline scroll bar</translation>
    </message>
    <message id="timeline2.statusBar">
        <source>timeline2.statusBar</source>
        <translation>Timeline status</translation>
    </message>
    <message id="timeline2.zoom">
        <source>timeline2.zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="timeline.zoomIn">
        <source>timeline.zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message id="timeline.zoomOut">
        <source>timeline.zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message id="%lld st">
        <source>%lld st</source>
        <translation>%lld subs</translation>
    </message>
    <message id="%lld st (%lld sél.)">
        <source>%lld st (%lld sél.)</source>
        <translation>%lld subs (%lld sel.)</translation>
    </message>
    <message id="%lld mots">
        <source>%lld mots</source>
        <translation>%lld words</translation>
    </message>
    <message id="timeline2.overview">
        <source>timeline2.overview</source>
        <translation>Timeline overview</translation>
    </message>
</context>
</TS>
