<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="common.ok">
        <source>common.ok</source>
        <translation>OK</translation>
    </message>
    <message id="undo.sections">
        <source>undo.sections</source>
        <translation>Modifier les sections</translation>
    </message>
    <message id="section.todo">
        <source>section.todo</source>
        <translation>À faire</translation>
    </message>
    <message id="section.inProgress">
        <source>section.inProgress</source>
        <translation>En cours</translation>
    </message>
    <message id="section.reviewed">
        <source>section.reviewed</source>
        <translation>Relu</translation>
    </message>
    <message id="section.done">
        <source>section.done</source>
        <translation>Terminé</translation>
    </message>
    <message id="section.rename">
        <source>section.rename</source>
        <translation>Renommer…</translation>
    </message>
    <message id="section.delete">
        <source>section.delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="section.renameTitle">
        <source>section.renameTitle</source>
        <translation>Renommer la section</translation>
    </message>
    <message id="section.titleField">
        <source>section.titleField</source>
        <translation>Titre de la section</translation>
    </message>
    <message id="timelinesections.bar">
        <source>timelinesections.bar</source>
        <translation>Barre des sections</translation>
    </message>
</context>
</TS>
