<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="undo.deleteSubtitle">
        <source>undo.deleteSubtitle</source>
        <translation>Supprimer le sous-titre</translation>
    </message>
    <message id="undo.insertSubtitle">
        <source>undo.insertSubtitle</source>
        <translation>Insérer un sous-titre</translation>
    </message>
    <message id="undo.dismissWarning">
        <source>undo.dismissWarning</source>
        <translation>Ignorer l’avertissement</translation>
    </message>
    <message id="undo.shiftBlock">
        <source>undo.shiftBlock</source>
        <translation>Décaler les sous-titres</translation>
    </message>
</context>
</TS>
