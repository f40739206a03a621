<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="export.tiffNoVideoSize">
        <source>export.tiffNoVideoSize</source>
        <translation>La taille de la vidéo est inconnue : choisissez une résolution.</translation>
    </message>
    <message id="export.folderFailed">
        <source>export.folderFailed</source>
        <translation>Impossible de créer le dossier d’export.</translation>
    </message>
    <message id="export.pictureFailed">
        <source>export.pictureFailed</source>
        <translation>Une image de l’export n’a pas pu être dessinée.</translation>
    </message>
    <message id="export.noVideoTrack">
        <source>export.noVideoTrack</source>
        <translation>La vidéo ne contient aucune piste image.</translation>
    </message>
    <message id="export.cannotCreateSession">
        <source>export.cannotCreateSession</source>
        <translation>Impossible de préparer l’encodage dans ce format.</translation>
    </message>
    <message id="export.cancelled">
        <source>export.cancelled</source>
        <translation>Export annulé</translation>
    </message>
    <message id="export.writeFailed">
        <source>export.writeFailed</source>
        <translation>Échec de l’écriture du film :</translation>
    </message>
    <message id="export.audioFailed">
        <source>export.audioFailed</source>
        <translation>Le son n’a pas pu être converti :</translation>
    </message>
</context>
</TS>
