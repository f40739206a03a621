<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="toolbar.snapshots">
        <source>toolbar.snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message id="snapshot.title">
        <source>snapshot.title</source>
        <translation>Instantanés</translation>
    </message>
    <message id="snapshot.save">
        <source>snapshot.save</source>
        <translation>Prendre un instantané</translation>
    </message>
    <message id="snapshot.noSnapshots">
        <source>snapshot.noSnapshots</source>
        <translation>Aucun instantané pour l’instant</translation>
    </message>
    <message id="snapshot.description">
        <source>snapshot.description</source>
        <translation>Un instantané garde une copie des sous-titres et des plans. Un instantané est pris avant chaque import et chaque modification par lot.</translation>
    </message>
    <message id="snapshot.savedIn">
        <source>snapshot.savedIn</source>
        <translation>Les instantanés sont enregistrés dans le fichier du projet</translation>
    </message>
    <message id="snapshot.rename">
        <source>snapshot.rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="snapshot.restore">
        <source>snapshot.restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="snapshot.deleteSnapshot">
        <source>snapshot.deleteSnapshot</source>
        <translation>Supprimer</translation>
    </message>
    <message id="snapshot.restoreTitle">
        <source>snapshot.restoreTitle</source>
        <translation>Restaurer cet instantané ?</translation>
    </message>
    <message id="snapshot.restoreMessage ">
        <source>snapshot.restoreMessage </source>
        <translation>Les sous-titres et les plans de « %@ » remplacent les actuels. Les actuels sont d’abord gardés dans un instantané.</translation>
    </message>
    <message id="snapshot.subtitleCount ">
        <source>snapshot.subtitleCount </source>
        <translation>%lld sous-titres</translation>
    </message>
    <message id="snapshot.namePlaceholder">
        <source>snapshot.namePlaceholder</source>
        <translation>Nom</translation>
    </message>
    <message id="snapshot.manual">
        <source>snapshot.manual</source>
        <translation>Instantané manuel</translation>
    </message>
    <message id="snapshot.beforeRestore">
        <source>snapshot.beforeRestore</source>
        <translation>Avant restauration</translation>
    </message>
    <message id="notification.snapshotCreated">
        <source>notification.snapshotCreated</source>
        <translation>Instantané pris</translation>
    </message>
    <message id="notification.snapshotRestored ">
        <source>notification.snapshotRestored </source>
        <translation>Instantané restauré : %@</translation>
    </message>
    <message id="undo.restoreSnapshot">
        <source>undo.restoreSnapshot</source>
        <translation>Restauration d’un instantané</translation>
    </message>
    <message id="common.restore">
        <source>common.restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
</TS>
