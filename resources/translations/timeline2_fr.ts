<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="timeline2.timeline">
        <source>timeline2.timeline</source>
        <translation>Timeline</translation>
    </message>
    <message id="timeline2.lane">
        <source>timeline2.lane</source>
        <translation>Piste de la timeline</translation>
    </message>
    <message id="timeline2.scrollBar">
        <source>timeline2.scrollBar</source>
        <translation>Barre de défilement de la timeline</translation>
    </message>
    <message id="timeline2.statusBar">
        <source>timeline2.statusBar</source>
        <translation>État de la timeline</translation>
    </message>
    <message id="timeline2.zoom">
        <source>timeline2.zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="timeline.zoomIn">
        <source>timeline.zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message id="timeline.zoomOut">
        <source>timeline.zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message id="%lld st">
        <source>%lld st</source>
        <translation>%lld st</translation>
    </message>
    <message id="%lld st (%lld sél.)">
        <source>%lld st (%lld sél.)</source>
        <translation>%lld st (%lld sél.)</translation>
    </message>
    <message id="%lld mots">
        <source>%lld mots</source>
        <translation>%lld mots</translation>
    </message>
    <message id="timeline2.overview">
        <source>timeline2.overview</source>
        <translation>Vue d’ensemble de la timeline</translation>
    </message>
</context>
</TS>
