<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="error.mediaNotFound">
        <source>error.mediaNotFound</source>
        <translation>Fichier média introuvable :</translation>
    </message>
    <message id="error.mediaUnreadable">
        <source>error.mediaUnreadable</source>
        <translation>Fichier média illisible :</translation>
    </message>
</context>
</TS>
