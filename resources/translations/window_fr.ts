<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="transport.bar">
        <source>transport.bar</source>
        <translation>Barre de transport</translation>
    </message>
    <message id="transport.volume">
        <source>transport.volume</source>
        <translation>Volume</translation>
    </message>
    <message id="transport.time">
        <source>transport.time</source>
        <translation>Temps écoulé et durée</translation>
    </message>
    <message id="transport.seekOnSelect">
        <source>transport.seekOnSelect</source>
        <translation>Aller au sous-titre sélectionné</translation>
    </message>
    <message id="toolbar.autoFitHelp">
        <source>toolbar.autoFitHelp</source>
        <translation>Ajustement automatique aux normes en quittant un sous-titre</translation>
    </message>
    <message id="transport.prevSubtitle">
        <source>transport.prevSubtitle</source>
        <translation>Sous-titre précédent</translation>
    </message>
    <message id="transport.stepBack">
        <source>transport.stepBack</source>
        <translation>Image précédente</translation>
    </message>
    <message id="transport.rewind">
        <source>transport.rewind</source>
        <translation>Reculer de 5 s</translation>
    </message>
    <message id="transport.playPause">
        <source>transport.playPause</source>
        <translation>Lecture / pause</translation>
    </message>
    <message id="transport.returnOnStop">
        <source>transport.returnOnStop</source>
        <translation>Revenir au départ à l&apos;arrêt</translation>
    </message>
    <message id="transport.forward">
        <source>transport.forward</source>
        <translation>Avancer de 5 s</translation>
    </message>
    <message id="transport.stepForward">
        <source>transport.stepForward</source>
        <translation>Image suivante</translation>
    </message>
    <message id="transport.nextSubtitle">
        <source>transport.nextSubtitle</source>
        <translation>Sous-titre suivant</translation>
    </message>
    <message id="transport.mute">
        <source>transport.mute</source>
        <translation>Couper le son</translation>
    </message>
    <message id="transport.unmute">
        <source>transport.unmute</source>
        <translation>Rétablir le son</translation>
    </message>
</context>
</TS>
