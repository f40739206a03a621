<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="toolbar.projectFiles">
        <source>toolbar.projectFiles</source>
        <translation>Fichiers du projet</translation>
    </message>
    <message id="project.title">
        <source>project.title</source>
        <translation>Fichiers du projet</translation>
    </message>
    <message id="project.unsaved">
        <source>project.unsaved</source>
        <translation>Pas encore enregistré</translation>
    </message>
    <message id="project.primarySource">
        <source>project.primarySource</source>
        <translation>Source principale</translation>
    </message>
    <message id="project.undefined">
        <source>project.undefined</source>
        <translation>Aucun média</translation>
    </message>
    <message id="project.chooseFile">
        <source>project.chooseFile</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message id="project.statusOK">
        <source>project.statusOK</source>
        <translation>OK</translation>
    </message>
    <message id="project.statusMissing">
        <source>project.statusMissing</source>
        <translation>Introuvable</translation>
    </message>
    <message id="project.statusUndefined">
        <source>project.statusUndefined</source>
        <translation>Non défini</translation>
    </message>
    <message id="project.relative ">
        <source>project.relative </source>
        <translation>Dans le dossier du projet : %@</translation>
    </message>
    <message id="project.newName">
        <source>project.newName</source>
        <translation>Nouveau nom</translation>
    </message>
    <message id="project.compareTimeline">
        <source>project.compareTimeline</source>
        <translation>Comparer sur la timeline</translation>
    </message>
    <message id="project.disableComparison">
        <source>project.disableComparison</source>
        <translation>Arrêter la comparaison</translation>
    </message>
    <message id="project.copyToProject">
        <source>project.copyToProject</source>
        <translation>Copier dans le projet</translation>
    </message>
    <message id="project.embeddedTracks">
        <source>project.embeddedTracks</source>
        <translation>Pistes audio intégrées</translation>
    </message>
    <message id="project.active">
        <source>project.active</source>
        <translation>ACTIF</translation>
    </message>
    <message id="project.activateSource">
        <source>project.activateSource</source>
        <translation>Activer</translation>
    </message>
    <message id="project.deactivate">
        <source>project.deactivate</source>
        <translation>Désactiver</translation>
    </message>
    <message id="project.audioSources">
        <source>project.audioSources</source>
        <translation>Sources audio</translation>
    </message>
    <message id="project.addFile">
        <source>project.addFile</source>
        <translation>Ajouter</translation>
    </message>
    <message id="project.transferProgress">
        <source>project.transferProgress</source>
        <translation>Avancement du transfert</translation>
    </message>
    <message id="common.reveal">
        <source>common.reveal</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message id="common.rename">
        <source>common.rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="common.replace">
        <source>common.replace</source>
        <translation>Remplacer…</translation>
    </message>
    <message id="common.remove">
        <source>common.remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="notification.renamed ">
        <source>notification.renamed </source>
        <translation>Renommé : %@</translation>
    </message>
    <message id="notification.copied ">
        <source>notification.copied </source>
        <translation>Copié dans le projet : %@</translation>
    </message>
    <message id="notification.alreadyExists ">
        <source>notification.alreadyExists </source>
        <translation>Un fichier nommé %@ existe déjà</translation>
    </message>
    <message id="notification.error ">
        <source>notification.error </source>
        <translation>Erreur : %@</translation>
    </message>
    <message id="notification.copying ">
        <source>notification.copying </source>
        <translation>Copie de %@…</translation>
    </message>
    <message id="error.noSource">
        <source>error.noSource</source>
        <translation>Le projet n’a pas de fichier média.</translation>
    </message>
    <message id="error.sourceNotFound">
        <source>error.sourceNotFound</source>
        <translation>Cette source audio ne fait plus partie du projet.</translation>
    </message>
    <message id="error.sourceMissing">
        <source>error.sourceMissing</source>
        <translation>Le fichier média est introuvable.</translation>
    </message>
    <message id="error.invalidFileName">
        <source>error.invalidFileName</source>
        <translation>Nom de fichier non valable :</translation>
    </message>
    <message id="error.mediaChanged">
        <source>error.mediaChanged</source>
        <translation>Les médias du projet ont changé pendant le déplacement ou la copie du fichier.</translation>
    </message>
</context>
</TS>
