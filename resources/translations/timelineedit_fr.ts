<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="undo.moveSubtitle">
        <source>undo.moveSubtitle</source>
        <translation>Déplacer le sous-titre</translation>
    </message>
    <message id="undo.modifyTimeline">
        <source>undo.modifyTimeline</source>
        <translation>Modifier la timeline</translation>
    </message>
    <message id="timelineedit.lane">
        <source>timelineedit.lane</source>
        <translation>Piste de la timeline</translation>
    </message>
</context>
</TS>
